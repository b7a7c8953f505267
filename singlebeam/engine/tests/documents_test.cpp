// The report's lines and the record's slots of the single-span beam.
#include "singlebeam/engine/documents.h"

#include <gtest/gtest.h>

using namespace vardel::singlebeam;

namespace {

// The opening values after a first calculation, as the window passes them.
ReportInput openingReport() {
    ReportInput in;
    in.project = "工程一";
    in.beam = "LL1";
    in.dateTime = "2026/12/13 9:05:07";
    in.typeText = "简支梁";
    in.code = "1-1";
    in.L = "6";
    in.kind = LoadKind::Force;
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
    in.RAText = "RA = RB";
    in.RBText = "RB = Pd / 2";
    in.MmaxText = "Mmax = Pd * L / 4";
    in.deflectionText = "fmax = Pk * L ^ 3 / 48";
    in.RA = in.RB = "46.8";
    in.Mmax = "140.4";
    in.sigma = "208.52";
    in.tauA = in.tauB = "24.83";
    in.fmax = "14.02";
    in.ratio = "1/ 428.1";
    in.summaryLines = {"弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! ",
                       "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! ",
                       "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! "};
    in.marks = {" ok! ", " ok! ", " ok! ", " ok! "};
    return in;
}

}  // namespace

TEST(SingleBeamReport, OpeningCalculation) {
    const std::vector<std::string> lines = reportLines(openingReport());
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], std::string(25, ' ') + "单跨梁设计验算");
    EXPECT_EQ(lines[1], std::string(69, '-'));
    EXPECT_EQ(lines[2], "工程名称： 工程一           梁编号：  LL1        2026/12/13 9:05:07");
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
// the frame shown; one failing mark fails the whole.
TEST(SingleBeamReport, CaseDimensionsLoadGroupsAndVerdict) {
    ReportInput in = openingReport();
    in.a = "2";
    in.b = "4";
    in.c = "1.5";
    in.aUsed = in.cUsed = true;
    in.kind = LoadKind::Distributed;
    in.loads = {"6", "1.35", "6", "1.3", "12", "15.9"};
    in.RAText = " RA = Pd * b / L";  // 1-2 begins with a blank
    in.marks[3] = " false!";
    std::vector<std::string> lines = reportLines(in);
    EXPECT_EQ(lines[7], "     3、计算模型基本参数：长  L =6 M a=2 M c=1.5 M");
    EXPECT_EQ(lines[8], "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m");
    EXPECT_EQ(lines[9], "                设计值qd=qg*γG+qq*γQ  =6*1.35+6*1.3=15.9  KN/m");
    EXPECT_EQ(lines[19], "     1、支座反力       RA = Pd * b / L =46.8 KN");
    EXPECT_EQ(lines[32], "     验算未通过！");

    in.kind = LoadKind::Moment;
    in.loads = {"108", "1.2", "108", "1.4", "216", "280.8"};
    lines = reportLines(in);
    EXPECT_EQ(lines[8], "     4、集中弯矩：标准值Mk=Mg+Mq        =108+108=216  KN");
    EXPECT_EQ(lines[9], "                  设计值Md=Mg*γG+Mq*γQ=108*1.2+108*1.4=280.8  KN");
}

// A total typed by hand is printed as typed: the substitution of its
// components would give another number. Each line of each group on its own;
// the "=" stays in the column of the formed totals.
TEST(SingleBeamReport, TypedTotalsArePrintedWithoutTheirComponents) {
    const struct {
        const char* what;
        LoadKind kind;
        LoadTexts loads;
        const char* characteristic;
        const char* design;
    } cases[] = {
        {"Pk typed 99 (36 + 36 is 72)",
         LoadKind::Force,
         {"36", "1.2", "36", "1.4", "99", "93.6", true, false},
         "     4、集中力：标准值Pk（直接输入）    =99  KN",
         "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN"},
        {"qd typed 20 (6 × 1.2 + 6 × 1.4 is 15.6)",
         LoadKind::Distributed,
         {"6", "1.2", "6", "1.4", "12", "20", false, true},
         "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/m",
         "                设计值qd（直接输入）    =20  KN/m"},
        {"both moment totals typed",
         LoadKind::Moment,
         {"108", "1.2", "108", "1.4", "300", "400", true, true},
         "     4、集中弯矩：标准值Mk（直接输入）  =300  KN",
         "                  设计值Md（直接输入）  =400  KN"},
    };
    for (const auto& c : cases) {
        ReportInput in = openingReport();
        in.kind = c.kind;
        in.loads = c.loads;
        const std::vector<std::string> lines = reportLines(in);
        EXPECT_EQ(lines[8], c.characteristic) << c.what;
        EXPECT_EQ(lines[9], c.design) << c.what;
    }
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
