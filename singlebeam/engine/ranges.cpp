#include "singlebeam/engine/ranges.h"

#include "common/number.h"

#include <cctype>
#include <cmath>

namespace vardel::singlebeam {

const LoadGroupRanges kLoadGroupRanges[3] = {
    {ranges::load("集中力恒载", "Pg"), ranges::gammaG("集中力恒载分项系数"), ranges::load("集中力活载", "Pq"),
     ranges::gammaQ("集中力活载分项系数"), ranges::load("集中力标准值", "Pk"),
     ranges::load("集中力设计值", "Pd")},
    {ranges::load("均布荷载恒载", "qg"), ranges::gammaG("均布荷载恒载分项系数"),
     ranges::load("均布荷载活载", "qq"), ranges::gammaQ("均布荷载活载分项系数"),
     ranges::load("均布荷载标准值", "qk"), ranges::load("均布荷载设计值", "qd")},
    {ranges::load("集中弯矩恒载", "Mg"), ranges::gammaG("集中弯矩恒载分项系数"),
     ranges::load("集中弯矩活载", "Mq"), ranges::gammaQ("集中弯矩活载分项系数"),
     ranges::load("集中弯矩标准值", "Mk"), ranges::load("集中弯矩设计值", "Md")},
};

double readNumber(std::string_view text) {
    const double v = num::leading(text);
    if (v != 0) return v;
    // A zero is read only where a number stands: a sign, then a digit, or a
    // point and a digit, or the prefix of a hexadecimal or octal number.
    std::string kept;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n') kept += ch;
    size_t i = 0;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) ++i;
    auto digit = [&](size_t at) {
        return at < kept.size() && std::isdigit(static_cast<unsigned char>(kept[at]));
    };
    if (digit(i) || (i < kept.size() && kept[i] == '.' && digit(i + 1))) return v;
    if (kept.size() > 2 && kept[0] == '&' && (std::toupper(kept[1]) == 'H' || std::toupper(kept[1]) == 'O'))
        return v;
    return std::nan("");
}

namespace {

// A single-precision input as its text shows it: 1.2 typed is held as
// 1.20000005, which must still be the 1.2 the range allows.
double asShown(float v) {
    return num::leading(num::plain(v));
}

}  // namespace

std::string outsideInputRanges(const Inputs& in, const LoadCase& lc) {
    std::string why;
    auto check = [&why](std::initializer_list<num::Bound> bounds) {
        if (why.empty()) why = num::outsideRange(bounds);
    };
    check({ranges::L.of(in.dims.L)});
    if (lc.a) check({ranges::a.of(in.dims.a)});
    if (lc.b) check({ranges::b.of(in.dims.b)});
    if (lc.c) check({ranges::c.of(in.dims.c)});

    // Every group, shown or not: the totals of all three are formed together,
    // so a group that cannot be formed leaves the others behind its boxes too.
    const LoadComponents& k = in.components;
    const LoadTotals& t = in.loads;
    struct Group {
        double dead, gammaG, live, gammaQ, characteristic, design;
    };
    const Group groups[3] = {{k.Pg, k.gammaGP, k.Pq, k.gammaQP, t.Pk, t.Pd},
                             {k.qg, k.gammaGq, k.qq, k.gammaQq, t.qk, t.qd},
                             {k.Mg, k.gammaGM, k.Mq, k.gammaQM, t.Mk, t.Md}};
    for (int i = 0; i < 3; ++i) {
        const Group& g = groups[i];
        const LoadGroupRanges& r = kLoadGroupRanges[i];
        check({r.dead.of(g.dead), r.gammaG.of(g.gammaG), r.live.of(g.live)});
        // A live load that helps the beam is left out with a factor of 0.
        check({r.gammaQ.of(i == 2 ? asShown(num::single(g.gammaQ)) : g.gammaQ)});
        check({r.characteristic.of(g.characteristic), r.design.of(g.design)});
    }

    check({ranges::Ix.of(in.Ix), ranges::Wx.of(in.Wx), ranges::Sx.of(in.Sx), ranges::tf.of(in.tf),
           ranges::tw.of(in.tw), ranges::gammaX.of(asShown(in.gammaX))});
    check({ranges::limit.of(limitDenominator(in.limit))});
    return why;
}

}  // namespace vardel::singlebeam
