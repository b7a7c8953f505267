// What a freshly opened single-span beam window holds after opening a
// project record, and the check its calculate button then runs: the record
// mapped to the calculation's inputs and to the texts its report prints,
// without a window.
//
// Opening a record writes its texts into the window's boxes and lists in slot
// order, each through its change handling, and that handling depends on what
// came before: a load component or factor totals the loads again (replacing
// totals restored earlier), the web thickness is doubled by the section kind
// restored before it, the strengths are looked up with the grade in force at
// the time. A box set to the text it already holds changes nothing. This
// mapping replays those steps on the texts and stored values of a fresh
// window, so a report made from a record equals the window's.
#pragma once

#include "singlebeam/engine/calculation.h"
#include "singlebeam/engine/documents.h"

#include <optional>
#include <string>
#include <vector>

namespace vardel::singlebeam {

// The window's state after opening: the text of each record slot's control
// (index 0 is slot 1) and the values the calculation reads.
struct OpenedRecord {
    RecordTexts texts;
    const LoadCase* loadCase = nullptr;
    Inputs inputs;  // what the calculate button hands to calculate()
};
OpenedRecord openRecord(const std::vector<std::string>& slots);

// Saving a record or a report refuses, with this range refusal, while a
// numeric box holds an infinity or NaN (a number beyond the double range, or
// the words nan and inf): nothing written may hold one. Empty when none does.
std::string unsavableText(const RecordTexts& texts);

// The record opened and calculated: its calculation and the lines of the
// text report with `dateTime` as the window's date-and-time text, or, when
// the calculation refuses, no lines and the refusal's message.
struct RecordReport {
    std::vector<std::string> lines;
    calc::Calculation calculation;
    const LoadCase* loadCase = nullptr;  // the case computed
    std::string refusal;
};
RecordReport reportRecord(const std::vector<std::string>& slots, const std::string& dateTime);

// The report's input texts from the window's texts and a calculation that
// was not refused: the dimensions and load group are those of the case it
// computed.
ReportTexts reportTexts(const RecordTexts& texts, const Results& r, const std::string& dateTime);

}  // namespace vardel::singlebeam
