#include "anchor/ui/anchor_report.h"

#include "anchor/engine/report.h"
#include "anchor/ui/column_base_drawing.h"
#include "report/builder.h"
#include "report/tools.h"

#include <QRegularExpression>

namespace vardel::anchor {
namespace {

// Where the text report keeps what (line numbers from 0; see reportLines).
struct Group {
    int heading;
    int from, to;
};
constexpr Group kInputGroups[] = {{4, 5, 10}, {12, 13, 15}};
constexpr int kStepsFrom = 18, kStepsTo = 23;
constexpr int kBoltCheck = 25, kConcreteCheck = 26;
constexpr int kCountLine = 14;

const report::ReportKind& kind() {
    static const report::ReportKind k{
        QStringLiteral("柱脚锚栓计算书"),
        QStringLiteral("柱脚锚栓设计"),
        QStringLiteral("锚栓编号"),
        {QStringLiteral("《钢结构设计规范》GB 50017-2003（锚栓抗拉强度设计值）"),
         QStringLiteral("《混凝土结构设计规范》GBJ 10-89（混凝土轴心抗压强度设计值）")},
        QStringLiteral("满足要求！")};
    return k;
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d = report::beginDocument(kind(), lines);
    // The drawing of the window for the bolts a side the report names.
    const QString countLine = report::lineAt(lines, kCountLine);
    const int bolts = boltsPerSide(countLine.mid(countLine.indexOf(QStringLiteral("：")) + 1).toStdString());
    d.pictures << report::drawingPicture(columnBaseDrawing(bolts).drawing, QSizeF(300, 390),
                                         QStringLiteral("柱脚底板布置及底板下压应力分布"));

    for (const Group& g : kInputGroups) d.inputs << report::groupedRows(lines, g.heading, g.from, g.to);
    for (int i = kStepsFrom; i <= kStepsTo; ++i) d.steps << report::parseRow(report::lineAt(lines, i));
    for (int i : {kBoltCheck, kConcreteCheck})
        if (!report::lineAt(lines, i).trimmed().isEmpty())
            d.checks << report::parseCheck(report::lineAt(lines, i));
    return d;
}

}  // namespace vardel::anchor

// Declares the anchor tool to vardel-report: a record is checked as the
// window checks it after opening, bolt check and then concrete check.
void registerAnchorReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("柱脚锚栓设计"),
        anchor::kRecordSlots,
        [](const QStringList& fields) { return anchor::isAnchorRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            anchor::RecordCheck r = anchor::checkRecord(report::stdStrings(fields));
            return report::outcome(anchor::reportLines(r.in, dateTime.toStdString(), r.state),
                                   anchor::reportDocument);
        },
    });
}
