/*
 * Turns the inputs and results of one computed case into a calc::Calculation and that calculation
 * into the fixed-frame text report. It also builds the project record and recognises one read
 * back. calculation() fills three input groups and two step groups, then the three checks. Each
 * item carries its line of the text report, or an empty line when the text report has no line for
 * it. reportLines() then walks the groups in order and keeps only the non-empty lines, so the
 * Calculation is the single source for both reports. The load-line and group-name tables are
 * indexed by LoadKind, so their row order must follow the enum: Force, Distributed, Moment.
 */
#include "singlebeam/engine/documents.h"

#include "common/number.h"
#include "common/text.h"

#include <cmath>

namespace vardel::singlebeam {

using text::blanks;
using text::dashes;

namespace {

// How the two lines of a load group read: the caption before the symbol,
// the total formed from its components or typed (its symbol, the note and
// the blanks before its "="), and the unit in the text report's notation
// (KN, KN/m per metre, KN.M for a moment, as the force lines print them).
// The blanks line the "=" up in one column of the report's fixed-width
// font, where a Chinese character takes two.
struct LoadLineShape {
    const char* characteristicHead;
    const char* characteristicSum;
    const char* characteristicSymbol;
    const char* designHead;
    const char* designSum;
    const char* designSymbol;
    // The blanks between the typed-total note and its "=", standing in for the width the sum text
    // would have taken.
    const char* typedGap;
    const char* unit;
};
// One row per LoadKind, in enum order; loadLines casts the kind to an index, so adding a kind
// means adding a row here.
constexpr LoadLineShape kLoadLineShapes[] = {
    {"     4、集中力：标准值", "Pk=Pg+Pq          =", "Pk", "                设计值",
     "Pd=Pg*γG+Pq*γQ  =", "Pd", "    =", "  KN"},
    {"     4、均布力：标准值", "qk=qg+qq          =", "qk", "                设计值",
     "qd=qg*γG+qq*γQ  =", "qd", "    =", "  KN/m"},
    {"     4、集中弯矩：标准值", "Mk=Mg+Mq        =", "Mk", "                  设计值",
     "Md=Mg*γG+Mq*γQ=", "Md", "  =", "  KN.M"},
};

// The two lines of the load group shown.
std::array<std::string, 2> loadLines(LoadKind kind, const LoadTexts& t) {
    const LoadLineShape& shape = kLoadLineShapes[static_cast<int>(kind)];
    const auto typed = [&shape](const char* symbol, const std::string& total) {
        return symbol + std::string(kTypedTotalNote) + shape.typedGap + total;
    };
    std::string characteristic = shape.characteristicHead;
    // A typed total keeps its own value and drops the component sum, so the line never shows a sum
    // that disagrees with it: a typed 99 gives "Pk（直接输入）    =99", and then "  KN" is appended.
    characteristic += t.characteristicTyped
                          ? typed(shape.characteristicSymbol, t.characteristic)
                          : shape.characteristicSum + t.dead + "+" + t.live + "=" + t.characteristic;
    std::string design = shape.designHead;
    // Traced with dead 10, γG 1.2, live 5, γQ 1.4 and design 19, the computed design line reads
    // "Pd=Pg*γG+Pq*γQ  =10*1.2+5*1.4=19".
    design += t.designTyped ? typed(shape.designSymbol, t.design)
                            : shape.designSum + t.dead + "*" + t.gammaG + "+" + t.live + "*" + t.gammaQ +
                                  "=" + t.design;
    return {characteristic + shape.unit, design + shape.unit};
}

// The names, symbols and unit of a load group's inputs.
struct LoadGroupNames {
    const char* name;
    const char *dead, *live, *characteristic, *design;
    const char* unit;
};
// Indexed by static_cast<int>(kind), like kLoadLineShapes, so the rows follow the LoadKind order.
constexpr LoadGroupNames kLoadGroupNames[] = {
    {"集中力", "P_{g}", "P_{q}", "P_{k}", "P_{d}", "kN"},
    {"均布荷载", "q_{g}", "q_{q}", "q_{k}", "q_{d}", "kN/m"},
    {"集中弯矩", "M_{g}", "M_{q}", "M_{k}", "M_{d}", "kN·m"},
};

const char* const kStress = "N/mm^{2}";

std::string plain(double v) {
    return num::plain(v);
}

// A value substituted into a unit conversion: "140.4", or "(-70.2)".
std::string substituted(double v) {
    // Brackets a negative value so that it still reads as one factor in a product, as in "(-70.2)
    // × 10^{3}".
    return v < 0 ? "(" + num::plain(v) + ")" : num::plain(v);
}

calc::Step step(const std::string& name, const std::string& symbol, const Printed& p,
                const std::string& value, const std::string& unit, std::string line) {
    calc::Step s;
    s.name = name;
    s.symbol = symbol;
    // A formula that is a bare number ("RA = 0") is its value alone.
    if (p.symbols != p.values) {
        s.formula = p.symbols;
        s.substituted = p.values;
    }
    s.value = value;
    s.unit = unit;
    s.line = std::move(line);
    return s;
}

// The relative deflection as a fraction: "1/428.1", 0 for no deflection.
std::string fraction(const Results& r) {
    // With no deflection the fraction "1/ratio" is not formed, and the text is just "0".
    return r.fmax == 0 ? "0" : "1/" + num::plain(r.ratio);
}

}  // namespace

calc::Calculation calculation(const ReportTexts& in, const Results& r) {
    // r.loadCase is dereferenced without a check, so r must come from a case that was computed.
    const LoadCase& lc = *r.loadCase;
    calc::Calculation c;
    c.title = "单跨梁设计计算书";
    c.tool = "单跨梁设计";
    c.project = in.project;
    c.memberCaption = "梁编号";
    c.member = in.beam;
    c.dateTime = in.dateTime;
    c.basis = {"《钢结构设计规范》GB 50017-2003"};

    // 一: the beam, its case, span and loads.
    calc::InputGroup beam{"梁的静力计算概况", {}, "一、梁的静力计算概况"};
    // lc.type runs from 1 to 4, which is why one is taken off to index kSupportTypes.
    const std::string type = kSupportTypes[size_t(lc.type - 1)].text;
    beam.inputs.push_back({"单跨梁形式", "", type, "", "     1、单跨梁形式：    " + type});
    beam.inputs.push_back(
        {"荷载受力形式", "", lc.code, "", "     2、荷载受力形式：  " + std::string(lc.code)});
    // The model line names only the dimensions the case takes; a case with no a, b or c prints the
    // span alone.
    std::string model = "     3、计算模型基本参数：长  L =" + in.L + " M";
    if (lc.a) model += " a=" + in.a + " M";
    if (lc.b) model += " b=" + in.b + " M";
    if (lc.c) model += " c=" + in.c + " M";
    beam.inputs.push_back({"跨度", "L", in.L, "m", model});
    // Each dimension the case uses also gets a structured input, with an empty text line so the
    // text report does not print it twice.
    const std::pair<bool, const std::string*> dims[] = {{lc.a, &in.a}, {lc.b, &in.b}, {lc.c, &in.c}};
    const char* const dimSymbols[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i)
        if (dims[i].first) beam.inputs.push_back({"尺寸", dimSymbols[i], *dims[i].second, "m", ""});
    const LoadGroupNames& g = kLoadGroupNames[static_cast<int>(lc.kind)];
    const auto lines = loadLines(lc.kind, in.loads);
    const std::string name = g.name;
    beam.inputs.push_back({name + "恒载", g.dead, in.loads.dead, g.unit, ""});
    beam.inputs.push_back({name + "活载", g.live, in.loads.live, g.unit, ""});
    beam.inputs.push_back({"恒载分项系数", "γ_{G}", in.loads.gammaG, "", ""});
    beam.inputs.push_back({"活载分项系数", "γ_{Q}", in.loads.gammaQ, "", ""});
    // A total typed by hand gets the note added to its caption, matching the note in its report
    // line.
    const auto total = [](std::string caption, bool typed) {
        return typed ? caption + kTypedTotalNote : caption;
    };
    beam.inputs.push_back({total(name + "标准值", in.loads.characteristicTyped), g.characteristic,
                           in.loads.characteristic, g.unit, lines[0]});
    beam.inputs.push_back(
        {total(name + "设计值", in.loads.designTyped), g.design, in.loads.design, g.unit, lines[1]});
    c.inputs.push_back(std::move(beam));

    // 二: the section.
    calc::InputGroup section{"选择受荷截面", {}, "二、选择受荷截面"};
    section.inputs.push_back({"截面类型", "", in.section, "", "     1、截面类型：  " + in.section});
    section.inputs.push_back({"截面惯性矩", "I_{x}", in.Ix, "cm^{4}",
                              "     2、截面特性：  Ix=" + in.Ix + "cm4  Wx=" + in.Wx + "cm3  Sx=" + in.Sx +
                                  "cm3  G=" + in.G + "kg/m"});
    section.inputs.push_back({"截面抵抗矩", "W_{x}", in.Wx, "cm^{3}", ""});
    section.inputs.push_back({"截面面积矩", "S_{x}", in.Sx, "cm^{3}", ""});
    section.inputs.push_back({"单位长度重量", "G", in.G, "kg/m", ""});
    section.inputs.push_back(
        {"翼缘厚度", "t_{f}", in.tf, "mm",
         "                    翼缘厚度 tf= " + in.tf + "mm  腹板厚度 tw= " + in.tw + "mm"});
    section.inputs.push_back({"腹板厚度", "t_{w}", in.tw, "mm", ""});
    c.inputs.push_back(std::move(section));

    // 三: material and limits.
    calc::InputGroup params{"相关参数", {}, "三、相关参数"};
    params.inputs.push_back({"材质", "", in.grade, "", "     1、材质              ：" + in.grade});
    params.inputs.push_back(
        {"x轴塑性发展系数", "γ_{x}", in.gammaX, "", "     2、x轴塑性发展系数γx：" + in.gammaX});
    params.inputs.push_back(
        {"梁的挠度控制", "[v]", in.limit, "", "     3、梁的挠度控制  ［v］：" + in.limit});
    c.inputs.push_back(std::move(params));

    // 四: reactions and the governing moment, after the quantities their
    // formulas define.
    calc::StepGroup forces{"内力计算结果", {}, "四、内力计算结果"};
    // Definitions come first so that the reaction and moment formulas after them can use their
    // symbols. Their lines are empty, so they appear only in the structured report.
    for (const Definition& d : r.definitions)
        forces.steps.push_back(step(d.name, d.symbol, {d.symbol, d.symbols, d.values}, d.value, "", ""));
    forces.steps.push_back(step("支座反力", "R_{A}", r.RAFormula, r.RAShown().plain, "kN",
                                "     1、支座反力      " + r.RAText + " =" + r.RAShown().plain + " KN"));
    forces.steps.push_back(step("支座反力", "R_{B}", r.RBFormula, r.RBShown().plain, "kN",
                                "     2、支座反力      " + r.RBText + " =" + r.RBShown().plain + " KN"));
    // A governing moment with its own symbol is shown as an equation: the symbol "M_{C}" becomes
    // "M_{max} = M_{C}".
    const std::string mSymbol =
        r.MmaxFormula.symbol == "M_{max}" ? "M_{max}" : "M_{max} = " + r.MmaxFormula.symbol;
    forces.steps.push_back(step("最大弯矩", mSymbol, r.MmaxFormula, r.MmaxShown().plain, "kN·m",
                                "     3、最大弯矩    " + r.MmaxText + " =" + r.MmaxShown().plain + " KN.M"));
    c.steps.push_back(std::move(forces));

    // 五: stresses and deflection, the units converted to N and mm.
    calc::StepGroup check{"强度及刚度验算结果", {}, "五、强度及刚度验算结果"};
    const std::string Wx = plain(r.Wx), Ix = plain(r.Ix), Sx = plain(r.Sx), tw = plain(r.tw);
    // The substitution converts units: kN·m times 10^6 gives N·mm, and Wx in cm³ times 10^3 gives
    // mm³, so the stress comes out in N/mm².
    check.steps.push_back(
        step("弯曲正应力", "σ_{max}",
             {"", "|M_{max}| / (γ_{x} W_{x})",
              plain(std::fabs(r.Mmax)) + " × 10^{6} / (" + num::plain(r.gammaX) + " × " + Wx + " × 10^{3})"},
             r.sigmaShown().plain, kStress,
             "     1、弯曲正应力σmax = Mmax / (γx * Wx)＝" + r.sigmaShown().plain + "  N/mm2   "));
    // The step name is chosen by comparing the symbol text, so the τ_{A} call yields "A处剪应力" and
    // any other symbol yields "B处剪应力".
    const auto shear = [&](const char* symbol, const char* reaction, double R, const std::string& value,
                           const std::string& line) {
        check.steps.push_back(
            step(std::string(symbol) == "τ_{A}" ? "A处剪应力" : "B处剪应力", symbol,
                 {"", std::string(reaction) + " S_{x} / (I_{x} t_{w})",
                  substituted(R) + " × 10^{3} × " + Sx + " × 10^{3} / (" + Ix + " × 10^{4} × " + tw + ")"},
                 value, kStress, line));
    };
    shear("τ_{A}", "R_{A}", r.RA, r.tauAShown().plain,
          "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝" + r.tauAShown().plain + "  N/mm2   ");
    shear("τ_{B}", "R_{B}", r.RB, r.tauBShown().plain,
          "     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝" + r.tauBShown().plain + "  N/mm2   ");
    // The deflection: EI·fmax from the case's formula (kN·m³), then over EI.
    Printed D = r.deflectionFormula;
    // With no symbol form the values are cleared too. Both texts are then empty and equal, so
    // step() leaves the formula out.
    const bool elastic = D.symbols.empty();
    if (elastic) D.values.clear();
    check.steps.push_back(step(elastic ? "挠度计算值（按弹性曲线）" : "挠度计算值", "EI f_{max}", D,
                               r.DShown().plain, "kN·m^{3}", ""));
    // EI·fmax in kN·m³ times 10^12 gives N·mm³. Dividing by E = 206000 N/mm² and by Ix in mm⁴
    // leaves the deflection in mm; a negative value is bracketed.
    check.steps.push_back(step(
        "最大挠度", "f_{max}",
        {"", "EI f_{max} / (E I_{x})",
         (r.D < 0 ? "(" + r.DShown().plain + ")" : r.DShown().plain) + " × 10^{12} / (206000 × " + Ix +
             " × 10^{4})"},
        r.fmaxShown().plain, "mm",
        "     4、最大挠度  " + r.deflectionText + " * 1 / ( E * I )=" + r.fmaxShown().plain + "  mm   "));
    // A cantilever's deflection is measured over twice its length.
    const std::string span = plain(r.cantilever ? 2 * r.L * 1000 : r.L * 1000);
    check.steps.push_back(
        step("相对挠度", "v",
             {"", r.cantilever ? "f_{max} / (2 L)" : "f_{max} / L", substituted(r.fmax) + " / " + span},
             fraction(r), "",
             std::string(r.cantilever ? "     5、相对挠度  v = fmax / (2 * L) ="
                                      : "     5、相对挠度  v = fmax / L =") +
                 r.ratioText));
    c.steps.push_back(std::move(check));

    // The three checks, each with its line of the summary.
    const auto verdict = [&](VerdictIndex i) { return r.verdicts[i].ok; };
    c.checks.push_back({"弯曲正应力", "σ_{max}", plain(r.sigma), "抗弯强度设计值 f", plain(double(r.f)),
                        kStress, true, calc::ratioText(r.sigma, r.f), verdict(Bending), r.summaryLines[0]});
    c.checks.push_back({"支座最大剪应力", "τ_{max}", plain(r.tauMax), "抗剪强度设计值 f_{v}",
                        plain(double(r.fv)), kStress, true, calc::ratioText(r.tauMax, r.fv), verdict(Shear),
                        r.summaryLines[1]});
    // v = fmax / L against [v] = 1 / n: the ratio is n over L / fmax.
    c.checks.push_back({"跨中挠度相对值", "v", fraction(r), "挠度控制值 [v]", "1/" + num::plain(r.n), "",
                        true, calc::ratioText(r.n, r.ratio), verdict(Stiffness), r.summaryLines[2]});
    // The pass flag and the conclusion text both come from r.passed alone.
    c.passed = r.passed;
    c.conclusion = r.passed ? "验算通过！" : "验算未通过！";
    return c;
}

std::vector<std::string> reportLines(const calc::Calculation& c) {
    // The header: a centred title, a rule of 69 dashes, the project, beam and time line, and a
    // blank line.
    std::vector<std::string> lines = {
        blanks(25) + "单跨梁设计验算",
        dashes(69),
        "工程名称： " + c.project + "           梁编号：  " + c.member + blanks(8) + c.dateTime,
        "",
    };
    // Skips empty lines, which is how inputs and steps that exist only in the structured report
    // stay out of the text report.
    const auto add = [&lines](const std::string& line) {
        if (!line.empty()) lines.push_back(line);
    };
    for (const calc::InputGroup& g : c.inputs) {
        add(g.line);
        for (const calc::Input& in : g.inputs) add(in.line);
    }
    for (const calc::StepGroup& g : c.steps) {
        add(g.line);
        for (const calc::Step& s : g.steps) add(s.line);
    }
    for (const calc::Check& k : c.checks) add(k.line);
    // A blank line, the indented conclusion and the closing rule end the frame in this order.
    lines.push_back("");
    lines.push_back(blanks(5) + c.conclusion);
    lines.push_back(dashes(25) + "vardel之单跨梁设计" + dashes(25));
    return lines;
}

std::vector<std::string> recordFields(const RecordTexts& texts) {
    // The 37 texts keep their slot order, and the tag goes at index 37, which is slot 38 when
    // counted from 1.
    std::vector<std::string> fields(texts.begin(), texts.end());
    fields.push_back(kRecordTag);
    return fields;
}

bool isSingleBeamRecord(const std::vector<std::string>& slots) {
    // The size test comes first, so a shorter slot list is rejected before index 37 is read.
    return slots.size() >= 38 && slots[37] == kRecordTag;
}

// Returns the 1-based position of an exact match in the list of seven kinds. Any other text,
// including an empty one, gives 0.
int pictureOfKind(const std::string& kind) {
    static const char* const kKinds[] = {"对称H型钢",  "不对称H型钢",  "工字钢",    "槽钢",
                                         "等边矩形管", "不等边矩形管", "自定义截面"};
    for (int i = 0; i < 7; ++i)
        if (kind == kKinds[i]) return i + 1;
    return 0;
}

}  // namespace vardel::singlebeam
