// Cutting text-report lines into the cells of the typeset report: each case
// is a line shape one of the tools prints.
#include "report/document.h"

#include <gtest/gtest.h>

namespace vardel::report {
namespace {

struct RowCase {
    const char* line;
    const char* label;
    const char* formula;
    const char* value;
    const char* unit;
};

TEST(ReportRows, CaptionSymbolFormulaValueUnit) {
    const RowCase cases[] = {
        // An input: caption, symbol after a run of blanks, value, unit.
        {"          梁长               L： 6   M", "梁长", "L", "6", "M"},
        {"          恒载分项系数     γG： 1.2", "恒载分项系数", "γG", "1.2", ""},
        // A value that is not a number stays whole.
        {"          挠度控制：             1/ 250", "挠度控制", "", "1/ 250", ""},
        {"          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm", "H 截面高*截面宽*腹板厚*翼缘厚",
         "", "H 300* 150* 6* 8", "mm"},
        // Two colons: the first parts the caption from the symbol.
        {"                截面特性： Ix： 6262.43   cm4", "截面特性", "Ix", "6262.43", "cm4"},
        // A step: formula up to the last "=", a negative value.
        {"          梁上荷载标准值：               qk=g+q= 5   KN/M2", "梁上荷载标准值", "qk=g+q", "5",
         "KN/M2"},
        {"          跨中挠度:f=5/384*(qkl*L^4)/(206E3*Ix)= 20.03 mm", "跨中挠度",
         "f=5/384*(qkl*L^4)/(206E3*Ix)", "20.03", "mm"},
        // No colon: the caption is the leading Chinese text.
        {"          最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=-1.57   N/mm2", "最小压应力",
         "σmin=N/(B*L)-6*M/(B*L^2)", "-1.57", "N/mm2"},
        {"          压应力分布长度e=σmax/(σmax+|σmin|)*L= 430.63   mm", "压应力分布长度",
         "e=σmax/(σmax+|σmin|)*L", "430.63", "mm"},
        // A caption that starts with a letter keeps it.
        {"     2、A处剪应力 τA = RA * Sx / (Ix * tw)=24.83  N/mm2   ", "2、A处剪应力",
         "τA = RA * Sx / (Ix * tw)", "24.83", "N/mm2"},
        {"          单侧锚栓颗数   ： 2 颗", "单侧锚栓颗数", "", "2 颗", ""},
        {"          弯矩          M： 50   KN.M", "弯矩", "M", "50", "KN.M"},
        // A caption that is only a symbol.
        {"                                     Wx： 417.49   cm3", "", "Wx", "417.49", "cm3"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Row r = parseRow(QString::fromUtf8(c.line));
        EXPECT_EQ(r.label, QString::fromUtf8(c.label));
        EXPECT_EQ(r.formula, QString::fromUtf8(c.formula));
        EXPECT_EQ(r.value, QString::fromUtf8(c.value));
        EXPECT_EQ(r.unit, QString::fromUtf8(c.unit));
    }
}

struct CheckCase {
    const char* line;
    const char* label;
    const char* value;
    const char* limit;
    bool pass;
};

TEST(ReportChecks, ValueLimitAndMark) {
    const CheckCase cases[] = {
        {"弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! ", "弯曲正应力 σ", "201.01N/mm2",
         "抗弯设计值 σk : 215N/mm2", true},
        {"跨中挠度相对值 1/［］= 1/ 188.5 >  挠度控制值 1/［］:1/ 250 false! ", "跨中挠度相对值 1/［］",
         "1/ 188.5", "挠度控制值 1/［］:1/ 250", false},
        // The "=" of "Nt =" is not the comparison; an equal value is.
        {"锚栓所受最大拉力 Nt =  336.75KN  >  2Ntk= 2* 49.4= 98.8 KN   False!", "锚栓所受最大拉力 Nt",
         "336.75KN", "2Ntk= 2* 49.4= 98.8 KN", false},
        {"弯曲正应力    σ=  215N/mm2 =  抗弯设计值 σk : 215N/mm2 ok! ", "弯曲正应力 σ", "215N/mm2",
         "抗弯设计值 σk : 215N/mm2", true},
        // A caption ended by a colon, full-width marks.
        {"     受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！",
         "受力最大螺栓承受拉力值 Nt", "79.28KN", "设计预拉力 0.8*P： 124KN", true},
        {"节点域腹板剪应力  τ： 135N/mm2 >  腹板钢材抗剪强度设计值 fv： 125N/mm2 False！",
         "节点域腹板剪应力 τ", "135N/mm2", "腹板钢材抗剪强度设计值 fv： 125N/mm2", false},
        // A refusal has no comparison and no passing mark.
        {"输入数值过大，无法验算！", "输入数值过大，无法验算！", "", "", false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Check k = parseCheck(QString::fromUtf8(c.line));
        EXPECT_EQ(k.label, QString::fromUtf8(c.label));
        EXPECT_EQ(k.value, QString::fromUtf8(c.value));
        EXPECT_EQ(k.limit, QString::fromUtf8(c.limit));
        EXPECT_EQ(k.pass, c.pass);
    }
}

}  // namespace
}  // namespace vardel::report
