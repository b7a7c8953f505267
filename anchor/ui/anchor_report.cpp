#include "anchor/ui/anchor_report.h"

#include "anchor/engine/report.h"
#include "anchor/ui/column_base_drawing.h"
#include "report/calculation.h"
#include "report/tools.h"

namespace vardel::anchor {

report::Document reportDocument(const calc::Calculation& calculation, int boltsPerSide) {
    report::Document d = report::document(calculation);
    d.pictures << report::drawingPicture(columnBaseDrawing(boltsPerSide).drawing, QSizeF(300, 390),
                                         QStringLiteral("柱脚底板布置及底板下压应力分布"));
    return d;
}

}  // namespace vardel::anchor

// Declares the anchor tool to vardel-report: a record is checked as the
// window checks it after opening, bolt check and then concrete check. A
// record whose bolt check is refused gives the refusal and no report.
void registerAnchorReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("柱脚锚栓设计"),
        anchor::kRecordSlots,
        [](const QStringList& fields) { return anchor::isAnchorRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            anchor::RecordCheck r = anchor::checkRecord(report::stdStrings(fields));
            if (!r.refusal.empty()) {
                report::Outcome refused;
                refused.refusal = QString::fromStdString(r.refusal);
                return refused;
            }
            const calc::Calculation c = anchor::calculation(r.in, dateTime.toStdString(), r.state);
            return report::outcome(anchor::reportLines(c), anchor::reportDocument(c, r.state.bolt->n));
        },
    });
}
