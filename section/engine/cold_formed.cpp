// Cold-formed lipped channel C and 45-degree-lip Z of constant thickness t,
// computed with sharp corners: web, flanges and lips as rectangles, the
// corner squares counted twice taken off once. The Z's moments about y1-y1
// and its product of inertia, on which its principal axes turn, take off the
// exact region each lip shares with its flange, and count the lips' own
// product of inertia.
#include "section/engine/detail.h"

#include "common/number.h"
#include "common/range.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vardel::section {
namespace {

constexpr const char* kZeroSize = "截面尺寸 h、b、c、t 均须大于 0，请检查输入。";
constexpr const char* kThinWeb = "截面高度 h 必须大于两倍壁厚 2t，请检查输入。";
constexpr const char* kNoPrincipal = "Ix1 与 Iy1 相等，主轴方向不定，无法计算主轴特性，请检查输入。";
constexpr const char* kShortLip =
    "卷边长度 c 须不小于 0.414t、翼缘宽度 b 须不小于 1.707t（45° 卷边只与翼缘相接），请检查输入。";
constexpr const char* kMajorNearWeb =
    "Ix1 小于 Iy1，强轴靠近腹板方向，无法按 x1-x1 附近的主轴计算，请检查输入。";
constexpr const char* kCornerOnAxis = "截面角点到主轴的距离不为正，无法计算主轴截面抵抗矩，请检查输入。";

constexpr double kCos45 = 0.7071;
constexpr double kPi = 3.1415927;

// The range rule's refusal of sizes the arithmetic cannot take.
const char* outOfRangeText(const ColdInput& in) {
    return num::outOfRangeText({in.h_mm, in.b_mm, in.c_mm, in.t_mm});
}

// Sizes of no C or Z; nullptr when the sizes can be computed.
const char* geometryRefusal(const ColdInput& in) {
    if (in.h_mm < 0 || in.b_mm < 0 || in.c_mm < 0 || in.t_mm < 0) return detail::kNegativeSize;
    if (in.h_mm == 0 || in.b_mm == 0 || in.c_mm == 0 || in.t_mm == 0) return kZeroSize;
    if (in.h_mm <= 2 * in.t_mm) return kThinWeb;
    return nullptr;
}

// The common refusals of both shapes; none when the sizes can be computed.
// A size that is no finite number (typed beyond the range of a double, or
// as "nan") is refused as every overflow is, before any geometry is judged.
template <class Result>
std::optional<Result> refused(const ColdInput& in) {
    if (num::overflowed({in.h_mm, in.b_mm, in.c_mm, in.t_mm}))
        return detail::outOfRange<Result>(outOfRangeText(in));
    if (const char* why = geometryRefusal(in)) return detail::failed<Result>(why);
    return std::nullopt;
}

std::string sgn(double x) {
    return num::signedText(x);
}

}  // namespace

ColdCTexts detail::coldCTexts(const ColdCResult& r, const Format& value) {
    return {.h = sgn(r.h_mm),
            .b = sgn(r.b_mm),
            .c = sgn(r.c_mm),
            .t = sgn(r.t_mm),
            .Ix = value(r.Ix_cm4),
            .Wx = value(r.Wx_cm3),
            .ix = value(r.ix_cm),
            .Iy = value(r.Iy_cm4),
            .Wymax = value(r.Wymax_cm3),
            .Wymin = value(r.Wymin_cm3),
            .iy = value(r.iy_cm),
            .x0 = value(r.x0_cm),
            .A = value(r.A_cm2),
            .g = value(r.g_kg_m)};
}

ColdZTexts detail::coldZTexts(const ColdZResult& r, const Format& value, const FormatSingle& single) {
    return {.h = sgn(r.h_mm),
            .b = sgn(r.b_mm),
            .c = sgn(r.c_mm),
            .t = sgn(r.t_mm),
            .A = value(r.A_cm2),
            .g = value(r.g_kg_m),
            .theta = value(r.theta_deg),
            .Ix1 = value(r.Ix1_cm4),
            .ix1 = value(r.ix1_cm),
            .Wx1 = value(r.Wx1_cm3),
            .Iy1 = value(r.Iy1_cm4),
            .iy1 = value(r.iy1_cm),
            .Wy1 = value(r.Wy1_cm3),
            .Ix = value(r.Ix_cm4),
            .ix = value(r.ix_cm),
            .Wx1p = value(r.Wx1p_cm3),
            .Wx2p = value(r.Wx2p_cm3),
            .Iy = value(r.Iy_cm4),
            .iy = value(r.iy_cm),
            .Wy1p = value(r.Wy1p_cm3),
            .Wy2p = single(r.Wy2p_cm3)};
}

// ------------------------------------------------------------------ C

ColdCResult coldC(const ColdInput& in) {
    using detail::failed, detail::sq, detail::cu, detail::p4;
    if (auto no = refused<ColdCResult>(in)) return *no;
    double h = in.h_mm, b = in.b_mm;
    const double c = in.c_mm, t = in.t_mm;
    double A = ((h + 2 * b + 2 * c) * t - 4 * sq(t)) / 100;
    const double g = 0.785 * A;
    if (A == 0) A = 0.00001;
    // First moment about the outer face of the web (mm3) over the area (mm2).
    double x0 =
        (2 * c * t * (b - t / 2) + sq(b) * t + h * sq(t) / 2 - 2 * sq(t) * (b - t / 2) - cu(t)) / (100 * A);
    const double Ix = (t * cu(h) / 12 + t * cu(c) / 6 + c * t * sq(h - c) / 2 + b * cu(t) / 6 +
                       b * t * sq(h - t) / 2 - p4(t) / 3 - sq(t) * sq(h - t)) /
                      10000;
    if (Ix < 0) return failed<ColdCResult>(detail::kNegativeRoot);
    const double ix = std::sqrt(Ix / A);
    if (h == 0) h = 0.00001;
    const double Wx = 20 * Ix / h;
    const double Iy = (h * cu(t) / 12 + h * t * sq(x0 - t / 2) + t * cu(b) / 6 + 2 * b * t * sq(b / 2 - x0) +
                       c * cu(t) / 6 + 2 * c * t * sq(b - x0 - t / 2) - p4(t) / 3 -
                       2 * sq(t) * sq(x0 - t / 2) - 2 * sq(t) * sq(b - x0 - t / 2)) /
                      10000;
    if (Iy < 0) return failed<ColdCResult>(detail::kNegativeRoot);
    const double iy = std::sqrt(Iy / A);
    if (x0 == 0) x0 = 0.00001;
    const double Wymax = 10 * Iy / x0;
    if (x0 == b) b = 1.05 * b;
    const double Wymin = 10 * Iy / (b - x0);
    x0 = x0 / 10;

    if (num::overflowed({A, g, x0, Ix, ix, Wx, Iy, iy, Wymax, Wymin}))
        return detail::outOfRange<ColdCResult>(outOfRangeText(in));

    ColdCResult r;
    r.ok = true;
    r.h_mm = h;
    r.b_mm = b;
    r.c_mm = c;
    r.t_mm = t;
    r.A_cm2 = A;
    r.g_kg_m = g;
    r.x0_cm = x0;
    r.Ix_cm4 = Ix;
    r.Wx_cm3 = Wx;
    r.ix_cm = ix;
    r.Iy_cm4 = Iy;
    r.Wymax_cm3 = Wymax;
    r.Wymin_cm3 = Wymin;
    r.iy_cm = iy;
    r.texts = detail::coldCTexts(r, [](double x) { return sgn(num::cut(x, 2)); });
    return detail::checked(std::move(r));
}

// ------------------------------------------------------------------ Z

namespace {

struct Point {
    double x, y;
};

// What the Z needs of an area beyond its own formulas (mm4, about x1 and y1
// through the section's centroid): the second moment about y1 and the
// product of inertia.
struct PlaneMoments {
    double Iyy = 0;
    double Ixy = 0;
};

// A triangle's moments about the axes through the origin: about its own
// centroid G, (A/12) times the sum over its corners of x*x (or x*y) measured
// from G, and A Gx Gx (A Gx Gy) to carry them to the origin.
PlaneMoments triangle(Point p1, Point p2, Point p3) {
    const double A = std::abs((p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y)) / 2;
    const Point G{(p1.x + p2.x + p3.x) / 3, (p1.y + p2.y + p3.y) / 3};
    double xx = 0, xy = 0;
    for (Point p : {p1, p2, p3}) {
        xx += (p.x - G.x) * (p.x - G.x);
        xy += (p.x - G.x) * (p.y - G.y);
    }
    return {A / 12 * xx + A * G.x * G.x, A / 12 * xy + A * G.x * G.y};
}

// The Z's outline with sharp corners, about its centroid (the middle of the
// web), x1 horizontal, y1 up; the top flange runs toward +x, the bottom one
// toward -x, so the outline is the same turned through 180 degrees:
//   web      x = -t/2 .. t/2 over the full depth h;
//   flanges  y = h/2 - t .. h/2 from the back of the web to the tip at
//            x = b - t/2;
//   lips     c long and t thick at 45 degrees: the outer face starts at the
//            flange tip's outer corner P = (b - t/2, h/2) and runs outward
//            and down toward x1-x1; the lip's thickness lies on the web's
//            side of that face.
// A, Ix1 and Wx1 are formed from these plates with the bends' allowances;
// Iy1 and the product of inertia are formed from the same plates exactly.
struct ZOutline {
    double h, b, c, t;
    static constexpr double k = 0.70710678118654752;  // cos 45 = sin 45

    Point webCorner() const { return {-t / 2, h / 2}; }     // (1): back of the web, top face
    Point flangeTip() const { return {b - t / 2, h / 2}; }  // (2): P, where the lip's outer face starts
    Point lipOuterEnd() const { return {b - t / 2 + c * k, h / 2 - c * k}; }
    Point lipInnerEnd() const { return {b - t / 2 + (c - t) * k, h / 2 - (c + t) * k}; }
};

// Second moments (mm4) about x1 and y1 of the top half's plates, each counted
// once. The bottom half is the top half turned through 180 degrees, which
// leaves x*x, y*y and x*y unchanged, so the whole section has twice these
// plus the web.
//   flange beyond the web: (b - t) long, centroid (b/2, h/2 - t/2);
//   lip: a c x t rectangle whose own axes lie at 45 degrees, so about its
//        centroid Iyy = (t c^3 + c t^3)/24 and Ixy = -(t c^3 - c t^3)/24
//        (it runs down and outward); centroid c/2 along the outer face from
//        P and t/2 in from it;
//   overlap: the lip and the flange share the region at the flange tip
//        between P, the flange's inner face and the lip's start and inner
//        face, of area (sqrt2 - 1) t^2; counted in both, taken off once. It
//        is the right triangle P, P - (0, t), P - (t, t) less the corner that
//        the lip's inner face cuts off it.
PlaneMoments zTopHalf(const ZOutline& z) {
    using detail::cu, detail::sq;
    const double h = z.h, b = z.b, c = z.c, t = z.t, k = ZOutline::k;
    PlaneMoments m;
    const double bf = b - t, d = h / 2 - t / 2;
    m.Iyy += t * cu(bf) / 12 + bf * t * sq(b / 2);
    m.Ixy += bf * t * (b / 2) * d;
    const double xl = (b - t / 2) + (c - t) * k / 2;
    const double yl = h / 2 - (c + t) * k / 2;
    m.Iyy += (t * cu(c) + c * cu(t)) / 24 + c * t * sq(xl);
    m.Ixy += -(t * cu(c) - c * cu(t)) / 24 + c * t * xl * yl;
    const Point P = z.flangeTip();
    const double a = std::sqrt(2.0) - 1;
    const PlaneMoments shared = triangle(P, {P.x, P.y - t}, {P.x - t, P.y - t});
    const PlaneMoments cutOff =
        triangle({P.x - t, P.y - t}, {P.x - a * t, P.y - t}, {P.x - k * t, P.y - k * t});
    m.Iyy -= shared.Iyy - cutOff.Iyy;
    m.Ixy -= shared.Ixy - cutOff.Ixy;
    return m;
}

}  // namespace

ColdZResult coldZ(const ColdInput& in) {
    using detail::failed, detail::sq, detail::cu, detail::p4;
    if (auto no = refused<ColdZResult>(in)) return *no;
    const double h = in.h_mm, b = in.b_mm, c = in.c_mm, t = in.t_mm;
    // The lip must reach past the flange's inner face and its bend must clear
    // the web; otherwise lip, flange and web overlap in other ways and the
    // outline is not the one these plates describe.
    if (!(c >= (std::sqrt(2.0) - 1) * t && b >= (1 + ZOutline::k) * t)) return failed<ColdZResult>(kShortLip);
    const ZOutline z{h, b, c, t};
    const double A = ((h + 2 * b + 2 * c) * t - 2.828 * sq(t)) / 100;
    const double g = 0.785 * A;
    // Centre lines: flanges at d from x1-x1; lip centres at yl from x1-x1 and
    // xl from y1-y1 (the lips run outward and toward the centroid at 45 deg).
    const double d = h / 2 - t / 2;
    const double yl = h / 2 - (c / 2 + t / 2) * kCos45;
    const double Ix1 = (t * cu(h) / 12 + b * cu(t) / 6 + 2 * b * t * sq(d) + t * cu(c) / 12 + c * cu(t) / 12 +
                        2 * c * t * sq(yl) - 2 * (p4(t) / 12 + sq(t) * sq(d)) - 0.828 * sq(t) * sq(d)) /
                       10000;
    const PlaneMoments top = zTopHalf(z);
    const double Iy1 = (h * cu(t) / 12 + 2 * top.Iyy) / 10000;
    float Ixy = num::single(2 * top.Ixy);
    Ixy = Ixy / 10000.0f;
    if (num::overflowed({Ix1, Iy1, Ixy})) return detail::outOfRange<ColdZResult>(outOfRangeText(in));
    if (Ix1 == Iy1) return failed<ColdZResult>(kNoPrincipal);
    // The principal axis x-x is taken as the one near x1-x1; a Z wider than
    // deep has its major axis nearer the web instead.
    if (Ix1 < Iy1) return failed<ColdZResult>(kMajorNearWeb);
    const double theta = -(0.5 * std::atan(-2 * Ixy / (Ix1 - Iy1)) * 180 / kPi);

    // Wy1: Iy1 over the greatest distance of the outline from y1-y1, the
    // outer corner of the lip end, (b - t/2) + c cos45 (beyond the flange tip
    // for any lip). Wx1 likewise divides by h/2.
    const double reach = z.lipOuterEnd().x;
    const double Wx1 = 20 * Ix1 / h;
    const double Wy1 = 10 * Iy1 / reach;
    if (Ix1 < 0 || Iy1 < 0) return failed<ColdZResult>(detail::kNegativeRoot);
    const double ix1 = std::sqrt(Ix1 / A);
    const double iy1 = std::sqrt(Iy1 / A);
    const double R = std::sqrt(sq(Ix1 - Iy1) + 4 * sq(Ixy));
    const double Ix = (Ix1 + Iy1) / 2 + R / 2;
    const double Iy = (Ix1 + Iy1) / 2 - R / 2;
    if (Iy < 0) return failed<ColdZResult>(detail::kNegativeRoot);
    const double ix = std::sqrt(Ix / A);
    const double iy = std::sqrt(Iy / A);

    // Distances from the principal axes, r = theta in radians; x-x is x1-x1
    // turned by r toward -y at +x (the flanges' tips lie above it on the
    // top flange's side). e1 and e3 are those of the web's outer corner (1)
    // from x-x and y-y; e2 and e4 are the greatest distances of the outline
    // from x-x and y-y, over the corners that can be farthest: the flange
    // tip (2), the two corners of the lip end and (1) itself (the outline is
    // the same turned through 180 degrees, so one half gives both sides).
    // The lip's outer end lies farther from y-y than the flange tip for any
    // lip; from x-x the flange tip is the farthest while theta < 45 deg.
    const double rad = theta * kPi / 180;
    const double sn = std::sin(rad), cs = std::cos(rad);
    auto fromX = [&](Point p) { return std::abs(p.x * sn + p.y * cs); };
    auto fromY = [&](Point p) { return std::abs(p.x * cs - p.y * sn); };
    const Point far[] = {z.webCorner(), z.flangeTip(), z.lipOuterEnd(), z.lipInnerEnd()};
    const Point one = z.webCorner();  // above x-x, on the side of y-y away from the top flange's tip
    const double e1 = one.x * sn + one.y * cs;
    const double e3 = -(one.x * cs - one.y * sn);
    double e2d = 0;
    double e4 = 0;
    for (Point p : far) {
        e2d = std::max(e2d, fromX(p));
        e4 = std::max(e4, fromY(p));
    }
    const float e2 = num::single(e2d);
    if (!(e1 > 0 && e2 > 0 && e3 > 0 && e4 > 0)) return failed<ColdZResult>(kCornerOnAxis);
    const double Wx1p = 10 * Ix / e1;
    const double Wx2p = 10 * Ix / e2;
    const double Wy1p = 10 * Iy / e3;
    const float Wy2p = num::single(10 * Iy / e4);

    if (num::overflowed({A,  g,  Ix1, Iy1, Ixy, theta, Wx1, Wy1,  ix1,  iy1,  Ix,
                         Iy, ix, iy,  e1,  e2,  e3,    e4,  Wx1p, Wx2p, Wy1p, Wy2p}))
        return detail::outOfRange<ColdZResult>(outOfRangeText(in));

    ColdZResult r;
    r.ok = true;
    r.h_mm = h;
    r.b_mm = b;
    r.c_mm = c;
    r.t_mm = t;
    r.A_cm2 = A;
    r.g_kg_m = g;
    r.Ix1_cm4 = Ix1;
    r.Wx1_cm3 = Wx1;
    r.ix1_cm = ix1;
    r.Iy1_cm4 = Iy1;
    r.Wy1_cm3 = Wy1;
    r.iy1_cm = iy1;
    r.y1Reach_mm = reach;
    r.Ixy_cm4 = Ixy;
    r.theta_deg = theta;
    r.Ix_cm4 = Ix;
    r.ix_cm = ix;
    r.Iy_cm4 = Iy;
    r.iy_cm = iy;
    r.e1_mm = e1;
    r.e2_mm = e2;
    r.e3_mm = e3;
    r.e4_mm = e4;
    r.Wx1p_cm3 = Wx1p;
    r.Wx2p_cm3 = Wx2p;
    r.Wy1p_cm3 = Wy1p;
    r.Wy2p_cm3 = Wy2p;
    r.texts = detail::coldZTexts(
        r, [](double x) { return sgn(num::cut(x, 3)); },
        [](float x) { return num::signedText(num::cutF(x, 3)); });
    return detail::checked(std::move(r));
}

}  // namespace vardel::section
