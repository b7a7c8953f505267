#include "anchor/engine/anchor.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <string_view>

namespace vardel::anchor {
namespace {

// Tension capacity of one anchor bolt, kN: tensile strength of the steel
// times the effective area at the thread root.
struct BoltRow {
    std::string_view size;
    double q235;
    double q345;
};
constexpr BoltRow kBolts[] = {
    {"M20", 34.3, 44.1},   {"M24", 49.4, 63.5},   {"M30", 78.5, 100.9},
    {"M36", 114.3, 147.0}, {"M42", 156.9, 201.8}, {"M48", 206.2, 265.1},
};

// Design compressive strength of the foundation concrete, N/mm².
struct GradeRow {
    std::string_view grade;
    double fcc;
};
constexpr GradeRow kGrades[] = {
    {"C15", 7.5}, {"C20", 10}, {"C25", 12.5}, {"C30", 15}, {"C35", 17.5}, {"C40", 19.5},
};

struct CountRow {
    std::string_view text;
    int n;
};
constexpr CountRow kCounts[] = {{" 2 颗 ", 2}, {" 3 颗 ", 3}, {" 4 颗 ", 4}};

// A divisor that is exactly zero is replaced by a tiny one, so a check never
// stops: the results are then merely very large.
constexpr double kGuard = 0.00001;
double guarded(double v) {
    return v == 0 ? kGuard : v;
}

// Inputs near the limits of a double (a moment of 1E+300 kN·m, a width of
// 1E-310 mm) overflow the pressures or the bolt force. No design has such
// values, and an infinity or NaN must not reach a label or a report.
template <class Result>
Result outOfRange(const Inputs& in) {
    Result r;
    r.computed = false;
    r.text = num::outOfRangeText({in.M, in.N, in.L, in.B, in.d});
    return r;
}

template <class Result>
Result outsideRange(std::string text) {
    Result r;
    r.computed = false;
    r.text = std::move(text);
    return r;
}

std::string s(double v) {
    return num::signedText(v);
}

struct Pressures {
    double sigmaMax;
    double sigmaMin;
};

// Linear bearing pressure at the two plate edges: N/(B·L) ± 6|M|/(B·L²), with
// the factors that turn kN and kN·m over mm into N/mm². The plate and its
// bolts are alike on both sides, so a reversed moment presses the other edge
// as hard: the compressed edge is the one the moment turns towards.
Pressures edgePressures(const Inputs& in) {
    const double B = guarded(in.B);
    const double L = guarded(in.L);
    const double axial = 1000 * in.N / (B * L);
    const double bending = 6e6 * std::fabs(in.M) / (B * (L * L));
    return {roundDown2(axial + bending), roundDown2(axial - bending)};
}

}  // namespace

std::vector<num::Bound> Anchor_InputBounds(const Inputs& in) {
    return {
        num::positive("底板长", "L", in.L),
        num::positive("底板宽", "B", in.B),
        num::Bound{"锚栓至边距离", "d", in.d, 0, num::Bound::Side::Open, in.L, num::Bound::Side::Closed},
        // Either sign: judged by magnitude, refused only when no number.
        num::finite("弯矩", "M", in.M),
        num::finite("轴力", "N", in.N),
    };
}

std::string Anchor_InputRefusal(const Inputs& in) {
    return num::outsideRange(Anchor_InputBounds(in));
}

std::string Anchor_RecordRefusal(const Inputs& in) {
    return num::notFinite(Anchor_InputBounds(in));
}

std::optional<double> boltCapacity(const std::string& size, Steel steel) {
    for (const auto& row : kBolts)
        if (row.size == size) return steel == Steel::Q345 ? row.q345 : row.q235;
    return std::nullopt;
}

std::optional<double> concreteStrength(const std::string& grade) {
    for (const auto& row : kGrades)
        if (row.grade == grade) return row.fcc;
    return std::nullopt;
}

int boltsPerSide(const std::string& count) {
    for (const auto& row : kCounts)
        if (row.text == count) return row.n;
    return 2;
}

double roundDown2(double v) {
    return std::floor(v * 100) / 100;
}

BoltResult Anchor_BoltCheck(const Inputs& in, State& st) {
    if (const auto ntb = boltCapacity(in.size, in.steel)) st.Ntb = *ntb;
    if (std::string text = Anchor_InputRefusal(in); !text.empty()) return outsideRange<BoltResult>(text);

    BoltResult r;
    r.inputs = in;
    r.Ntb = st.Ntb;
    r.n = boltsPerSide(in.count);

    const double L = guarded(in.L);
    const Pressures p = edgePressures(in);
    r.sigmaMax = p.sigmaMax;
    r.sigmaMin = p.sigmaMin;

    // Compressed zone from similar triangles of the pressure diagram; its
    // resultant acts at e/3 from the compressed edge.
    const double span = guarded(r.sigmaMax + std::fabs(r.sigmaMin));
    r.e = roundDown2(r.sigmaMax * L / span);
    r.x = roundDown2(in.d - r.e / 3);
    r.a = roundDown2(L / 2 - r.e / 3);
    r.x = guarded(r.x);  // the guard value is the x shown and reported

    // Moments about the pressure resultant: Nt·x = |M| − N·a (a in mm). A
    // negative Nt leaves the bolts without tension.
    r.Nt = std::trunc(100000 * (std::fabs(in.M) - in.N * r.a / 1000) / r.x) / 100;
    r.capacity = r.n * r.Ntb;
    if (num::overflowed({r.sigmaMax, r.sigmaMin, r.e, r.x, r.a, r.Nt})) return outOfRange<BoltResult>(in);
    r.pass = num::atMost(r.Nt, r.capacity);

    const double n = r.n;
    r.text = "锚栓所受最大拉力 Nt = " + s(r.Nt) + (r.pass ? "KN  < " : "KN  > ") + s(n) + "Ntk=" + s(n) +
             "*" + s(r.Ntb) + "=" + s(r.capacity) + (r.pass ? " KN   Ok!" : " KN   False!");

    st.bolt = r;
    st.sigmaMax = r.sigmaMax;
    return r;
}

ConcreteResult Anchor_ConcreteCheck(const Inputs& in, State& st) {
    if (const auto fcc = concreteStrength(in.grade)) st.fcc = *fcc;
    if (std::string text = Anchor_InputRefusal(in); !text.empty()) return outsideRange<ConcreteResult>(text);

    ConcreteResult r;
    r.fcc = st.fcc;
    r.sigmaMax = edgePressures(in).sigmaMax;
    if (num::overflowed({r.sigmaMax})) return outOfRange<ConcreteResult>(in);
    r.pass = num::atMost(r.sigmaMax, r.fcc);
    r.text = "底板边缘混凝土最大压应力 σmax =" + s(r.sigmaMax) + (r.pass ? " <  fcc=" : " >  fcc=") +
             s(r.fcc) + (r.pass ? "  Ok!" : "  False!");

    st.sigmaMax = r.sigmaMax;
    st.concrete = r;
    return r;
}

}  // namespace vardel::anchor
