// The splice joint's calculation report and project record, as texts.
// Joining, encoding and writing them is the files library's business; this
// only says what the lines and the fields are.
#pragma once

#include "common/calculation.h"
#include "joint/engine/check.h"

#include <string>
#include <vector>

namespace vardel::joint {

inline constexpr const char* kMissingCheckText = " 节点尚未进行验算！";

// What the report is made of at the moment it is saved: the last computed
// check with the inputs and the three list texts that gave it (a value typed
// after the check, or refused by a later one, never stands beside its
// results), the names and the window's date-and-time text.
struct ReportInput {
    const CheckResult& last;   // its inputs are the ones printed
    std::string rowsText;      // text of the row-count list
    std::string boltSizeText;  // text of the bolt-size list
    std::string frictionText;  // text of the slip-coefficient list
    std::string projectName;
    std::string jointNumber;
    std::string dateTime;
};

// The joint's calculation, filled from the values the check computed with:
// the inputs, the steps from the bolt forces to the plate and the web, the
// three checks, and for each item the text report's line. Where an item
// prints several lines of the text report (the symbol explanations under a
// heading, the plate thickness and the advice after the last check) they are
// held CR-separated, as the report separates its lines.
calc::Calculation calculation(const ReportInput& in);

// The text report of the joint's calculation (UTF-8), without line ends: its
// fixed frame (title, names and date, closing rule) around the items' lines
// in order, the overall verdict at the end of the last; joining the lines
// with a lone CR gives the report text.
std::vector<std::string> reportLines(const calc::Calculation& c);
std::vector<std::string> reportLines(const ReportInput& in);

// The texts of a record that are not the layout's spacing boxes, as the
// window's boxes and lists hold them.
struct RecordTexts {
    std::string projectName, jointNumber;
    std::string rowsText;  // row-count list
    std::string b, bs, ew, ef, db, dc, tc, tw, a;
    std::string boltSizeText;
    std::string frictionText;
    std::string M, V;
};

inline constexpr int kRecordFields = 34;
inline constexpr int kRecordSlots = 40;  // slots read when opening
inline constexpr const char* kRecordTag = "joint";

// The 34 fields in record order: names, connection and layout codes, rows,
// ef1 .. ef13, b, bs, ew, ef, db, dc, tc, tw, a, bolt size, class code,
// μ text, grade code, M, V, tag. Codes are signed number text (" 0", " 1").
std::vector<std::string> recordFields(const RecordTexts& texts, const Joint_Layout& layout,
                                      Connection connection, BoltClass boltClass, Grade grade);

// Whether the slots read from a file are a splice joint record (field 34 is
// exactly the tag).
bool isJointRecord(const std::vector<std::string>& slots);

// What restoring an accepted record does, in order. The window applies each
// step as a user would (setting a text fires its change event; choosing an
// option runs its click), so that a record of the other connection type
// blanks db, dc, tc before they are restored, and an unsymmetric record
// enables the right-hand spacing boxes before the spacings arrive.
enum class RecordField {
    ProjectName = 1,
    JointNumber = 2,
    Connection = 3,  // code: choice false selects beam-to-column, true the other type
    Layout = 4,      // code: false symmetric, true unsymmetric
    Rows = 5,
    Ef1 = 6,  // .. Ef13 = 18: field 5 + k for spacing k
    B = 19,
    Bs = 20,
    Ew = 21,
    Ef = 22,
    Db = 23,
    Dc = 24,
    Tc = 25,
    Tw = 26,
    A = 27,
    BoltSize = 28,
    BoltClass = 29,  // code: false 10.9, true 8.8
    Mu = 30,
    Grade = 31,  // code: false Q235, true Q345
    M = 32,
    V = 33,
};
struct RestoreStep {
    RecordField field;
    std::string text;     // the text to set (text fields)
    bool choice = false;  // code fields: the code read is not 0
    bool isCode() const;
    int spacing() const;  // 1 .. 13 for the spacing fields, 0 otherwise
};
struct RestorePlan {
    std::vector<RestoreStep> steps;
    // False when a code field was not a number: the steps before it are
    // applied and the opening ends there, silently.
    bool complete = true;
};
RestorePlan restoreRecord(const std::vector<std::string>& slots);

}  // namespace vardel::joint
