#include "singlebeam/engine/documents.h"

#include "common/text.h"

namespace vardel::singlebeam {

using text::blanks;
using text::dashes;

namespace {

// How the two lines of a load group read: the caption before the symbol,
// the total formed from its components or typed (its symbol, the note and
// the blanks before its "="), and the unit (a distributed load per metre,
// spelled as the section line's "kg/m"). The blanks line the "=" up in one
// column of the report's fixed-width font, where a Chinese character takes
// two.
struct LoadLineShape {
    const char* characteristicHead;
    const char* characteristicSum;
    const char* characteristicSymbol;
    const char* designHead;
    const char* designSum;
    const char* designSymbol;
    const char* typedGap;
    const char* unit;
};
constexpr LoadLineShape kLoadLineShapes[] = {
    {"     4、集中力：标准值", "Pk=Pg+Pq          =", "Pk", "                设计值",
     "Pd=Pg*γG+Pq*γQ  =", "Pd", "    =", "  KN"},
    {"     4、均布力：标准值", "qk=qg+qq          =", "qk", "                设计值",
     "qd=qg*γG+qq*γQ  =", "qd", "    =", "  KN/m"},
    {"     4、集中弯矩：标准值", "Mk=Mg+Mq        =", "Mk", "                  设计值",
     "Md=Mg*γG+Mq*γQ=", "Md", "  =", "  KN"},
};

// The two lines of the load group shown.
std::array<std::string, 2> loadLines(LoadKind kind, const LoadTexts& t) {
    const LoadLineShape& shape = kLoadLineShapes[static_cast<int>(kind)];
    const auto typed = [&shape](const char* symbol, const std::string& total) {
        return symbol + std::string(kTypedTotalNote) + shape.typedGap + total;
    };
    std::string characteristic = shape.characteristicHead;
    characteristic += t.characteristicTyped
                          ? typed(shape.characteristicSymbol, t.characteristic)
                          : shape.characteristicSum + t.dead + "+" + t.live + "=" + t.characteristic;
    std::string design = shape.designHead;
    design += t.designTyped ? typed(shape.designSymbol, t.design)
                            : shape.designSum + t.dead + "*" + t.gammaG + "+" + t.live + "*" + t.gammaQ +
                                  "=" + t.design;
    return {characteristic + shape.unit, design + shape.unit};
}

}  // namespace

std::vector<std::string> reportLines(const ReportInput& in) {
    std::string model = "     3、计算模型基本参数：长  L =" + in.L + " M";
    if (in.aUsed) model += " a=" + in.a + " M";
    if (in.bUsed) model += " b=" + in.b + " M";
    if (in.cUsed) model += " c=" + in.c + " M";
    const auto loads = loadLines(in.kind, in.loads);
    bool passed = true;
    for (const std::string& m : in.marks) passed = passed && m != " false!";
    return {
        blanks(25) + "单跨梁设计验算",
        dashes(69),
        "工程名称： " + in.project + "           梁编号：  " + in.beam + blanks(8) + in.dateTime,
        "",
        "一、梁的静力计算概况",
        "     1、单跨梁形式：    " + in.typeText,
        "     2、荷载受力形式：  " + in.code,
        model,
        loads[0],
        loads[1],
        "二、选择受荷截面",
        "     1、截面类型：  " + in.section,
        "     2、截面特性：  Ix=" + in.Ix + "cm4  Wx=" + in.Wx + "cm3  Sx=" + in.Sx + "cm3  G=" + in.G +
            "kg/m",
        "                    翼缘厚度 tf= " + in.tf + "mm  腹板厚度 tw= " + in.tw + "mm",
        "三、相关参数",
        "     1、材质              ：" + in.grade,
        "     2、x轴塑性发展系数γx：" + in.gammaX,
        "     3、梁的挠度控制  ［v］：" + in.limit,
        "四、内力计算结果",
        "     1、支座反力      " + in.RAText + " =" + in.RA + " KN",
        "     2、支座反力      " + in.RBText + " =" + in.RB + " KN",
        "     3、最大弯矩    " + in.MmaxText + " =" + in.Mmax + " KN.M",
        "五、强度及刚度验算结果",
        "     1、弯曲正应力σmax = Mmax / (γx * Wx)＝" + in.sigma + "  N/mm2   ",
        "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝" + in.tauA + "  N/mm2   ",
        "     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝" + in.tauB + "  N/mm2   ",
        "     4、最大挠度  " + in.deflectionText + " * 1 / ( E * I )=" + in.fmax + "  mm   ",
        "     5、相对挠度  v = fmax / L =" + in.ratio,
        in.summaryLines[0],
        in.summaryLines[1],
        in.summaryLines[2],
        "",
        blanks(5) + (passed ? "验算通过！" : "验算未通过！"),
        dashes(25) + "vardel之单跨梁设计" + dashes(25),
    };
}

std::vector<std::string> recordFields(const RecordTexts& texts) {
    std::vector<std::string> fields(texts.begin(), texts.end());
    fields.push_back(kRecordTag);
    return fields;
}

bool isSingleBeamRecord(const std::vector<std::string>& slots) {
    return slots.size() >= 38 && slots[37] == kRecordTag;
}

int pictureOfKind(const std::string& kind) {
    static const char* const kKinds[] = {"对称H型钢",  "不对称H型钢",  "工字钢",    "槽钢",
                                         "等边矩形管", "不等边矩形管", "自定义截面"};
    for (int i = 0; i < 7; ++i)
        if (kind == kKinds[i]) return i + 1;
    return 0;
}

}  // namespace vardel::singlebeam
