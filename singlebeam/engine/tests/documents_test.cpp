// The report's lines and the record's slots of the single-span beam.
#include "singlebeam/engine/documents.h"

#include <gtest/gtest.h>

using namespace vardel::singlebeam;
namespace calc = vardel::calc;

namespace {

// The opening inputs of the window: 1-1, L = 6 m, Pk = 72 kN, Pd = 93.6 kN on
// the H 350×200×6×8.
Inputs openingInputs(const char* code = "1-1") {
    Inputs in;
    in.code = code;
    in.dims = {6, 2, 4, 1.5};
    return in;
}

// The input texts as the opening window shows them.
ReportTexts openingTexts() {
    ReportTexts in;
    in.project = "工程一";
    in.beam = "LL1";
    in.dateTime = "2026/12/13 9:05:07";
    in.L = "6";
    in.a = "2";
    in.b = "4";
    in.c = "1.5";
    in.loads = {"36", "1.2", "36", "1.4", "72", "93.6"};
    in.section = "H型钢：350*200*6*8";
    in.Ix = "11221.81";
    in.Wx = "641.24";
    in.Sx = "357.26";
    in.G = "40.85";
    in.tf = "8";
    in.tw = "6";
    in.grade = "Q235";
    in.gammaX = "1.05";
    in.limit = "L/250";
    return in;
}

std::vector<std::string> linesOf(const Inputs& inputs, const ReportTexts& texts) {
    const Results r = calculate(inputs);
    EXPECT_EQ(r.refusal, Refusal::None) << r.refusalText;
    return reportLines(calculation(texts, r));
}

}  // namespace

TEST(SingleBeamReport, OpeningCalculation) {
    const std::vector<std::string> lines = linesOf(openingInputs(), openingTexts());
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], std::string(25, ' ') + "单跨梁设计验算");
    EXPECT_EQ(lines[1], std::string(69, '-'));
    EXPECT_EQ(lines[2], "工程名称： 工程一           梁编号：  LL1        2026/12/13 9:05:07");
    EXPECT_EQ(lines[5], "     1、单跨梁形式：    简支梁");
    EXPECT_EQ(lines[7], "     3、计算模型基本参数：长  L =6 M");
    EXPECT_EQ(lines[8], "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN");
    EXPECT_EQ(lines[9], "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN");
    EXPECT_EQ(lines[12], "     2、截面特性：  Ix=11221.81cm4  Wx=641.24cm3  Sx=357.26cm3  G=40.85kg/m");
    EXPECT_EQ(lines[13], "                    翼缘厚度 tf= 8mm  腹板厚度 tw= 6mm");
    EXPECT_EQ(lines[19], "     1、支座反力      RA = RB =46.8 KN");
    EXPECT_EQ(lines[20], "     2、支座反力      RB = Pd / 2 =46.8 KN");
    EXPECT_EQ(lines[21], "     3、最大弯矩    Mmax = Pd * L / 4 =140.4 KN.M");
    EXPECT_EQ(lines[26], "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=14.02  mm   ");
    EXPECT_EQ(lines[27], "     5、相对挠度  v = fmax / L =1/ 428.1");
    EXPECT_EQ(lines[30], "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ");
    EXPECT_EQ(lines[31], "");
    EXPECT_EQ(lines[32], "     验算通过！");
    EXPECT_EQ(lines[33], std::string(25, '-') + "vardel之单跨梁设计" + std::string(25, '-'));
}

// The model line names the dimensions the case uses; the load lines follow
// the case's load group, a moment in KN.M; one failing check fails the
// whole; a cantilever's relative deflection is over twice its length.
TEST(SingleBeamReport, CaseDimensionsLoadGroupsAndVerdict) {
    ReportTexts texts = openingTexts();
    texts.loads = {"6", "1.35", "6", "1.3", "12", "15.9"};
    Inputs in = openingInputs("1-9");
    in.loads.qd = 15.9;
    in.Wx = 6.4124;  // σ a hundred times the opening one
    std::vector<std::string> lines = linesOf(in, texts);
    EXPECT_EQ(lines[7], "     3、计算模型基本参数：长  L =6 M a=2 M b=4 M c=1.5 M");
    EXPECT_EQ(lines[8], "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m");
    EXPECT_EQ(lines[9], "                设计值qd=qg*γG+qq*γQ  =6*1.35+6*1.3=15.9  KN/m");
    EXPECT_EQ(lines[19], "     1、支座反力      RA = qd * c * b / L =15.9 KN");
    EXPECT_EQ(lines[32], "     验算未通过！");

    texts.loads = {"108", "1.2", "108", "1.4", "216", "280.8"};
    lines = linesOf(openingInputs("4-11"), texts);
    EXPECT_EQ(lines[5], "     1、单跨梁形式：    悬臂梁");
    EXPECT_EQ(lines[8], "     4、集中弯矩：标准值Mk=Mg+Mq        =108+108=216  KN.M");
    EXPECT_EQ(lines[9], "                  设计值Md=Mg*γG+Mq*γQ=108*1.2+108*1.4=280.8  KN.M");
    EXPECT_EQ(lines[27].rfind("     5、相对挠度  v = fmax / (2 * L) =1/", 0), 0u) << lines[27];
}

// A total typed by hand is printed as typed: the substitution of its
// components would give another number. Each line of each group on its own;
// the "=" stays in the column of the formed totals.
TEST(SingleBeamReport, TypedTotalsArePrintedWithoutTheirComponents) {
    const struct {
        const char* what;
        const char* code;
        LoadTexts loads;
        const char* characteristic;
        const char* design;
    } cases[] = {
        {"Pk typed 99 (36 + 36 is 72)",
         "1-1",
         {"36", "1.2", "36", "1.4", "99", "93.6", true, false},
         "     4、集中力：标准值Pk（直接输入）    =99  KN",
         "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN"},
        {"qd typed 20 (6 × 1.2 + 6 × 1.4 is 15.6)",
         "1-7",
         {"6", "1.2", "6", "1.4", "12", "20", false, true},
         "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m",
         "                设计值qd（直接输入）    =20  KN/m"},
        {"both moment totals typed",
         "1-14",
         {"108", "1.2", "108", "1.4", "300", "400", true, true},
         "     4、集中弯矩：标准值Mk（直接输入）  =300  KN.M",
         "                  设计值Md（直接输入）  =400  KN.M"},
    };
    for (const auto& c : cases) {
        ReportTexts texts = openingTexts();
        texts.loads = c.loads;
        const std::vector<std::string> lines = linesOf(openingInputs(c.code), texts);
        EXPECT_EQ(lines[8], c.characteristic) << c.what;
        EXPECT_EQ(lines[9], c.design) << c.what;
    }
}

// The typeset view reads the same calculation: inputs with their symbols
// and units, each step as formula, substitution and result, each check with
// its ratio and verdict. 1-1 on the opening section: Mmax = Pd L / 4 =
// 93.6 × 6 / 4 = 140.4; σ = 140.4e6 / (1.05 × 641.24e3) = 208.52 against
// 215, ratio 0.970.
TEST(SingleBeamReport, CalculationAsStructuredSteps) {
    const calc::Calculation c = calculation(openingTexts(), calculate(openingInputs()));
    EXPECT_EQ(c.memberCaption, "梁编号");
    EXPECT_EQ(c.member, "LL1");
    ASSERT_EQ(c.steps.size(), 2u);
    const calc::Step& M = c.steps[0].steps.back();
    EXPECT_EQ(M.symbol, "M_{max}");
    EXPECT_EQ(M.formula, "P_{d} L / 4");
    EXPECT_EQ(M.substituted, "93.6 × 6 / 4");
    EXPECT_EQ(M.value, "140.4");
    EXPECT_EQ(M.unit, "kN·m");
    const calc::Step& sigma = c.steps[1].steps.front();
    EXPECT_EQ(sigma.substituted, "140.4 × 10^{6} / (1.05 × 641.24 × 10^{3})");
    EXPECT_EQ(sigma.value, "208.52");
    ASSERT_EQ(c.checks.size(), 3u);
    EXPECT_EQ(c.checks[0].ratio, "0.970");
    EXPECT_TRUE(c.checks[0].pass);
    EXPECT_EQ(c.checks[2].value, "1/428.1");
    EXPECT_EQ(c.checks[2].limit, "1/250");
    EXPECT_EQ(c.checks[2].ratio, "0.584");
    EXPECT_TRUE(c.passed);
    // The load inputs carry the unit of their group.
    bool sawDesign = false;
    for (const calc::Input& in : c.inputs[0].inputs)
        if (in.symbol == "P_{d}") {
            sawDesign = true;
            EXPECT_EQ(in.value, "93.6");
            EXPECT_EQ(in.unit, "kN");
        }
    EXPECT_TRUE(sawDesign);
}

TEST(SingleBeamRecord, SlotsTagAndKinds) {
    RecordTexts texts;
    for (int i = 0; i < kRecordTexts; ++i) texts[i] = "t" + std::to_string(i + 1);
    std::vector<std::string> fields = recordFields(texts);
    ASSERT_EQ(fields.size(), 38u);
    EXPECT_EQ(fields[26], "t27");
    EXPECT_EQ(fields[37], "SingleBeam");
    EXPECT_TRUE(isSingleBeamRecord(fields));
    fields[37] = "SB";  // the simply supported beam's tag
    EXPECT_FALSE(isSingleBeamRecord(fields));
    EXPECT_FALSE(isSingleBeamRecord({"SingleBeam"}));

    const std::pair<const char*, int> kinds[] = {
        {"对称H型钢", 1},  {"不对称H型钢", 2},  {"工字钢", 3},     {"槽钢", 4},
        {"等边矩形管", 5}, {"不等边矩形管", 6}, {"自定义截面", 7}, {"H型钢", 0},
    };
    for (const auto& [kind, picture] : kinds) EXPECT_EQ(pictureOfKind(kind), picture) << kind;
}
