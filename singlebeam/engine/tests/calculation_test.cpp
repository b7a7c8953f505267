#include "singlebeam/engine/calculation.h"

#include "common/range.h"
#include "singlebeam/engine/elastic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

using namespace vardel::singlebeam;

namespace {

// Dimension sets of a case on a 6 m span (a + b = l, a + b + c = l, l = N·c
// as the dimension check asks), chosen so that every regime of the largest
// moment and deflection is reached somewhere.
std::vector<Dimensions> dimensionSets(const LoadCase& lc) {
    const double g = 0.0001;
    switch (lc.rule) {
        case GeometryRule::AB:
            return {{6, 2, 4, g}, {6, 4, 2, g}, {6, 1, 5, g}, {6, 5.5, 0.5, g}, {6, 3, 3, g}};
        case GeometryRule::ABPatch:
            return {{6, 2, 4, 2}, {6, 4, 2, 3}, {6, 3, 3, 1}, {6, 1.5, 4.5, 1}, {6, 1, 5, 0.5}};
        case GeometryRule::Half:
            return {{6, 1, g, g}, {6, 2.5, g, g}, {6, 3, g, g}, {4.5, 0.4, g, g}};
        case GeometryRule::ABC:
            return {{6, 1, 3, 2}, {6, 1, 4, 1}, {6, 0.5, 2, 3.5}, {6, 3.5, 2, 0.5}};
        case GeometryRule::N:
            return {{6, g, g, 3}, {6, g, g, 2}, {6, g, g, 1.5}, {6, g, g, 1.2}, {6, g, g, 1}, {6, g, g, 6}};
        case GeometryRule::TwoPatch:
            return {{6, 1, g, 1.5}, {6, 0.5, g, 2}, {6, 2, g, 0.5}};
        case GeometryRule::None:
            break;
    }
    return {{6, g, g, g}, {4.5, g, g, g}};
}

// Relative tolerance of a value the catalogue gives with a rounded
// coefficient: a unit of its last digit over the coefficient (15.5884 for
// 9√3 = 15.58846 and 0.0642 for 1/(9√3) = 0.064150 are off by more than half
// a unit, and stay as the catalogue has them).
const std::map<std::string, double> kRoundedDeflection = {
    {"1-13", 1e-5 / 0.00652}, {"1-14", 1e-4 / 0.0642},  {"2-1", 1e-5 / 0.00932},  {"2-6", 1e-5 / 0.00542},
    {"2-11", 1e-5 / 0.00239}, {"2-12", 1e-5 / 0.00305}, {"3-11", 1e-5 / 0.00131},
};
const std::map<std::string, double> kRoundedMoment = {{"1-13", 1e-4 / 15.5884}};

// The largest |M| of the line over a dense scan, both sides of every load point.
double scannedLargestMoment(const ElasticLine& line) {
    double best = 0;
    const int steps = 20000;
    for (int i = 0; i <= steps; ++i) {
        const double x = line.L() * i / steps;
        best =
            std::max({best, std::fabs(line.moment(x, Side::Left)), std::fabs(line.moment(x, Side::Right))});
    }
    for (double x : line.points())
        best =
            std::max({best, std::fabs(line.moment(x, Side::Left)), std::fabs(line.moment(x, Side::Right))});
    return best;
}

// The largest |EI·v| of the line over a dense scan with a local refinement
// around the best point (golden section), independent of the root finder.
double scannedLargestDeflection(const ElasticLine& line) {
    const int steps = 20000;
    const double h = line.L() / steps;
    int bestI = 0;
    double best = 0;
    for (int i = 0; i <= steps; ++i) {
        const double v = std::fabs(line.deflectionEI(h * i));
        if (v > best) best = v, bestI = i;
    }
    double lo = std::max(0.0, h * (bestI - 1)), hi = std::min(line.L(), h * (bestI + 1));
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 100; ++k) {
        const double x1 = hi - r * (hi - lo), x2 = lo + r * (hi - lo);
        if (std::fabs(line.deflectionEI(x1)) > std::fabs(line.deflectionEI(x2)))
            hi = x2;
        else
            lo = x1;
    }
    return std::max(best, std::fabs(line.deflectionEI((lo + hi) / 2)));
}

}  // namespace

// Every case at several dimensions: the reactions and the governing moment
// equal those of the exact elastic line under the design loads, and D the
// largest deflection of the line under the characteristic loads (the
// catalogue's closed forms to 1e-6, or to the rounding of their
// coefficient). Design and characteristic loads differ, so a formula that
// takes the wrong one shows.
TEST(SingleBeamCases, AllCasesAgainstTheElasticLine) {
    LoadTotals loads;
    loads.Pd = 13, loads.Pk = 10;
    loads.qd = 7, loads.qk = 5;
    loads.Md = 11, loads.Mk = 8;
    int checked = 0;
    for (const LoadCase& lc : kCases) {
        const double design = lc.kind == LoadKind::Force         ? loads.Pd
                              : lc.kind == LoadKind::Distributed ? loads.qd
                                                                 : loads.Md;
        const double characteristic = lc.kind == LoadKind::Force         ? loads.Pk
                                      : lc.kind == LoadKind::Distributed ? loads.qk
                                                                         : loads.Mk;
        for (const Dimensions& d : dimensionSets(lc)) {
            int n = 1;
            if (lc.rule == GeometryRule::N) n = static_cast<int>(forceN(d.L, d.c));
            const bool noForce = (lc.rule == GeometryRule::N) &&
                                 (std::string(lc.code) == "1-5" || std::string(lc.code) == "2-4" ||
                                  std::string(lc.code) == "3-4") &&
                                 n < 2;
            if (noForce) continue;
            SCOPED_TRACE(std::string(lc.code) + " L=" + std::to_string(d.L) + " a=" + std::to_string(d.a) +
                         " b=" + std::to_string(d.b) + " c=" + std::to_string(d.c));
            const Forces f = Core_Cal(lc, d, loads);
            const ElasticLine line(lc, d, design, n);
            const double scale = std::max(std::fabs(line.RA()) + std::fabs(line.RB()), 1e-12);
            EXPECT_NEAR(f.RA, line.RA(), 1e-6 * scale);
            EXPECT_NEAR(f.RB, line.RB(), 1e-6 * scale);

            const double mTol = kRoundedMoment.count(lc.code) ? kRoundedMoment.at(lc.code) : 1e-6;
            const double Mline = scannedLargestMoment(line);
            EXPECT_NEAR(std::fabs(f.Mmax), Mline, mTol * Mline);
            // Its sign is that of a moment the beam carries.
            const ElasticLine::Extreme ext = line.largestMoment();
            // The line's own extreme is exact; a scan can only fall a little short of it.
            EXPECT_GE(std::fabs(ext.value), Mline * (1 - 1e-12));
            EXPECT_LE(std::fabs(ext.value), Mline * (1 + 1e-6));
            bool signSeen = false;
            for (const DiagramSample& s : sampleDiagram(line, 400))
                if (std::fabs(s.M - f.Mmax) <= 1e-3 * Mline + 1e-9) signSeen = true;
            if (!signSeen) signSeen = std::fabs(ext.value - f.Mmax) <= mTol * Mline;
            EXPECT_TRUE(signSeen) << "Mmax " << f.Mmax << " is no moment of the beam";
            EXPECT_EQ(f.MmaxText.rfind("Mmax = ", 0), 0u) << f.MmaxText;

            const Deflection D = Core_Check_f_EI(lc, d, loads);
            const ElasticLine kline(lc, d, characteristic, n);
            const double vTol = kRoundedDeflection.count(lc.code) ? kRoundedDeflection.at(lc.code) : 1e-6;
            const double vScan = scannedLargestDeflection(kline);
            EXPECT_NEAR(D.D, vScan, vTol * vScan);
            EXPECT_NEAR(std::fabs(kline.largestDeflection().value), vScan, 1e-9 * vScan);
            EXPECT_EQ(D.text.rfind("fmax", 0), 0u) << D.text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
}

namespace {

Inputs withCase(const char* code, Dimensions d) {
    Inputs in;
    in.code = code;
    in.dims = d;
    return in;
}

}  // namespace

// The opening window: case 1-1, l = 6 m, Pd = 93.6, Pk = 72, H 350×200×6×8,
// Q235, γx = 1.05, L/250. RA = RB = 93.6/2, Mmax = 93.6·6/4 = 140.4,
// D = 72·6³/48 = 324; σ = 140.4/(641.24·1.05)·1000 = 208.52,
// τ = 46.8·357.26/(11221.81·6)·100 = 24.83, fmax = 324/(11221.81·206000)·1e8
// = 14.0159 → 14.02, L/fmax = 6000/14.0159 = 428.09 → 428.1.
TEST(SingleBeamCheck, OpeningValuesToTheLastDigit) {
    const Results r = calculate(Inputs{});
    ASSERT_EQ(r.refusal, Refusal::None);
    EXPECT_EQ(r.RAShown().plain, "46.8");
    EXPECT_EQ(r.RBShown().plain, "46.8");
    EXPECT_EQ(r.MmaxShown().plain, "140.4");
    EXPECT_EQ(r.MmaxShown().signedText, " 140.4");
    EXPECT_EQ(r.DShown().plain, "324");
    EXPECT_EQ(r.RAText, "RA = RB");
    EXPECT_EQ(r.RBText, "RB = Pd / 2");
    EXPECT_EQ(r.MmaxText, "Mmax = Pd * L / 4");
    EXPECT_EQ(r.deflectionText, "fmax = Pk * L ^ 3 / 48");
    EXPECT_EQ(r.sigmaShown().plain, "208.52");
    EXPECT_EQ(r.tauAShown().plain, "24.83");
    EXPECT_EQ(r.tauBShown().plain, "24.83");
    EXPECT_EQ(r.fmaxShown().plain, "14.02");
    EXPECT_EQ(r.ratioText, "1/ 428.1");
    EXPECT_TRUE(r.passed);
    for (const Verdict& v : r.verdicts) EXPECT_EQ(v.mark(), " ok! ");
    EXPECT_EQ(r.summary(),
              "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! \r"
              "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
              "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ");
}

// Relations and marks: a failing check gets " > " and " false!" while the
// others keep " < " even when equal; when everything passes, equal numbers
// read " = ".
TEST(SingleBeamCheck, SummaryRelationsAndMarks) {
    // Wx = 600: σ = 140.4/(600·1.05)·1000 = 222.86 > 215.
    Inputs thin;
    thin.Wx = 600;
    Results r = calculate(thin);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.summaryLines[0], "弯曲正应力    σmax=  222.86 N/mm2 >  抗弯设计值  f : 215 N/mm2 false!");
    EXPECT_TRUE(r.verdicts[Shear].ok);
    EXPECT_TRUE(r.verdicts[Stiffness].ok);

    // Wx = 621.93 makes σ = 214.999 → 215.00 = f, and a limit of L/428.1
    // equals the ratio: both read " = " while the beam passes.
    Inputs tie;
    tie.Wx = 621.93;
    tie.limit = "L/428.1";
    r = calculate(tie);
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.summaryLines[0], "弯曲正应力    σmax=  215 N/mm2 =  抗弯设计值  f : 215 N/mm2 ok! ");
    EXPECT_EQ(r.verdicts[Shear].relation, " < ");
    EXPECT_EQ(r.summaryLines[2], "跨中挠度相对值  v=L/  428.1 =  挠度控制值  ［v］:L/ 428.1 ok! ");

    // The same ties with a failing shear check keep " < ".
    tie.fv = 20;
    r = calculate(tie);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.verdicts[Bending].relation, " < ");
    EXPECT_EQ(r.verdicts[Shear].relation, " > ");
    EXPECT_EQ(r.verdicts[Shear].mark(), " false!");
    EXPECT_EQ(r.verdicts[Stiffness].relation, " < ");

    // The deflection fails below the limit: L/500 against 428.1.
    Inputs stiff;
    stiff.limit = "L/500";
    r = calculate(stiff);
    EXPECT_EQ(r.summaryLines[2], "跨中挠度相对值  v=L/  428.1 >  挠度控制值  ［v］:L/ 500 false!");
}

TEST(SingleBeamForces, CatalogueExamples) {
    LoadTotals P10;
    P10.Pd = 10;
    // 1-4, a < c: the moment under the force at D, 10·2/6·(2 + 3).
    Forces f = Core_Cal(*findCase("1-4"), {6, 1, 3, 2}, P10);
    EXPECT_NEAR(f.RA, 11.6667, 1e-4);
    EXPECT_NEAR(f.RB, 8.3333, 1e-4);
    EXPECT_NEAR(f.Mmax, 16.6667, 1e-4);
    EXPECT_EQ(f.MmaxText, "Mmax = Pd * c / L * (2 * a + b)");
    f = Core_Cal(*findCase("1-4"), {6, 2, 3, 1}, P10);
    EXPECT_EQ(f.MmaxText, "Mmax = Pd * a / L * (2 * c + b)");

    // 1-5: c = 1.5 gives N = 4 (even): RA = 15, Mmax = 4/8·10·6 = 30;
    // c = 2 gives N = 3 (odd): RA = 10, Mmax = 8/24·10·6 = 20.
    f = Core_Cal(*findCase("1-5"), {6, 1, 1, 1.5}, P10);
    EXPECT_DOUBLE_EQ(f.RA, 15);
    EXPECT_DOUBLE_EQ(f.RB, 15);
    EXPECT_DOUBLE_EQ(f.Mmax, 30);
    EXPECT_EQ(f.MmaxText, "Mmax = N / 8 * Pd * L(其中N=L\\c)");
    EXPECT_EQ(f.RAText, "RA = (N - 1) / 2 * Pd(其中N=L\\c)");
    f = Core_Cal(*findCase("1-5"), {6, 1, 1, 2}, P10);
    EXPECT_DOUBLE_EQ(f.RA, 10);
    EXPECT_NEAR(f.Mmax, 20, 1e-5);  // (9 − 1)/24 in single precision
    EXPECT_EQ(f.MmaxText, "Mmax = (N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)");

    // 1-2 with a = 2 < b = 4: the deflection is that of a = 4, b = 2, while
    // the reactions keep a and b as entered.
    LoadTotals loads;
    loads.Pd = 12, loads.Pk = 9;
    f = Core_Cal(*findCase("1-2"), {6, 2, 4, 1}, loads);
    EXPECT_DOUBLE_EQ(f.RA, 12.0 * 4 / 6);
    EXPECT_DOUBLE_EQ(f.RB, 12.0 * 2 / 6);
    const Deflection swapped = Core_Check_f_EI(*findCase("1-2"), {6, 2, 4, 1}, loads);
    const Deflection asTyped = Core_Check_f_EI(*findCase("1-2"), {6, 4, 2, 1}, loads);
    EXPECT_EQ(swapped.D, asTyped.D);
    EXPECT_FLOAT_EQ(swapped.D, static_cast<float>(9.0 * 2 / 54 * std::sqrt(std::pow(16 + 16, 3) / 3)));
    EXPECT_EQ(swapped.text, "fmax =Pk * b / (9 * L) * Sqr((a * a + 2 * a * b) ^ 3 / 3) ");

    // 4-1 with l = 2, Pd = 5: RA = 0, RB = 5, Mmax = −10.
    LoadTotals P5;
    P5.Pd = 5;
    f = Core_Cal(*findCase("4-1"), {2, 1, 1, 1}, P5);
    EXPECT_EQ(f.RA, 0);
    EXPECT_EQ(f.RB, 5);
    EXPECT_EQ(f.Mmax, -10);
    EXPECT_EQ(f.RAText, "RA = 0");
}

// The single-precision points of the formulas show in the last digits.
TEST(SingleBeamForces, SinglePrecisionPoints) {
    LoadTotals loads;
    loads.Pd = 10, loads.Pk = 10, loads.qd = 10, loads.qk = 10;
    // 3-2: (1 + 2β) formed from a single β = 4/6.
    const Forces f = Core_Cal(*findCase("3-2"), {6, 2, 4, 1}, loads);
    const float beta = static_cast<float>(4.0 / 6);
    EXPECT_EQ(f.RB, 10.0 * 2 * 2 / 36 * static_cast<float>(1 + 2 * beta));
    EXPECT_NE(f.RB, 10.0 * 2 * 2 / 36 * (1 + 2 * (4.0 / 6)));
    // D is held in single precision.
    const Deflection d = Core_Check_f_EI(*findCase("1-7"), {7, 1, 1, 1}, loads);
    EXPECT_EQ(d.D, static_cast<float>(5 * 10 * std::pow(7.0, 4) / 384));
    // 1-5 with c = 1.55: the forces take N = 3; the deflection N = 6/1.55 =
    // 3.871 and its odd formula in double precision.
    const Deflection odd = Core_Check_f_EI(*findCase("1-5"), {6, 1, 1, 1.55}, loads);
    const double N = static_cast<float>(6 / 1.55);
    EXPECT_EQ(odd.D,
              static_cast<float>((5 * std::pow(N, 4) - 4 * N * N - 1) / (384 * std::pow(N, 3)) * 10 * 216));
    EXPECT_EQ(odd.text, "fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\\c)");
    EXPECT_DOUBLE_EQ(Core_Cal(*findCase("1-5"), {6, 1, 1, 1.55}, loads).RA, 10);
}

TEST(SingleBeamForces, ForceCountAndParity) {
    const struct {
        double L, c;
        float forces;
    } counts[] = {
        {6, 1.5, 4}, {6, 1.55, 3}, {6, 1.52, 4}, {6, 1.6, 3}, {6, 6.5, 1}, {6, 7, 0}, {6, 2, 3},
    };
    for (const auto& c : counts) EXPECT_EQ(forceN(c.L, c.c), c.forces) << c.L << "/" << c.c;
    EXPECT_FLOAT_EQ(deflectionN(6, 1.55), 3.8709677f);
    const struct {
        float N;
        bool odd;
    } parity[] = {{1, true},      {2, false},   {3, true},    {4, false},
                  {3.871f, true}, {4.5f, true}, {2.5f, true}, {0, false}};
    for (const auto& p : parity) EXPECT_EQ(isOddN(p.N), p.odd) << p.N;
}

// The cantilever's relative deflection is over 2L: 4-1 with l = 2 m, Pk = 10,
// Ix = 1000: D = 10·8/3 = 26.667, fmax = 26.667/(1000·206000)·1e8 = 12.94,
// 4000/12.945 = 309. The case, not the type list, makes it a cantilever.
TEST(SingleBeamCheck, CantileverOverTwiceTheLength) {
    Inputs in = withCase("4-1", {2, 1, 1, 1});
    in.loads.Pk = 10;
    in.Ix = 1000;
    const Results r = calculate(in);
    EXPECT_NEAR(r.D, 26.6667f, 1e-4);
    EXPECT_EQ(r.fmaxShown().plain, "12.94");
    EXPECT_FLOAT_EQ(r.ratio, 309.0f);
    EXPECT_TRUE(r.cantilever);
    EXPECT_EQ(r.summaryLines[2].rfind("跨中挠度相对值 v=2L/  309 ", 0), 0u) << r.summaryLines[2];
    EXPECT_NE(r.summaryLines[2].find(" 挠度控制值  ［v］:2L/ 250"), std::string::npos);
}

TEST(SingleBeamCheck, LimitTexts) {
    const struct {
        const char* text;
        float n;
    } cases[] = {
        {"L/250", 250},
        {"L/275", 275},
        {"L/333", 333},
        {"1/400", 400},
        // A number alone is the denominator (it used to read as 0 and pass everything).
        {"300", 300},
        {" 300 ", 300},
        // Nothing usable.
        {"L/", 0},
        {"abc", 0},
        {"", 0},
        {"L/0", 0},
        {"L/-250", -250},
    };
    for (const auto& c : cases) EXPECT_EQ(limitDenominator(c.text), c.n) << c.text;
}

// The governing moment is the largest on the beam, hogging included.
TEST(SingleBeamMends, GoverningMoment) {
    const struct {
        const char* code;
        Dimensions d;
        double Mmax;
        const char* text;
    } cases[] = {
        // Fixed beam under q = 10 over 6 m: the support moment −30 governs, not
        // the span moment 15 the catalogue gives.
        {"3-6", {6, 1, 1, 1}, -30, "Mmax = MA = -qd * L * L / 12"},
        // Propped: −qL²/8 = −45 against 9qL²/128 = 25.31.
        {"2-6", {6, 1, 1, 1}, -45, "Mmax = MB = -qd * L * L / 8"},
        // A tie keeps the catalogue's formula and sign: PL/8 = |MA| = |MB|.
        {"3-1", {6, 1, 1, 1}, 7.5, "Mmax = 1 / 8 * Pd * L"},
        // Propped, force near A: the span moment still governs (a < 0.414 l).
        {"2-2",
         {6, 2, 4, 1},
         10 * 2 * 16 / 72.0 * (3 - 4 / 6.0),
         "Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L)"},
        {"2-2", {6, 4, 2, 1}, -10 * 4 * 2 * 10 / 72.0, "Mmax = MB = -Pd * a * b * (L + a) / (2 * L * L)"},
        // A couple mid-beam: the left side of it, −3/2·Md·α(1 − α²) with α = ½.
        {"2-13", {6, 3, 3, 1}, -5.625, "Mmax = MC左 = -3 / 2 * Md * α * (1 - α * α)(其中α = a / L)"},
        {"3-14",
         {6, 1, 5, 1},
         -10 * 5 / 6.0 * (1 - 0.5 + 6 / 36.0),
         "Mmax = MC左 = -Md * (1 - α) * (1 - 3 * α + 6 * α * α)(其中α = a / L)"},
        // 1-15: the couple itself is no moment of the beam; Md·max(a, b)/L.
        {"1-15", {6, 2, 4, 1}, -10 * 4 / 6.0, "Mmax = MC右 = -Md * b / L"},
        // Both sides equal at midspan: the left one wins.
        {"1-15", {6, 3, 3, 1}, 5, "Mmax = MC左 = Md * a / L"},
        // Missing moments: 2-4 and 2-5 (N = 4 and 3), 2-10, 4-6.
        {"2-4",
         {6, 1, 1, 1.5},
         -10 * 6 * 15 / 32.0,
         "Mmax = MB = -(N * N - 1) / (8 * N) * Pd * L(其中N=L\\c)"},
        {"2-5",
         {6, 1, 1, 2},
         -10 * 6 * 19 / 48.0,
         "Mmax = MB = -(2 * N * N + 1) / (16 * N) * Pd * L(其中N=L\\c)"},
        {"2-10",
         {6, 1, 1, 1},
         -10 * 36 * (1 - 2 / 36.0 + 1 / 216.0) / 8,
         "Mmax = MB = -qd * L * L * (1 - 2 * α * α + α ^ 3) / 8(其中α = a / L)"},
        {"4-6", {6, 2, 4, 1}, -100, "Mmax = -qd * a * (b + a / 2)"},
    };
    LoadTotals loads;
    loads.Pd = 10, loads.qd = 10, loads.Md = 10;
    for (const auto& c : cases) {
        const Forces f = Core_Cal(*findCase(c.code), c.d, loads);
        EXPECT_NEAR(f.Mmax, c.Mmax, 1e-6 * std::fabs(c.Mmax)) << c.code << " a=" << c.d.a;
        EXPECT_EQ(f.MmaxText, c.text) << c.code << " a=" << c.d.a;
    }
}

// The cases that used to report "not finished" with D = 0 and a passing
// "1/∞" get their real deflection: 1-8 on the opening section with qk = 12,
// D = 12.7299·12 = 152.76, fmax = 152.76/(11221.81·206000)·1e8 = 6.61 mm,
// L/908.
TEST(SingleBeamMends, MissingDeflectionIsComputed) {
    Inputs in = withCase("1-8", {6, 2, 4, 1});
    const Results r = calculate(in);
    EXPECT_NEAR(r.D, 12.7299 * 12, 1e-3);
    EXPECT_EQ(r.deflectionText, "fmax = max|EI * v(x)|(弹性曲线)");
    EXPECT_NE(r.ratioText, "1/∞");
    EXPECT_EQ(r.fmaxShown().plain, "6.61");
    EXPECT_EQ(r.ratioText, "1/ 908");
    // A load of zero still deflects nothing.
    in.loads.qk = 0;
    EXPECT_EQ(calculate(in).ratioText, "1/∞");
    // A negative load gives a negative D, as the closed forms do.
    in.loads.qk = -12;
    EXPECT_NEAR(calculate(in).D, -12.7299 * 12, 1e-3);
}

// 1-4 under two forces near the supports: the largest deflection lies
// between them, 4.3333·Pk, not the 2.3333·Pk under a force.
TEST(SingleBeamMends, TrueMaximumDeflection) {
    LoadTotals loads = {1, 1, 1, 1, 1, 1};
    EXPECT_NEAR(Core_Check_f_EI(*findCase("1-4"), {6, 1, 4, 1}, loads).D, 4.33333, 1e-5);
    // 1-9 off centre: the centred-patch formula would give 4.4457 here.
    EXPECT_NEAR(Core_Check_f_EI(*findCase("1-9"), {6, 1.5, 4.5, 1}, loads).D, 3.10960, 1e-5);
    // 2-10 with a = 1: the interpolation gave 1296/(190/6 + 185) = 5.9815.
    EXPECT_NEAR(Core_Check_f_EI(*findCase("2-10"), {6, 1, 5, 1}, loads).D, 6.77288, 1e-5);
}

// Rounding a negative result works on its magnitude: the cantilever moment
// −10 stays −10, −1.236 becomes −1.24.
TEST(SingleBeamMends, NegativeResultsRoundAsTheirMagnitude) {
    Inputs in = withCase("4-1", {2, 1, 1, 1});
    in.loads.Pd = 5;
    EXPECT_EQ(calculate(in).MmaxShown().plain, "-10");
    in.loads.Pd = 0.618;
    EXPECT_EQ(calculate(in).MmaxShown().plain, "-1.24");
    EXPECT_EQ(calculate(in).MmaxShown().signedText, "-1.24");
    // Negative characteristic load: negative deflection and ratio, checked
    // on their magnitude like a deflection downward (309 ≥ 250 passes, 30.9
    // fails), the texts keeping the sign.
    in.loads.Pk = -10;
    in.Ix = 1000;
    const Results r = calculate(in);
    EXPECT_EQ(r.fmaxShown().plain, "-12.94");
    EXPECT_FLOAT_EQ(r.ratio, -309.0f);
    EXPECT_TRUE(r.verdicts[Stiffness].ok);
    EXPECT_NE(r.summaryLines[Stiffness].find("2L/ -309 <"), std::string::npos) << r.summaryLines[Stiffness];
    in.loads.Pk = -100;
    const Results ten = calculate(in);
    EXPECT_FLOAT_EQ(ten.ratio, -30.9f);
    EXPECT_FALSE(ten.verdicts[Stiffness].ok);
}

// Shear and bending act either way: the check compares the magnitude with the
// strength and the summary keeps the sign. An uplift force of 1150 kN on the
// opening beam gives τA = τB = −305.1 N/mm², beyond fv = 125 although below
// it as a signed number; σ is a magnitude already.
TEST(SingleBeamCheck, StressesCheckedOnTheirMagnitude) {
    const struct {
        const char* what;
        const char* code;
        double load;  // Pd, or Md for a couple
        bool shearOk;
        const char* tauText;
    } cases[] = {
        {"uplift beyond fv", "1-1", -1150, false, "τmax= -305.1 N/mm2 >  抗剪设计值 fv : 125 N/mm2 false!"},
        {"uplift within fv", "1-1", -100, true, "τmax= -26.53 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! "},
        {"downward beyond fv", "1-1", 1150, false, "τmax=  305.1 N/mm2 >  抗剪设计值 fv : 125 N/mm2 false!"},
        // A couple: τA = −τB; the larger magnitude is a tie and the positive
        // one is shown.
        {"couple at A", "1-14", 300, true, "τmax=  26.53 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! "},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.code = c.code;
        in.loads.Pd = c.load;
        in.loads.Md = c.load;
        const Results r = calculate(in);
        ASSERT_EQ(r.refusal, Refusal::None) << c.what;
        EXPECT_EQ(r.verdicts[Shear].ok, c.shearOk) << c.what;
        EXPECT_NE(r.summaryLines[Shear].find(c.tauText), std::string::npos)
            << c.what << ": " << r.summaryLines[Shear];
        EXPECT_GE(r.sigma, 0) << c.what;
    }
}

// Calculations that would check nothing are refused, and nothing is computed.
TEST(SingleBeamMends, Refusals) {
    const struct {
        const char* code;
        double c;
        const char* limit;
        Refusal refusal;
    } cases[] = {
        // One force count: 1-5, 2-4 and 3-4 carry N − 1 = 0 forces.
        {"1-5", 6, "L/250", Refusal::NoLoads},
        {"2-4", 5, "L/250", Refusal::NoLoads},
        {"3-4", 6.5, "L/250", Refusal::NoLoads},
        // l/c below 0.9: no force at all.
        {"1-6", 7, "L/250", Refusal::NoLoads},
        {"2-5", 7, "L/250", Refusal::NoLoads},
        {"3-5", 7, "L/250", Refusal::NoLoads},
        {"4-3", 7, "L/250", Refusal::NoLoads},
        // One force is a load for these.
        {"1-6", 6, "L/250", Refusal::None},
        {"2-5", 6, "L/250", Refusal::None},
        {"4-3", 6, "L/250", Refusal::None},
        {"1-5", 3, "L/250", Refusal::None},
        // More equal forces than purlins or joists can mean: a spacing left
        // as its guard 0.0001 m (60 000 forces), or typed in mm.
        {"2-4", 0.0001, "L/250", Refusal::TooManyLoads},
        {"2-5", 0.0001, "L/250", Refusal::TooManyLoads},
        {"1-6", 0.001, "L/250", Refusal::TooManyLoads},
        {"4-3", 0.059, "L/250", Refusal::TooManyLoads},  // 101.7 → 101 forces
        // A hundred forces, the most taken (100.17 rounds down to 100).
        {"4-3", 0.0599, "L/250", Refusal::None},
        {"2-4", 0.06, "L/250", Refusal::None},
        {"2-5", 0.06, "L/250", Refusal::None},
        {"3-5", 0.06, "L/250", Refusal::None},
        // A limit without a denominator above 0.
        {"1-1", 1, "abc", Refusal::NoLimit},
        {"1-1", 1, "L/0", Refusal::NoLimit},
        {"1-1", 1, "L/-250", Refusal::NoLimit},
        {"1-1", 1, "300", Refusal::None},
    };
    for (const auto& c : cases) {
        Inputs in = withCase(c.code, {6, 1, 5, c.c});
        in.limit = c.limit;
        const Results r = calculate(in);
        EXPECT_EQ(r.refusal, c.refusal) << c.code << " c=" << c.c << " " << c.limit;
        if (c.refusal != Refusal::None) {
            EXPECT_FALSE(r.refusalText.empty());
            EXPECT_TRUE(r.summary().size() == 2 && r.RAText.empty())
                << "a refused calculation computes nothing";
        }
    }
    EXPECT_EQ(calculate(withCase("1-5", {6, 1, 5, 6})).refusalText, kNoLoadsText);
    EXPECT_EQ(calculate(withCase("2-5", {6, 1, 5, 0.0001})).refusalText, kTooManyLoadsText);
    Inputs noLimit;
    noLimit.limit = "abc";
    EXPECT_EQ(calculate(noLimit).refusalText, kNoLimitText);
}

// A code the catalogue does not hold computes nothing. A text shaped as a
// code is named in the refusal; any other text is not repeated, since it may
// be a word such as "nan" that no message may show.
TEST(SingleBeamMends, CodesOutsideTheCatalogue) {
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        {"9-9", "荷载受力形式“9-9”不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"1-16", "荷载受力形式“1-16”不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"4-0", "荷载受力形式“4-0”不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"1-", "荷载受力形式不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"", "荷载受力形式不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"nan", "荷载受力形式不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {"1-inf", "荷载受力形式不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
        {" 1-1", "荷载受力形式不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。"},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.code = c.code;
        const Results r = calculate(in);
        EXPECT_EQ(r.refusal, Refusal::NoCase) << c.code;
        EXPECT_EQ(r.refusalText, c.text) << c.code;
        EXPECT_EQ(r.loadCase, nullptr) << c.code;
    }
    EXPECT_STREQ(calculate(Inputs{}).loadCase->code, "1-1");
}

// Inputs so large that the arithmetic overflows are refused; no result is
// infinite and no check passes on one.
TEST(SingleBeamMends, OverflowIsRefused) {
    const struct {
        const char* what;
        Inputs in;
    } cases[] = {
        {"the largest design force on a tiny section",
         [&] {
             Inputs in;
             in.loads.Pd = 1e6;
             in.Wx = 1e-305;
             return in;
         }()},
        {"span",
         [&] {
             Inputs in;
             in.dims.L = 1e300;
             return in;
         }()},
        {"deflection beyond single precision",
         [&] {
             Inputs in;
             in.dims.L = 1e13;
             return in;
         }()},
        {"tiny section",
         [&] {
             Inputs in;
             in.Wx = 1e-320;
             return in;
         }()},
        {"cantilever moment",
         [&] {
             Inputs in = withCase("4-4", {1e160, 1, 1, 1});
             return in;
         }()},
    };
    for (const auto& c : cases) {
        const Results r = calculate(c.in);
        EXPECT_EQ(r.refusal, Refusal::Overflow) << c.what;
        EXPECT_EQ(r.refusalText, vardel::num::kTooLargeText) << c.what;
    }
}

// Extreme numbers typed into any input of any case: the calculation either
// refuses or gives only finite results, and a summary never shows an
// infinity or an undefined value.
TEST(SingleBeamMends, ExtremeInputsNeverShowNonFiniteValues) {
    const double extremes[] = {1e39, -1e39, 1e308, -1e308, 1e-320, std::numeric_limits<double>::max()};
    const std::vector<std::function<void(Inputs&, double)>> fields = {
        [](Inputs& in, double v) { in.dims.L = v; },
        [](Inputs& in, double v) { in.dims.a = v; },
        [](Inputs& in, double v) { in.dims.b = v; },
        [](Inputs& in, double v) { in.dims.c = v; },
        [](Inputs& in, double v) { in.loads.Pd = v; },
        [](Inputs& in, double v) { in.loads.Pk = v; },
        [](Inputs& in, double v) { in.loads.qd = v; },
        [](Inputs& in, double v) { in.loads.qk = v; },
        [](Inputs& in, double v) { in.loads.Md = v; },
        [](Inputs& in, double v) { in.loads.Mk = v; },
        [](Inputs& in, double v) { in.Ix = v; },
        [](Inputs& in, double v) { in.Wx = v; },
        [](Inputs& in, double v) { in.Sx = v; },
        [](Inputs& in, double v) { in.tw = v; },
        [](Inputs& in, double v) { in.gammaX = static_cast<float>(std::fmin(std::fmax(v, -3e38), 3e38)); },
    };
    for (const LoadCase& lc : kCases)
        for (size_t f = 0; f < fields.size(); ++f)
            for (double v : extremes) {
                Inputs in = withCase(lc.code, {6, 2, 4, 2});
                fields[f](in, v);
                const Results r = calculate(in);
                if (r.refusal != Refusal::None) continue;
                for (double x : {r.RA, r.RB, r.Mmax, static_cast<double>(r.D), r.sigma, r.tauA, r.tauB,
                                 r.fmax, static_cast<double>(r.ratio)})
                    ASSERT_TRUE(std::isfinite(x)) << lc.code << " field " << f << " = " << v;
                for (const char* bad : {"inf", "nan", "INF", "NAN", "Infinity"})
                    ASSERT_EQ(r.summary().find(bad), std::string::npos)
                        << lc.code << " field " << f << " = " << v;
            }
}
