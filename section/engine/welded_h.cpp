// Welded H made of three plates: a web of height hw between a top flange b x t
// and a bottom flange b2 x t2. The centroid is found from the first moment
// about the top edge; second moments by the parallel-axis rule, plate by plate.
#include "section/engine/detail.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <utility>

namespace vardel::section {
namespace {

constexpr const char* kNoWeb = "翼缘厚度之和不小于截面高度（腹板高度 hw ≤ 0），请检查输入。";
constexpr const char* kSymmetricDash = "---";

}  // namespace

WeldedHResult weldedH(const WeldedHInput& in) {
    using detail::failed, detail::sq, detail::cu;
    double h = in.h_mm, b = in.b_mm, b2 = in.b2_mm, tw = in.tw_mm, t = in.t_mm, t2 = in.t2_mm;

    if (h < 0 || b < 0 || b2 < 0 || tw < 0 || t < 0 || t2 < 0)
        return failed<WeldedHResult>(detail::kNegativeSize);
    // An empty form (all six sizes 0) runs through the guards and shows zeros;
    // any other section needs a web between its flanges.
    const bool empty = h == 0 && b == 0 && b2 == 0 && tw == 0 && t == 0 && t2 == 0;
    const double hw = h - t - t2;
    if (hw <= 0 && !empty) return failed<WeldedHResult>(kNoWeb);

    WeldedHResult r;
    r.hw_mm = hw;
    double A = (b * t + b2 * t2 + hw * tw) / 100;
    // First moment about the top edge, held in single precision.
    float Sa = num::single(b * sq(t) / 2 + b2 * t2 * (h - t2 / 2) + tw * hw * (t + hw / 2));
    Sa = Sa / 1000.0f;
    if (A == 0) A = 0.00001;
    float y0 = num::single(static_cast<double>(10.0f * Sa) / A);
    const double g = 0.785 * A;
    const double Ix = (b * cu(t) / 12 + b2 * cu(t2) / 12 + tw * cu(hw) / 12 + b * t * sq(y0 - t / 2) +
                       b2 * t2 * sq(h - y0 - t2 / 2) + tw * hw * sq(t + hw / 2 - y0)) /
                      10000;
    const double Iy = (t * cu(b) / 12 + t2 * cu(b2) / 12 + hw * cu(tw) / 12) / 10000;
    const double S1 = (b * t * (y0 - t / 2) + tw * sq(y0 - t) / 2) / 1000;
    const double S2 = (b2 * t2 * (h - y0 - t2 / 2) + tw * sq(h - y0 - t2) / 2) / 1000;
    if (y0 == 0) y0 = 0.0001f;
    const double W1 = 10 * Ix / y0;
    const double W2 = 10 * Ix / (h - y0);
    if (b == 0) b = 0.00001;
    if (b2 == 0) b2 = 0.00001;
    const double bmax = b < b2 ? b2 : b;
    const double Wy = 20 * Iy / bmax;
    if (Ix < 0 || Iy < 0) return failed<WeldedHResult>(detail::kNegativeRoot);
    const double ix = std::sqrt(Ix / A);
    const double iy = std::sqrt(Iy / A);
    const bool w1Larger = W1 > W2;
    const bool s1Larger = S1 > S2;
    // The perimeter, term by term in single precision.
    float U = num::single(2 * b);
    U -= num::single(tw);
    U += num::single(2 * b2);
    U -= num::single(tw);
    U += num::single(2 * t);
    U += num::single(2 * t2);
    U += num::single(2 * hw);
    U = num::cutF(U / 1000.0f, 2);

    if (num::overflowed({A, g, y0, Ix, Iy, W1, W2, Wy, ix, iy, S1, S2, U}))
        return detail::outOfRange<WeldedHResult>(num::outOfRangeText({h, b, b2, tw, t, t2}));

    r.ok = true;
    r.A_cm2 = A;
    r.g_kg_m = g;
    r.y0_mm = y0;
    r.Ix_cm4 = Ix;
    r.Iy_cm4 = Iy;
    r.W1_cm3 = W1;
    r.W2_cm3 = W2;
    r.Wxmax_cm3 = w1Larger ? W1 : W2;
    r.Wxmin_cm3 = w1Larger ? W2 : W1;
    r.Wy_cm3 = Wy;
    r.ix_cm = ix;
    r.iy_cm = iy;
    r.S1_cm3 = S1;
    r.S2_cm3 = S2;
    r.Smax_cm3 = s1Larger ? S1 : S2;
    r.Smin_cm3 = num::single(s1Larger ? S2 : S1);
    r.U_m2_m = U;

    auto shown = [](double x) { return num::plain(num::cut(x, 2)); };
    r.WxminText = shown(r.Wxmin_cm3);
    const std::string smin = num::plain(num::cutF(r.Smin_cm3, 2));
    r.texts = {.A = shown(A),
               .g = shown(g),
               .Ix = shown(Ix),
               .Iy = shown(Iy),
               .Wxmax = shown(r.Wxmax_cm3),
               .Wxmin = in.symmetric ? kSymmetricDash : r.WxminText,
               .Wy = shown(Wy),
               .ix = shown(ix),
               .iy = shown(iy),
               .Smax = shown(r.Smax_cm3),
               .Smin = in.symmetric ? kSymmetricDash : smin,
               .U = num::plain(U)};
    return detail::checked(std::move(r));
}

}  // namespace vardel::section
