// The typeset document of an engine's calculation (common/calculation.h):
// the same inputs, steps and checks the text report prints, arranged as
// rows and checks; nothing is parsed from a text line or computed here.
#pragma once

#include "common/calculation.h"
#include "report/document.h"

#include <QList>
#include <QString>

namespace vardel::report {

// The document of a calculation, without its drawing (the tool adds it).
// The date and time is written out as a calculation report dates itself.
Document document(const calc::Calculation& c);

// Math markup cut into runs set on the base line, lowered or raised:
// "q_{d} l^{2}" -> "q", "d"(sub), " l", "2"(super).
struct MathRun {
    enum Script { Normal, Sub, Super };
    QString text;
    Script script = Normal;
};
QList<MathRun> mathRuns(const QString& markup);

// The whole step as a reader writes it: "M_{max} = q_{d} l^{2} / 8 = 19.20 ×
// 6.00^{2} / 8 = 86.40", markup kept; the symbol alone with its value when
// the step has no formula.
QString stepMath(const Row& step);

}  // namespace vardel::report
