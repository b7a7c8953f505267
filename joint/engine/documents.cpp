#include "joint/engine/documents.h"

#include "common/number.h"
#include "common/range.h"
#include "common/text.h"

#include <cmath>

namespace vardel::joint {

using num::signedText;
using text::blanks;
using text::dashes;

namespace {

// A single-precision input as signed number text. A typed value beyond the
// single range (refused by the check, yet still in its box) is written from
// the double it was parsed into, never as an infinity.
std::string singleText(double v) {
    const float f = num::single(v);
    return num::overflowed({f}) ? signedText(v) : signedText(f);
}

std::string spacingLabel(int k) {
    std::string label = "ef" + std::to_string(k) + ":";
    return k < 10 ? label + " " : label;  // every label five characters wide
}

std::string spacingText(const Joint_Layout& layout, int k) {
    return k == 13 ? singleText(num::leading(layout.box(13).text)) : signedText(layout.spacing(k));
}

// The spacings in use, ef3 .. ef(n+3), two to a line; a lone last spacing
// (even n) stands by itself, and the lone ef13 of ten rows keeps the gap
// that would have led to a partner.
void appendSpacings(std::vector<std::string>& lines, const Joint_Layout& layout) {
    const int last = layout.rows + 3;
    for (int k = 3; k <= last; k += 2) {
        std::string line = blanks(12) + spacingLabel(k) + spacingText(layout, k);
        if (k + 1 <= last) {
            line += blanks(5) + spacingLabel(k + 1) + spacingText(layout, k + 1);
        } else if (k == 13) {
            line += blanks(5);
        }
        lines.push_back(line);
    }
}

std::string code(float c) {
    return signedText(c);
}

// Splits a CR-separated text into its lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == '\r') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// A value put into a printed formula, with the digits the check computed
// with (7 for a single-precision value); a negative one in parentheses, so
// that it never follows an operator bare.
template <typename T>
std::string operand(T v) {
    const std::string text = num::plain(v);
    return v < 0 ? "(" + text + ")" : text;
}

// The formula of the end-plate panel whose thickness governs, in symbols and
// with the check's values, the band correction included; `Nt` is the
// tension's symbol.
struct PlateFormula {
    std::string symbols, values;
};
PlateFormula plateFormula(const CheckResult& r, const std::string& Nt) {
    const CheckInput& c = r.inputs;
    const std::string f = operand(r.f), ew = operand(c.ew), ef = operand(c.ef), N = operand(std::fabs(r.Nt));
    PlateFormula p;
    switch (r.platePanel) {
        case PlatePanel::TwoSides:
            p.symbols = "(6000 * ef * ew * " + Nt + " /((ew*b + 2*ef*(ef+ew))*f))^0.5";
            p.values = "(6000 * " + ef + " * " + ew + " * " + N + " /((" + ew + "*" + operand(c.b) + " + 2*" +
                       ef + "*(" + ef + "+" + ew + "))*" + f + "))^0.5";
            break;
        case PlatePanel::NoStiffener:
            p.symbols = "(3000 * ew * " + Nt + " /((ew + 0.5*a)*f))^0.5";
            p.values =
                "(3000 * " + ew + " * " + N + " /((" + ew + " + 0.5*" + operand(c.a) + ")*" + f + "))^0.5";
            break;
        case PlatePanel::ThreeSides:
            p.symbols = "(6000 * ef * ew * " + Nt + " /((ew*(b + 2*bs) + 4*ef^2)*f))^0.5";
            p.values = "(6000 * " + ef + " * " + ew + " * " + N + " /((" + ew + "*(" + operand(c.b) +
                       " + 2*" + operand(num::single(c.bs)) + ") + 4*" + ef + "^2)*" + f + "))^0.5";
            break;
    }
    // A plate in a thicker band has a lower strength: its thickness is
    // scaled by the root of the strength ratio, as the check scales it.
    if (const ThicknessBand band = Joint_ThicknessBand(r.plateRaw, c.grade); band.scaled()) {
        const std::string ratio =
            " * (" + std::to_string(band.f) + "/" + std::to_string(band.fBand) + ")^0.5";
        p.symbols += ratio;
        p.values += ratio;
    }
    if (r.leastPlate) {
        p.symbols = "max(" + p.symbols + ", 12)";
        p.values = "max(" + p.values + ", 12)";
    }
    return p;
}

// The calculation, one formula a line: in symbols, with the check's values,
// and its result with the unit, so that a checker can follow every step. A
// reversed moment puts the other flange's bolts in tension: the formulas
// after Nt take its size. A joint without a panel zone check shows the
// formula of τ alone.
std::vector<std::string> formulaLines(const CheckResult& r) {
    const CheckInput& c = r.inputs;
    const float M = num::single(c.M);
    const std::string Nt = r.Nt < 0 ? "|Nt|" : "Nt";
    const std::string tension = operand(std::fabs(r.Nt));
    const auto result = [](auto v, const char* unit) { return " =" + signedText(v) + "  " + unit; };
    std::vector<std::string> lines{
        "Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * " + operand(M) + " * " + operand(r.distances.efh) +
            " / (2 * " + operand(r.sumY2) + ")" + result(r.Nt, "KN"),
        "Nvb = 0.9 * μ * (P - 1.25 * " + Nt + ") = 0.9 * " + operand(num::single(c.mu)) + " * (" +
            operand(r.P) + " - 1.25 * " + tension + ")" + result(r.Nvb, "KN"),
        "Nv = 0.5 * V / n = 0.5 * " + operand(c.V) + " / " + std::to_string(c.layout.rows) +
            result(r.Nv, "KN") + "  （n-螺栓排数）",
    };
    const std::string tau = "τ = 1.2E6* M / (db * dc * tc)";
    if (c.connection == Connection::BeamToColumn)
        lines.push_back(tau + " = 1.2E6 * " + operand(M) + " / (" + operand(c.db) + " * " + operand(c.dc) +
                        " * " + operand(num::single(c.tc)) + ")" + result(r.tau, "N/mm2"));
    else
        lines.push_back(tau);
    const PlateFormula plate = plateFormula(r, Nt);
    lines.push_back("t = " + plate.symbols + " = " + plate.values + result(r.t, "mm"));
    return lines;
}

bool isCodeField(RecordField f) {
    return f == RecordField::Connection || f == RecordField::Layout || f == RecordField::BoltClass ||
           f == RecordField::Grade;
}

}  // namespace

std::vector<std::string> reportLines(const ReportInput& in) {
    const CheckInput& c = in.last.inputs;
    const CheckResult& r = in.last;
    const bool beamToColumn = c.connection == Connection::BeamToColumn;
    std::vector<std::string> lines{
        blanks(30) + "拼接节点设计",
        dashes(75),
        blanks(5) + "工程名称：" + in.projectName + blanks(8) + "节点号：" + in.jointNumber + blanks(8) +
            in.dateTime,
        blanks(3) + "一、节点连接类型：" + blanks(5) + (beamToColumn ? "梁柱连接" : "梁梁、柱柱连接"),
        blanks(3) + "二、高强螺栓布置参数：",
        blanks(10) + "1.螺栓排数：   " + in.rowsText,
        blanks(10) + "2.螺栓位置（mm）：",
    };
    appendSpacings(lines, c.layout);

    const std::string aPiece = c.a != 0 ? "a:   " + signedText(c.a) : blanks(2) + "    不存在无加劲肋类端板";
    lines.push_back(blanks(12) + "b:  " + signedText(c.b) + blanks(5) + "bs:  " + singleText(c.bs));
    lines.push_back(blanks(12) + "ew:  " + signedText(c.ew) + blanks(5) + "ef:  " + signedText(c.ef));
    if (beamToColumn) {
        lines.push_back(blanks(12) + "db:  " + signedText(c.db) + blanks(5) + "dc:  " + signedText(c.dc));
        lines.push_back(blanks(12) + "tc:  " + singleText(c.tc) + blanks(5) + aPiece);
    } else {
        lines.push_back(aPiece);
    }
    for (const char* note :
         {"b、bs-分别为端板和加劲肋板的宽度", "ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离", "a-螺栓的间距",
          "dc、tc -- 节点域柱腹板宽度和厚度", "db -- 斜梁端部高度或节点域高度"})
        lines.push_back(blanks(12) + note);

    const std::string item = blanks(10);
    lines.push_back(item + "3.选用螺栓型号：" + in.boltSizeText);
    lines.push_back(item + "4.螺栓强度等级：" + (c.boltClass == BoltClass::C8_8 ? "8.8级" : "10.9级"));
    lines.push_back(blanks(3) + "三、连接构件参数：");
    lines.push_back(item + "摩擦面抗滑移系数：" + in.frictionText + blanks(6) + "连接构件材质：" +
                    (c.grade == Grade::Q235 ? "Q235" : "Q345"));
    lines.push_back(blanks(3) + "四、节点内力：");
    lines.push_back(item + "弯矩  M：" + singleText(c.M) + "  KN.M" + blanks(10) + "剪力  V：" +
                    signedText(c.V) + "  KN");
    lines.push_back(blanks(3) + "五、验算结果：");
    lines.push_back(item + "t--端板所需厚度" + blanks(3) + "Nt-一个高强螺栓的拉力设计值");
    lines.push_back(item + "τ--节点域剪应力 " + blanks(3) + "Nv-单个螺栓承受的剪力");
    lines.push_back(item + "efh-最外排螺栓至螺栓群形心距离");
    lines.push_back(item + "∑ef2-每排螺栓至螺栓群形心距离的平方和");
    for (const std::string& formula : formulaLines(r)) lines.push_back(item + formula);

    // The verdict text keeps its own line breaks: the overall verdict stands
    // on a line of its own after a plain verdict text and follows the last
    // advice otherwise.
    std::vector<std::string> verdict = splitLines(blanks(5) + r.verdictText);
    verdict.back() += blanks(5) + (r.failed ? "验算未通过！" : "验算通过！");
    lines.insert(lines.end(), verdict.begin(), verdict.end());
    lines.push_back(dashes(23) + "vardel之拼接节点设计" + dashes(23));
    return lines;
}

std::vector<std::string> recordFields(const RecordTexts& t, const Joint_Layout& layout, Connection connection,
                                      BoltClass boltClass, Grade grade) {
    std::vector<std::string> f{
        t.projectName,
        t.jointNumber,
        code(connection == Connection::BeamToColumn ? 0.0f : 1.0f),
        code(layout.layoutCode()),
        t.rowsText,
    };
    for (const SpacingBox& box : layout.boxes) f.push_back(box.text);
    for (const std::string* text :
         {&t.b, &t.bs, &t.ew, &t.ef, &t.db, &t.dc, &t.tc, &t.tw, &t.a, &t.boltSizeText})
        f.push_back(*text);
    f.push_back(code(boltClass == BoltClass::C10_9 ? 0.0f : 1.0f));
    f.push_back(t.frictionText);
    f.push_back(code(grade == Grade::Q235 ? 0.0f : 1.0f));
    f.push_back(t.M);
    f.push_back(t.V);
    f.push_back(kRecordTag);
    return f;
}

bool isJointRecord(const std::vector<std::string>& slots) {
    return slots.size() >= static_cast<size_t>(kRecordFields) && slots[kRecordFields - 1] == kRecordTag;
}

bool RestoreStep::isCode() const {
    return isCodeField(field);
}

int RestoreStep::spacing() const {
    const int f = static_cast<int>(field);
    const int first = static_cast<int>(RecordField::Ef1);
    return f >= first && f < first + kSpacings ? f - first + 1 : 0;
}

RestorePlan restoreRecord(const std::vector<std::string>& slots) {
    RestorePlan plan;
    for (int i = 1; i < kRecordFields; ++i) {
        RestoreStep step{static_cast<RecordField>(i), {}, false};
        const std::string slot =
            static_cast<size_t>(i) <= slots.size() ? slots[static_cast<size_t>(i - 1)] : "";
        if (step.isCode()) {
            const std::optional<double> value = num::strict(slot);
            if (!value) {
                plan.complete = false;
                return plan;
            }
            step.choice = *value != 0;
        } else {
            step.text = slot;
        }
        plan.steps.push_back(step);
    }
    return plan;
}

}  // namespace vardel::joint
