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
        {"a code that is no case keeps the case shown, and the check reads the text", with({{4, "9-9"}}),
         [](const OpenedRecord& o) {
             EXPECT_STREQ(o.loadCase->code, "1-1");
             EXPECT_EQ(o.texts[3], "9-9");
             EXPECT_EQ(o.inputs.code, "9-9");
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
        {"a span of −5 m", with({{5, "-5"}}), "跨度 l 应满足 l ≥ 0.01，无法验算！"},
        {"2-4 with c empty", with({{3, "一端简支一端固定梁"}, {4, "2-4"}}),
         "尺寸 c 应满足 c > 0，无法验算！"},
        {"2-4 with c typed 0 (0.0001 m)", with({{3, "一端简支一端固定梁"}, {4, "2-4"}, {8, "0"}}),
         kTooManyLoadsText},
        // Computing the case left selected (1-1) would print its diagram
        // and formulas under the code 9-9.
        {"a code the catalogue does not hold", with({{4, "9-9"}}),
         "荷载受力形式“9-9”不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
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

// The report of a record prints what was computed: the type and code of the
// case computed (a record may carry a type text that is not its case's), a
// distributed load per metre, and a total typed by hand as typed, since the
// sum of its components is not what the check used. The defaults are
// L = 6 m, Pg = Pq = 36 kN, qg = qq = 6 kN/m, Mg = Mq = 108 kN·m, γG = 1.2,
// γQ = 1.4: Pd = 93.6 kN, qd = 15.6 kN/m, Md = 280.8 kN·m.
TEST(SingleBeamRecord, ReportPrintsTheCaseAndTotalsComputed) {
    const struct {
        const char* what;
        std::vector<std::string> record;
        std::vector<std::pair<size_t, const char*>> lines;  // line (from 0), text
    } cases[] = {
        {"the defaults: 1-1, forces formed from their components",
         openingRecord(),
         {{5, "     1、单跨梁形式：    简支梁"},
          {6, "     2、荷载受力形式：  1-1"},
          {8, "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN"},
          {9, "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN"},
          // RA = Pd / 2 = 46.8; Mmax = Pd L / 4 = 93.6 × 6 / 4 = 140.4
          {19, "     1、支座反力      RA = RB =46.8 KN"},
          {21, "     3、最大弯矩    Mmax = Pd * L / 4 =140.4 KN.M"}}},
        // Pk typed 99 after its components (36 + 36 would be 72); the check
        // uses 99: fmax = Pk L³ / (48 EI) = 99 × 216 / 48 kN·m³
        // / (206000 N/mm² × 11221.81 cm⁴) = 445.5 × 10⁸ / 2.3117 × 10⁹ = 19.27 mm.
        {"Pk typed by hand",
         with({{23, "99"}}),
         {{8, "     4、集中力：标准值Pk（直接输入）    =99  KN"},
          {9, "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN"},
          {26, "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=19.27  mm   "}}},
        // Pg 50 totals Pk = 86 and Pd = 110.4, then both totals are typed back
        // as 72 and 93.6: RA = 93.6 / 2 = 46.8, the check of the defaults.
        {"both force totals typed after a component",
         with({{21, "50"}, {23, "72"}, {24, "93.6"}}),
         {{8, "     4、集中力：标准值Pk（直接输入）    =72  KN"},
          {9, "                设计值Pd（直接输入）    =93.6  KN"},
          {19, "     1、支座反力      RA = RB =46.8 KN"}}},
        // A factor changed after the typed total totals the loads again: the
        // sum is printed. qk = 10 + 6 = 16, qd = 10 × 1.2 + 6 × 1.3 = 19.8.
        {"a typed total replaced by the sum",
         with({{3, "简支梁"}, {4, "1-7"}, {15, "10"}, {17, "99"}, {20, "1.3"}}),
         {{8, "     4、均布力：标准值qk=qg+qq          =10+6=16  KN/m"},
          {9, "                设计值qd=qg*γG+qq*γQ  =10*1.2+6*1.3=19.8  KN/m"}}},
        // Type 1 under the type text of type 3. q over the whole span:
        // RA = qd L / 2 = 15.6 × 6 / 2 = 46.8, Mmax = qd L² / 8 = 70.2.
        {"1-7 recorded as 两端固定梁",
         with({{3, "两端固定梁"}, {4, "1-7"}}),
         {{5, "     1、单跨梁形式：    简支梁"},
          {6, "     2、荷载受力形式：  1-7"},
          {8, "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m"},
          {9, "                设计值qd=qg*γG+qq*γQ  =6*1.2+6*1.4=15.6  KN/m"},
          {19, "     1、支座反力      RA = qd * L / 2 =46.8 KN"},
          {21, "     3、最大弯矩    Mmax = qd * L * L / 8 =70.2 KN.M"}}},
        // Type 2 under the type text of type 1. Propped, q over the whole
        // span: RA = 3 qd L / 8 = 35.1, RB = 5 qd L / 8 = 58.5, the fixed-end
        // moment −qd L² / 8 = −70.2 governs.
        {"2-6 recorded as 简支梁",
         with({{4, "2-6"}}),
         {{5, "     1、单跨梁形式：    一端简支一端固定梁"},
          {6, "     2、荷载受力形式：  2-6"},
          {8, "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m"},
          {19, "     1、支座反力      RA = 3 * qd * L / 8 =35.1 KN"},
          {20, "     2、支座反力      RB = 5 * qd * L / 8 =58.5 KN"},
          {21, "     3、最大弯矩    Mmax = MB = -qd * L * L / 8 =-70.2 KN.M"}}},
        // Type 3 under the type text of type 4. Fixed both ends, P at
        // midspan: RA = Pd / 2 = 46.8, Mmax = Pd L / 8 = 70.2 (support and
        // midspan alike).
        {"3-1 recorded as 悬臂梁",
         with({{3, "悬臂梁"}, {4, "3-1"}}),
         {{5, "     1、单跨梁形式：    两端固定梁"},
          {6, "     2、荷载受力形式：  3-1"},
          {8, "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN"},
          {19, "     1、支座反力      RA = Pd / 2 =46.8 KN"},
          {21, "     3、最大弯矩    Mmax = 1 / 8 * Pd * L =70.2 KN.M"}}},
        // Type 4 under the type text of type 2. A couple at the free end:
        // no reactions, Mmax = Md = 108 × 1.2 + 108 × 1.4 = 280.8.
        {"4-11 recorded as 一端简支一端固定梁",
         with({{3, "一端简支一端固定梁"}, {4, "4-11"}}),
         {{5, "     1、单跨梁形式：    悬臂梁"},
          {6, "     2、荷载受力形式：  4-11"},
          {8, "     4、集中弯矩：标准值Mk=Mg+Mq        =108+108=216  KN.M"},
          {9, "                  设计值Md=Mg*γG+Mq*γQ=108*1.2+108*1.4=280.8  KN.M"},
          {19, "     1、支座反力      RA = 0 =0 KN"},
          {21, "     3、最大弯矩    Mmax = -Md =-280.8 KN.M"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordReport r = reportRecord(c.record, "");
        ASSERT_EQ(r.refusal, "");
        ASSERT_EQ(r.lines.size(), 34u);
        for (const auto& [line, text] : c.lines) EXPECT_EQ(r.lines[line], text) << "line " << line;
    }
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
