// Cold-formed lipped channel C and 45-degree-lip Z of constant thickness t,
// computed with sharp corners: web, flanges and lips as rectangles, the
// corner squares counted twice taken off once.
#include "section/engine/detail.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <utility>

namespace vardel::section {
namespace {

const Shown kCLabelNames[] = {Shown::Label83,  Shown::Label85,  Shown::Label87,  Shown::Label89,
                              Shown::Label101, Shown::Label102, Shown::Label103, Shown::Label112,
                              Shown::Label113, Shown::Label114, Shown::Label115, Shown::Label122,
                              Shown::Label92,  Shown::Label93};

const Shown kZLabelNames[] = {Shown::Label52, Shown::Label51, Shown::Label50, Shown::Label13,  Shown::Label2,
                              Shown::Label11, Shown::Label88, Shown::Label53, Shown::Label64,  Shown::Label54,
                              Shown::Label90, Shown::Label96, Shown::Label91, Shown::Label70,  Shown::Label86,
                              Shown::Label82, Shown::Label84, Shown::Label97, Shown::Label105, Shown::Label98,
                              Shown::Label100};

constexpr const char* kZeroSize = "截面尺寸 h、b、c、t 均须大于 0，请检查输入。";
constexpr const char* kThinWeb = "截面高度 h 必须大于两倍壁厚 2t，请检查输入。";
constexpr const char* kNoPrincipal = "Ix1 与 Iy1 相等，主轴方向不定，无法计算主轴特性，请检查输入。";
constexpr const char* kCornerOnAxis = "截面角点到主轴的距离不为正，无法计算主轴截面抵抗矩，请检查输入。";

constexpr double kCos45 = 0.7071;
constexpr double kPi = 3.1415927;

// The common refusals of both shapes; nullptr when the sizes can be computed.
const char* refusal(const ColdInput& in) {
    if (in.h_mm < 0 || in.b_mm < 0 || in.c_mm < 0 || in.t_mm < 0) return detail::kNegativeSize;
    if (in.h_mm == 0 || in.b_mm == 0 || in.c_mm == 0 || in.t_mm == 0) return kZeroSize;
    if (in.h_mm <= 2 * in.t_mm) return kThinWeb;
    return nullptr;
}

std::string sgn(double x) {
    return num::signedText(x);
}

}  // namespace

Labels detail::coldCLabels(const ColdCResult& r, const Format& value) {
    return {
        {Shown::Label83, sgn(r.h_mm)},         {Shown::Label85, sgn(r.b_mm)},
        {Shown::Label87, sgn(r.c_mm)},         {Shown::Label89, sgn(r.t_mm)},
        {Shown::Label101, value(r.Ix_cm4)},    {Shown::Label102, value(r.Wx_cm3)},
        {Shown::Label103, value(r.ix_cm)},     {Shown::Label112, value(r.Iy_cm4)},
        {Shown::Label113, value(r.Wymax_cm3)}, {Shown::Label114, value(r.Wymin_cm3)},
        {Shown::Label115, value(r.iy_cm)},     {Shown::Label122, value(r.x0_cm)},
        {Shown::Label92, value(r.A_cm2)},      {Shown::Label93, value(r.g_kg_m)},
    };
}

Labels detail::coldZLabels(const ColdZResult& r, const Format& value, const FormatSingle& single) {
    return {
        {Shown::Label52, sgn(r.h_mm)},         {Shown::Label51, sgn(r.b_mm)},
        {Shown::Label50, sgn(r.c_mm)},         {Shown::Label13, sgn(r.t_mm)},
        {Shown::Label2, value(r.A_cm2)},       {Shown::Label11, value(r.g_kg_m)},
        {Shown::Label88, value(r.theta_deg)},  {Shown::Label53, value(r.Ix1_cm4)},
        {Shown::Label64, value(r.ix1_cm)},     {Shown::Label54, value(r.Wx1_cm3)},
        {Shown::Label90, value(r.Iy1_cm4)},    {Shown::Label96, value(r.iy1_cm)},
        {Shown::Label91, value(r.Wy1_cm3)},    {Shown::Label70, value(r.Ix_cm4)},
        {Shown::Label86, value(r.ix_cm)},      {Shown::Label82, value(r.Wx1p_cm3)},
        {Shown::Label84, value(r.Wx2p_cm3)},   {Shown::Label97, value(r.Iy_cm4)},
        {Shown::Label105, value(r.iy_cm)},     {Shown::Label98, value(r.Wy1p_cm3)},
        {Shown::Label100, single(r.Wy2p_cm3)},
    };
}

// ------------------------------------------------------------------ C

ColdCResult coldC(const ColdInput& in) {
    using detail::failed, detail::sq, detail::cu, detail::p4;
    if (const char* why = refusal(in)) return failed<ColdCResult>(why, kCLabelNames);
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
    if (Ix < 0) return failed<ColdCResult>(detail::kNegativeRoot, kCLabelNames);
    const double ix = std::sqrt(Ix / A);
    if (h == 0) h = 0.00001;
    const double Wx = 20 * Ix / h;
    const double Iy = (h * cu(t) / 12 + h * t * sq(x0 - t / 2) + t * cu(b) / 6 + 2 * b * t * sq(b / 2 - x0) +
                       c * cu(t) / 6 + 2 * c * t * sq(b - x0 - t / 2) - p4(t) / 3 -
                       2 * sq(t) * sq(x0 - t / 2) - 2 * sq(t) * sq(b - x0 - t / 2)) /
                      10000;
    if (Iy < 0) return failed<ColdCResult>(detail::kNegativeRoot, kCLabelNames);
    const double iy = std::sqrt(Iy / A);
    if (x0 == 0) x0 = 0.00001;
    const double Wymax = 10 * Iy / x0;
    if (x0 == b) b = 1.05 * b;
    const double Wymin = 10 * Iy / (b - x0);
    x0 = x0 / 10;

    if (num::overflowed({A, g, x0, Ix, ix, Wx, Iy, iy, Wymax, Wymin}))
        return failed<ColdCResult>(num::outOfRangeText({in.h_mm, in.b_mm, in.c_mm, in.t_mm}), kCLabelNames);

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
    r.labels = detail::coldCLabels(r, [](double x) { return sgn(num::cut(x, 2)); });
    return detail::checked(std::move(r), kCLabelNames);
}

// ------------------------------------------------------------------ Z

ColdZResult coldZ(const ColdInput& in) {
    using detail::failed, detail::sq, detail::cu, detail::p4;
    if (const char* why = refusal(in)) return failed<ColdZResult>(why, kZLabelNames);
    const double h = in.h_mm, b = in.b_mm, c = in.c_mm, t = in.t_mm;
    const double A = ((h + 2 * b + 2 * c) * t - 2.828 * sq(t)) / 100;
    const double g = 0.785 * A;
    // Centre lines: flanges at d from x1-x1; lip centres at yl from x1-x1 and
    // xl from y1-y1 (the lips run outward and toward the centroid at 45 deg).
    const double d = h / 2 - t / 2;
    const double yl = h / 2 - (c / 2 + t / 2) * kCos45;
    const double xl = (b - t / 2) + (c / 2 - t / 2) * kCos45;
    const double Ix1 = (t * cu(h) / 12 + b * cu(t) / 6 + 2 * b * t * sq(d) + t * cu(c) / 12 + c * cu(t) / 12 +
                        2 * c * t * sq(yl) - 2 * (p4(t) / 12 + sq(t) * sq(d)) - 0.828 * sq(t) * sq(d)) /
                       10000;
    const double Iy1 = (h * cu(t) / 12 + t * cu(b) / 6 + 2 * b * t * sq(b / 2 - t / 2) + t * cu(c) / 12 +
                        c * cu(t) / 12 + 2 * c * t * sq(xl) - p4(t) / 6 - 0.828 * sq(t) * sq(xl)) /
                       10000;
    float Ixy = num::single((b - t) * t * (h - t) / 2 * b + c * t * (h - (c + t) * kCos45) * xl);
    Ixy = Ixy / 10000.0f;
    if (Ix1 == Iy1) return failed<ColdZResult>(kNoPrincipal, kZLabelNames);
    const double theta = -(0.5 * std::atan(-2 * Ixy / (Ix1 - Iy1)) * 180 / kPi);

    // Wy1: Iy1 over the greatest distance of the section from y1-y1. The lip's
    // centre line ends at xl + (c/2)cos45; its outer face lies (t/2)cos45
    // further out, so the outer corner of the lip end is at
    //   xl + (c/2 + t/2)cos45 = (b - t/2) + c cos45
    // from the web's centre line. That is beyond the flange tip (b - t/2) for
    // any lip, so it is the section's reach. (Wx1 likewise divides by h/2.)
    const double reach = (b - t / 2) + c * kCos45;
    const double Wx1 = 20 * Ix1 / h;
    const double Wy1 = 10 * Iy1 / reach;
    if (Ix1 < 0 || Iy1 < 0) return failed<ColdZResult>(detail::kNegativeRoot, kZLabelNames);
    const double ix1 = std::sqrt(Ix1 / A);
    const double iy1 = std::sqrt(Iy1 / A);
    const double R = std::sqrt(sq(Ix1 - Iy1) + 4 * sq(Ixy));
    const double Ix = (Ix1 + Iy1) / 2 + R / 2;
    const double Iy = (Ix1 + Iy1) / 2 - R / 2;
    if (Iy < 0) return failed<ColdZResult>(detail::kNegativeRoot, kZLabelNames);
    const double ix = std::sqrt(Ix / A);
    const double iy = std::sqrt(Iy / A);

    // Corner points of the principal-axis moduli, r = theta in radians.
    const double rad = theta * kPi / 180;
    const double e1 = (h / 2) * std::cos(rad) - (t / 2) * std::sin(rad);
    const float e2 = num::single(e1 + b * std::sin(rad));
    const double e3 = (h / 2) * std::sin(rad) + (t / 2) * std::cos(rad);
    const double e4 = b * std::cos(rad) - (h / 2) * std::sin(rad) + (t / 2) * std::cos(rad);
    if (!(e1 > 0 && e2 > 0 && e3 > 0 && e4 > 0)) return failed<ColdZResult>(kCornerOnAxis, kZLabelNames);
    const double Wx1p = 10 * Ix / e1;
    const double Wx2p = 10 * Ix / e2;
    const double Wy1p = 10 * Iy / e3;
    const float Wy2p = num::single(10 * Iy / e4);

    if (num::overflowed({A,  g,  Ix1, Iy1, Ixy, theta, Wx1, Wy1,  ix1,  iy1,  Ix,
                         Iy, ix, iy,  e1,  e2,  e3,    e4,  Wx1p, Wx2p, Wy1p, Wy2p}))
        return failed<ColdZResult>(num::outOfRangeText({in.h_mm, in.b_mm, in.c_mm, in.t_mm}), kZLabelNames);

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
    r.labels = detail::coldZLabels(
        r, [](double x) { return sgn(num::cut(x, 3)); },
        [](float x) { return num::signedText(num::cutF(x, 3)); });
    return detail::checked(std::move(r), kZLabelNames);
}

}  // namespace vardel::section
