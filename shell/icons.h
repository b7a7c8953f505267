// Icons painted from data: the program's own and one per tool, crisp at any size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace vardel {

// Keys: "Beam", "Section", "Joint", "Anchor", "Foundation", "SingleBeam",
// "Evaluation", and "Vardel" for the program itself.
QIcon toolIcon(const QString& key);

// The "more" button of a menu bar or toolbar too narrow for all its entries:
// a double chevron pointing right (horizontal bars) or down (vertical ones).
QIcon extensionIcon(Qt::Orientation orientation);

// An icon of one picture of `size`, painted by `paint` only when the icon is
// first shown: a list of many pictures pays only for those on screen. It
// shows exactly as QIcon(paint()) would.
QIcon lazyIcon(QSize size, std::function<QPixmap()> paint);

}  // namespace vardel
