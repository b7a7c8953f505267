#include "singlebeam/ui/singlebeam_report.h"

#include "report/calculation.h"
#include "report/tools.h"
#include "singlebeam/engine/documents.h"
#include "singlebeam/engine/record.h"
#include "singlebeam/ui/diagrams.h"

namespace vardel::singlebeam {

report::Document reportDocument(const calc::Calculation& c, const LoadCase& computed) {
    report::Document d = report::document(c);
    // The diagram of the case the calculation computed: a code the catalogue
    // does not hold is refused before any calculation, so no report names
    // one beside another case's drawing.
    d.pictures << report::drawingPicture(
        caseDrawing(computed), QSizeF(300, 200),
        QStringLiteral("计算简图（") + QString::fromUtf8(computed.code) + QStringLiteral("）"));
    return d;
}

}  // namespace vardel::singlebeam

// Declares the single-span beam to vardel-report: a record is opened and
// calculated as a fresh window does it.
void registerSingleBeamReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("单跨梁设计"),
        singlebeam::kRecordSlots,
        [](const QStringList& fields) { return singlebeam::isSingleBeamRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const singlebeam::RecordReport r =
                singlebeam::reportRecord(report::stdStrings(fields), dateTime.toStdString());
            if (!r.refusal.empty()) {
                report::Outcome refused;
                refused.refusal = QString::fromStdString(r.refusal);
                return refused;
            }
            return report::outcome(r.lines, singlebeam::reportDocument(r.calculation, *r.loadCase));
        },
    });
}
