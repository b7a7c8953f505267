#include "anchor/engine/report.h"

#include "common/number.h"
#include "common/text.h"

namespace vardel::anchor {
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

std::vector<std::string> reportLines(const Inputs& in, const std::string& dateTime, State& st) {
    if (!reportReady(st)) return {};
    if (st.fcc == 0) st.fcc = kReportDefaultFcc;
    const BoltResult& b = *st.bolt;
    // The numbers and choices are those the bolt check was run with; only
    // the names are taken as they stand.
    const Inputs& c = b.inputs;
    const bool sound = st.sigmaMax <= st.fcc && b.Nt <= b.capacity;

    const std::string in10 = blanks(10);
    return {
        blanks(30) + "柱脚锚栓设计",
        repeat(kRule, 35),
        blanks(8) + "工程名称：" + in.projectName + blanks(5) + "锚栓编号：" + in.boltNumber + blanks(5) +
            dateTime,
        "",
        blanks(3) + "一、基础设计参数：",
        in10 + "弯矩          M：" + s(c.M) + "   KN.M",
        in10 + "轴力          N：" + s(c.N) + "   KN",
        in10 + "底板长        L：" + s(c.L) + "   mm",
        in10 + "底板宽        B：" + s(c.B) + "   mm",
        in10 + "锚栓至边距离  d：" + s(c.d) + "   mm",
        in10 + "混凝土等级     ： " + c.grade,
        "",
        blanks(3) + "二、选用锚栓：",
        in10 + "锚栓大小       ： " + c.size,
        in10 + "单侧锚栓颗数   ：" + c.count,
        in10 + "锚栓材质       ： " + steelText(c.steel),
        "",
        blanks(3) + "三、计算结果：",
        in10 + "最大压应力    σmax=N/(B*L)+6*M/(B*L^2)=" + s(st.sigmaMax) + "   N/mm2",
        in10 + "最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=" + s(b.sigmaMin) + "   N/mm2",
        in10 + "压应力分布长度e=σmax/(σmax+|σmin|)*L=" + s(b.e) + "   mm",
        in10 + "压应力合力至锚栓距离            x=d-e/3=" + s(b.x) + "   mm",
        in10 + "压应力合力至轴心压力距离      a=L/2-e/3=" + s(b.a) + "   mm",
        in10 + "锚栓所受最大拉力           Nt=(M-N*a)/x=" + s(b.Nt) + "   KN",
        blanks(3) + "四、验算结果：",
        in10 + b.text,
        in10 + st.concreteText,
        "",
        in10 + (sound ? "满足要求！" : "不满足要求！"),
        repeat(kRule, 12) + "vardel之柱脚锚栓设计" + repeat(kRule, 12),
    };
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
    Anchor_BoltCheck(r.in, r.state);
    Anchor_ConcreteCheck(r.in, r.state);
    return r;
}

}  // namespace vardel::anchor
