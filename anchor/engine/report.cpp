#include "anchor/engine/report.h"

#include "common/number.h"
#include "common/text.h"

#include <cmath>

namespace vardel::anchor {
using calc::step;

namespace {

using text::blanks;

std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

const std::string kRule = "－";  // full-width hyphen-minus

std::string s(double v) {
    return num::signedText(v);
}
// A value put into a substituted formula; a negative one in parentheses, so
// that it never follows an operator bare.
std::string operand(double v) {
    const std::string text = num::plain(v);
    return v < 0 ? "(" + text + ")" : text;
}

const char* const kMemberCaption = "锚栓编号";

std::string steelText(Steel steel) {
    return steel == Steel::Q345 ? "Q345" : "Q235";
}

// Field k (from 1) of a split record, empty when the record is shorter.
std::string field(const std::vector<std::string>& slots, size_t k) {
    return k <= slots.size() ? slots[k - 1] : std::string();
}

}  // namespace

bool reportReady(const State& st) {
    return st.bolt.has_value();
}

calc::Calculation calculation(const Inputs& in, const std::string& dateTime, State& st) {
    using num::plain;
    if (st.fcc == 0) st.fcc = kReportDefaultFcc;
    const BoltResult& b = *st.bolt;
    // The numbers and choices are those the bolt check was run with; only
    // the names are taken as they stand.
    const Inputs& c = b.inputs;
    const std::string in10 = blanks(10);

    calc::Calculation out;
    out.title = "柱脚锚栓计算书";
    out.tool = "柱脚锚栓设计";
    out.project = in.projectName;
    out.memberCaption = kMemberCaption;
    out.member = in.boltNumber;
    out.dateTime = dateTime;
    out.basis = {"《钢结构设计规范》GB 50017-2003（锚栓抗拉强度设计值）",
                 "《混凝土结构设计规范》GBJ 10-89（混凝土轴心抗压强度设计值）"};

    out.inputs = {
        {"基础设计参数",
         {
             {"弯矩", "M", plain(c.M), "kN·m", in10 + "弯矩          M：" + s(c.M) + "   KN.M"},
             {"轴力", "N", plain(c.N), "kN", in10 + "轴力          N：" + s(c.N) + "   KN"},
             {"底板长", "L", plain(c.L), "mm", in10 + "底板长        L：" + s(c.L) + "   mm"},
             {"底板宽", "B", plain(c.B), "mm", in10 + "底板宽        B：" + s(c.B) + "   mm"},
             {"锚栓至边距离", "d", plain(c.d), "mm", in10 + "锚栓至边距离  d：" + s(c.d) + "   mm"},
             {"混凝土等级", "", c.grade, "", in10 + "混凝土等级     ： " + c.grade},
         },
         blanks(3) + "一、基础设计参数："},
        {"选用锚栓",
         {
             {"锚栓大小", "", c.size, "", in10 + "锚栓大小       ： " + c.size},
             // The count the check took: a text the list does not hold counts as two.
             {"单侧锚栓颗数", "n", std::to_string(b.n), "", in10 + "单侧锚栓颗数   ：" + c.count},
             {"锚栓材质", "", steelText(c.steel), "", in10 + "锚栓材质       ： " + steelText(c.steel)},
         },
         blanks(3) + "二、选用锚栓："},
    };

    // The plate's bearing pressure with N in N (10^{3} per kN) and M in N·mm
    // (10^{6} per kN·m). The compressed edge is the one a moment of either
    // sign turns towards, so a reversed moment enters by its size: its
    // formulas say |M| (the text report's two blanks fewer keep its columns).
    // The bolt force by moments about the pressure resultant, in kN·mm over mm.
    const bool reversed = c.M < 0;
    const std::string m = reversed ? "|M|" : "M", gap = blanks(reversed ? 2 : 4);
    const std::string M = operand(std::fabs(c.M)), N = operand(c.N), L = operand(c.L), B = operand(c.B);
    const std::string axial = N + " × 10^{3} / (" + B + " × " + L + ")";
    const std::string bending = "6 × " + M + " × 10^{6} / (" + B + " × " + L + "^{2})";
    calc::StepGroup steps{
        "计算结果",
        {
            step(
                "最大压应力", "σ_{max}", "N / (B L) + 6 " + m + " / (B L^{2})", axial + " + " + bending,
                plain(b.sigmaMax), "N/mm^{2}",
                in10 + "最大压应力" + gap + "σmax=N/(B*L)+6*" + m + "/(B*L^2)=" + s(b.sigmaMax) + "   N/mm2"),
            step(
                "最小压应力", "σ_{min}", "N / (B L) − 6 " + m + " / (B L^{2})", axial + " − " + bending,
                plain(b.sigmaMin), "N/mm^{2}",
                in10 + "最小压应力" + gap + "σmin=N/(B*L)-6*" + m + "/(B*L^2)=" + s(b.sigmaMin) + "   N/mm2"),
            step("压应力分布长度", "e", "σ_{max} / (σ_{max} + |σ_{min}|) L",
                 operand(b.sigmaMax) + " / (" + operand(b.sigmaMax) + " + " + operand(std::fabs(b.sigmaMin)) +
                     ") × " + L,
                 plain(b.e), "mm", in10 + "压应力分布长度e=σmax/(σmax+|σmin|)*L=" + s(b.e) + "   mm"),
            step("压应力合力至锚栓距离", "x", "d − e / 3", operand(c.d) + " − " + operand(b.e) + " / 3",
                 plain(b.x), "mm", in10 + "压应力合力至锚栓距离            x=d-e/3=" + s(b.x) + "   mm"),
            step("压应力合力至轴心压力距离", "a", "L / 2 − e / 3", L + " / 2 − " + operand(b.e) + " / 3",
                 plain(b.a), "mm", in10 + "压应力合力至轴心压力距离      a=L/2-e/3=" + s(b.a) + "   mm"),
            step("锚栓所受最大拉力", "N_{t}", "(" + m + " − N a) / x",
                 "(" + M + " × 10^{3} − " + N + " × " + operand(b.a) + ") / " + operand(b.x), plain(b.Nt),
                 "kN",
                 in10 + "锚栓所受最大拉力" + blanks(reversed ? 9 : 11) + "Nt=(" + m + "-N*a)/x=" + s(b.Nt) +
                     "   KN"),
            // From the table of bolt sizes and steels.
            step("单个锚栓抗拉承载力设计值", "N_{tb}", "", "", plain(b.Ntb), "kN"),
            step("锚栓抗拉承载力设计值", "n N_{tb}", "n N_{tb}", std::to_string(b.n) + " × " + operand(b.Ntb),
                 plain(b.capacity), "kN"),
        },
        blanks(3) + "三、计算结果："};
    if (st.concrete)  // from the table of concrete grades
        steps.steps.push_back(
            step("混凝土轴心抗压强度设计值", "f_{cc}", "", "", plain(st.concrete->fcc), "N/mm^{2}"));
    out.steps = {steps};

    // Neither ratio means anything when nothing pulls the bolts or presses
    // the concrete.
    const auto ratio = [](double value, double limit) {
        return value > 0 ? calc::ratioText(value, limit) : std::string();
    };
    out.checks.push_back({"锚栓拉力", "N_{t}", plain(b.Nt), "锚栓抗拉承载力设计值 n N_{tb}",
                          plain(b.capacity), "kN", true, ratio(b.Nt, b.capacity), b.pass, in10 + b.text});
    if (const auto& k = st.concrete)
        out.checks.push_back({"底板边缘混凝土最大压应力", "σ_{max}", plain(k->sigmaMax),
                              "混凝土轴心抗压强度设计值 f_{cc}", plain(k->fcc), "N/mm^{2}", true,
                              ratio(k->sigmaMax, k->fcc), k->pass, in10 + k->text});

    out.passed = st.sigmaMax <= st.fcc && b.Nt <= b.capacity;
    out.conclusion = out.passed ? "满足要求！" : "不满足要求！";
    return out;
}

std::vector<std::string> reportLines(const calc::Calculation& c) {
    const std::string in10 = blanks(10);
    std::vector<std::string> lines = {
        blanks(30) + "柱脚锚栓设计",
        repeat(kRule, 35),
        blanks(8) + "工程名称：" + c.project + blanks(5) + kMemberCaption + "：" + c.member + blanks(5) +
            c.dateTime,
    };
    const auto add = [&lines](const std::string& line) {
        if (!line.empty()) lines.push_back(line);
    };
    for (const calc::InputGroup& g : c.inputs) {
        lines.push_back("");
        add(g.line);
        for (const calc::Input& in : g.inputs) add(in.line);
    }
    for (const calc::StepGroup& g : c.steps) {
        lines.push_back("");
        add(g.line);
        for (const calc::Step& st : g.steps) add(st.line);
    }
    lines.push_back(blanks(3) + "四、验算结果：");
    for (const calc::Check& k : c.checks) add(k.line);
    // The concrete check's place stays, blank, until one has run.
    if (c.checks.size() < 2) lines.push_back(in10);
    lines.push_back("");
    lines.push_back(in10 + c.conclusion);
    lines.push_back(repeat(kRule, 12) + "vardel之柱脚锚栓设计" + repeat(kRule, 12));
    return lines;
}

std::vector<std::string> reportLines(const Inputs& in, const std::string& dateTime, State& st) {
    if (!reportReady(st)) return {};
    return reportLines(calculation(in, dateTime, st));
}

std::vector<std::string> recordFields(const Inputs& in) {
    return {
        in.projectName, in.boltNumber,      s(in.M), s(in.N), s(in.L), s(in.B), s(in.d), in.grade, in.size,
        in.count,       steelText(in.steel)};
}

bool isAnchorRecord(const std::vector<std::string>& slots) {
    // " 2 颗" is the window's opening text (no trailing blank), so records
    // saved before any pick carry it.
    const std::string count = field(slots, 10);
    const std::string steel = field(slots, 11);
    const bool countKnown = count == " 3 颗 " || count == " 2 颗 " || count == " 4 颗 " || count == " 2 颗";
    return countKnown && (steel == "Q235" || steel == "Q345");
}

RestoredRecord restoreRecord(const std::vector<std::string>& slots) {
    const auto number = [&](size_t k) { return num::plain(num::leading(field(slots, k))); };
    RestoredRecord r;
    r.projectName = field(slots, 1);
    r.boltNumber = field(slots, 2);
    r.M = number(3);
    r.N = number(4);
    r.L = number(5);
    r.B = number(6);
    r.d = number(7);
    r.grade = field(slots, 8);
    r.size = field(slots, 9);
    r.count = field(slots, 10);
    r.steel = field(slots, 11) == "Q345" ? Steel::Q345 : Steel::Q235;
    return r;
}

Inputs recordInputs(const RestoredRecord& r) {
    Inputs in;
    in.projectName = r.projectName;
    in.boltNumber = r.boltNumber;
    in.M = num::leading(r.M);
    in.N = num::leading(r.N);
    in.L = num::leading(r.L);
    in.B = num::leading(r.B);
    in.d = num::leading(r.d);
    in.grade = r.grade;
    in.size = r.size;
    in.count = r.count;
    in.steel = r.steel;
    return in;
}

RecordCheck checkRecord(const std::vector<std::string>& slots) {
    RecordCheck r;
    r.in = recordInputs(restoreRecord(slots));
    if (const BoltResult b = Anchor_BoltCheck(r.in, r.state); !b.computed) r.refusal = b.text;
    Anchor_ConcreteCheck(r.in, r.state);
    return r;
}

}  // namespace vardel::anchor
