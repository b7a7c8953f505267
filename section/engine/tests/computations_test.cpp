// The typed computations of the section page, checked digit for digit through
// the texts the page shows, and the inputs that lie outside them.
#include "section/engine/section.h"

#include "common/number.h"
#include "common/range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace vardel::section;
using vardel::num::cut;

namespace {

// Expected texts of a page, by the field that holds each.
template <class Texts>
using Expected = std::vector<std::pair<std::string Texts::*, std::string>>;

// Every expected field must hold exactly that text.
template <class Texts>
void expectTexts(const Texts& texts, const Expected<Texts>& expected, const std::string& what) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [field, text] = expected[i];
        EXPECT_EQ(texts.*field, text) << what << ": expected text " << i;
    }
}

// A refused input: flag, a message for the window, and every text blank.
template <class Result>
void expectRefused(const Result& r, const std::string& what) {
    EXPECT_FALSE(r.ok) << what;
    EXPECT_FALSE(r.message.empty()) << what;
    for (const std::string* text : r.texts.all()) EXPECT_EQ(*text, "") << what;
}

template <class Texts>
bool noNanOrInf(const Texts& texts) {
    for (const std::string* text : texts.all())
        if (text->find("NaN") != std::string::npos || text->find("Inf") != std::string::npos) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- welded H

struct WeldedHCase {
    const char* name;
    WeldedHInput in;
    Expected<WeldedHTexts> texts;
};

TEST(WeldedH, ShownValues) {
    const WeldedHCase cases[] = {
        // The load-time section: symmetric 300 x 200 x 6 x 8.
        {"symmetric 300*200*6*8",
         {300, 200, 200, 6, 8, 8, true},
         {{&WeldedHTexts::A, "49.04"},
          {&WeldedHTexts::g, "38.49"},
          {&WeldedHTexts::Ix, "7968.14"},
          {&WeldedHTexts::Iy, "1067.17"},
          {&WeldedHTexts::Wxmax, "531.2"},
          {&WeldedHTexts::Wxmin, "---"},
          {&WeldedHTexts::Wy, "106.71"},
          {&WeldedHTexts::ix, "12.74"},
          {&WeldedHTexts::iy, "4.66"},
          {&WeldedHTexts::Smax, "294.09"},
          {&WeldedHTexts::Smin, "---"},
          {&WeldedHTexts::U, "1.38"}}},
        // Unequal flanges 200 x 8 over 150 x 10: the centroid moves to 146.287 mm.
        {"unsymmetric 300*200(150)*6*8(10)",
         {300, 200, 150, 6, 8, 10, false},
         {{&WeldedHTexts::A, "47.92"},
          {&WeldedHTexts::g, "37.61"},
          {&WeldedHTexts::Ix, "7681.26"},
          {&WeldedHTexts::Iy, "815.09"},
          {&WeldedHTexts::Wxmax, "525.08"},
          {&WeldedHTexts::Wxmin, "499.71"},
          {&WeldedHTexts::Wy, "81.5"},
          {&WeldedHTexts::ix, "12.66"},
          {&WeldedHTexts::iy, "4.12"},
          {&WeldedHTexts::Smax, "285.02"},
          {&WeldedHTexts::Smin, "285.02"},
          {&WeldedHTexts::U, "1.28"}}},
        // The empty form: area, y0 and widths replaced by their guards, all zero.
        {"all zero, symmetric",
         {0, 0, 0, 0, 0, 0, true},
         {{&WeldedHTexts::A, "0"},
          {&WeldedHTexts::g, "0"},
          {&WeldedHTexts::Ix, "0"},
          {&WeldedHTexts::Iy, "0"},
          {&WeldedHTexts::Wxmax, "0"},
          {&WeldedHTexts::Wxmin, "---"},
          {&WeldedHTexts::Wy, "0"},
          {&WeldedHTexts::ix, "0"},
          {&WeldedHTexts::iy, "0"},
          {&WeldedHTexts::Smax, "0"},
          {&WeldedHTexts::Smin, "---"},
          {&WeldedHTexts::U, "0"}}},
        {"all zero, unsymmetric",
         {0, 0, 0, 0, 0, 0, false},
         {{&WeldedHTexts::Wxmin, "0"},
          {&WeldedHTexts::Smin, "0"},
          {&WeldedHTexts::A, "0"},
          {&WeldedHTexts::U, "0"}}},
        // Sections whose last shown digit depends on a single-precision step:
        // the first moment Sa held as a single (double gives Wxmax 370.65) ...
        {"single Sa: 200*150(120)*6*14(10)",
         {200, 150, 120, 6, 14, 10, false},
         {{&WeldedHTexts::Wxmax, "370.66"}}},
        // ... 10 * Sa formed as a single before dividing by A (double: 260.98) ...
        {"single 10*Sa: 200*200(120)*6*12(10)",
         {200, 200, 120, 6, 12, 10, false},
         {{&WeldedHTexts::Wxmin, "260.99"}}},
        // ... and Smin cut as a single (cut as a double it shows 174.89).
        {"single Smin cut: 200*150(150)*8*10(10)",
         {200, 150, 150, 8, 10, 10, false},
         {{&WeldedHTexts::Smin, "174.9"}}},
    };
    for (const auto& c : cases) {
        const WeldedHResult r = weldedH(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        expectTexts(r.texts, c.texts, c.name);
    }
}

// Values behind the texts: the centroid is a single-precision value, the
// results are cut (never rounded) and the symmetric page keeps Wxmin for a
// later switch to the unsymmetric view.
TEST(WeldedH, HeldValues) {
    const WeldedHResult u = weldedH({300, 200, 150, 6, 8, 10, false});
    EXPECT_NEAR(u.y0_mm, 146.287, 0.0005);
    EXPECT_EQ(u.Wxmax_cm3, u.W1_cm3);  // top edge nearer the centroid: W1 larger
    EXPECT_LT(u.Wxmin_cm3, u.Wxmax_cm3);

    const WeldedHResult s = weldedH({300, 200, 200, 6, 8, 8, true});
    EXPECT_EQ(s.WxminText, "531.2");  // equal moduli in the symmetric section
    // Weight 38.4964 kg/m is shown cut, not rounded.
    EXPECT_NEAR(s.g_kg_m, 38.4964, 1e-4);
    EXPECT_EQ(s.texts.g, "38.49");
    EXPECT_FLOAT_EQ(s.U_m2_m, 1.38f);
}

// Sizes outside the three-plate section are refused with a message instead
// of negative second moments, square roots of negatives or divisions by zero.
TEST(WeldedH, RefusedSizes) {
    const struct {
        const char* name;
        WeldedHInput in;
    } cases[] = {
        {"flanges as thick as the depth", {16, 200, 200, 6, 8, 8, true}},
        {"flanges thicker than the depth", {10, 200, 200, 6, 8, 8, true}},
        {"depth only, no flange thickness typed", {0, 200, 200, 6, 8, 8, true}},
        {"negative web", {300, 200, 200, -6, 8, 8, true}},
        {"negative width", {300, -200, 150, 6, 8, 10, false}},
        {"negative depth", {-300, 200, 200, 6, 8, 8, true}},
    };
    for (const auto& c : cases) expectRefused(weldedH(c.in), c.name);
}

// ------------------------------------------------------------ C and Z typed

// The C's values, typed sizes computed with sharp corners and cut to 2
// decimals. The Z's principal-axis work leaves them as they were: the same
// texts, digit for digit, over sizes thick and thin, narrow and wide.
TEST(ColdFormed, TypedC) {
    const struct {
        ColdInput in;
        // A, g, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0
        std::array<const char*, 10> texts;
    } cases[] = {
        {{160, 60, 20, 2.5},
         {" 7.75", " 6.08", " 305.22", " 38.15", " 6.27", " 38.68", " 20.5", " 9.4", " 2.23", " 1.88"}},
        {{120, 50, 20, 3.0},
         {" 7.44", " 5.84", " 163.96", " 27.32", " 4.69", " 26.52", " 15.22", " 8.14", " 1.88", " 1.74"}},
        {{200, 70, 20, 2.5},
         {" 9.25", " 7.26", " 564.94", " 56.49", " 7.81", " 60.11", " 29.46", " 12.12", " 2.54", " 2.04"}},
        {{250, 75, 20, 2.0},
         {" 8.64", " 6.78", " 803.17", " 64.25", " 9.64", " 62.02", " 31.39", " 11.22", " 2.67", " 1.97"}},
        {{90, 40, 15, 1.6},
         {" 3.09", " 2.43", " 39.56", " 8.79", " 3.57", " 7.31", " 5.2", " 2.81", " 1.53", " 1.4"}},
    };
    std::string ColdCTexts::*const order[] = {
        &ColdCTexts::A,  &ColdCTexts::g,     &ColdCTexts::Ix,    &ColdCTexts::Wx, &ColdCTexts::ix,
        &ColdCTexts::Iy, &ColdCTexts::Wymax, &ColdCTexts::Wymin, &ColdCTexts::iy, &ColdCTexts::x0};
    for (const auto& c : cases) {
        const std::string what = "C" + vardel::num::plain(c.in.h_mm) + "*" + vardel::num::plain(c.in.b_mm);
        const ColdCResult r = coldC(c.in);
        ASSERT_TRUE(r.ok) << what << ": " << r.message;
        Expected<ColdCTexts> expected = {{&ColdCTexts::h, vardel::num::signedText(c.in.h_mm)},
                                         {&ColdCTexts::b, vardel::num::signedText(c.in.b_mm)},
                                         {&ColdCTexts::c, vardel::num::signedText(c.in.c_mm)},
                                         {&ColdCTexts::t, vardel::num::signedText(c.in.t_mm)}};
        for (std::size_t i = 0; i < std::size(order); ++i) expected.emplace_back(order[i], c.texts[i]);
        expectTexts(r.texts, expected, what);
    }
}

TEST(ColdFormed, TypedZ) {
    const ColdZResult r = coldZ({160, 60, 20, 2.5});
    ASSERT_TRUE(r.ok) << r.message;
    expectTexts(
        r.texts,
        {{&ColdZTexts::h, " 160"},        {&ColdZTexts::b, " 60"},        {&ColdZTexts::c, " 20"},
         {&ColdZTexts::t, " 2.5"},        {&ColdZTexts::A, " 7.823"},     {&ColdZTexts::g, " 6.141"},
         {&ColdZTexts::theta, " 21.649"}, {&ColdZTexts::Ix1, " 312.508"}, {&ColdZTexts::Wx1, " 39.063"},
         {&ColdZTexts::ix1, " 6.32"},     {&ColdZTexts::Iy1, " 74.406"},  {&ColdZTexts::iy1, " 3.083"},
         {&ColdZTexts::Wy1, " 10.207"},   {&ColdZTexts::Ix, " 357.035"},  {&ColdZTexts::Wx1p, " 48.316"},
         {&ColdZTexts::Wx2p, " 37.179"},  {&ColdZTexts::ix, " 6.755"},    {&ColdZTexts::Iy, " 29.879"},
         {&ColdZTexts::Wy1p, " 9.74"},    {&ColdZTexts::Wy2p, " 6.876"},  {&ColdZTexts::iy, " 1.954"}},
        "Z160*60*20*2.5");
    // Intermediate values of the principal-axis step, cut to 3 decimals: e2
    // to the flange tip, e4 to the lip's outer end.
    EXPECT_EQ(cut(r.Ixy_cm4, 3), 112.181);
    EXPECT_EQ(cut(r.e1_mm, 3), 73.895);
    EXPECT_EQ(cut(r.e2_mm, 3), 96.03);
    EXPECT_EQ(cut(r.e3_mm, 3), 30.675);
    EXPECT_EQ(cut(r.e4_mm, 3), 43.453);

    // Sizes whose last shown digit depends on a single-precision step: Ixy
    // held as a single (double: Wy1' 14.492) and e2 held as a single (double:
    // Wx2' 32.931).
    const struct {
        ColdInput in;
        std::string ColdZTexts::*field;
        const char* text;
    } singles[] = {{{200, 75, 20, 2.5}, &ColdZTexts::Wy1p, " 14.493"},
                   {{140, 95, 25, 1.8}, &ColdZTexts::Wx2p, " 32.93"}};
    for (const auto& c : singles) {
        const ColdZResult z = coldZ(c.in);
        ASSERT_TRUE(z.ok) << z.message;
        expectTexts(z.texts, {{c.field, c.text}}, "Z " + std::to_string(c.in.h_mm));
    }
}

namespace {

// The Z's sharp-corner outline integrated independently, as a hand
// calculation: its twelve corners, centroid at the middle of the web, the top
// flange toward +x (the bottom half is the top half turned through 180
// degrees). Going round the top half: the back of the web at the top face,
// the flange tip's outer corner P, the lip's outer and inner end (the lip is
// c long at 45 degrees, its outer face starting at P), the point where the
// lip's inner face meets the flange's inner face, the web's front face under
// the flange. Green's theorem over the closed polygon gives, with
// cross_i = x_i y_(i+1) - x_(i+1) y_i,
//   A   = sum cross_i / 2
//   Ixx = sum (y_i^2 + y_i y_(i+1) + y_(i+1)^2) cross_i / 12
//   Iyy = sum (x_i^2 + x_i x_(i+1) + x_(i+1)^2) cross_i / 12
//   Ixy = sum (x_i y_(i+1) + 2 x_i y_i + 2 x_(i+1) y_(i+1) + x_(i+1) y_i) cross_i / 24
// and the principal axes: tan 2 theta = 2 Ixy / (Ixx - Iyy), Ix and Iy the
// extremes of the second moment. The distances are measured to the polygon's
// own corners: e1, e3 of the web's outer corner (-t/2, h/2) from x-x and y-y,
// e2, e4 the farthest corner from each axis, and Wy1 to the farthest corner
// from y1-y1.
struct ZByPolygon {
    double A_cm2, Ix1_cm4, Iy1_cm4, Wy1_cm3, Ixy_cm4, theta_deg, Ix_cm4, Iy_cm4, ix_cm, iy_cm;
    double e1_mm, e2_mm, e3_mm, e4_mm, Wx1p_cm3, Wx2p_cm3, Wy1p_cm3, Wy2p_cm3;
    double e4FlangeTip_mm;  // the flange tip's distance from y-y, for comparison with e4
};

ZByPolygon zByPolygon(double h, double b, double c, double t) {
    struct P {
        double x, y;
    };
    const double s = std::sqrt(0.5);
    std::vector<P> corners = {{-t / 2, h / 2},
                              {b - t / 2, h / 2},
                              {b - t / 2 + c * s, h / 2 - c * s},
                              {b - t / 2 + c * s - t * s, h / 2 - c * s - t * s},
                              {b - t / 2 - (std::sqrt(2.0) - 1) * t, h / 2 - t},
                              {t / 2, h / 2 - t}};
    for (int i = 0; i < 6; ++i) corners.push_back({-corners[i].x, -corners[i].y});
    double A = 0, Ixx = 0, Iyy = 0, Ixy = 0, Sx = 0, Sy = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const P p = corners[i], q = corners[(i + 1) % corners.size()];
        const double cross = p.x * q.y - q.x * p.y;
        A += cross / 2;
        Sx += (p.x + q.x) * cross / 6;
        Sy += (p.y + q.y) * cross / 6;
        Ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * cross / 12;
        Iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * cross / 12;
        Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cross / 24;
    }
    // Clockwise corners give negative integrals; the centroid is the origin.
    EXPECT_LT(A, 0);
    EXPECT_NEAR(Sx / A, 0, 1e-9);
    EXPECT_NEAR(Sy / A, 0, 1e-9);
    A = -A, Ixx = -Ixx, Iyy = -Iyy, Ixy = -Ixy;
    const double theta = 0.5 * std::atan2(2 * Ixy, Ixx - Iyy);
    const double R = std::hypot(Ixx - Iyy, 2 * Ixy);
    const double Ix = (Ixx + Iyy) / 2 + R / 2, Iy = (Ixx + Iyy) / 2 - R / 2;
    // x-x runs along (cos theta, -sin theta), y-y along (sin theta, cos theta).
    auto fromX = [&](P p) { return std::abs(p.x * std::sin(theta) + p.y * std::cos(theta)); };
    auto fromY = [&](P p) { return std::abs(p.x * std::cos(theta) - p.y * std::sin(theta)); };
    double e2 = 0, e4 = 0, reach = 0;
    for (P p : corners) {
        e2 = std::max(e2, fromX(p));
        e4 = std::max(e4, fromY(p));
        reach = std::max(reach, std::abs(p.x));
    }
    const double e1 = fromX(corners[0]), e3 = fromY(corners[0]);
    return {A / 100,
            Ixx / 1e4,
            Iyy / 1e4,
            Iyy / 1e3 / reach,
            Ixy / 1e4,
            theta * 180 / std::numbers::pi,
            Ix / 1e4,
            Iy / 1e4,
            std::sqrt(Ix / A) / 10,
            std::sqrt(Iy / A) / 10,
            e1,
            e2,
            e3,
            e4,
            Ix / 1e3 / e1,
            Ix / 1e3 / e2,
            Iy / 1e3 / e3,
            Iy / 1e3 / e4,
            fromY(corners[1])};
}

}  // namespace

// The typed Z against its own outline integrated as a polygon: every value of
// the x1-y1 and principal axes within 0.1 %. The sizes run from a narrow
// deep Z (theta about 11 degrees) to wide short ones (about 36), thick and
// thin walls, short and long lips; on every one the lip's outer end, not the
// flange tip, is the corner farthest from y-y that e4 measures. A product of
// inertia that counted the lip-flange overlaps twice and left out the lips'
// own product would put Iy 5 to 7 % low, far outside the tolerance.
TEST(ColdFormed, ZMatchesItsOutlineIntegratedAsAPolygon) {
    constexpr double kExact = 1e-3;  // relative
    const ColdInput sizes[] = {
        {200, 40, 21, 2.5},  {160, 60, 20, 2.5}, {140, 50, 20, 2.0}, {250, 75, 20, 2.5}, {100, 60, 15, 1.8},
        {240, 100, 25, 2.2}, {300, 80, 25, 3.0}, {120, 50, 8, 3.0},  {180, 70, 30, 1.6}, {90, 45, 20, 2.5},
    };
    for (const ColdInput& in : sizes) {
        const std::string what = "Z" + vardel::num::plain(in.h_mm) + "*" + vardel::num::plain(in.b_mm) + "*" +
                                 vardel::num::plain(in.c_mm) + "*" + vardel::num::plain(in.t_mm);
        const ColdZResult r = coldZ(in);
        ASSERT_TRUE(r.ok) << what << ": " << r.message;
        const ZByPolygon p = zByPolygon(in.h_mm, in.b_mm, in.c_mm, in.t_mm);
        const std::pair<const char*, std::pair<double, double>> values[] = {
            {"A", {r.A_cm2, p.A_cm2}},          {"Ix1", {r.Ix1_cm4, p.Ix1_cm4}},
            {"Iy1", {r.Iy1_cm4, p.Iy1_cm4}},    {"Wy1", {r.Wy1_cm3, p.Wy1_cm3}},
            {"Ixy", {r.Ixy_cm4, p.Ixy_cm4}},    {"theta", {r.theta_deg, p.theta_deg}},
            {"Ix", {r.Ix_cm4, p.Ix_cm4}},       {"Iy", {r.Iy_cm4, p.Iy_cm4}},
            {"ix", {r.ix_cm, p.ix_cm}},         {"iy", {r.iy_cm, p.iy_cm}},
            {"e1", {r.e1_mm, p.e1_mm}},         {"e2", {r.e2_mm, p.e2_mm}},
            {"e3", {r.e3_mm, p.e3_mm}},         {"e4", {r.e4_mm, p.e4_mm}},
            {"Wx1'", {r.Wx1p_cm3, p.Wx1p_cm3}}, {"Wx2'", {r.Wx2p_cm3, p.Wx2p_cm3}},
            {"Wy1'", {r.Wy1p_cm3, p.Wy1p_cm3}}, {"Wy2'", {r.Wy2p_cm3, p.Wy2p_cm3}},
        };
        for (const auto& [name, v] : values)
            EXPECT_NEAR(v.first, v.second, kExact * std::abs(v.second)) << what << " " << name;
        // Measured to the flange tip, e4 would fall short by more than a
        // fifth.
        EXPECT_GT(r.e4_mm, p.e4FlangeTip_mm * 1.2) << what << ": the lip end governs e4";
    }
}

// Wy1 of the Z divides Iy1 by the reach of the lip's outer corner from the
// web's centre line, b - t/2 + c cos45. The stored rows were computed that
// way: their Wy1 is Iy1 over exactly this distance.
TEST(ColdFormed, ZWy1UsesTheLipReach) {
    const ColdZResult r = coldZ({160, 60, 20, 2.5});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.y1Reach_mm, 60 - 1.25 + 20 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(r.Wy1_cm3, r.Iy1_cm4 / (r.y1Reach_mm / 10), 1e-12);
    const struct {
        double b, c, t, Iy1, Wy1;
    } rows[] = {{50, 20, 2.0, 39.363, 6.234}, {60, 20, 2.5, 73.935, 10.143}, {75, 20, 2.5, 127.447, 14.5}};
    for (const auto& row : rows) {
        const double reach_cm = (row.b - row.t / 2 + row.c * 0.7071) / 10;
        EXPECT_NEAR(row.Iy1 / reach_cm, row.Wy1, 0.0006) << row.b << " " << row.t;
    }
}

TEST(ColdFormed, RefusedSizes) {
    const struct {
        const char* name;
        ColdInput in;
    } cases[] = {
        {"empty boxes", {0, 0, 0, 0}},
        {"no lip", {160, 60, 0, 2.5}},
        {"negative thickness", {160, 60, 20, -2.5}},
        {"negative depth", {-160, 60, 20, 2.5}},
        {"depth equal to two walls", {5, 60, 20, 2.5}},
        {"depth below two walls", {4, 60, 20, 2.5}},
    };
    for (const auto& c : cases) {
        expectRefused(coldC(c.in), std::string("C ") + c.name);
        expectRefused(coldZ(c.in), std::string("Z ") + c.name);
    }
    // A Z as wide as it is deep has Ix1 below Iy1: the principal-axis step
    // turns the axes the other way and puts the corner points behind them,
    // where a modulus I/e would be negative or infinite. The C of the same
    // size computes.
    expectRefused(coldZ({100, 100, 20, 2}), "Z 100*100*20*2");
    EXPECT_TRUE(coldC({100, 100, 20, 2}).ok);
    EXPECT_TRUE(coldZ({100, 50, 20, 2}).ok);
    // A lip shorter than (sqrt2 - 1) t ends inside the flange, and a flange
    // narrower than (1 + cos45) t puts the lip's bend over the web: neither
    // outline is the web, flanges and lips the Z is computed from. Just
    // inside both limits the Z computes.
    expectRefused(coldZ({160, 60, 1.0, 2.5}), "Z lip ending inside the flange");
    expectRefused(coldZ({160, 4.2, 20, 2.5}), "Z flange narrower than the lip's bend");
    EXPECT_TRUE(coldZ({160, 60, 1.05, 2.5}).ok);
    EXPECT_TRUE(coldZ({160, 4.3, 20, 2.5}).ok);
    // A size that is no finite number (typed beyond the range, or "nan") is
    // refused before any judgement of the geometry: too large, or no number.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (const ColdInput& in : {ColdInput{nan, 60, 20, 2.5}, ColdInput{160, inf, 20, 2.5},
                                ColdInput{160, 60, -inf, 2.5}, ColdInput{160, 60, 20, inf}}) {
        expectRefused(coldC(in), "C not finite");
        expectRefused(coldZ(in), "Z not finite");
        const char* want = std::isnan(in.h_mm) ? vardel::num::kNotANumberText : vardel::num::kTooLargeText;
        EXPECT_EQ(coldC(in).message, want);
        EXPECT_EQ(coldZ(in).message, want);
        EXPECT_TRUE(coldC(in).outOfRange && coldZ(in).outOfRange);
    }
    EXPECT_FALSE(coldZ({160, 60, 1.0, 2.5}).outOfRange);  // refused for its outline, not its size
}

// Inputs the checks above let through must still never show NaN or infinity:
// a sweep over odd but positive sizes, the Z's principal axes included (a
// square-ish Z can make Ix1 equal Iy1 or put a corner on an axis).
TEST(ColdFormed, OddSizesNeverShowNanOrInfinity) {
    const double values[] = {0.5, 1, 3, 10, 40, 100, 400};
    int refusedZ = 0;
    for (double h : values)
        for (double b : values)
            for (double c : values)
                for (double t : {0.2, 1.0, 2.5}) {
                    const ColdCResult rc = coldC({h, b, c, t});
                    const ColdZResult rz = coldZ({h, b, c, t});
                    EXPECT_TRUE(noNanOrInf(rc.texts)) << h << " " << b << " " << c << " " << t;
                    EXPECT_TRUE(noNanOrInf(rz.texts)) << h << " " << b << " " << c << " " << t;
                    // Either every value shown, or none and a message.
                    EXPECT_EQ(rc.ok, rc.message.empty());
                    EXPECT_EQ(rz.ok, rz.message.empty());
                    for (const std::string* text : rc.texts.all()) EXPECT_EQ(rc.ok, !text->empty());
                    for (const std::string* text : rz.texts.all()) EXPECT_EQ(rz.ok, !text->empty());
                    if (!rz.ok) ++refusedZ;
                }
    EXPECT_GT(refusedZ, 0);  // the sweep does reach the refused principal-axis cases
}

// ------------------------------------------------------------ round

struct RoundCase {
    const char* name;
    RoundInput in;
    Expected<RoundTexts> texts;
};

TEST(Round, ShownValues) {
    const RoundCase cases[] = {
        {"tube 89 x 2.5",
         {89, 2.5, true},
         {{&RoundTexts::Ix, " 63.593"},
          {&RoundTexts::ix, " 3.059"},
          {&RoundTexts::Ip, " 127.186"},
          {&RoundTexts::Wt, " 28.581"},
          {&RoundTexts::A, " 6.794"},
          {&RoundTexts::g, " 5.333"},
          {&RoundTexts::U, " .28"}}},
        // A solid bar takes t = D/2 whatever the wall box holds.
        {"bar 50",
         {50, 7, false},
         {{&RoundTexts::A, " 19.635"},
          {&RoundTexts::g, " 15.413"},
          {&RoundTexts::U, " .157"},
          {&RoundTexts::Ix, " 30.68"},
          {&RoundTexts::ix, " 1.25"},
          {&RoundTexts::Ip, " 61.36"},
          {&RoundTexts::Wt, " 24.544"}}},
        // Both boxes empty: no area shows a bare "0", the rest signed zeros.
        {"empty",
         {0, 0, true},
         {{&RoundTexts::A, "0"},
          {&RoundTexts::g, " 0"},
          {&RoundTexts::U, " 0"},
          {&RoundTexts::Ix, " 0"},
          {&RoundTexts::ix, " 0"},
          {&RoundTexts::Ip, " 0"},
          {&RoundTexts::Wt, " 0"}}},
        // Wt formed and cut as a single (cut as a double it shows 1.404).
        {"tube 24 x 2", {24, 2, true}, {{&RoundTexts::Wt, " 1.405"}}},
        // A wall of exactly D/2 is the solid bar.
        {"tube with t = D/2", {50, 25, true}, {{&RoundTexts::A, " 19.635"}, {&RoundTexts::Wt, " 24.544"}}},
    };
    for (const auto& c : cases) {
        const RoundResult r = roundSection(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        expectTexts(r.texts, c.texts, c.name);
    }
}

TEST(Round, RefusedSizes) {
    expectRefused(roundSection({-89, 2.5, true}), "negative diameter");
    expectRefused(roundSection({89, -2.5, true}), "negative wall");
    expectRefused(roundSection({-50, 0, false}), "negative bar");
    // A wall thicker than the radius would count the overlap twice.
    expectRefused(roundSection({50, 30, true}), "wall beyond the centre");
}

// ------------------------------------------------------------ rectangular tube

struct RectCase {
    const char* name;
    RectTubeInput in;
    Expected<RectTubeTexts> texts;
};

TEST(RectTube, ShownValues) {
    const RectCase cases[] = {
        {"120*80*6",
         {120, 80, 6.0f},
         {{&RectTubeTexts::Ix, "438.16"},
          {&RectTubeTexts::Wx, "73.03"},
          {&RectTubeTexts::ix, "4.41"},
          {&RectTubeTexts::Iy, "229.01"},
          {&RectTubeTexts::Wy, "57.25"},
          {&RectTubeTexts::iy, "3.19"},
          {&RectTubeTexts::A, "22.56"},
          {&RectTubeTexts::g, "17.71"},
          {&RectTubeTexts::Sx, "44.86"},
          {&RectTubeTexts::Sy, "33.58"},
          {&RectTubeTexts::U, "0.4"}}},
        {"square 100*100*4",
         {100, 100, 4.0f},
         {{&RectTubeTexts::Ix, "236.34"},
          {&RectTubeTexts::Iy, "236.34"},
          {&RectTubeTexts::Wx, "47.27"},
          {&RectTubeTexts::Wy, "47.27"},
          {&RectTubeTexts::ix, "3.92"},
          {&RectTubeTexts::iy, "3.92"},
          {&RectTubeTexts::A, "15.36"},
          {&RectTubeTexts::g, "12.06"},
          {&RectTubeTexts::Sx, "27.66"},
          {&RectTubeTexts::Sy, "27.66"},
          {&RectTubeTexts::U, "0.4"}}},
        // Walls meeting in the middle: a solid 40 x 20 bar, I = b h^3 / 12.
        {"solid 40*20*10",
         {40, 20, 10.0f},
         {{&RectTubeTexts::Ix, "10.67"},
          {&RectTubeTexts::Iy, "2.67"},
          {&RectTubeTexts::A, "8"},
          {&RectTubeTexts::g, "6.28"}}},
        // No wall: no area, no stiffness, the guards keep it finite.
        {"zero wall",
         {120, 80, 0.0f},
         {{&RectTubeTexts::Ix, "0"},
          {&RectTubeTexts::ix, "0"},
          {&RectTubeTexts::A, "0"},
          {&RectTubeTexts::iy, "0"},
          {&RectTubeTexts::U, "0.4"}}},
    };
    for (const auto& c : cases) {
        const RectTubeResult r = rectTube(c.in);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
        expectTexts(r.texts, c.texts, c.name);
    }
}

TEST(RectTube, RefusedSizes) {
    const struct {
        const char* name;
        RectTubeInput in;
    } cases[] = {
        {"zero depth", {0, 80, 6}},       {"zero width", {120, 0, 6}},
        {"empty boxes", {0, 0, 0}},       {"negative depth", {-120, 80, 6}},
        {"negative wall", {120, 80, -6}}, {"wall beyond half the width", {120, 80, 41}},
    };
    for (const auto& c : cases) expectRefused(rectTube(c.in), c.name);
}

// ------------------------------------------------------------ any input

// Whatever the boxes hold (the leading-number rule gives any finite double),
// a page shows either every value or none with a message: never NaN or
// infinity. Sizes up to 1E+300 overflow the powers and the cuts.
TEST(AnyInput, EveryPageShowsNumbersOrAMessage) {
    const double values[] = {-1, 0, 1e-9, 0.5, 3, 200, 1e8, 1e100, 1e300};
    auto expectSound = [](const auto& r, const std::string& what) {
        EXPECT_EQ(r.ok, r.message.empty()) << what;
        EXPECT_TRUE(noNanOrInf(r.texts)) << what;
        for (const std::string* text : r.texts.all()) EXPECT_EQ(r.ok, !text->empty()) << what;
        // A refusal by the range rule says so, for the window's stop icon; an
        // objection to the geometry does not.
        const bool rangeText = r.message == vardel::num::kTooLargeText ||
                               r.message == vardel::num::kTooSmallText ||
                               r.message == vardel::num::kNotANumberText;
        EXPECT_EQ(r.outOfRange, rangeText) << what << ": " << r.message;
    };
    int shown = 0, refused = 0;
    for (double h : values)
        for (double b : values)
            for (double t : values) {
                for (double tw : {3.0, 1e300}) {
                    const WeldedHResult r = weldedH({h, b, b / 2, tw, t, t / 2, false});
                    expectSound(r,
                                "H " + std::to_string(h) + " " + std::to_string(b) + " " + std::to_string(t));
                    (r.ok ? shown : refused)++;
                }
                expectSound(rectTube({h, b, vardel::num::single(t)}), "rect");
                expectSound(roundSection({h, t, true}), "round tube");
                expectSound(roundSection({h, t, false}), "round bar");
                expectSound(coldC({h, b, 20, t}), "C");
                expectSound(coldZ({h, b, 20, t}), "Z");
            }
    EXPECT_GT(shown, 0);
    EXPECT_GT(refused, 0);
    // A depth of 1E+102 mm: its cube still fits a double, t h^3 does not.
    const ColdCResult huge = coldC({1e102, 1, 1, 1.2e6});
    expectSound(huge, "C 1E+102 deep");
    EXPECT_FALSE(huge.ok);
}
