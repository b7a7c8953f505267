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

// A record opens whatever its slots hold; the check then refuses what it
// cannot mean, and no report is made of it.
TEST(SingleBeamRecord, ARefusedCalculationGivesNoReport) {
    const struct {
        const char* what;
        std::vector<std::string> record;
        const char* refusal;
    } cases[] = {
        {"a limit without a denominator", with({{37, "L/0"}}), kNoLimitText},
        // Pd read as 0 passed at σ = 0; "nan" printed "=nan KN".
        {"an empty design force", with({{24, ""}}),
         "集中力设计值 Pd 应满足 -1000000 ≤ Pd ≤ 1000000，无法验算！"},
        {"a design force nan", with({{24, "nan"}}),
         "集中力设计值 Pd 应满足 -1000000 ≤ Pd ≤ 1000000，无法验算！"},
        // The totals could not be formed from it and kept 36 + 36 = 72.
        {"a dead force 1e308", with({{21, "1e308"}}),
         "集中力恒载 Pg 应满足 -1000000 ≤ Pg ≤ 1000000，无法验算！"},
        {"a live moment beyond range", with({{10, "1e400"}}),
         "集中弯矩活载 Mq 应满足 -1000000 ≤ Mq ≤ 1000000，无法验算！"},
        {"γx 105", with({{36, "105"}}), "x轴塑性发展系数 γx 应满足 1 ≤ γx ≤ 1.2，无法验算！"},
        {"a span of −5 m", with({{5, "-5"}}), "跨度 l 应满足 l > 0，无法验算！"},
        {"2-4 with c empty", with({{3, "一端简支一端固定梁"}, {4, "2-4"}}),
         "尺寸 c 应满足 c > 0，无法验算！"},
        {"2-4 with c typed 0 (0.0001 m)", with({{3, "一端简支一端固定梁"}, {4, "2-4"}, {8, "0"}}),
         kTooManyLoadsText},
        // The check passes, but the report would print the weight's text.
        {"a weight nan", with({{32, "nan"}}), "截面自重 G 应满足 G ≥ 0，无法验算！"},
    };
    for (const auto& c : cases) {
        const RecordReport r = reportRecord(c.record, "");
        EXPECT_TRUE(r.lines.empty()) << c.what;
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
    }
    EXPECT_TRUE(reportRecord(with({{3, "一端简支一端固定梁"}, {4, "2-4"}, {8, "1.5"}}), "").refusal.empty());
}

// Nothing written holds an infinity or NaN: a record or report is refused
// while a numeric box holds one. A finite value out of range is saved as
// typed (the check refuses it, the record keeps what was typed).
TEST(SingleBeamRecord, UnsavableTexts) {
    const auto texts = [](std::initializer_list<std::pair<int, const char*>> slots) {
        const std::vector<std::string> r = with(slots);
        RecordTexts t;
        for (size_t i = 0; i < t.size(); ++i) t[i] = r[i];
        return t;
    };
    const struct {
        const char* what;
        RecordTexts record;
        const char* refusal;
    } cases[] = {
        {"the opening record", texts({}), ""},
        {"empty boxes", texts({{6, ""}, {24, ""}}), ""},
        {"γx 105", texts({{36, "105"}}), ""},
        {"a 1e400", texts({{6, "1e400"}}), "尺寸 a 应满足 a > 0，无法验算！"},
        {"qd -inf", texts({{18, "-inf"}}), "均布荷载设计值 qd 应满足 -1000000 ≤ qd ≤ 1000000，无法验算！"},
        {"γG nan", texts({{25, "NaN"}}), "集中力恒载分项系数 γG 应满足 0.9 ≤ γG ≤ 2，无法验算！"},
        {"limit L/inf", texts({{37, "L/inf"}}), "挠度控制值 n 应满足 50 ≤ n ≤ 2000，无法验算！"},
    };
    for (const auto& c : cases) EXPECT_EQ(unsavableText(c.record), c.refusal) << c.what;
}

}  // namespace
