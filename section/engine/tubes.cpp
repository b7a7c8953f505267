// Round tube (or solid bar, t = D/2) and rectangular hollow section with sharp
// corners: outer shape less inner hole.
#include "section/engine/detail.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <utility>

namespace vardel::section {
namespace {

constexpr const char* kWallBeyondCentre = "壁厚 t 不能大于半径 D/2，请检查输入。";
constexpr const char* kNoSide = "矩形管截面高 b1 和截面宽 b2 均须大于 0，请检查输入。";
constexpr const char* kWallBeyondSide = "壁厚 t 不能大于截面边长的一半，请检查输入。";

constexpr double kPi = 3.1415926;

// x * 1000 + 0.5 truncated: rounding to 3 decimals for the positive values
// here (and toward +0.5 for negatives, as the truncation does).
double round3(double x) {
    return std::trunc(x * 1000 + 0.5) / 1000;
}
// Rounding to 2 decimals of the rectangular tube page.
double round2(double x) {
    return std::trunc((x + 0.005) * 100) / 100;
}

}  // namespace

RoundResult roundSection(const RoundInput& in) {
    using detail::failed, detail::p4, detail::sq;
    double D = in.D_mm;
    const double t = in.tube ? in.t_mm : D / 2;
    if (D < 0 || t < 0) return failed<RoundResult>(detail::kNegativeSize);
    // A wall thicker than the radius would overlap itself and count area twice.
    if (t > D / 2) return failed<RoundResult>(kWallBeyondCentre);

    double A = round3((kPi / 4) * (sq(D) - sq(D - 2 * t)) / 100);
    const double g = round3(0.785 * A);
    const float U = num::single(round3(kPi * D / 1000));
    double Ix = round3((kPi / 64) * (p4(D) - p4(D - 2 * t)) / 10000);
    if (A <= 0) A = 0.0001;
    if (Ix < 0) Ix = 0;
    const double ix = num::cut(std::sqrt(Ix / A), 3);
    const double Ip = num::cut(2 * Ix, 3);
    if (D <= 0) D = 0.0001;
    const float Wt = num::cutF(num::single(10 * (4 * Ix / D)), 3);

    if (num::overflowed({A, g, U, Ix, ix, Ip, Wt}))
        return detail::outOfRange<RoundResult>(num::outOfRangeText({in.D_mm, in.t_mm}));

    RoundResult r;
    r.ok = true;
    r.A_cm2 = A;
    r.g_kg_m = g;
    r.U_m2_m = U;
    r.Ix_cm4 = Ix;
    r.ix_cm = ix;
    r.Ip_cm4 = Ip;
    r.Wt_cm3 = Wt;
    r.texts = {.Ix = num::signedText(Ix),
               .ix = num::signedText(ix),
               .Ip = num::signedText(Ip),
               .Wt = num::signedText(Wt),
               // The guard value stands for "no area", which the page shows as a bare 0.
               .A = A == 0.0001 ? std::string("0") : num::signedText(A),
               .g = num::signedText(g),
               .U = num::signedText(U)};
    return detail::checked(std::move(r));
}

RectTubeResult rectTube(const RectTubeInput& in) {
    using detail::cu, detail::failed, detail::sq;
    const double b1 = in.b1_mm, b2 = in.b2_mm;
    const float t = in.t_mm;
    if (b1 < 0 || b2 < 0 || t < 0) return failed<RectTubeResult>(detail::kNegativeSize);
    if (b1 == 0 || b2 == 0) return failed<RectTubeResult>(kNoSide);
    const float tt = t + t;  // 2t, formed in single precision
    // Walls meeting in the middle make a solid section (tt == side); beyond
    // that the hole would have a negative size.
    if (tt > b1 || tt > b2) return failed<RectTubeResult>(kWallBeyondSide);

    double Ix = (b2 * cu(b1) / 12 - (b2 - tt) * cu(b1 - tt) / 12) / 10000;
    const double Wx = 20 * Ix / b1;
    double A = (b1 * b2 - (b2 - tt) * (b1 - tt)) / 100;
    const double g = 0.785 * A;
    const float U = num::single(2 * (b2 + b1) / 1000);
    if (Ix < 0) Ix = 0;
    if (A <= 0) A = 0.00001;
    const double ix = std::sqrt(Ix / A);
    const double Sx = (sq(b1 / 2 - t) * t + b2 * t * (b1 - t) / 2) / 1000;
    double Iy = (b1 * cu(b2) / 12 - (b1 - tt) * cu(b2 - tt) / 12) / 10000;
    const double Wy = 20 * Iy / b2;
    if (Iy < 0) Iy = 0;
    if (A <= 0) A = 0.00001;
    const double iy = std::sqrt(Iy / A);
    const float Sy = num::single((sq(b2 / 2 - t) * t + b1 * t * (b2 - t) / 2) / 1000);

    if (num::overflowed({Ix, Wx, A, g, U, ix, Sx, Iy, Wy, iy, Sy}))
        return detail::outOfRange<RectTubeResult>(num::outOfRangeText({in.b1_mm, in.b2_mm, in.t_mm}));

    RectTubeResult r;
    r.ok = true;
    r.Ix_cm4 = Ix;
    r.Wx_cm3 = Wx;
    r.ix_cm = ix;
    r.Sx_cm3 = Sx;
    r.Iy_cm4 = Iy;
    r.Wy_cm3 = Wy;
    r.iy_cm = iy;
    r.Sy_cm3 = Sy;
    r.A_cm2 = A;
    r.g_kg_m = g;
    r.U_m2_m = U;
    auto shown = [](double x) { return num::plain(round2(x)); };
    r.texts = {.Ix = shown(Ix),
               .Wx = shown(Wx),
               .ix = shown(ix),
               .Iy = shown(Iy),
               .Wy = shown(Wy),
               .iy = shown(iy),
               .A = shown(A),
               .g = shown(g),
               .Sx = shown(Sx),
               .Sy = shown(Sy),
               .U = shown(U)};
    return detail::checked(std::move(r));
}

}  // namespace vardel::section
