#include "beam/engine/documents.h"

#include "common/number.h"
#include "common/text.h"

namespace vardel::beam {

using num::signedText;
using text::blanks;
using text::dashes;

using calc::operand;
using calc::step;

namespace {

// An indented report line: ten blanks, then the caption and its value.
std::string item(const std::string& text) {
    return blanks(10) + text;
}

// The formula lines of the moment, the shear, the bending stress and the
// deflection: each in symbols, then with the values the check used, so that
// a checker can follow it to its result. The self weight G is printed in
// kg/m, hence 0.01*G in kN/m; the moment and shear take it factored by γG,
// the deflection unfactored. Units as printed: kN/m, m, cm³ and cm⁴, so that
// the stress takes 1000 (kN·m/cm³ to N/mm²) and the deflection 1E8 (m⁴/cm⁴
// to mm⁴/mm⁴ with E in N/mm²).
struct Formulas {
    std::string Mmax, Vmax, sigma, fmax;
};
Formulas formulas(const CheckResult& c) {
    const std::string load = operand(c.qdl) + "+" + operand(c.gammaG) + "*0.01*" + operand(c.weight());
    const std::string L = operand(c.L);
    return {
        "Mmax=1/8*(qdl+γG*0.01*G)*L^2=1/8*(" + load + ")*" + L + "^2=",
        "Vmax=1/2*(qdl+γG*0.01*G)*L=1/2*(" + load + ")*" + L + "=",
        "σ=1000*Mmax/(γx*Wx)=1000*" + operand(c.Mmax) + "/(" + operand(c.gammaX) + "*" + operand(c.W) + ")",
        "f=5/384*(qkl+0.01*G)*L^4/(206E3*Ix)*1E8=5/384*(" + operand(c.qkl) + "+0.01*" + operand(c.weight()) +
            ")*" + L + "^4/(206E3*" + operand(c.I) + ")*1E8=",
    };
}

// The step groups of the calculation. The text report prints the three
// checks' comparisons right after the stresses they compare, before the
// deflection.
enum StepGroupIndex { Properties = 0, Stresses = 1, Deflections = 2 };

const char* const kTitle = "简支梁设计验算";
const char* const kMemberCaption = "简支梁名称";

}  // namespace

calc::Calculation calculation(const ReportInput& in) {
    using num::plain;
    const CheckResult& c = in.check;
    const Section& s = c.section;
    const std::string unit = blanks(3);
    const Formulas f = formulas(c);

    calc::Calculation out;
    out.title = "简支梁设计计算书";
    out.tool = "简支梁设计";
    out.memberCaption = kMemberCaption;
    out.member = in.beamName;
    out.dateTime = in.dateTime;
    out.basis = {"《钢结构设计规范》GB 50017-2003"};

    out.inputs = {
        {"简支梁几何条件",
         {
             {"梁长", "L", plain(c.L), "m", item("梁长               L：" + signedText(c.L) + unit + "M")},
             {"梁间距（受荷面宽）", "B", plain(c.B), "m",
              item("梁间距（受荷面宽） B：" + signedText(c.B) + unit + "M")},
         },
         "一、简支梁几何条件："},
        {"荷载参数及挠度控制",
         {
             {"恒载标准值", "g", plain(c.g), "kN/m^{2}",
              item("恒载标准值         g：" + signedText(c.g) + unit + "KN/M2")},
             {"活载标准值", "q", plain(c.q), "kN/m^{2}",
              item("活载标准值         q：" + signedText(c.q) + unit + "KN/M2")},
             {"恒载分项系数", "γ_{G}", plain(c.gammaG), "",
              item("恒载分项系数     γG：" + signedText(c.gammaG))},
             {"活载分项系数", "γ_{Q}", plain(c.gammaQ), "",
              item("活载分项系数     γQ：" + signedText(c.gammaQ))},
             {"挠度控制值", "[f]", "L/" + std::to_string(c.limit), "",
              item("挠度控制：   " + blanks(10) + "1/" + signedText(static_cast<double>(c.limit)))},
         },
         "二、荷载参数及挠度控制："},
        {"截面选择（H型截面）",
         {
             // The four sizes share one line of the text report.
             {"截面高", "h", plain(s.h), "mm",
              item("H 截面高*截面宽*腹板厚*翼缘厚：H" + signedText(s.h) + "*" + signedText(s.b) + "*" +
                   signedText(s.tw) + "*" + signedText(s.t) + unit + "mm")},
             {"截面宽", "b", plain(s.b), "mm", ""},
             {"腹板厚", "t_{w}", plain(s.tw), "mm", ""},
             {"翼缘厚", "t", plain(s.t), "mm", ""},
             {"材性", "", c.grade == Grade::Q235 ? "Q235" : "Q345", "",
              item(std::string("                         材性：") +
                   (c.grade == Grade::Q235 ? "Q235" : "Q345"))},
             {"弹性模量", "E", "206000", "N/mm^{2}", ""},
         },
         "三、截面选择（H型截面）："},
    };

    // The section's properties from its sizes in mm, given in cm units
    // (10^{4} mm^{4} a cm^{4}, 10^{3} mm^{3} a cm^{3}): the web and the two
    // flanges about their own axes, the flanges' Steiner terms; W from I over
    // half the depth in cm; S of the half section about the neutral axis.
    out.steps.resize(3);
    out.steps[Properties] = {
        "截面特性",
        {
            step("惯性矩", "I_{x}",
                 "(t_{w} (h − 2t)^{3} / 12 + b t^{3} / 6 + 2 b t (h / 2 − t / 2)^{2}) / 10^{4}",
                 "(" + operand(s.tw) + " × (" + operand(s.h) + " − 2 × " + operand(s.t) + ")^{3} / 12 + " +
                     operand(s.b) + " × " + operand(s.t) + "^{3} / 6 + 2 × " + operand(s.b) + " × " +
                     operand(s.t) + " × (" + operand(s.h) + " / 2 − " + operand(s.t) + " / 2)^{2}) / 10^{4}",
                 plain(c.I), "cm^{4}",
                 item("                截面特性： Ix：" + signedText(c.I) + unit + "cm4")),
            step("截面模量", "W_{x}", "2 I_{x} / h", "2 × " + operand(c.I) + " / (" + operand(s.h) + " / 10)",
                 plain(c.W), "cm^{3}",
                 item("                           Wx：" + signedText(c.W) + unit + "cm3")),
            step("半截面面积矩", "S_{x}", "(b t (h − t) / 2 + t_{w} (h / 2 − t)^{2} / 2) / 10^{3}",
                 "(" + operand(s.b) + " × " + operand(s.t) + " × (" + operand(s.h) + " − " + operand(s.t) +
                     ") / 2 + " + operand(s.tw) + " × (" + operand(s.h) + " / 2 − " + operand(s.t) +
                     ")^{2} / 2) / 10^{3}",
                 plain(c.S), "cm^{3}",
                 item("                           Sx：" + signedText(c.S) + unit + "cm3")),
            // Of the area as the check rounds it, 78.5 kN/m^{3} of steel.
            step("单位自重", "G", "", "", plain(c.weight()), "kg/m",
                 item("                 (单位自重) G：" + signedText(c.weight()) + unit + "Kg/M")),
        },
        ""};

    // The loads on the strip of width B; the self weight G (kg/m, 0.01 G in
    // kN/m) factored by γG in the moment and shear. The stresses with M and
    // V in N·mm and N, W, S and I in mm units.
    const std::string load =
        "(" + operand(c.qdl) + " + 0.01 × " + operand(c.gammaG) + " × " + operand(c.weight()) + ")";
    out.steps[Stresses] = {
        "荷载、内力及应力",
        {
            step("梁上荷载标准值", "q_{k}", "g + q", operand(c.g) + " + " + operand(c.q), plain(c.qk),
                 "kN/m^{2}",
                 item("梁上荷载标准值：               qk=g+q=" + signedText(c.qk) + unit + "KN/M2")),
            step("梁上荷载设计值", "q_{d}", "γ_{G} g + γ_{Q} q",
                 operand(c.gammaG) + " × " + operand(c.g) + " + " + operand(c.gammaQ) + " × " + operand(c.q),
                 plain(c.qd), "kN/m^{2}",
                 item("梁上荷载设计值：       qd=γG*g+γQ*q=" + signedText(c.qd) + unit + "KN/M2")),
            step("单元长度荷载标准值", "q_{kl}", "q_{k} B", operand(c.qk) + " × " + operand(c.B),
                 plain(c.qkl), "kN/m",
                 item("单元长度荷载标准值：         qkl=qk*B=" + signedText(c.qkl) + unit + "KN/M")),
            step("单元长度荷载设计值", "q_{dl}", "q_{d} B", operand(c.qd) + " × " + operand(c.B),
                 plain(c.qdl), "kN/m",
                 item("单元长度荷载设计值：         qdl=qd*B=" + signedText(c.qdl) + unit + "KN/M")),
            step("跨中弯矩", "M_{max}", "(q_{dl} + 0.01 γ_{G} G) L^{2} / 8",
                 load + " × " + operand(c.L) + "^{2} / 8", plain(c.Mmax), "kN·m",
                 item("跨中弯矩：  " + f.Mmax + signedText(c.Mmax) + unit + "KN.M")),
            step("支座剪力", "V_{max}", "(q_{dl} + 0.01 γ_{G} G) L / 2", load + " × " + operand(c.L) + " / 2",
                 plain(c.Vmax), "kN", item("支座剪力：    " + f.Vmax + signedText(c.Vmax) + unit + "KN")),
            // 1.05 when the compression flange is compact (b1/t ≤ 13√(235/fy)), else 1.0.
            step("截面塑性发展系数", "γ_{x}", "", "", plain(c.gammaX), ""),
            step("弯曲正应力", "σ", "M_{max} / (γ_{x} W_{x})",
                 operand(c.Mmax) + " × 10^{6} / (" + operand(c.gammaX) + " × " + operand(c.W) + " × 10^{3})",
                 plain(c.sigma), "N/mm^{2}",
                 item("弯曲正应力:" + f.sigma + "   支座最大剪应力:τ=Vmax*Sx/(I*tw)")),
            step("支座最大剪应力", "τ", "V_{max} S_{x} / (I_{x} t_{w})",
                 operand(c.Vmax) + " × 10^{3} × " + operand(c.S) + " × 10^{3} / (" + operand(c.I) +
                     " × 10^{4} × " + operand(s.tw) + ")",
                 plain(c.tau), "N/mm^{2}"),
        },
        "四、验算结果："};

    // Mid-span deflection 5 q L^{4} / (384 E I) of the unfactored loads, the
    // self weight unfactored too, in N/mm (kN/m) and mm.
    out.steps[Deflections] = {
        "挠度",
        {
            step("跨中挠度", "f", "5 (q_{kl} + 0.01 G) L^{4} / (384 E I_{x})",
                 "5 × (" + operand(c.qkl) + " + 0.01 × " + operand(c.weight()) + ") × (" + operand(c.L) +
                     " × 10^{3})^{4} / (384 × 206000 × " + operand(c.I) + " × 10^{4})",
                 plain(c.fmax), "mm", item("跨中挠度:" + f.fmax + signedText(c.fmax) + " " + "mm")),
            step("跨挠比", "L / f", "L / f", operand(c.L) + " × 10^{3} / " + operand(c.fmax), plain(c.Lf),
                 ""),
        },
        ""};

    // The deflection is checked as the span over the deflection against the
    // limit's denominator, a lower limit, as the verdict compares them.
    const double fb = c.f, fv = c.fv, limit = c.limit;
    out.checks = {
        {"弯曲正应力", "σ", plain(c.sigma), "抗弯强度设计值 f", plain(fb), "N/mm^{2}", true,
         calc::ratioText(c.sigma, fb), c.verdicts[Bending].ok, item(c.summaryLines[Bending])},
        {"支座最大剪应力", "τ", plain(c.tau), "抗剪强度设计值 f_{v}", plain(fv), "N/mm^{2}", true,
         calc::ratioText(c.tau, fv), c.verdicts[Shear].ok, item(c.summaryLines[Shear])},
        {"跨中挠度", "L / f", plain(c.Lf), "挠度控制值 [L / f]", plain(limit), "", false,
         calc::ratioText(c.Lf, limit, false), c.verdicts[Deflection].ok, item(c.summaryLines[Deflection])},
    };
    out.passed = c.passed;
    out.conclusion = c.passed ? "验算通过！" : "验算未通过！";
    return out;
}

std::vector<std::string> reportLines(const calc::Calculation& c) {
    std::vector<std::string> lines = {
        blanks(20) + kTitle,
        dashes(69),
        std::string(kMemberCaption) + "： " + c.member + blanks(10) + c.dateTime,
    };
    const auto add = [&lines](const std::string& line) {
        if (!line.empty()) lines.push_back(line);
    };
    for (const calc::InputGroup& g : c.inputs) {
        lines.push_back("");
        add(g.line);
        for (const calc::Input& in : g.inputs) add(in.line);
    }
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const calc::StepGroup& g = c.steps[i];
        if (!g.line.empty()) lines.push_back("");
        add(g.line);
        for (const calc::Step& s : g.steps) add(s.line);
        if (i == Stresses)
            for (const calc::Check& k : c.checks) add(k.line);
    }
    lines.push_back("");
    lines.push_back(blanks(5) + c.conclusion);
    lines.push_back(dashes(25) + "Vardel之简支梁设计" + dashes(25));
    return lines;
}

std::vector<std::string> reportLines(const ReportInput& in) {
    return reportLines(calculation(in));
}

std::vector<std::string> recordFields(const RecordTexts& texts, Grade grade) {
    std::vector<std::string> fields(texts.begin(), texts.end());
    fields.push_back(signedText(constants(grade).code));
    fields.push_back(kRecordTag);
    return fields;
}

RecordTexts recordTexts(const std::vector<std::string>& slots) {
    RecordTexts texts;
    for (size_t i = 0; i < texts.size() && i < slots.size(); ++i) texts[i] = slots[i];
    return texts;
}

CheckTexts checkTexts(const RecordTexts& t) {
    return {t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11]};
}

RecordCheck checkRecord(const std::vector<std::string>& slots) {
    const RecordTexts texts = recordTexts(slots);
    RecordCheck r;
    r.beamName = texts[0];
    r.grade = recordGrade(slots.size() > 12 ? slots[12] : std::string()).value_or(Grade::Q235);
    // The size boxes feed the section (and its ratings) as they are filled.
    Section section;
    const SectionSize sizes[] = {SectionSize::Depth, SectionSize::Width, SectionSize::Web,
                                 SectionSize::Flange};
    for (int i = 0; i < 4; ++i) setSectionText(section, sizes[i], texts[8 + i]);
    // A fresh window has run no check: no earlier deflection limit to keep.
    r.check = memberCheck(checkTexts(texts), r.grade, Stat(section, r.grade).b1t, 0);
    r.section = r.check.section;
    return r;
}

bool isBeamRecord(const std::vector<std::string>& slots) {
    return slots.size() >= 14 && slots[13] == kRecordTag;
}

std::optional<Grade> recordGrade(std::string_view slot13) {
    const std::optional<double> code = num::strict(slot13);
    if (!code) return std::nullopt;
    return *code != 0 ? Grade::Q345 : Grade::Q235;
}

}  // namespace vardel::beam
