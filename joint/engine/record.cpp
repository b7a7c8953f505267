/*
 * Rebuilds a splice joint from the slots of a saved record by replaying its restore steps, one
 * user action at a time, against a fresh state. Replay keeps the opened record and the last text
 * of each number box. openRecord drives Replay over the plan from restoreRecord. reportRecord then
 * runs the check on the opened input and, if it computes, builds the calculation and its text
 * lines.
 */
#include "joint/engine/record.h"

#include "common/number.h"
#include "joint/engine/documents.h"

#include <array>

namespace vardel::joint {
namespace {

// A box of a number the check reads, with its opening text.
struct NumberBox {
    RecordField field;
    double CheckInput::*value;
    const char* opening;
};
// A restored text equal to a box's opening text is no change, so the input keeps the value it
// already held for that box.
constexpr NumberBox kNumberBoxes[] = {
    {RecordField::B, &CheckInput::b, "220"},   {RecordField::Ew, &CheckInput::ew, "61"},
    {RecordField::Bs, &CheckInput::bs, "100"}, {RecordField::Ef, &CheckInput::ef, "50"},
    {RecordField::A, &CheckInput::a, "0"},     {RecordField::M, &CheckInput::M, "90"},
    {RecordField::V, &CheckInput::V, "15"},    {RecordField::Tw, &CheckInput::tw, "6"},
    {RecordField::Db, &CheckInput::db, "400"}, {RecordField::Dc, &CheckInput::dc, "400"},
    {RecordField::Tc, &CheckInput::tc, "6"},
};
constexpr size_t kBoxes = std::size(kNumberBoxes);

class Replay {
public:
    Replay() {
        for (size_t i = 0; i < kBoxes; ++i) texts_[i] = kNumberBoxes[i].opening;
    }

    void apply(const RestoreStep& step) {
        CheckInput& in = r_.input;
        // spacing() is nonzero only for the Ef1 .. Ef13 fields; those go to the layout, where a
        // symmetric odd box also fills its mirror.
        if (const int k = step.spacing()) {
            Joint_SetSpacingText(in.layout, k, step.text);
            return;
        }
        switch (step.field) {
            case RecordField::ProjectName:
                r_.projectName = step.text;
                return;
            case RecordField::JointNumber:
                r_.jointNumber = step.text;
                return;
            case RecordField::Connection:
                in.connection = step.choice ? Connection::BeamToBeam : Connection::BeamToColumn;
                // The panel-zone boxes are emptied for a joint without one.
                if (in.connection == Connection::BeamToBeam)
                    for (RecordField f : {RecordField::Db, RecordField::Dc, RecordField::Tc}) setBox(f, "");
                return;
            case RecordField::Layout:
                Joint_SetSymmetric(in.layout, !step.choice);
                return;
            case RecordField::Rows:
                // A text matching no list entry is kept as rowsText but leaves the layout alone.
                // Selecting the row count already held is skipped, since it would reset the box
                // states and blank the spacings.
                if (!changeText(r_.rowsText, step.text)) return;
                if (const auto position = Joint_RowPosition(step.text))
                    if (*position != in.layout.rows - kMinRows) Joint_SelectRows(in.layout, *position);
                return;
            case RecordField::BoltSize:
                if (!changeText(r_.boltSizeText, step.text)) return;
                if (const auto position = Joint_BoltSizePosition(step.text)) in.boltSize = *position;
                return;
            case RecordField::Mu:
                if (changeText(r_.frictionText, step.text)) in.mu = num::leading(step.text);
                return;
            case RecordField::BoltClass:
                in.boltClass = step.choice ? BoltClass::C8_8 : BoltClass::C10_9;
                return;
            case RecordField::Grade:
                in.grade = step.choice ? Grade::Q345 : Grade::Q235;
                return;
            default:
                setBox(step.field, step.text);
                return;
        }
    }

    const OpenedRecord& result() const { return r_; }

private:
    // A list or box acts only on a change of its text.
    static bool changeText(std::string& current, const std::string& text) {
        if (current == text) return false;
        current = text;
        return true;
    }

    void setBox(RecordField field, const std::string& text) {
        // Each field that reaches here appears once in the table; its input member is re-read only
        // when the text differs from the one last set.
        for (size_t i = 0; i < kBoxes; ++i)
            if (kNumberBoxes[i].field == field && changeText(texts_[i], text))
                r_.input.*kNumberBoxes[i].value = num::leading(text);
    }

    OpenedRecord r_;
    std::array<std::string, kBoxes> texts_;
};

}  // namespace

OpenedRecord openRecord(const std::vector<std::string>& slots) {
    Replay replay;
    // A plan cut short at a non-number code holds only the steps before it, so the remaining
    // fields keep their starting values.
    for (const RestoreStep& step : restoreRecord(slots).steps) replay.apply(step);
    return replay.result();
}

RecordReport reportRecord(const std::vector<std::string>& slots, const std::string& dateTime) {
    const OpenedRecord opened = openRecord(slots);
    const CheckResult r = Joint_Check(opened.input);
    RecordReport out;
    // A refused check fills only the refusal; calculation, rows and lines stay empty.
    if (!r.computed()) {
        out.refusal = r.message;
        return out;
    }
    // The list texts passed are those the replay last set, so the report prints them as restored.
    out.calculation = calculation({r, opened.rowsText, opened.boltSizeText, opened.frictionText,
                                   opened.projectName, opened.jointNumber, dateTime});
    out.rows = r.inputs.layout.rows;
    out.lines = reportLines(out.calculation);
    return out;
}

}  // namespace vardel::joint
