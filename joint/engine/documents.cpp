#include "joint/engine/documents.h"

#include "common/number.h"
#include "common/range.h"
#include "common/text.h"

#include <algorithm>
#include <cmath>

namespace vardel::joint {

using num::signedText;
using text::blanks;
using text::dashes;

using calc::operand;
using calc::step;

namespace {

const std::string kCr = "\r";

std::string spacingLabel(int k) {
    std::string label = "ef" + std::to_string(k) + ":";
    return k < 10 ? label + " " : label;  // every label five characters wide
}

// Spacing k as the check read it: ef13 in single precision.
std::string spacingText(const Joint_Layout& layout, int k) {
    return k == 13 ? signedText(layout.ef13()) : signedText(layout.spacing(k));
}
std::string spacingValue(const Joint_Layout& layout, int k) {
    return k == 13 ? num::plain(layout.ef13()) : num::plain(layout.spacing(k));
}

std::string code(float c) {
    return signedText(c);
}

calc::Input input(std::string name, std::string symbol, std::string value, std::string unit,
                  std::string line = {}) {
    return {std::move(name), std::move(symbol), std::move(value), std::move(unit), std::move(line)};
}

calc::Step note(std::string text, std::string line = {}) {
    calc::Step s;
    s.name = std::move(text);
    s.note = true;
    s.line = std::move(line);
    return s;
}

// The formula of the end-plate panel whose thickness governs, in symbols and
// with the check's values, the band correction included: in the text
// report's notation (`Nt` the tension's symbol there) and as math markup.
struct PlateFormula {
    std::string symbols, values;    // text report
    std::string formula, replaced;  // markup
};
PlateFormula plateFormula(const CheckResult& r, const std::string& Nt) {
    const CheckInput& c = r.inputs;
    const CheckValues& v = r.used;
    const std::string f = operand(r.f), ew = operand(v.ew), ef = operand(v.ef), N = operand(std::fabs(r.Nt));
    const std::string b = operand(v.b), a = operand(v.a), bs = operand(v.bs);
    const std::string NtMath = r.Nt < 0 ? "|N_{t}|" : "N_{t}";
    PlateFormula p;
    // The tension in kN is taken to N by 10^3.
    switch (r.platePanel) {
        case PlatePanel::TwoSides:
            p.symbols = "(6000 * ef * ew * " + Nt + " /((ew*b + 2*ef*(ef+ew))*f))^0.5";
            p.values = "(6000 * " + ef + " * " + ew + " * " + N + " /((" + ew + "*" + b + " + 2*" + ef +
                       "*(" + ef + "+" + ew + "))*" + f + "))^0.5";
            p.formula = "√(6 e_{f} e_{w} " + NtMath + " / ((e_{w} b + 2 e_{f} (e_{f} + e_{w})) f))";
            p.replaced = "√(6 × " + ef + " × " + ew + " × " + N + " × 10^{3} / ((" + ew + " × " + b +
                         " + 2 × " + ef + " × (" + ef + " + " + ew + ")) × " + f + "))";
            break;
        case PlatePanel::NoStiffener:
            p.symbols = "(3000 * ew * " + Nt + " /((ew + 0.5*a)*f))^0.5";
            p.values = "(3000 * " + ew + " * " + N + " /((" + ew + " + 0.5*" + a + ")*" + f + "))^0.5";
            p.formula = "√(3 e_{w} " + NtMath + " / ((e_{w} + 0.5 a) f))";
            p.replaced =
                "√(3 × " + ew + " × " + N + " × 10^{3} / ((" + ew + " + 0.5 × " + a + ") × " + f + "))";
            break;
        case PlatePanel::ThreeSides:
            p.symbols = "(6000 * ef * ew * " + Nt + " /((ew*(b + 2*bs) + 4*ef^2)*f))^0.5";
            p.values = "(6000 * " + ef + " * " + ew + " * " + N + " /((" + ew + "*(" + b + " + 2*" + bs +
                       ") + 4*" + ef + "^2)*" + f + "))^0.5";
            p.formula = "√(6 e_{f} e_{w} " + NtMath + " / ((e_{w} (b + 2 b_{s}) + 4 e_{f}^{2}) f))";
            p.replaced = "√(6 × " + ef + " × " + ew + " × " + N + " × 10^{3} / ((" + ew + " × (" + b +
                         " + 2 × " + bs + ") + 4 × " + ef + "^{2}) × " + f + "))";
            break;
    }
    // A plate in a thicker band has a lower strength: its thickness is
    // scaled by the root of the strength ratio, as the check scales it.
    if (const ThicknessBand band = Joint_ThicknessBand(r.plateRaw, c.grade); band.scaled()) {
        const std::string f0 = std::to_string(band.f), f1 = std::to_string(band.fBand);
        p.symbols += " * (" + f0 + "/" + f1 + ")^0.5";
        p.values += " * (" + f0 + "/" + f1 + ")^0.5";
        p.formula += " × √(" + f0 + " / " + f1 + ")";
        p.replaced += " × √(" + f0 + " / " + f1 + ")";
    }
    if (r.leastPlate) {
        for (std::string* s : {&p.symbols, &p.values, &p.formula, &p.replaced}) *s = "max(" + *s + ", 12)";
    }
    return p;
}

// The input groups, each item with the line the text report prints of it:
// the spacings and sizes two to a line, the choices as the lists showed them.
std::vector<calc::InputGroup> inputGroups(const ReportInput& in) {
    const CheckResult& r = in.last;
    const CheckInput& c = r.inputs;
    const CheckValues& v = r.used;
    const bool beamToColumn = c.connection == Connection::BeamToColumn;
    const std::string item = blanks(10), sub = blanks(12);
    const std::string connection = beamToColumn ? "梁柱连接" : "梁梁、柱柱连接";

    std::vector<calc::InputGroup> groups;
    groups.push_back({"节点连接类型",
                      {input("连接类型", "", connection, "")},
                      blanks(3) + "一、节点连接类型：" + blanks(5) + connection});
    groups.push_back(
        {"高强螺栓布置",
         {input("螺栓排数", "n", std::to_string(c.layout.rows), "", item + "1.螺栓排数：   " + in.rowsText),
          input("每排螺栓数", "m", "2", "")},
         blanks(3) + "二、高强螺栓布置参数："});

    // The spacings in use, ef3 .. ef(n+3), two to a line; a lone last spacing
    // (even n) stands by itself, and the lone ef13 of ten rows keeps the gap
    // that would have led to a partner.
    calc::InputGroup sizes{"螺栓位置及端板尺寸", {}, item + "2.螺栓位置（mm）："};
    const int last = c.layout.rows + 3;
    for (int k = 3; k <= last; ++k) {
        std::string line;
        if (k % 2 == 1) {
            line = sub + spacingLabel(k) + spacingText(c.layout, k);
            if (k + 1 <= last) {
                line += blanks(5) + spacingLabel(k + 1) + spacingText(c.layout, k + 1);
            } else if (k == 13) {
                line += blanks(5);
            }
        }
        sizes.inputs.push_back(
            input("螺栓间距", "e_{f" + std::to_string(k) + "}", spacingValue(c.layout, k), "mm", line));
    }
    const std::string aPiece = v.a != 0 ? "a:   " + signedText(v.a) : blanks(2) + "    不存在无加劲肋类端板";
    const calc::Input a = v.a != 0 ? input("无加劲肋端板的螺栓间距", "a", num::plain(v.a), "mm")
                                   : input("无加劲肋类端板", "", "不存在", "");
    for (const calc::Input& i : {
             input("端板宽度", "b", num::plain(v.b), "mm",
                   sub + "b:  " + signedText(v.b) + blanks(5) + "bs:  " + signedText(v.bs)),
             input("加劲肋宽度", "b_{s}", num::plain(v.bs), "mm"),
             input("螺栓中心至腹板表面距离", "e_{w}", num::plain(v.ew), "mm",
                   sub + "ew:  " + signedText(v.ew) + blanks(5) + "ef:  " + signedText(v.ef)),
             input("螺栓中心至翼缘表面距离", "e_{f}", num::plain(v.ef), "mm"),
         })
        sizes.inputs.push_back(i);
    if (beamToColumn) {
        for (const calc::Input& i : {
                 input("节点域高度", "d_{b}", num::plain(v.db), "mm",
                       sub + "db:  " + signedText(v.db) + blanks(5) + "dc:  " + signedText(v.dc)),
                 input("节点域宽度", "d_{c}", num::plain(v.dc), "mm"),
                 input("节点域厚度", "t_{c}", num::plain(v.tc), "mm",
                       sub + "tc:  " + signedText(v.tc) + blanks(5) + aPiece),
                 a,
             })
            sizes.inputs.push_back(i);
    } else {
        sizes.inputs.push_back(a);
        sizes.inputs.back().line = aPiece;
    }
    sizes.inputs.push_back(input("梁腹板厚度", "t_{w}", num::plain(v.tw), "mm"));
    groups.push_back(std::move(sizes));

    // The symbols explained under the sizes head the bolts in the text report.
    std::string explained;
    for (const char* text :
         {"b、bs-分别为端板和加劲肋板的宽度", "ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离", "a-螺栓的间距",
          "dc、tc -- 节点域柱腹板宽度和厚度", "db -- 斜梁端部高度或节点域高度"})
        explained += (explained.empty() ? "" : kCr) + sub + text;
    // The size the pretension was taken for: the list's entry, or M20 while
    // none is selected.
    const bool listed = c.boltSize >= 0 && c.boltSize < static_cast<int>(kBoltSizeItems.size());
    const std::string size =
        std::string(kBoltSizeItems[static_cast<size_t>(listed ? c.boltSize : 1)]).substr(1);
    const std::string boltClass = c.boltClass == BoltClass::C8_8 ? "8.8级" : "10.9级";
    groups.push_back({"高强螺栓",
                      {input("螺栓规格", "", size, "", item + "3.选用螺栓型号：" + in.boltSizeText),
                       input("螺栓性能等级", "", boltClass, "", item + "4.螺栓强度等级：" + boltClass)},
                      explained});

    const std::string grade = c.grade == Grade::Q235 ? "Q235" : "Q345";
    groups.push_back(
        {"连接构件",
         {input("摩擦面抗滑移系数", "μ", num::plain(v.mu), "",
                item + "摩擦面抗滑移系数：" + in.frictionText + blanks(6) + "连接构件材质：" + grade),
          input("连接构件钢材", "", grade, "")},
         blanks(3) + "三、连接构件参数："});
    groups.push_back({"节点内力",
                      {input("弯矩", "M", num::plain(v.M), "kN·m",
                             item + "弯矩  M：" + signedText(v.M) + "  KN.M" + blanks(10) + "剪力  V：" +
                                 signedText(v.V) + "  KN"),
                       input("剪力", "V", num::plain(v.V), "kN")},
                      blanks(3) + "四、节点内力："});
    return groups;
}

// The steps: each formula in symbols and with the check's values, in the text
// report's notation on its line, so that a checker can follow every step. A
// reversed moment puts the other flange's bolts in tension: the formulas
// after Nt take its size. A joint without a panel zone check shows the
// formula of τ alone.
std::vector<calc::StepGroup> stepGroups(const CheckResult& r) {
    const CheckInput& c = r.inputs;
    const CheckValues& v = r.used;
    const std::string item = blanks(10);
    const std::string Nt = r.Nt < 0 ? "|Nt|" : "Nt";
    const std::string NtMath = r.Nt < 0 ? "|N_{t}|" : "N_{t}";
    const std::string tension = operand(std::fabs(r.Nt));
    const std::string n = std::to_string(c.layout.rows);
    const auto result = [](auto value, const char* unit) { return " =" + signedText(value) + "  " + unit; };
    const float efh = r.distances.efh;

    std::string heading = blanks(3) + "五、验算结果：";
    for (const std::string& text : {"t--端板所需厚度" + blanks(3) + "Nt-一个高强螺栓的拉力设计值",
                                    "τ--节点域剪应力 " + blanks(3) + "Nv-单个螺栓承受的剪力",
                                    std::string("efh-最外排螺栓至螺栓群形心距离"),
                                    std::string("∑ef2-每排螺栓至螺栓群形心距离的平方和")})
        heading += kCr + item + text;
    calc::StepGroup bolts{"高强螺栓", {}, heading};
    bolts.steps = {
        step("最外排螺栓至螺栓群形心距离", "y_{1}", "", "", num::plain(efh), "mm"),
        step("各排螺栓至螺栓群形心距离的平方和", "Σy_{i}^{2}", "", "", num::plain(r.sumY2), "mm^{2}"),
        step("高强螺栓预拉力设计值", "P", "", "", num::plain(r.P), "kN"),
        // The moment in kN·m is taken to kN·mm by 10^3.
        step("受力最大螺栓的拉力", "N_{t}", "M y_{1} / (m Σy_{i}^{2})",
             operand(v.M) + " × 10^{3} × " + operand(efh) + " / (2 × " + operand(r.sumY2) + ")",
             num::plain(r.Nt), "kN",
             item + "Nt = 1000 * M * efh / (2 * ∑ef2) = 1000 * " + operand(v.M) + " * " + operand(efh) +
                 " / (2 * " + operand(r.sumY2) + ")" + result(r.Nt, "KN")),
        step("单个螺栓的抗剪承载力设计值", "N_{v}^{b}", "0.9 μ (P − 1.25 " + NtMath + ")",
             "0.9 × " + operand(v.mu) + " × (" + operand(r.P) + " − 1.25 × " + tension + ")",
             num::plain(r.Nvb), "kN",
             item + "Nvb = 0.9 * μ * (P - 1.25 * " + Nt + ") = 0.9 * " + operand(v.mu) + " * (" +
                 operand(r.P) + " - 1.25 * " + tension + ")" + result(r.Nvb, "KN")),
        step("单个螺栓承受的剪力", "N_{v}", "V / (m n)", operand(v.V) + " / (2 × " + n + ")",
             num::plain(r.Nv), "kN",
             item + "Nv = 0.5 * V / n = 0.5 * " + operand(v.V) + " / " + n + result(r.Nv, "KN") +
                 "  （n-螺栓排数）"),
    };

    // The moment in kN·m is taken to N·mm by 10^6.
    calc::StepGroup panel{"节点域", {}, ""};
    const std::string tau = "τ = 1.2E6* M / (db * dc * tc)";
    if (c.connection == Connection::BeamToColumn) {
        panel.steps = {
            step("节点域抗剪强度设计值", "f_{v}", "", "", num::plain(r.fv), "N/mm^{2}"),
            step("节点域腹板剪应力", "τ", "1.2 M / (d_{b} d_{c} t_{c})",
                 "1.2 × " + operand(v.M) + " × 10^{6} / (" + operand(v.db) + " × " + operand(v.dc) + " × " +
                     operand(v.tc) + ")",
                 num::plain(r.tau), "N/mm^{2}",
                 item + tau + " = 1.2E6 * " + operand(v.M) + " / (" + operand(v.db) + " * " + operand(v.dc) +
                     " * " + operand(v.tc) + ")" + result(r.tau, "N/mm2")),
        };
        if (!r.panelZoneAdvice.empty()) panel.steps.push_back(note(r.panelZoneAdvice));
    } else {
        panel.steps = {note("梁梁、柱柱连接不验算节点域剪应力", item + tau)};
    }

    const PlateFormula plate = plateFormula(r, Nt);
    calc::StepGroup plates{"端板厚度", {}, ""};
    plates.steps = {
        step("端板钢材强度设计值", "f", "", "", num::plain(r.f), "N/mm^{2}"),
        step("端板所需厚度", "t", plate.formula, plate.replaced, num::plain(r.t), "mm",
             item + "t = " + plate.symbols + " = " + plate.values + result(r.t, "mm")),
    };

    // The web at the second row inside the flange: advice only.
    const float y2 = std::max(r.distances.y[4], r.distances.y[5]);
    calc::StepGroup web{"翼缘内第二排螺栓处梁腹板", {}, ""};
    web.steps = {
        step("翼缘内第二排螺栓至螺栓群形心距离", "y_{2}", "", "", num::plain(y2), "mm"),
        step("翼缘内第二排螺栓的拉力", "N_{t2}", "max(" + NtMath + " y_{2} / y_{1}, 0.4 P)",
             "max(" + tension + " × " + operand(y2) + " / " + operand(efh) + ", 0.4 × " + operand(r.P) + ")",
             num::plain(r.Nt2), "kN"),
        // The tension in kN is taken to N by 10^3.
        step("该处腹板拉应力", "σ", "N_{t2} / (e_{w} t_{w})",
             operand(r.Nt2) + " × 10^{3} / (" + operand(v.ew) + " × " + operand(v.tw) + ")",
             num::plain(r.sigma), "N/mm^{2}"),
    };
    if (!r.webAdvice.empty()) web.steps.push_back(note(r.webAdvice));
    return {bolts, panel, plates, web};
}

// The checks, each with its line of the result box; the plate thickness and
// the advice follow the last of them there, each advice after an empty line.
std::vector<calc::Check> checks(const CheckResult& r) {
    const auto check = [&r](VerdictIndex i, std::string name, std::string symbol, auto value,
                            std::string limitName, auto limit, std::string unit) {
        calc::Check k;
        k.name = std::move(name);
        k.symbol = std::move(symbol);
        k.value = num::plain(value);
        k.limitName = std::move(limitName);
        k.limit = num::plain(limit);
        k.unit = std::move(unit);
        // A capacity of 0 or less gives no ratio that means anything.
        k.ratio = limit > 0 ? calc::ratioText(value, limit) : std::string();
        k.pass = r.verdicts[i].ok;
        k.line = r.verdictLines[i];
        return k;
    };
    std::vector<calc::Check> out{
        check(VerdictNt, "受力最大螺栓的拉力", "N_{t}", r.Nt, "0.8 倍预拉力设计值 0.8P", r.pretensionLimit(),
              "kN"),
        check(VerdictNv, "单个螺栓承受的剪力", "N_{v}", r.Nv, "抗剪承载力设计值 N_{v}^{b}", r.Nvb, "kN"),
    };
    if (r.inputs.connection == Connection::BeamToColumn)
        out.push_back(
            check(VerdictTau, "节点域腹板剪应力", "τ", r.tau, "抗剪强度设计值 f_{v}", r.fv, "N/mm^{2}"));
    out.front().line = blanks(5) + out.front().line;
    std::string& tail = out.back().line;
    tail += kCr + r.plateLine + kCr;
    for (const std::string* advice : {&r.panelZoneAdvice, &r.webAdvice})
        if (!advice->empty()) tail += kCr + *advice;
    return out;
}

// Appends an item's line, the report lines it holds split at their CRs; an
// empty line prints nothing.
void appendLine(std::vector<std::string>& lines, const std::string& line) {
    if (line.empty()) return;
    std::string current;
    for (const char ch : line) {
        if (ch == '\r') {
            lines.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    lines.push_back(current);
}

bool isCodeField(RecordField f) {
    return f == RecordField::Connection || f == RecordField::Layout || f == RecordField::BoltClass ||
           f == RecordField::Grade;
}

}  // namespace

calc::Calculation calculation(const ReportInput& in) {
    const CheckResult& r = in.last;
    calc::Calculation c;
    c.title = "拼接节点计算书";
    c.tool = "拼接节点设计";
    c.project = in.projectName;
    c.memberCaption = "节点编号";
    c.member = in.jointNumber;
    c.dateTime = in.dateTime;
    c.basis = {"GB 50017-2003 钢结构设计规范", "CECS 102:2002 门式刚架轻型房屋钢结构技术规程"};
    c.inputs = inputGroups(in);
    c.steps = stepGroups(r);
    c.checks = checks(r);
    c.passed = !r.failed;
    c.conclusion = r.failed ? "验算未通过！" : "验算通过！";
    return c;
}

std::vector<std::string> reportLines(const calc::Calculation& c) {
    std::vector<std::string> lines{
        blanks(30) + c.tool,
        dashes(75),
        blanks(5) + "工程名称：" + c.project + blanks(8) + "节点号：" + c.member + blanks(8) + c.dateTime,
    };
    for (const calc::InputGroup& g : c.inputs) {
        appendLine(lines, g.line);
        for (const calc::Input& i : g.inputs) appendLine(lines, i.line);
    }
    for (const calc::StepGroup& g : c.steps) {
        appendLine(lines, g.line);
        for (const calc::Step& s : g.steps) appendLine(lines, s.line);
    }
    for (const calc::Check& k : c.checks) appendLine(lines, k.line);
    // The overall verdict ends the last line: after the plate thickness it
    // stands on a line of its own, after an advice it follows the advice.
    lines.back() += blanks(5) + c.conclusion;
    lines.push_back(dashes(23) + "vardel之" + c.tool + dashes(23));
    return lines;
}

std::vector<std::string> reportLines(const ReportInput& in) {
    return reportLines(calculation(in));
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
