// A record opened as a fresh single-span window opens it: each slot acts
// through its control's change handling, in slot order.
#include "singlebeam/engine/record.h"

#include <gtest/gtest.h>

using namespace vardel::singlebeam;

namespace {

// The record of a fresh window, slot by slot (index 0 is slot 1).
std::vector<std::string> openingRecord() {
    const RecordTexts texts{"工程一",   "LL1",    "简支梁", "1-1",   "6",     "",      "",
                            "",         "108",    "108",    "216",   "280.8", "1.2",   "1.4",
                            "6",        "6",      "12",     "15.6",  "1.2",   "1.4",   "36",
                            "36",       "72",     "93.6",   "1.2",   "1.4",   "H型钢", "H型钢：350*200*6*8",
                            "11221.81", "641.24", "357.26", "40.85", "8",     "6",     "Q235",
                            "1.05",     "L/250"};
    return recordFields(texts);
}

std::vector<std::string> with(std::initializer_list<std::pair<int, const char*>> slots) {
    std::vector<std::string> r = openingRecord();
    for (const auto& [slot, text] : slots) r[size_t(slot - 1)] = text;
    return r;
}

TEST(SingleBeamRecord, OpeningRecordGivesTheWindowsOpeningInputs) {
    const OpenedRecord o = openRecord(openingRecord());
    EXPECT_STREQ(o.loadCase->code, "1-1");
    EXPECT_EQ(o.inputs.dims.L, 6);
    EXPECT_EQ(o.inputs.loads.Pd, 93.6);
    EXPECT_EQ(o.inputs.Ix, 11221.81);
    EXPECT_EQ(o.inputs.tw, 6);
    EXPECT_EQ(o.inputs.f, 215);
    EXPECT_EQ(o.inputs.limit, "L/250");
    const RecordReport r = reportRecord(openingRecord(), "2026/12/13 9:05:07");
    ASSERT_TRUE(r.refusal.empty());
    ASSERT_EQ(r.lines.size(), 34u);
    EXPECT_EQ(r.lines[19], "     1、支座反力      RA = RB =46.8 KN");
}

// What a slot does depends on what came before it.
TEST(SingleBeamRecord, SlotsActInOrderAndOnlyOnAChange) {
    struct Case {
        const char* what;
        std::vector<std::string> record;
        void (*expect)(const OpenedRecord&);
    };
    const Case cases[] = {
        {"a typed total stays when no factor changes after it", with({{17, "99"}}),
         [](const OpenedRecord& o) { EXPECT_EQ(o.inputs.loads.qk, 99); }},
        {"a factor changed after a typed total totals the loads again",
         with({{15, "10"}, {17, "99"}, {20, "1.3"}}),
         [](const OpenedRecord& o) {
             EXPECT_EQ(o.inputs.loads.qk, 16);
             EXPECT_EQ(o.texts[16], "16");
         }},
        {"a tube doubles the web only when the web's text changes", with({{27, "等边矩形管"}}),
         [](const OpenedRecord& o) { EXPECT_EQ(o.inputs.tw, 6); }},
        {"a tube with a new web thickness", with({{27, "等边矩形管"}, {34, "5"}}),
         [](const OpenedRecord& o) { EXPECT_EQ(o.inputs.tw, 10); }},
        {"the grade chosen after the flange looks the strengths up again", with({{33, "20"}, {35, "Q345"}}),
         [](const OpenedRecord& o) {
             EXPECT_EQ(o.inputs.f, 295);
             EXPECT_EQ(o.inputs.fv, 180);
         }},
        {"a grade that is no entry leaves the list as it was", with({{33, "20"}, {35, "Q999"}}),
         [](const OpenedRecord& o) {
             EXPECT_EQ(o.texts[34], "Q235");
             EXPECT_EQ(o.inputs.f, 205);
         }},
        {"a code that is no case keeps the case but shows the text", with({{4, "9-9"}}),
         [](const OpenedRecord& o) {
             EXPECT_STREQ(o.loadCase->code, "1-1");
             EXPECT_EQ(o.texts[3], "9-9");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(openRecord(c.record));
    }
}

TEST(SingleBeamRecord, ARefusedCalculationGivesNoReport) {
    const RecordReport r = reportRecord(with({{37, "L/0"}}), "");
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.refusal, kNoLimitText);
}

}  // namespace
