#include "foundation/engine/foundation.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <limits>

namespace vardel::foundation {

const Choice kEtaB[6] = {{"0", 0}, {"0.15", 0.15}, {"0.3", 0.3}, {"0.5", 0.5}, {"2.0", 2.0}, {"3.0", 3.0}};
const Choice kEtaD[8] = {{"1.0", 1.0}, {"1.2", 1.2}, {"1.4", 1.4}, {"1.5", 1.5},
                         {"1.6", 1.6}, {"2.0", 2.0}, {"3.0", 3.0}, {"4.4", 4.4}};
const Choice kConcrete[5] = {{"C10", 0.65}, {"C15", 0.9}, {"C20", 1.1}, {"C25", 1.3}, {"C30", 1.5}};
const Choice kRebar[2] = {{" I 级", 210}, {" II级", 310}};

namespace {

constexpr const char* kLiftOff = "基底部分脱开地基，且偏心矩ex > L / 4，重新验算";
constexpr const char* kNoDepth = "肯定是哪出问题了！！";
constexpr const char* kTypedDepthShort = "输入的基础有效高度不满足要求！";

struct Verdict {
    const char* text;
    Icon icon;
};
constexpr Verdict kVerdicts[] = {
    {"底面积验算均通过！", Icon::Exclamation},
    {"Pmax > 1.2 * f  底面积验算未通过！", Icon::Stop},
    {"P > f  验算未通过！", Icon::Stop},
    {"Pmax > 1.2 * f，P > f  底面积验算均未通过！", Icon::Stop},
};

void say(Results& r, const char* text, const char* title, Icon icon) {
    r.messages.push_back({text, title, icon, r.stage});
}

// Design bearing capacity. The width and depth corrections only count beyond
// 3 m of width (up to 6 m) and 0.5 m of depth; the limits belong to this
// formula alone.
double bearingCapacity(const Inputs& in) {
    if (in.mode == Mode::Typed) return in.fTyped;
    const double b = in.B < 3 ? 3 : (in.B > 6 ? 6 : in.B);
    const float t = in.d < 0.5f ? 0.5f : in.d;
    const double width = in.fk + in.etaB * in.gamma * (b - 3);
    // The depth term is formed from the single-precision values without
    // rounding each product back to single.
    const long double depth =
        static_cast<long double>(in.gammaM) * in.etaD * (static_cast<long double>(t) - 0.5L);
    return static_cast<double>(width + depth);
}

// The check's refusal when its inputs overflow the arithmetic: no stage,
// no message but the refusal, so the window keeps its last results.
Results refused(const Inputs& in) {
    Results r;
    r.refusal = num::outOfRangeText({in.ac, in.bc, in.d, in.L, in.B, in.N, in.Mx, in.Vx, in.My, in.Vy,
                                     in.mode == Mode::Typed ? in.fTyped : 0.0, in.fk, in.gamma, in.gammaM,
                                     in.h0Typed});
    return r;
}

// The width and depth corrections of the foundation code's table, and the
// heaviest soil or fill any base rests in or under.
constexpr double kMostEtaB = 3.0;
constexpr double kLeastEtaD = 1.0, kMostEtaD = 4.4;
constexpr double kMostUnitWeight = 30;

}  // namespace

std::vector<num::Bound> Foundation_InputBounds(const Inputs& in) {
    std::vector<num::Bound> bounds{
        num::positive("柱截面边长", "ac", in.ac),
        num::positive("柱截面边长", "bc", in.bc),
        num::positive("基础埋深", "d", in.d),
        num::positive("基础底面长", "L", in.L),
        num::positive("基础底面宽", "B", in.B),
        num::Bound{"基础及其上土的平均重度", "γm", in.gammaM, 0, num::Bound::Side::Open, kMostUnitWeight},
        num::positive("混凝土抗拉强度", "ft", in.ft),
        num::positive("钢筋强度", "fy", in.fy),
        num::notNegative("基础有效高度", "h0", in.h0Typed),
        // Either sign: judged by magnitude, refused only when no number.
        num::finite("轴力", "N", in.N),
        num::finite("弯矩", "Mx", in.Mx),
        num::finite("剪力", "Vx", in.Vx),
        num::finite("弯矩", "My", in.My),
        num::finite("剪力", "Vy", in.Vy),
    };
    if (in.mode == Mode::Typed) {
        bounds.push_back(num::positive("地基承载力设计值", "f", in.fTyped));
    } else {
        for (const num::Bound& b : {
                 num::positive("地基承载力标准值", "fk", in.fk),
                 num::between("宽度修正系数", "ηb", in.etaB, 0, kMostEtaB),
                 // ηd is held single: bounded as its shortest text reads, so
                 // the list's 4.4 (4.4000001 as a single) lies in range.
                 num::between("埋深修正系数", "ηd", num::leading(num::plain(in.etaD)), kLeastEtaD, kMostEtaD),
                 num::Bound{"基底下土的重度", "γ", in.gamma, 0, num::Bound::Side::Open, kMostUnitWeight},
             })
            bounds.push_back(b);
    }
    return bounds;
}

namespace {

// The working quantities of the check and the precision each is held in,
// named here once. Single precision where the rounding of a single value is
// part of the results an engineer compares against; double everywhere else.
// Wx stays double: the default pad's P 95.5 and Pmin 2.49 depend on it (a
// single-precision 4/3 would make them 95.49 and 2.5); Wy is single.
struct Quantities {
    double f = 0;         // design bearing capacity (kPa)
    float A = 0;          // base area L·B (m²)
    double MxB = 0;       // moment at the underside of the pad, along L (kN·m)
    double MyB = 0;       // the same across, along B (kN·m)
    float Gk = 0;         // weight of pad and soil above it (kN)
    double vertical = 0;  // N + Gk (kN)
    double ex = 0;        // eccentricity along L (m)
    float ey = 0;         // eccentricity along B (m)
    double Wx = 0;        // section modulus of the base about its B axis (m³)
    float Wy = 0;         // section modulus about its L axis (m³)
    double P = 0;         // average base pressure (kPa)
    double Pmax = 0;      // maximum edge pressure (kPa)
    float Pmin = 0;       // minimum edge pressure (kPa)
    float a = 0;          // partial contact: resultant to the pressed edge (m)
    float h2 = 0;         // effective depth when the punching cone leaves the base width (mm)
    double h0 = 0;        // effective depth of the punching check, then the one used (mm)
    float pI = 0;         // pressure at the column face across L (kPa)
    double MI = 0;        // moment at the column face, along L (N·mm)
    float MII = 0;        // moment at the column face, along B (N·mm)
};

// Stores a value in the precision its quantity is held in: a single goes
// through num::single (an infinity beyond the single range, never the
// cast's undefined behaviour).
void hold(double& q, double v) {
    q = v;
}
void hold(float& q, double v) {
    q = num::single(v);
}

// Cuts a quantity to n decimals in its own precision.
void cutHeld(double& q, int n) {
    q = num::cut(q, n);
}
void cutHeld(float& q, int n) {
    q = num::cutF(q, n);
}

}  // namespace

Results Foundation_Check(const Inputs& in) {
    Results r;
    r.refusal = num::outsideRange(Foundation_InputBounds(in));
    if (!r.refusal.empty()) return r;
    // The range table holds L and B above 0, so nothing below divides by a
    // zero side; A and the moduli may still underflow to 0 and are guarded.
    const double L = in.L;
    const double B = in.B;
    Quantities q;

    // 1. Bearing capacity.
    hold(q.f, bearingCapacity(in));

    // 2-5. Base area, moments at the underside of the pad, weight of pad and
    // soil above it, eccentricities and section moduli of the base area.
    hold(q.A, L * B);
    hold(q.MxB, in.Mx + in.Vx * in.d);
    hold(q.MyB, in.My + in.Vy * in.d);
    hold(q.Gk, static_cast<double>(q.A) * in.gammaM * in.d);
    hold(q.vertical, in.N + q.Gk);
    if (q.vertical > 0) {
        hold(q.ex, q.MxB / q.vertical);
        hold(q.ey, q.MyB / q.vertical);
    } else if (q.vertical == 0) {
        // No vertical load at all: a moment then has no resultant inside the
        // base, whichever way it turns (the eccentricity is unbounded, and
        // the base lifts off), and without one there is none.
        hold(q.ex, q.MxB == 0 ? 0 : std::numeric_limits<double>::infinity());
        hold(q.ey, 0);
    } else {
        // Net uplift: nothing presses the base onto the soil; it lifts off.
        hold(q.ex, std::numeric_limits<double>::infinity());
        hold(q.ey, 0);
    }
    hold(q.Wx, B * L * L / 6);
    hold(q.Wy, L * B * B / 6);

    // 6. Guards: sides so small that the area or a modulus underflows.
    if (q.A == 0) hold(q.A, 0.0001);
    if (q.Wx == 0) hold(q.Wx, 0.0001);
    if (q.Wy == 0) hold(q.Wy, 0.0001);

    // 7. Average pressure; the fill's load per m² is formed in single
    // precision from the single-precision γm and d.
    hold(q.P, in.N / q.A + in.gammaM * in.d);

    // Every value the pressures are formed from must be finite. The
    // eccentricity alone may be infinite: a moment without vertical load
    // lifts the base off, which step 8 says.
    if (num::overflowed({q.f, L, B, q.A, q.MxB, q.MyB, q.Gk, q.vertical, q.Wx, q.Wy, q.P, q.ey}))
        return refused(in);

    // 8. Edge pressures. The base is alike on both sides of the column, so a
    // moment either way presses one edge by its size; the eccentricity keeps
    // its sign for the window.
    const double e = std::fabs(q.ex);
    const double bending = std::fabs(q.MxB) / q.Wx + std::fabs(q.MyB) / q.Wy;
    if (e <= L / 6) {
        hold(q.Pmax, q.P + bending);
        hold(q.Pmin, q.P - bending);
        r.contact = Contact::Full;
    } else if (e <= L / 4) {
        // The base lifts off on one side; the pressure triangle under the
        // remaining 3a carries the whole vertical load.
        hold(q.a, L / 2 - e);
        if (q.a == 0) hold(q.a, 0.0001);
        hold(q.Pmax, 2 * q.vertical / (3 * B * q.a));
        hold(q.Pmin, 0);
        r.contact = Contact::Partial;
    } else {
        say(r, kLiftOff, "注意", Icon::Stop);
        return r;
    }

    // 9. The shown values; later steps use them as cut.
    for (double* shown : {&q.Pmax, &q.P, &q.f, &q.ex}) cutHeld(*shown, 2);
    for (float* shown : {&q.Pmin, &q.ey}) cutHeld(*shown, 2);
    if (num::overflowed({q.Pmax, q.Pmin, q.P, q.f, q.ex, q.ey})) return refused(in);
    r.Pmax = q.Pmax;
    r.Pmin = q.Pmin;
    r.P = q.P;
    r.f = q.f;
    r.ex = q.ex;
    r.ey = q.ey;
    r.stage = Stage::Pressures;
    // The punching and moment formulas divide by the maximum pressure.
    const double pressure = q.Pmax == 0 ? 0.0001 : q.Pmax;

    // 10. Effective depth from punching. k = 0.6 ft / p with ft in N/mm² and
    // the pressure in kPa. h1: the punching cone stays inside the base width;
    // h2: the cone is cut by the long sides of the base.
    const double Lm = 1000 * L;
    const double Bm = 1000 * B;
    const double ac = in.ac;
    const double bc = in.bc;
    const double k = 600 * in.ft / pressure;
    const double overhang2 = (Bm - bc) * (Bm - bc);
    const double Q = (2 * Bm * (Lm - ac) - overhang2) / (1 + k);
    const double under = Q + bc * bc;
    hold(q.h2, (Bm * (Lm - ac) + 300 * in.ft / pressure * overhang2) / (2 * Bm * (1 + k)));
    // Values that are not finite here come from inputs of absurd size.
    if (num::overflowed({Lm, Bm, k, overhang2, Q, under, q.h2})) return refused(in);
    const double halfOverhang = (Bm - bc) / 2;
    // A negative radicand means the base is shorter than the column: h1
    // does not exist, so it cannot decide, and h2 is tried.
    const bool h1Exists = under >= 0;
    const double h1 = h1Exists ? std::sqrt(under) / 2 - bc / 2 : 0;
    if (h1Exists && h1 < halfOverhang) {
        hold(q.h0, h1);
    } else if (q.h2 >= halfOverhang) {
        hold(q.h0, q.h2);
        r.fromH2 = true;
    } else {
        say(r, kNoDepth, "注意！", Icon::Stop);
        return r;
    }
    if (!std::isfinite(q.h0)) {
        say(r, kNoDepth, "注意！", Icon::Stop);
        return r;
    }
    cutHeld(q.h0, 2);
    r.h0 = q.h0;
    r.stage = Stage::Depth;

    // 11. A typed effective depth (0 means none) is used even when it is too
    // small, after telling the user so.
    if (in.h0Typed != 0) {
        if (in.h0Typed < q.h0) {
            say(r, kTypedDepthShort, "注意！", Icon::None);
        }
        hold(q.h0, in.h0Typed);
    } else if (q.h0 <= 0) {
        // The punching rule asks for no depth at all (a base much wider
        // than long, or no load): there is no lever arm to design the
        // reinforcement with, and a guard value would give absurd areas.
        say(r, kNoDepth, "注意！", Icon::Stop);
        return r;
    }

    // 12-13. Pressure at the column face across L.
    hold(q.pI, q.Pmin > 0 ? q.Pmin + (pressure - q.Pmin) * (Lm + ac) / (2 * Lm) : 2.0 / 3.0 * pressure);

    // 14. Moments at the column faces (N·mm; pressures in kPa).
    hold(q.MI, (Lm - ac) * (Lm - ac) * (2 * Bm + bc) * (pressure + q.pI) / 48 / 1000);
    hold(q.MII, overhang2 * (2 * Lm + ac) * (pressure + q.Pmin) / 48 / 1000);

    // 15. Reinforcement, lever arm 0.9 h0.
    r.h0Used = q.h0;
    r.AsI = num::cut(q.MI / (0.9 * q.h0 * in.fy), 2);
    r.AsII = num::cutF(num::single(q.MII / (0.9 * q.h0 * in.fy)), 2);
    if (num::overflowed({q.h0, q.pI, q.MI, q.MII, r.AsI, r.AsII})) return refused(in);
    r.stage = Stage::Reinforcement;

    // 16. Base area rating on the shown values.
    // Written as passes, so that a value that is not finite could never pass.
    const bool pOver = !num::atMost(r.P, r.f);
    const bool pmaxOver = !num::atMost(r.Pmax, 1.2 * r.f);
    r.rating = pOver ? (pmaxOver ? Rating::BothExceeded : Rating::PExceeded)
                     : (pmaxOver ? Rating::PmaxExceeded : Rating::Passed);
    const Verdict& v = kVerdicts[static_cast<int>(r.rating)];
    say(r, v.text, "验算结果", v.icon);
    return r;
}

}  // namespace vardel::foundation
