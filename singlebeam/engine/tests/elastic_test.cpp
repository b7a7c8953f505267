#include "singlebeam/engine/elastic.h"
#include "singlebeam/engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardel::singlebeam;

namespace {

Dimensions dims(double L, double a = 0.0001, double b = 0.0001, double c = 0.0001) {
    return {L, a, b, c};
}

LoadTotals unitLoads() {
    return {1, 1, 1, 1, 1, 1};
}

}  // namespace

// Textbook beams on a 6 m span under unit loads: reactions, end moments, the
// largest moment and the largest EI·v of the line.
TEST(SingleBeamElasticLine, TextbookBeams) {
    const struct {
        const char* code;
        double RA, MA, MB, Mlargest, D;
    } cases[] = {
        // q L^4 5/384, q L²/8
        {"1-7", 3, 0, 0, 4.5, 16.875},
        {"1-1", 0.5, 0, 0, 1.5, 4.5},
        // couple at A: M L²/(9√3) at (1 − 1/√3) L
        {"1-14", -1.0 / 6, 0, 0, 1, 36 / (9 * std::sqrt(3.0))},
        {"4-1", 0, 0, -6, -6, 72},
        {"4-4", 0, 0, -18, -18, 162},
        {"3-6", 3, -3, -3, -3, 3.375},
        {"3-1", 0.5, -0.75, -0.75, -0.75, 1.125},
        // 3qL/8, −qL²/8, (39 + 55√33)/65536 q L^4
        {"2-6", 2.25, 0, -4.5, -4.5, (39 + 55 * std::sqrt(33.0)) / 65536 * 1296},
        {"2-1", 5.0 / 16, 0, -1.125, -1.125, 216 / (48 * std::sqrt(5.0))},
        {"2-14", -0.25, 0, -0.5, 1, 36.0 / 27},
    };
    for (const auto& c : cases) {
        const ElasticLine line(*findCase(c.code), dims(6), 1);
        EXPECT_NEAR(line.RA(), c.RA, 1e-12) << c.code;
        EXPECT_NEAR(line.MA(), c.MA, 1e-12) << c.code;
        EXPECT_NEAR(line.MB(), c.MB, 1e-12) << c.code;
        EXPECT_NEAR(line.largestMoment().value, c.Mlargest, 1e-12) << c.code;
        EXPECT_NEAR(line.largestDeflection().value, c.D, 1e-9 * c.D) << c.code;
        // Supports do not move.
        EXPECT_NEAR(line.deflectionEI(6), 0, 1e-9) << c.code;
        if (line.MA() == 0 && findCase(c.code)->type != 4) {
            EXPECT_NEAR(line.deflectionEI(0), 0, 1e-12) << c.code;
        }
    }
}

// The drawn samples: M jumps by the force under it and V by the force, and
// both sides of the point are sampled in order.
TEST(SingleBeamElasticLine, DiagramSamplesShowJumps) {
    const ElasticLine line(*findCase("1-1"), dims(6), 10);
    const std::vector<DiagramSample> s = sampleDiagram(line, 4);
    ASSERT_EQ(s.size(), 12u);  // two stretches of 1 + 4 + 1 samples
    EXPECT_EQ(s.front().x, 0);
    EXPECT_EQ(s.back().x, 6);
    EXPECT_DOUBLE_EQ(s[5].x, 3);
    EXPECT_DOUBLE_EQ(s[6].x, 3);
    EXPECT_DOUBLE_EQ(s[5].V, 5);
    EXPECT_DOUBLE_EQ(s[6].V, -5);
    EXPECT_DOUBLE_EQ(s[5].M, 15);
    for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].x, s[i].x);
    // A couple makes M jump by its value.
    const ElasticLine couple(*findCase("3-14"), dims(6, 2, 4), 1);
    EXPECT_NEAR(couple.moment(2, Side::Right) - couple.moment(2, Side::Left), 1, 1e-12);
}

// Values of the cases whose largest moment or deflection has no closed form
// in the catalogue, from an independent solver: L = 6 m, unit loads, EI = 1.
TEST(SingleBeamElasticLine, IndependentReferenceValues) {
    const struct {
        const char* code;
        double a, b, c;
        double D;
    } deflections[] = {
        {"1-4", 1, 4, 1, 4.33333},        {"1-4", 1, 3, 2, 6.00103},   {"1-4", 0.5, 2, 3.5, 5.46934},
        {"1-4", 0.1, 5.8, 0.1, 0.449833}, {"1-8", 2, 4, 0, 12.7299},   {"1-8", 4, 2, 0, 4.23930},
        {"1-9", 1.5, 4.5, 1, 3.10960},    {"1-9", 4, 2, 1, 3.82553},   {"1-9", 2, 4, 2, 7.38165},
        {"1-9", 3, 3, 4, 14.6667},        {"1-15", 2, 4, 0, 1.25708},  {"2-2", 1, 5, 0, 1.24829},
        {"2-2", 3, 3, 0, 2.01246},        {"2-3", 1, 0, 0, 1.63580},   {"2-3", 3, 0, 0, 4.02492},
        {"2-4", 0, 0, 2, 3.28547},        {"2-4", 0, 0, 1.5, 4.51493}, {"2-5", 0, 0, 3, 2.51581},
        {"2-5", 0, 0, 2, 3.62554},        {"2-7", 2, 4, 0, 2.33203},   {"2-7", 4, 2, 0, 6.03610},
        {"2-8", 2, 4, 0, 4.78017},        {"2-8", 5, 1, 0, 0.160906},  {"2-9", 2, 4, 2, 3.75042},
        {"2-9", 4, 2, 3, 3.74571},        {"2-10", 1, 0, 0, 6.77288},  {"2-10", 3, 0, 0, 4.62210},
        {"2-13", 2, 4, 0, 0.500000},      {"2-13", 4, 2, 0, 0.894427}, {"3-7", 2, 4, 0, 0.720000},
        {"3-7", 5, 1, 0, 3.27116},        {"3-8", 2, 4, 2, 1.62387},   {"3-8", 4, 2, 3, 2.24784},
        {"3-14", 1, 5, 0, 0.540000},
    };
    for (const auto& c : deflections) {
        const Deflection d = Core_Check_f_EI(*findCase(c.code), dims(6, c.a, c.b, c.c), unitLoads());
        EXPECT_NEAR(d.D, c.D, 1e-5 * c.D) << c.code << " a=" << c.a << " b=" << c.b << " c=" << c.c;
    }
    const struct {
        const char* code;
        double a, b, c;
        double Mmax;
    } moments[] = {
        {"2-2", 4, 2, 0, -1.111111},  {"2-4", 0, 0, 1.5, -2.8125},  {"2-5", 0, 0, 2, -2.375},
        {"2-9", 2, 4, 2, -1.722222},  {"2-10", 1, 0, 0, -4.270833}, {"2-10", 3, 0, 0, -2.8125},
        {"3-7", 2, 4, 0, -1.222222},  {"3-8", 2, 4, 2, -1.666667},  {"4-6", 2, 4, 0, -10},
        {"1-15", 2, 4, 0, -0.666667}, {"2-13", 3, 3, 0, -0.5625},   {"3-14", 1, 5, 0, -0.555556},
    };
    for (const auto& c : moments) {
        const Forces f = Core_Cal(*findCase(c.code), dims(6, c.a, c.b, c.c), unitLoads());
        EXPECT_NEAR(f.Mmax, c.Mmax, 1e-5 * std::fabs(c.Mmax)) << c.code << " a=" << c.a << " b=" << c.b;
    }
}

// The largest deflection under many equal forces, against the closed forms
// of the catalogue: N − 1 forces at L/N on a simple beam (1-5, even N:
// (5N² − 4)/(384N)·P·L³) and N centred forces (1-6, even N: (5N² + 2)/(384N)).
// The search sweeps the beam once, so even 20 000 forces take a moment: the
// search that rebuilt each stretch from every load left of it took minutes.
TEST(SingleBeamElasticLine, ManyEqualForces) {
    const struct {
        const char* code;
        int N;
        double coefficient;
    } cases[] = {
        {"1-5", 4, (5.0 * 16 - 4) / (384 * 4)},          {"1-5", 100, (5.0 * 1e4 - 4) / (384 * 100)},
        {"1-5", 20000, (5.0 * 4e8 - 4) / (384 * 20000)}, {"1-6", 100, (5.0 * 1e4 + 2) / (384 * 100)},
        {"1-6", 20000, (5.0 * 4e8 + 2) / (384 * 20000)},
    };
    for (const auto& c : cases) {
        const ElasticLine line(*findCase(c.code), dims(6), 1, c.N);
        const double expected = c.coefficient * 216;
        EXPECT_NEAR(line.largestDeflection().value, expected, 1e-9 * expected) << c.code << " N=" << c.N;
        EXPECT_NEAR(line.largestDeflection().x, 3, 1e-6) << c.code << " N=" << c.N;
    }
}
