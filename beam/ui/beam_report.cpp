#include "beam/ui/beam_report.h"

#include "beam/engine/documents.h"
#include "beam/ui/drawing.h"
#include "report/calculation.h"
#include "report/tools.h"

namespace vardel::beam {

report::Document reportDocument(const calc::Calculation& calculation) {
    report::Document d = report::document(calculation);
    d.pictures << report::drawingPicture(beamLayoutDrawing(), QSizeF(360, 260),
                                         QStringLiteral("次梁布置及计算简图（简支梁，均布荷载）"));
    return d;
}

}  // namespace vardel::beam

// Declares the beam tool to vardel-report. A record whose check is refused
// gives the refusal and no report.
void registerBeamReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("简支梁设计"),
        beam::kRecordSlots,
        [](const QStringList& fields) { return beam::isBeamRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const beam::RecordCheck r = beam::checkRecord(report::stdStrings(fields));
            if (!r.check.refusal.empty()) {
                report::Outcome refused;
                refused.refusal = QString::fromStdString(r.check.refusal);
                return refused;
            }
            const calc::Calculation c = beam::calculation({r.check, r.beamName, dateTime.toStdString()});
            return report::outcome(beam::reportLines(c), beam::reportDocument(c));
        },
    });
}
