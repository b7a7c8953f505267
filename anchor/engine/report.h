// The anchor tool's calculation report and project record, as texts.
// Joining, encoding and writing them is the files library's business.
#pragma once

#include "anchor/engine/anchor.h"
#include "common/calculation.h"

#include <string>
#include <vector>

namespace vardel::anchor {

// Concrete strength a report assumes when no concrete check has matched a
// grade yet: the strongest grade of the table.
inline constexpr double kReportDefaultFcc = 19.5;

inline constexpr const char* kMissingCheckText = "锚栓尚未进行验算！";

// A report needs a bolt check since the window opened.
bool reportReady(const State& st);

// The calculation of the last computed bolt check, with the names of `in`
// and the last concrete check: the inputs the bolt check read, its steps as
// formula, values substituted and result, and the bolt and concrete checks,
// each item with its line of the text report. Before composing, a fcc of
// exactly 0 (no grade matched yet) becomes kReportDefaultFcc and stays so in
// `st` for later checks until a grade matches; the overall verdict then asks
// for both sigmaMax ≤ fcc and Nt ≤ n·Ntb. Needs reportReady(st).
calc::Calculation calculation(const Inputs& in, const std::string& dateTime, State& st);

// The 30 lines of the text report (without line ends): the fixed frame and
// the calculation's lines in order, the concrete check's line blank before
// one has run.
std::vector<std::string> reportLines(const calc::Calculation& c);

// The lines of calculation(in, dateTime, st); empty when !reportReady(st).
std::vector<std::string> reportLines(const Inputs& in, const std::string& dateTime, State& st);

// The 11 fields of a project record: project name, bolt number, M, N, L, B,
// d as signed number text, the three list texts and the steel text.
std::vector<std::string> recordFields(const Inputs& in);

// The slots the window reads when opening a record.
inline constexpr int kRecordSlots = 15;

// The record belongs to this tool when field 10 is one of the count texts
// the tool has ever written and field 11 is a steel it knows.
bool isAnchorRecord(const std::vector<std::string>& slots);

// The box texts an accepted record restores, in the order they are restored.
struct RestoredRecord {
    std::string projectName, boltNumber;
    std::string M, N, L, B, d;  // plain number text of each field's leading number
    std::string grade, size, count;
    Steel steel = Steel::Q235;
};
RestoredRecord restoreRecord(const std::vector<std::string>& slots);

// The inputs a window holds once the restored texts stand in its boxes and
// lists (numbers by the leading-number rule).
Inputs recordInputs(const RestoredRecord& r);

// What a freshly opened window holds after opening an anchor record and
// pressing the bolt check and then the concrete check; `refusal` is the
// bolt check's refusal when it has none to show.
struct RecordCheck {
    Inputs in;
    State state;
    std::string refusal;
};
RecordCheck checkRecord(const std::vector<std::string>& slots);

}  // namespace vardel::anchor
