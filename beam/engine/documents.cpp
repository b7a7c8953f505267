#include "beam/engine/documents.h"

#include "common/number.h"
#include "common/text.h"

namespace vardel::beam {

using num::signedText;
using text::blanks;
using text::dashes;

namespace {

// An indented report line: ten blanks, then the caption and its value.
std::string item(const std::string& text) {
    return blanks(10) + text;
}

// A value put into a printed formula, with the digits the check computed
// with (7 for a single-precision value); a negative one in parentheses, so
// that it never follows an operator bare.
template <typename T>
std::string operand(T v) {
    const std::string text = num::plain(v);
    return v < 0 ? "(" + text + ")" : text;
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

}  // namespace

std::vector<std::string> reportLines(const ReportInput& in) {
    const CheckResult& c = in.check;
    const Section& s = c.section;
    const std::string unit = blanks(3);
    const Formulas f = formulas(c);
    return {
        blanks(20) + "简支梁设计验算",
        dashes(69),
        "简支梁名称： " + in.beamName + blanks(10) + in.dateTime,
        "",
        "一、简支梁几何条件：",
        item("梁长               L：" + signedText(c.L) + unit + "M"),
        item("梁间距（受荷面宽） B：" + signedText(c.B) + unit + "M"),
        "",
        "二、荷载参数及挠度控制：",
        item("恒载标准值         g：" + signedText(c.g) + unit + "KN/M2"),
        item("活载标准值         q：" + signedText(c.q) + unit + "KN/M2"),
        item("恒载分项系数     γG：" + signedText(c.gammaG)),
        item("活载分项系数     γQ：" + signedText(c.gammaQ)),
        item("挠度控制：   " + blanks(10) + "1/" + signedText(static_cast<double>(c.limit))),
        "",
        "三、截面选择（H型截面）：",
        item("H 截面高*截面宽*腹板厚*翼缘厚：H" + signedText(s.h) + "*" + signedText(s.b) + "*" +
             signedText(s.tw) + "*" + signedText(s.t) + unit + "mm"),
        item("                         材性：" + std::string(c.grade == Grade::Q235 ? "Q235" : "Q345")),
        item("                截面特性： Ix：" + signedText(c.I) + unit + "cm4"),
        item("                           Wx：" + signedText(c.W) + unit + "cm3"),
        item("                           Sx：" + signedText(c.S) + unit + "cm3"),
        item("                 (单位自重) G：" + signedText(c.weight()) + unit + "Kg/M"),
        "",
        "四、验算结果：",
        item("梁上荷载标准值：               qk=g+q=" + signedText(c.qk) + unit + "KN/M2"),
        item("梁上荷载设计值：       qd=γG*g+γQ*q=" + signedText(c.qd) + unit + "KN/M2"),
        item("单元长度荷载标准值：         qkl=qk*B=" + signedText(c.qkl) + unit + "KN/M"),
        item("单元长度荷载设计值：         qdl=qd*B=" + signedText(c.qdl) + unit + "KN/M"),
        item("跨中弯矩：  " + f.Mmax + signedText(c.Mmax) + unit + "KN.M"),
        item("支座剪力：    " + f.Vmax + signedText(c.Vmax) + unit + "KN"),
        item("弯曲正应力:" + f.sigma + "   支座最大剪应力:τ=Vmax*Sx/(I*tw)"),
        item(c.summaryLines[Bending]),
        item(c.summaryLines[Shear]),
        item(c.summaryLines[Deflection]),
        item("跨中挠度:" + f.fmax + signedText(c.fmax) + " " + "mm"),
        "",
        blanks(5) + (c.passed ? "验算通过！" : "验算未通过！"),
        dashes(25) + "Vardel之简支梁设计" + dashes(25),
    };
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
