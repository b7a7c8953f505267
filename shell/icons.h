// Icons painted from data: the program's own and one per tool, crisp at any size.
#pragma once

#include <QIcon>
#include <QString>

namespace vardel {

// Keys: "Beam", "Section", "Joint", "Anchor", "Foundation", "SingleBeam",
// "Evaluation", and "Vardel" for the program itself.
QIcon toolIcon(const QString& key);

}  // namespace vardel
