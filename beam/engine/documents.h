// The beam's calculation report and project record, as texts. Writing them
// to disk (GBK, dialogs, error trap) belongs to the shared file flows; this
// only says what the lines and the fields are.
#pragma once

#include "beam/engine/check.h"
#include "common/calculation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::beam {

// What the report is made of at the moment it is saved: the last computed
// check with the section and grade it was run with (a size typed or refused
// since never stands beside its results), the beam's name and the window's
// date-and-time text.
struct ReportInput {
    const CheckResult& check;
    std::string beamName;
    std::string dateTime;
};

// The check as a calculation: the inputs it read, every step as formula,
// values substituted and result, and the three checks, each item with its
// line of the text report. Made once from the values the check computed
// with; both reports are views of it.
calc::Calculation calculation(const ReportInput& in);

// The text report's lines (UTF-8), without line ends: the fixed frame and
// the calculation's lines in order, the checks' lines after the stresses
// they compare.
std::vector<std::string> reportLines(const calc::Calculation& c);
std::vector<std::string> reportLines(const ReportInput& in);

// The texts a beam record keeps, in record order: name, L, B, g, q, γG, γQ,
// limit, h, b, tw, t.
inline constexpr int kRecordTexts = 12;
using RecordTexts = std::array<std::string, kRecordTexts>;

inline constexpr int kRecordSlots = 20;  // slots read when opening
inline constexpr const char* kRecordTag = "SB";

// The record's fields: the twelve texts, the grade code and the tag.
std::vector<std::string> recordFields(const RecordTexts& texts, Grade grade);

// The texts a record places in the window's boxes (slots[0] is field 1;
// missing slots are empty).
RecordTexts recordTexts(const std::vector<std::string>& slots);

// The check's inputs from the texts of the boxes (all but the name).
CheckTexts checkTexts(const RecordTexts& texts);

// What a freshly opened window holds after opening a beam record and
// pressing its check button: the check, the section and grade the report
// prints, and the beam's name. The grade stays Q235 when the record's grade
// code is not a number.
struct RecordCheck {
    CheckResult check;
    Section section;
    Grade grade = Grade::Q235;
    std::string beamName;
};
RecordCheck checkRecord(const std::vector<std::string>& slots);

// Whether the slots read from a file are a beam record (slot 14 is the tag).
bool isBeamRecord(const std::vector<std::string>& slots);

// The grade of slot 13: non-zero is Q345, zero Q235; a slot that is not a
// number gives nothing, which ends the opening there.
std::optional<Grade> recordGrade(std::string_view slot13);

}  // namespace vardel::beam
