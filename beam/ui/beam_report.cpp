#include "beam/ui/beam_report.h"

#include "beam/engine/documents.h"
#include "beam/ui/drawing.h"
#include "report/builder.h"
#include "report/tools.h"

#include <QRegularExpression>

namespace vardel::beam {
namespace {

// Where the text report keeps what (line numbers from 0; see reportLines).
struct Group {
    int heading;  // the line of the group's caption, -1 for none
    int from, to;
};
constexpr Group kInputGroups[] = {{4, 5, 6}, {8, 9, 13}, {15, 16, 17}};
constexpr int kPropertiesFrom = 18, kPropertiesTo = 21;
constexpr int kLoadsFrom = 24, kLoadsTo = 29;
constexpr int kStressFormulas = 30;
constexpr int kChecksFrom = 31, kChecksTo = 33;
constexpr int kDeflectionLine = 34;

const report::ReportKind& kind() {
    static const report::ReportKind k{QStringLiteral("简支梁设计计算书"),
                                      QStringLiteral("简支梁设计"),
                                      QStringLiteral("简支梁名称"),
                                      {QStringLiteral("《钢结构设计规范》GB 50017-2003")},
                                      QStringLiteral("验算通过！")};
    return k;
}

// "弯曲正应力:σ=1000*Mmax/(γx*Wx)=1000*88.12/(1.05*417.49)" with the value of
// its check ("201.01N/mm2").
report::Row formulaRow(const QString& definition, const QString& checkValue) {
    report::Row r;
    const int colon = definition.indexOf(QLatin1Char(':'));
    r.label = definition.left(colon).trimmed();
    r.formula = definition.mid(colon + 1).trimmed();
    static const QRegularExpression number(QStringLiteral("^(-?\\d*\\.?\\d+)(.*)$"));
    const QRegularExpressionMatch m = number.match(checkValue);
    r.value = m.hasMatch() ? m.captured(1) : checkValue;
    r.unit = m.hasMatch() ? m.captured(2).trimmed() : QString();
    return r;
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d = report::beginDocument(kind(), lines);
    d.pictures << report::drawingPicture(beamLayoutDrawing(), QSizeF(360, 260),
                                         QStringLiteral("次梁布置及计算简图（简支梁，均布荷载）"));

    for (const Group& g : kInputGroups) d.inputs << report::groupedRows(lines, g.heading, g.from, g.to);

    // The text report writes the deflection check as a template with an
    // empty blank, "跨中挠度相对值 1/［］= 1/ 299.5 <  挠度控制值 1/［］:1/ 250": the
    // typeset check keeps the values the engine computed and drops the blank.
    static const QRegularExpression blank(QStringLiteral("\\s*1/\\s*[［\\[]\\s*[］\\]]\\s*[:：]?\\s*"));
    for (int i = kChecksFrom; i <= kChecksTo; ++i) {
        report::Check c = report::parseCheck(report::lineAt(lines, i));
        c.label = c.label.replace(blank, QStringLiteral(" ")).trimmed();
        c.limit = c.limit.replace(blank, QStringLiteral(" ")).trimmed();
        d.checks << c;
    }
    d.steps << report::groupRow(QStringLiteral("截面特性"));
    for (int i = kPropertiesFrom; i <= kPropertiesTo; ++i)
        d.steps << report::parseRow(report::lineAt(lines, i));
    d.steps << report::groupRow(QStringLiteral("荷载、内力及挠度"));
    for (int i = kLoadsFrom; i <= kLoadsTo; ++i) d.steps << report::parseRow(report::lineAt(lines, i));
    // Both stress formulas share one line of the text report; their values
    // stand in the check lines that follow it.
    const QStringList formulas =
        report::lineAt(lines, kStressFormulas).trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    for (int i = 0; i < formulas.size() && i < 2 && i < d.checks.size(); ++i)
        d.steps << formulaRow(formulas[i], d.checks[i].value);
    d.steps << report::parseRow(report::lineAt(lines, kDeflectionLine));
    return d;
}

}  // namespace vardel::beam

// Declares the beam tool to vardel-report.
void registerBeamReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("简支梁设计"),
        beam::kRecordSlots,
        [](const QStringList& fields) { return beam::isBeamRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const beam::RecordCheck r = beam::checkRecord(report::stdStrings(fields));
            return report::outcome(beam::reportLines({r.check, r.beamName, dateTime.toStdString()}),
                                   beam::reportDocument);
        },
    });
}
