// The single-span beam's calculation report and project record, as texts.
// Writing them (GBK, dialogs, safe write, error trap) belongs to the shared
// file flows; this says what the lines and the slots are, so the window and
// a command-line report tool compose the same bytes.
#pragma once

#include "common/calculation.h"
#include "singlebeam/engine/calculation.h"

#include <array>
#include <string>
#include <vector>

namespace vardel::singlebeam {

// The texts of one load group as its boxes hold them. A total typed by hand
// (one no sum of the components gives) is printed as typed, without the
// substitution of components that would contradict it.
struct LoadTexts {
    std::string dead, gammaG, live, gammaQ, characteristic, design;
    bool characteristicTyped = false, designTyped = false;
};
// What follows the symbol of a typed total: "Pk（直接输入）    =99  KN".
inline constexpr const char* kTypedTotalNote = "（直接输入）";

// The input texts the report prints, as the window's boxes hold them when it
// is saved (even when edited since the last calculation); the type, case,
// dimensions used and load group are those of the case computed.
struct ReportTexts {
    std::string project, beam, dateTime;
    std::string L, a, b, c;
    LoadTexts loads;      // the texts of the computed case's load group
    std::string section;  // description, "H型钢：350*200*6*8"
    std::string Ix, Wx, Sx, G, tf, tw;
    std::string grade, gammaX, limit;
};

// The calculation of the last check as both reports show it: the input
// texts, then the steps and checks of `r` (a calculation that was not
// refused), each item with its line of the text report.
calc::Calculation calculation(const ReportTexts& in, const Results& r);

// The text report's 34 lines (UTF-8), without line ends: the calculation's
// lines in its fixed frame.
std::vector<std::string> reportLines(const calc::Calculation& c);

inline constexpr const char* kReportMissingText = " 单跨梁尚未进行验算！";

// The record: 37 texts in slot order, then the tag.
inline constexpr int kRecordTexts = 37;
using RecordTexts = std::array<std::string, kRecordTexts>;
inline constexpr int kRecordSlots = 40;  // slots read when opening
inline constexpr const char* kRecordTag = "SingleBeam";

// Slot numbers (from 1) of the texts the window restores in a particular way.
enum RecordSlot {
    SlotType = 3,
    SlotCode = 4,
    SlotKind = 27,
    SlotSection = 28,
    SlotTw = 34,
};

std::vector<std::string> recordFields(const RecordTexts& texts);

// Whether the slots read from a file are a single-span record (slot 38 is the tag).
bool isSingleBeamRecord(const std::vector<std::string>& slots);

// The section picture (1 .. 7) of a kind text, or 0 for a text that names
// none (such as the load default "H型钢"), which leaves the picture as it is.
int pictureOfKind(const std::string& kind);

}  // namespace vardel::singlebeam
