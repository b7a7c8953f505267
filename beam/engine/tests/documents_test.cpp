#include "beam/engine/documents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vardel::beam;

namespace {

CheckTexts defaults() {
    return {"6", "3", "3", "2", "1.2", "1.4", "1/250", "300", "150", "6", "8"};
}

}  // namespace

// The report of the opening check, line by line (the beam name and the date
// are whatever the window holds).
TEST(BeamReport, OpeningCheckLines) {
    const CheckResult check = memberCheck(defaults(), Grade::Q235, 9.0f, 0);
    const std::vector<std::string> expected = {
        "                    简支梁设计验算",
        "---------------------------------------------------------------------",
        "简支梁名称： 工程一之LL1          2026/12/13 9:05:07",
        "",
        "一、简支梁几何条件：",
        "          梁长               L： 6   M",
        "          梁间距（受荷面宽） B： 3   M",
        "",
        "二、荷载参数及挠度控制：",
        "          恒载标准值         g： 3   KN/M2",
        "          活载标准值         q： 2   KN/M2",
        "          恒载分项系数     γG： 1.2",
        "          活载分项系数     γQ： 1.4",
        "          挠度控制：             1/ 250",
        "",
        "三、截面选择（H型截面）：",
        "          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm",
        "                                   材性：Q235",
        "                          截面特性： Ix： 6262.43   cm4",
        "                                     Wx： 417.49   cm3",
        "                                     Sx： 235.69   cm3",
        "                           (单位自重) G： 32   Kg/M",
        "",
        "四、验算结果：",
        "          梁上荷载标准值：               qk=g+q= 5   KN/M2",
        "          梁上荷载设计值：       qd=γG*g+γQ*q= 6.4   KN/M2",
        "          单元长度荷载标准值：         qkl=qk*B= 15   KN/M",
        "          单元长度荷载设计值：         qdl=qd*B= 19.2   KN/M",
        "          跨中弯矩：  Mmax=1/8*(qdl+0.01*G)*L^2= 88.12   KN.M",
        "          支座剪力：    Vmax=1/2*(qdl+0.01*G)*L= 58.75   KN",
        "          弯曲正应力:σ=Mmax/(1.05*Wx)   支座最大剪应力:τ=Vmax*Sx/(I*tw)",
        "          弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! ",
        "          支座最大剪应力 v=  36.85N/mm2 <  抗剪设计值 vk :  125N/mm2 ok! ",
        "          跨中挠度相对值 1/［］= 1/ 299.5 <  挠度控制值 1/［］:1/ 250 ok! ",
        "          跨中挠度:f=5/384*(qkl*L^4)/(206E3*Ix)= 20.03 mm",
        "",
        "     验算通过！",
        "-------------------------Vardel之简支梁设计-------------------------",
    };
    const auto lines = reportLines({check, "工程一之LL1", "2026/12/13 9:05:07"});
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// A failed check says so at the end and carries the failing comparison; the
// section and grade lines are those of the check, whatever was typed or
// chosen since (a refused flange of 1E+308 once printed "Infinity" here).
TEST(BeamReport, FailedCheckWithItsOwnInputs) {
    CheckTexts t = defaults();
    t.L = "7";
    const CheckResult check = memberCheck(t, Grade::Q345, 9.0f, 0);
    const auto lines = reportLines({check, "LL2", ""});
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[5], "          梁长               L： 7   M");
    EXPECT_EQ(lines[16], "          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm");
    EXPECT_EQ(lines[17], "                                   材性：Q345");
    EXPECT_EQ(lines[18], "                          截面特性： Ix： 6262.43   cm4");
    EXPECT_EQ(lines[36], "     验算未通过！");
}

// Fourteen fields: the twelve texts as typed, the grade code as signed number
// text, and the tag.
TEST(BeamRecord, FieldsAndIdentification) {
    const RecordTexts texts = {"工程一之LL1", "6",     "3",   "3",   "2", "1.2",
                               "1.4",         "1/220", "300", "150", "6", "8"};
    const std::vector<std::string> q235 = recordFields(texts, Grade::Q235);
    const std::vector<std::string> expected = {"工程一之LL1", "6",   "3",   "3", "2", "1.2", "1.4",
                                               "1/220",       "300", "150", "6", "8", " 0",  "SB"};
    EXPECT_EQ(q235, expected);
    EXPECT_EQ(recordFields(texts, Grade::Q345)[12], " 1");

    std::vector<std::string> slots = q235;
    slots.push_back("");  // the empty slot after the final separator
    EXPECT_TRUE(isBeamRecord(slots));
    slots[13] = "joint";
    EXPECT_FALSE(isBeamRecord(slots));
    slots[13] = "SB ";
    EXPECT_FALSE(isBeamRecord(slots));
    EXPECT_FALSE(isBeamRecord({"SB"}));
}

TEST(BeamRecord, GradeCode) {
    EXPECT_EQ(recordGrade(" 0"), Grade::Q235);
    EXPECT_EQ(recordGrade(" 1"), Grade::Q345);
    EXPECT_EQ(recordGrade("2"), Grade::Q345);
    EXPECT_EQ(recordGrade("-1"), Grade::Q345);
    EXPECT_EQ(recordGrade(""), std::nullopt);
    EXPECT_EQ(recordGrade("Q345"), std::nullopt);
}
