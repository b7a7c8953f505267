// What a freshly opened splice joint window holds after opening a project
// record, and the check its check button then runs: the record mapped to the
// check's inputs and to the texts its report prints, without a window.
//
// The window applies the record's restore steps (restoreRecord) as a user
// would, and a box or list acts only when its text changes: a record that
// repeats an opening text leaves what that text stands for (the opening
// " M20" stays unselected), and a record of the other connection type blanks
// db, dc and tc before they are restored. This mapping replays the steps on
// the texts and inputs of a fresh window.
#pragma once

#include "common/calculation.h"
#include "joint/engine/check.h"

#include <string>
#include <vector>

namespace vardel::joint {

struct OpenedRecord {
    CheckInput input;  // what the check button hands to Joint_Check
    std::string rowsText = " 四 排", boltSizeText = " M20", frictionText = " 0.35";
    std::string projectName = "工程一", jointNumber = "节点1";
};
OpenedRecord openRecord(const std::vector<std::string>& slots);

// The record opened and checked: its calculation and the lines of its text
// report with `dateTime` as the window's date-and-time text, or, when the
// check refuses, no lines and the refusal's message.
struct RecordReport {
    calc::Calculation calculation;
    int rows = kOpeningRows;  // the bolt rows the check laid out
    std::vector<std::string> lines;
    std::string refusal;
};
RecordReport reportRecord(const std::vector<std::string>& slots, const std::string& dateTime);

}  // namespace vardel::joint
