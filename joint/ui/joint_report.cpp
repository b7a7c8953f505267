/*
 * Builds the splice joint's typeset report and registers the joint as a report tool. The generic
 * calculation document gets the bolt-layout drawing appended, and records are recognised and
 * checked through the joint engine.
 */
#include "joint/ui/joint_report.h"

#include "joint/engine/documents.h"
#include "joint/engine/record.h"
#include "joint/ui/joint_drawing.h"
#include "report/calculation.h"
#include "report/tools.h"

namespace vardel::joint {

report::Document reportDocument(const calc::Calculation& calculation, int rows) {
    report::Document d = report::document(calculation);
    // The drawing uses the row count the check chose, so the picture matches the layout the
    // calculation used.
    d.pictures << report::drawingPicture(boltLayoutDrawing(rows), QSizeF(250, 470),
                                         QStringLiteral("端板螺栓布置"));
    return d;
}

}  // namespace vardel::joint

// Declares the splice joint to vardel-report: a record is opened and checked
// as a fresh window does it.
void registerJointReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("拼接节点设计"),
        joint::kRecordSlots,
        [](const QStringList& fields) { return joint::isJointRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const joint::RecordReport r =
                joint::reportRecord(report::stdStrings(fields), dateTime.toStdString());
            // A refusal gives an outcome with no lines and no document, carrying only the refusal
            // text.
            if (!r.refusal.empty()) return report::Outcome{{}, {}, QString::fromStdString(r.refusal)};
            return report::outcome(r.lines, joint::reportDocument(r.calculation, r.rows));
        },
    });
}
