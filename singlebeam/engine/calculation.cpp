#include "singlebeam/engine/calculation.h"

#include "common/number.h"
#include "common/range.h"
#include "singlebeam/engine/elastic.h"
#include "singlebeam/engine/ranges.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vardel::singlebeam {

namespace {

using std::pow;
using std::sqrt;

int caseId(const LoadCase& lc) {
    return lc.type * 100 + lc.number;
}

const char* const kNText = "(其中N=L\\c)";
const char* const kAlphaText = "(其中α = a / L)";

// A candidate for the governing moment: its value and its text.
struct Candidate {
    double value;
    std::string text;
};

// The moment of largest magnitude among the candidates, the first one being
// the catalogue's own value. A later candidate governs only when its
// magnitude exceeds the one held by more than a relative 1e-9, so that on a
// tie the earlier one (the catalogue's formula, or the left of two equal
// support moments) keeps its text and sign.
Candidate governing(const std::vector<Candidate>& candidates) {
    Candidate best = candidates.front();
    for (size_t i = 1; i < candidates.size(); ++i)
        if (std::fabs(candidates[i].value) > std::fabs(best.value) * (1 + 1e-9)) best = candidates[i];
    return best;
}

std::string withMmax(const std::string& name, const std::string& formula) {
    return "Mmax = " + name + " = " + formula;
}

}  // namespace

float forceN(double L, double c) {
    const float r = num::single(L / c);
    const float whole = std::trunc(r);
    return r - whole < 0.9f ? whole : whole + 1;
}

float deflectionN(double L, double c) {
    return num::single(L / c);
}

bool isOddN(float N) {
    // N / 2 against the integer half of N rounded to the nearest whole number
    // (ties to even): equal only for an even whole N.
    const double rounded = std::nearbyint(static_cast<double>(N));
    const double half = std::trunc(rounded / 2);
    return N / 2.0f != half;
}

Forces Core_Cal(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads) {
    const double L = d.L, a = d.a, b = d.b, c = d.c;
    double Pd = loads.Pd, qd = loads.qd;
    const double Md = loads.Md;
    const int id = caseId(lc);
    // Moments of these cases divide by the load: a zero working load is
    // replaced by a small one (the totals shown stay as they are).
    if ((id == 207 || id == 208 || id == 209 || id == 307 || id == 308) && qd == 0) qd = 0.0001;
    if ((id == 204 || id == 205) && Pd == 0) Pd = 0.0001;
    const double alpha = a / L;
    float N = 0;
    if (lc.rule == GeometryRule::N) N = forceN(L, c);
    const bool odd = isOddN(N);

    Forces f;
    double& RA = f.RA;
    double& RB = f.RB;
    std::vector<Candidate> m;  // the catalogue's moment first, then the others
    auto mmax = [&](double v, std::string text) { m.push_back({v, std::move(text)}); };
    auto ra = [&](double v, const char* text) {
        RA = v;
        f.RAText = text;
    };
    auto rb = [&](double v, const char* text) {
        RB = v;
        f.RBText = text;
    };
    auto raN = [&](double v, const char* text) {
        RA = v;
        f.RAText = std::string(text) + kNText;
    };

    switch (id) {
        // Type 1, simply supported.
        case 101:
            rb(Pd / 2, "RB = Pd / 2");
            ra(RB, "RA = RB");
            mmax(Pd * L / 4, "Mmax = Pd * L / 4");
            break;
        case 102:
            ra(Pd * b / L, " RA = Pd * b / L");
            rb(Pd * a / L, "RB = Pd * a / L");
            mmax(Pd * a * b / L, "Mmax = Pd * a * b / L");
            break;
        case 103:
            ra(Pd, "RA = Pd");
            rb(RA, "RB = RA");
            mmax(Pd * a, "Mmax = Pd * a");
            break;
        case 104:
            ra(Pd / L * (2 * c + b), "RA = Pd / L * (2 * c + b)");
            rb(Pd / L * (2 * a + b), "RB = Pd / L * (2 * a + b)");
            // The larger of the moments under the two forces.
            if (a >= c)
                mmax(Pd * a / L * (2 * c + b), "Mmax = Pd * a / L * (2 * c + b)");
            else
                mmax(Pd * c / L * (2 * a + b), "Mmax = Pd * c / L * (2 * a + b)");
            break;
        case 105:
            raN(((N - 1) / 2.0f) * Pd, "RA = (N - 1) / 2 * Pd");
            rb(RA, "RB = RA");
            if (odd)
                mmax(((N * N - 1) / (8 * N)) * Pd * L,
                     std::string("Mmax = (N * N - 1) / (8 * N) * Pd * L") + kNText);
            else
                mmax((N / 8) * Pd * L, std::string("Mmax = N / 8 * Pd * L") + kNText);
            break;
        case 106:
            raN((N / 2) * Pd, "RA = N / 2 * Pd");
            rb(RA, "RB = RA");
            if (odd)
                mmax(((N * N + 1) / (8 * N)) * Pd * L,
                     std::string("Mmax = (N * N + 1) / (8 * N) * Pd * L") + kNText);
            else
                mmax((N / 8) * Pd * L, std::string("Mmax = N / 8 * Pd * L") + kNText);
            break;
        case 107:
            ra(qd * L / 2, "RA = qd * L / 2");
            rb(RA, "RB = RA");
            mmax(qd * L * L / 8, "Mmax = qd * L * L / 8");
            break;
        case 108:
            ra(qd * b * b / (2 * L), "RA = qd * b * b / (2 * L)");
            rb(qd * b / 2 * (2 - b / L), "RB = qd * b / 2 * (2 - b / L)");
            mmax(qd * b * b / 8 * pow(2 - b / L, 2), "Mmax = qd * b * b / 8 * (2 - b / L) ^ 2");
            break;
        case 109:
            ra(qd * c * b / L, "RA = qd * c * b / L");
            rb(qd * c * a / L, "RB = qd * c * a / L");
            mmax(qd * c * b / L * (a - 0.5 * c + c * b / (2 * L)),
                 "Mmax = qd * c * b / L * (a - 0.5 * c + c * b / (2 * L))");
            break;
        case 110:
            ra(qd * a, "RA = qd * a");
            rb(RA, "RB = RA");
            mmax(qd * a * a / 2, "Mmax = qd * a * a / 2");
            break;
        case 111:
            ra(qd * c, "RA = qd * c");
            rb(RA, "RB = RA");
            mmax(qd * c * (a + 0.5 * c), "Mmax = qd * c * (a + 0.5 * c)");
            break;
        case 112:
            ra(qd * (L - a) / 2, "RA = qd * (L - a) / 2");
            rb(RA, "RB = RA");
            mmax(qd * L * L / 24 * (3 - 4 * pow(a / L, 2)), "Mmax = qd * L * L / 24 * (3 - 4 * (a / L) ^ 2)");
            break;
        case 113:
            ra(qd * L / 6, "RA = qd * L / 6");
            rb(qd * L / 3, "RB = qd * L / 3");
            mmax(qd * L * L / 15.5884, "Mmax = qd * L * L / 15.5884");
            break;
        case 114:
            ra(-Md / L, "RA = -Md / L");
            rb(-RA, "RB = -RA");
            mmax(Md, "Mmax = Md");
            break;
        case 115:
            ra(Md / L, "RA = Md / L");
            rb(-RA, "RB = -RA");
            // The couple is not a moment of the beam: the sides of its point
            // are, and the left one wins a tie.
            mmax(Md * a / L, withMmax("MC左", "Md * a / L"));
            mmax(-Md * b / L, withMmax("MC右", "-Md * b / L"));
            break;

        // Type 2, simply supported at A, fixed at B.
        case 201:
            ra(5.0 / 16 * Pd, "RA = 5 / 16 * Pd");
            rb(11.0 / 16 * Pd, "RB = 11 / 16 * Pd");
            mmax(5.0 / 32 * Pd * L, "Mmax = 5 / 32 * Pd * L");
            mmax(-3 * Pd * L / 16, withMmax("MB", "-3 * Pd * L / 16"));
            break;
        case 202:
            ra(Pd * b * b / (2 * L * L) * (3 - b / L), "RA = Pd * b * b / (2 * L * L) * (3 - b / L)");
            rb(Pd * a / (2 * L) * (3 - pow(a / L, 2)), "RB = Pd * a / (2 * L) * (3 - (a / L) ^ 2)");
            mmax(Pd * a * b * b / (2 * L * L) * (3 - b / L),
                 "Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L)");
            mmax(-Pd * a * b * (L + a) / (2 * L * L), withMmax("MB", "-Pd * a * b * (L + a) / (2 * L * L)"));
            break;
        case 203:
            ra(Pd / 2 * (2 - 3 * a / L + 3 * pow(a / L, 2)),
               "RA = Pd / 2 * (2 - 3 * a / L + 3 * (a / L) ^ 2)");
            rb(Pd / 2 * (2 + 3 * a / L - 3 * pow(a / L, 2)),
               "RB = Pd / 2 * (2 + 3 * a / L - 3 * (a / L) ^ 2)");
            mmax(RA * a, "Mmax = RA * a");
            mmax(-3 * Pd * a * (L - a) / (2 * L), withMmax("MB", "-3 * Pd * a * (L - a) / (2 * L)"));
            break;
        case 204: {
            ra(((3 * N * N - 4 * N + 1) / (8 * N)) * Pd, "RA = (3 * N * N - 4 * N + 1) / (8 * N) * Pd");
            rb(((5 * N * N - 4 * N - 1) / (8 * N)) * Pd, "RB = (5 * N * N - 4 * N - 1) / (8 * N) * Pd");
            // Largest span moment: under the first force after which the
            // shear turns negative; r = RA / Pd.
            const double n = N, r = (3 * n - 1) * (n - 1) / (8 * n);
            const double j = std::min(std::floor(r) + 1, n - 1);
            mmax(Pd * L / n * (r * j - j * (j - 1) / 2),
                 std::string("Mmax = Pd * L / N * (r * j - j * (j - 1) / 2)(其中N=L\\c, r = RA / Pd, j = "
                             "Int(r) + 1)"));
            mmax(-((N * N - 1) / (8 * N)) * Pd * L,
                 withMmax("MB", "-(N * N - 1) / (8 * N) * Pd * L") + kNText);
            break;
        }
        case 205: {
            ra(((6 * N * N - 1) / (16 * N)) * Pd, "RA = (6 * N * N - 1) / (16 * N) * Pd");
            rb(((10 * N * N + 1) / (16 * N)) * Pd, "RB = (10 * N * N + 1) / (16 * N) * Pd");
            const double n = N, r = (6 * n * n - 1) / (16 * n);
            const double j = std::min(std::floor(r) + 1, n);
            mmax(Pd * L / n * (r * (j - 0.5) - j * (j - 1) / 2),
                 std::string("Mmax = Pd * L / N * (r * (j - 0.5) - j * (j - 1) / 2)(其中N=L\\c, r = RA / Pd, "
                             "j = Int(r) + 1)"));
            mmax(-((2 * N * N + 1) / (16 * N)) * Pd * L,
                 withMmax("MB", "-(2 * N * N + 1) / (16 * N) * Pd * L") + kNText);
            break;
        }
        case 206:
            ra(3 * qd * L / 8, "RA = 3 * qd * L / 8");
            rb(5 * qd * L / 8, "RB = 5 * qd * L / 8");
            mmax(9 * qd * L * L / 128, "Mmax = 9 * qd * L * L / 128");
            mmax(-qd * L * L / 8, withMmax("MB", "-qd * L * L / 8"));
            break;
        case 207:
            ra(qd * a / 8 * (8 - 6 * a / L + pow(a / L, 3)),
               "RA = qd * a / 8 * (8 - 6 * a / L + (a / L) ^ 3)");
            rb(qd * a * a / (8 * L) * (6 - pow(a / L, 2)), "RB = qd * a * a / (8 * L) * (6 - (a / L) ^ 2)");
            mmax(pow(RA, 2) / (2 * qd), "Mmax = RA ^ 2 / (2 * qd)");
            mmax(-qd * a * a * (2 - alpha * alpha) / 8,
                 withMmax("MB", "-qd * a * a * (2 - α * α) / 8") + kAlphaText);
            break;
        case 208: {
            const double beta = b / L;
            ra(qd * pow(b, 3) / (8 * L * L) * (4 - b / L), "RA = qd * b ^ 3 / (8 * L * L) * (4 - b / L)");
            rb(qd * b / 8 * (8 - 4 * pow(b / L, 2) + pow(b / L, 3)),
               "RB = qd * b / 8 * (8 - 4 * (b / L) ^ 2 + (b / L) ^ 3)");
            mmax(RA * (a + RA / (2 * qd)), "Mmax = RA * (a + RA / (2 * qd))");
            mmax(-qd * b * b * pow(2 - beta, 2) / 8,
                 withMmax("MB", "-qd * b * b * (2 - β) ^ 2 / 8(其中β = b / L)"));
            break;
        }
        case 209:
            ra(qd * c / (8 * pow(L, 3)) * (12 * b * b * L - 4 * pow(b, 3) + a * c * c),
               "RA = qd * c / (8 * L ^ 3) * (12 * b * b * L - 4 * b ^ 3 + a * c * c)");
            rb(qd * c - RA, "RB = qd * c - RA");
            mmax(RA * (a - c / 2 + RA / (2 * qd)), "Mmax = RA * (a - c / 2 + RA / (2 * qd))");
            mmax(-qd * a * c * (4 * b * (L + a) - c * c) / (8 * L * L),
                 withMmax("MB", "-qd * a * c * (4 * b * (L + a) - c * c) / (8 * L * L)"));
            break;
        case 210: {
            RA = qd * L / 8 * (3 - 4 * alpha + 2 * alpha * alpha - pow(alpha, 3));
            f.RAText = std::string("RA = qd * L / 8 * (3 - 4 * α + 2 * α * α - α ^ 3)") + kAlphaText;
            RB = qd * L / 8 * (5 - 4 * alpha - 2 * alpha * alpha + pow(alpha, 3));
            f.RBText = std::string("RB = qd * L / 8 * (5 - 4 * α - 2 * α * α + α ^ 3)") + kAlphaText;
            // Largest span moment where the shear is zero: in the constant
            // part while RA covers the rising load, else in the rising part.
            if (qd == 0) {
                mmax(0, "Mmax = 0");
            } else if (RA >= qd * a / 2) {
                const double x0 = a / 2 + RA / qd;
                mmax(qd * pow(x0, 2) / 2 - qd * a * a / 6,
                     "Mmax = qd * x0 ^ 2 / 2 - qd * a * a / 6(其中x0 = a / 2 + RA / qd)");
            } else {
                const double x0 = sqrt(2 * a * RA / qd);
                mmax(2.0 / 3 * RA * x0, "Mmax = 2 / 3 * RA * x0(其中x0 = Sqr(2 * a * RA / qd))");
            }
            mmax(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 8,
                 withMmax("MB", "-qd * L * L * (1 - 2 * α * α + α ^ 3) / 8") + kAlphaText);
            break;
        }
        case 211:
            ra(qd * L / 10, "RA = qd * L / 10");
            rb(2 * qd * L / 5, "RB = 2 * qd * L / 5");
            mmax(0.0298 * qd * L * L, "Mmax = 0.0298 * qd * L * L");
            mmax(-qd * L * L / 15, withMmax("MB", "-qd * L * L / 15"));
            break;
        case 212:
            ra(11 * qd * L / 40, "RA = 11 * qd * L / 40");
            rb(9 * qd * L / 40, "RB = 9 * qd * L / 40");
            mmax(0.0423 * qd * L * L, "Mmax = 0.0423 * qd * L * L");
            mmax(-7 * qd * L * L / 120, withMmax("MB", "-7 * qd * L * L / 120"));
            break;
        case 213:
            RA = -3 * Md / (2 * L) * (1 - alpha * alpha);
            f.RAText = std::string("RA = -3 * Md / (2 * L) * (1 - α * α)") + kAlphaText;
            rb(-RA, "RB = -RA");
            mmax(Md - 3.0 / 2 * Md * (alpha - pow(alpha, 3)),
                 std::string("Mmax = Md - 3 / 2 * Md * (α - α ^ 3)") + kAlphaText);
            mmax(-3.0 / 2 * Md * alpha * (1 - alpha * alpha),
                 withMmax("MC左", "-3 / 2 * Md * α * (1 - α * α)") + kAlphaText);
            mmax(Md * (3 * alpha * alpha - 1) / 2, withMmax("MB", "Md * (3 * α * α - 1) / 2") + kAlphaText);
            break;
        case 214:
            ra(-3 * Md / (2 * L), "RA = -3 * Md / (2 * L)");
            rb(-RA, "RB = -RA");
            mmax(Md, "Mmax = Md");
            mmax(-Md / 2, withMmax("MB", "-Md / 2"));
            break;

        // Type 3, fixed at both ends.
        case 301:
            ra(Pd / 2, "RA = Pd / 2");
            rb(RA, "RB = RA");
            mmax(1.0 / 8 * Pd * L, "Mmax = 1 / 8 * Pd * L");
            mmax(-Pd * L / 8, withMmax("MA", "-Pd * L / 8"));
            mmax(-Pd * L / 8, withMmax("MB", "-Pd * L / 8"));
            break;
        case 302: {
            RA = Pd * b * b / pow(L, 2) * (1 + 2 * alpha);
            f.RAText = std::string("RA = Pd * b * b / L ^ 2 * (1 + 2 * α)") + kAlphaText;
            // (1 + 2β) is formed in single precision from a single β.
            const float beta = num::single(b / L);
            const float factor = 1 + 2 * beta;
            RB = Pd * a * a / pow(L, 2) * factor;
            f.RBText = "RB = Pd * a * a / L ^ 2 * (1 + 2 * β)(其中β = b / L)";
            mmax(2 * Pd * pow(a, 2) * pow(b, 2) / pow(L, 3), "Mmax = 2 * Pd * a ^ 2 * b ^ 2 / L ^ 3");
            mmax(-Pd * a * b * b / (L * L), withMmax("MA", "-Pd * a * b * b / (L * L)"));
            mmax(-Pd * a * a * b / (L * L), withMmax("MB", "-Pd * a * a * b / (L * L)"));
            break;
        }
        case 303:
            ra(Pd, "RA = Pd");
            rb(RA, "RB = RA");
            mmax(Pd * a * a / L, "Mmax = Pd * a * a / L");
            mmax(-Pd * a * (L - a) / L, withMmax("MA", "-Pd * a * (L - a) / L"));
            mmax(-Pd * a * (L - a) / L, withMmax("MB", "-Pd * a * (L - a) / L"));
            break;
        case 304:
            raN(((N - 1) / 2.0f) * Pd, "RA = (N - 1) / 2 * Pd");
            rb(RA, "RB = RA");
            if (odd)
                mmax(((N * N - 1) / (24 * N)) * Pd * L,
                     std::string("Mmax = (N * N - 1) / (24 * N) * Pd * L") + kNText);
            else
                mmax(((N * N + 2) / (24 * N)) * Pd * L,
                     std::string("Mmax = (N * N + 2) / (24 * N) * Pd * L") + kNText);
            mmax(-((N * N - 1) / (12 * N)) * Pd * L,
                 withMmax("MA", "-(N * N - 1) / (12 * N) * Pd * L") + kNText);
            mmax(-((N * N - 1) / (12 * N)) * Pd * L,
                 withMmax("MB", "-(N * N - 1) / (12 * N) * Pd * L") + kNText);
            break;
        case 305:
            raN((N / 2) * Pd, "RA = N / 2 * Pd");
            rb(RA, "RB = RA");
            if (odd)
                mmax(((N * N + 2) / (24 * N)) * Pd * L,
                     std::string("Mmax = (N * N + 2) / (24 * N) * Pd * L") + kNText);
            else
                mmax(((N * N - 1) / (24 * N)) * Pd * L,
                     std::string("Mmax = (N * N - 1) / (24 * N) * Pd * L") + kNText);
            mmax(-((2 * N * N + 1) / (24 * N)) * Pd * L,
                 withMmax("MA", "-(2 * N * N + 1) / (24 * N) * Pd * L") + kNText);
            mmax(-((2 * N * N + 1) / (24 * N)) * Pd * L,
                 withMmax("MB", "-(2 * N * N + 1) / (24 * N) * Pd * L") + kNText);
            break;
        case 306:
            ra(qd * L / 2, "RA = qd * L / 2");
            rb(RA, "RB = RA");
            mmax(qd * L * L / 24, "Mmax = qd * L * L / 24");
            mmax(-qd * L * L / 12, withMmax("MA", "-qd * L * L / 12"));
            mmax(-qd * L * L / 12, withMmax("MB", "-qd * L * L / 12"));
            break;
        case 307:
            RA = qd * a / 2 * (2 - 2 * pow(alpha, 2) + pow(alpha, 3));
            f.RAText = std::string("RA = qd * a / 2 * (2 - 2 * α ^ 2 + α ^ 3)") + kAlphaText;
            RB = qd * pow(a, 3) / (2 * L * L) * (2 - alpha);
            f.RBText = std::string("RB = qd * a ^ 3 / (2 * L * L) * (2 - α)") + kAlphaText;
            mmax(-qd * a * a / 12 * (6 - 8 * alpha + 3 * alpha * alpha) + pow(RA, 2) / (2 * qd),
                 std::string("Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α) + RA ^ 2 / (2 * qd)") +
                     kAlphaText);
            mmax(-qd * a * a * (6 - 8 * alpha + 3 * alpha * alpha) / 12,
                 withMmax("MA", "-qd * a * a * (6 - 8 * α + 3 * α * α) / 12") + kAlphaText);
            mmax(-qd * pow(a, 3) * (4 - 3 * alpha) / (12 * L),
                 withMmax("MB", "-qd * a ^ 3 * (4 - 3 * α) / (12 * L)") + kAlphaText);
            break;
        case 308: {
            ra(qd * c / (4 * pow(L, 3)) *
                   (12 * pow(b, 2) * L - 8 * pow(b, 3) + pow(c, 2) * L - 2 * b * pow(c, 2)),
               "RA = qd * c / (4 * L ^ 3) * (12 * b ^ 2 * L - 8 * b ^ 3 + c ^ 2 * L - 2 * b * c ^ 2)");
            rb(qd * c - RA, "RB = qd * c - RA");
            // The first term is held in single precision before the second is added.
            const float first = num::single(-qd * c / (12 * pow(L, 2)) *
                                            (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L));
            mmax(first + RA * (a - 0.5 * c + RA / (2 * qd)),
                 "Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L) + RA * (a - "
                 "0.5 * c + RA / "
                 "(2 * qd))");
            mmax(-qd * c * (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L) / (12 * pow(L, 2)),
                 withMmax("MA", "-qd * c * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L) / (12 * L ^ 2)"));
            mmax(-qd * c * (12 * pow(a, 2) * b - 3 * a * pow(c, 2) + pow(c, 2) * L) / (12 * pow(L, 2)),
                 withMmax("MB", "-qd * c * (12 * a ^ 2 * b - 3 * a * c ^ 2 + c ^ 2 * L) / (12 * L ^ 2)"));
            break;
        }
        case 309:
            ra(qd * a, "RA = qd * a");
            rb(RA, "RB = RA");
            mmax(qd * pow(a, 3) / (3 * L), "Mmax = qd * a ^ 3 / (3 * L)");
            mmax(-qd * a * a * (3 * L - 2 * a) / (6 * L),
                 withMmax("MA", "-qd * a * a * (3 * L - 2 * a) / (6 * L)"));
            mmax(-qd * a * a * (3 * L - 2 * a) / (6 * L),
                 withMmax("MB", "-qd * a * a * (3 * L - 2 * a) / (6 * L)"));
            break;
        case 310:
            RA = qd * L / 2 * (1 - alpha);
            f.RAText = std::string("RA = qd * L / 2 * (1 - α)") + kAlphaText;
            rb(RA, "RB = RA");
            mmax(qd * pow(L, 2) / 24 * (1 - 2 * pow(alpha, 3)),
                 std::string("Mmax = qd * L ^ 2 / 24 * (1 - 2 * α ^ 3)") + kAlphaText);
            mmax(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 12,
                 withMmax("MA", "-qd * L * L * (1 - 2 * α * α + α ^ 3) / 12") + kAlphaText);
            mmax(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 12,
                 withMmax("MB", "-qd * L * L * (1 - 2 * α * α + α ^ 3) / 12") + kAlphaText);
            break;
        case 311:
            ra(3.0 / 20 * qd * L, "RA = 3 / 20 * qd * L");
            rb(7.0 / 20 * qd * L, "RB = 7 / 20 * qd * L");
            mmax(0.0214 * qd * pow(L, 2), "Mmax = 0.0214 * qd * L ^ 2");
            mmax(-qd * L * L / 30, withMmax("MA", "-qd * L * L / 30"));
            mmax(-qd * L * L / 20, withMmax("MB", "-qd * L * L / 20"));
            break;
        case 312:
            ra(qd * L / 4, "RA = qd * L / 4");
            rb(RA, "RB = RA");
            mmax(qd * L * L / 32, "Mmax = qd * L * L / 32");
            mmax(-5 * qd * L * L / 96, withMmax("MA", "-5 * qd * L * L / 96"));
            mmax(-5 * qd * L * L / 96, withMmax("MB", "-5 * qd * L * L / 96"));
            break;
        case 313:
            ra(qd * L / 4, "RA = qd * L / 4");
            rb(RA, "RB = RA");
            mmax(qd * L * L / 96, "Mmax = qd * L * L / 96");
            mmax(-qd * L * L / 32, withMmax("MA", "-qd * L * L / 32"));
            mmax(-qd * L * L / 32, withMmax("MB", "-qd * L * L / 32"));
            break;
        case 314:
            ra(-6 * Md * a * b / pow(L, 3), "RA = -6 * Md * a * b / L ^ 3");
            rb(-RA, "RB = -RA");
            mmax(Md * a / L * (4 - 9 * alpha + 6 * pow(alpha, 2)),
                 std::string("Mmax = Md * a / L * (4 - 9 * α + 6 * α ^ 2)") + kAlphaText);
            mmax(Md * (1 - alpha) * (3 * alpha - 1),
                 withMmax("MA", "Md * (1 - α) * (3 * α - 1)") + kAlphaText);
            mmax(-Md * (1 - alpha) * (1 - 3 * alpha + 6 * alpha * alpha),
                 withMmax("MC左", "-Md * (1 - α) * (1 - 3 * α + 6 * α * α)") + kAlphaText);
            mmax(Md * alpha * (3 * alpha - 2), withMmax("MB", "Md * α * (3 * α - 2)") + kAlphaText);
            break;

        // Type 4, cantilever: no reaction at the free end A.
        default:
            ra(0, "RA = 0");
            switch (id) {
                case 401:
                    rb(Pd, "RB = Pd");
                    mmax(-Pd * L, "Mmax = -Pd * L");
                    break;
                case 402:
                    rb(Pd, "RB = Pd");
                    mmax(-Pd * b, "Mmax = -Pd * b");
                    break;
                case 403:
                    rb(N * Pd, "RB = N * Pd");
                    mmax((-(N + 1) / 2) * Pd * L, std::string("Mmax = -(N + 1) / 2 * Pd * L") + kNText);
                    break;
                case 404:
                    rb(qd * L, "RB = qd * L");
                    mmax(-qd * L * L / 2, "Mmax = -qd * L * L / 2");
                    break;
                case 405:
                    rb(qd * c, "RB = qd * c");
                    mmax(-qd * b * c, "Mmax = -qd * b * c");
                    break;
                case 406:
                    // The fixed-end moment of the load qd·a whose centre lies b + a/2 from B.
                    rb(qd * a, "RB = qd * a");
                    mmax(-qd * a * (b + a / 2), "Mmax = -qd * a * (b + a / 2)");
                    break;
                case 407:
                    rb(qd * b, "RB = qd * b");
                    mmax(-qd * b * b / 2, "Mmax = -qd * b * b / 2");
                    break;
                case 408:
                    rb(qd * L / 2, "RB = qd * L / 2");
                    mmax(-qd * L * L / 4, "Mmax = -qd * L * L / 4");
                    break;
                case 409:
                    rb(qd * (L - a), "RB = qd * (L - a)");
                    mmax(-qd * L / 2 * (L - a), "Mmax = -qd * L / 2 * (L - a)");
                    break;
                case 410:
                    rb(qd * L / 2, "RB = qd * L / 2");
                    mmax(-qd * L * L / 6, "Mmax = -qd * L * L / 6");
                    break;
                case 411:
                    rb(0, "RB = 0");
                    mmax(-Md, "Mmax = -Md");
                    break;
                default:  // 412
                    rb(0, "RB = 0");
                    mmax(-Md, "Mmax = -Md");
                    break;
            }
            break;
    }
    const Candidate g = governing(m);
    f.Mmax = g.value;
    f.MmaxText = g.text;
    return f;
}

namespace {

// The text of a deflection taken from the exact elastic line.
const char* const kElasticLineText = "fmax = max|EI * v(x)|(弹性曲线)";

// The largest |EI·v| of the elastic line under the characteristic load W,
// given the sign of the load.
double elasticMaximum(const LoadCase& lc, const Dimensions& d, double W, int n) {
    if (W == 0) return 0;
    const ElasticLine line(lc, d, W, n);
    const double v = std::fabs(line.largestDeflection().value);
    return W < 0 ? -v : v;
}

}  // namespace

Deflection Core_Check_f_EI(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads) {
    const double L = d.L, c = d.c;
    double a = d.a, b = d.b;
    const double Pk = loads.Pk, qk = loads.qk, Mk = loads.Mk;
    const int id = caseId(lc);
    float N = 0;
    if (lc.rule == GeometryRule::N) N = deflectionN(L, c);
    const bool odd = isOddN(N);
    double D = 0;
    std::string text;
    auto is = [&](double v, std::string t) {
        D = v;
        text = std::move(t);
    };
    auto isN = [&](double v, const char* t) { is(v, std::string(t) + kNText); };
    // The formulas of 1-2 and 3-2 need a ≥ b: otherwise a and b change
    // places (the value moved into b held in single precision).
    auto orderAB = [&] {
        if (a < b) {
            const float moved = num::single(a);
            a = b;
            b = moved;
        }
    };
    auto elastic = [&](double W, int n = 1) { is(elasticMaximum(lc, d, W, n), kElasticLineText); };

    switch (id) {
        case 101:
            is(Pk * pow(L, 3) / 48, "fmax = Pk * L ^ 3 / 48");
            break;
        case 102:
            orderAB();
            is(Pk * b / (9 * L) * sqrt(pow(a * a + 2 * a * b, 3) / 3),
               "fmax =Pk * b / (9 * L) * Sqr((a * a + 2 * a * b) ^ 3 / 3) ");
            break;
        case 103:
            is(Pk * a * L * L * (3 - 4 * pow(a / L, 2)) / 24,
               "fmax = Pk * a * L * L * (3 - 4 * (a / L) ^ 2) / 24 ");
            break;
        case 105:
            if (odd) {
                const double n = N;
                isN((5 * pow(n, 4) - 4 * n * n - 1) / (384 * pow(n, 3)) * Pk * pow(L, 3),
                    "fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ 3");
            } else {
                isN(((5 * N * N - 4) / (384 * N)) * Pk * pow(L, 3),
                    "fmax = (5 * N * N - 4) / (384 * N) * Pk * L ^ 3");
            }
            break;
        case 106:
            if (odd) {
                const double n = N;
                isN((5 * pow(n, 4) + 2 * n * n + 1) / (384 * pow(n, 3)) * Pk * pow(L, 3),
                    "fmax = (5 * N ^ 4 + 2 * N * N + 1) / (384 * N ^ 3) * Pk * L ^ 3");
            } else {
                isN(((5 * N * N + 2) / (384 * N)) * Pk * pow(L, 3),
                    "fmax = (5 * N * N + 2) / (384 * N) * Pk * L ^ 3");
            }
            break;
        case 107:
            is(5 * qk * pow(L, 4) / 384, "fmax = 5 * qk * L ^ 4 / 384");
            break;
        case 110:
            is(qk * a * a * L * L / 48 * (3 - 2 * pow(a / L, 2)),
               "fmax = qk * a * a * L * L / 48 * (3 - 2 * (a / L) ^ 2)");
            break;
        case 111: {
            // b is here the distance from a support to the centre of a loaded length.
            const double bc = a + 0.5 * c;
            is(qk * c * bc / 2 * (L * L / 4 - pow(a + 0.5 * c, 2) / 3 - c * c / 12),
               "fmax = qk * c * b / 2 * (L * L / 4 - (a + 0.5 * c) ^ 2 / 3 - c * c / 12)");
            break;
        }
        case 112:
            is(qk * pow(L, 4) / 240 * (25.0 / 8 - 5 * pow(a / L, 2) + 2 * pow(a / L, 4)),
               "fmax = qk * L ^ 4 / 240 * (25 / 8 - 5 * (a / L) ^ 2 + 2 * (a / L) ^ 4)");
            break;
        case 113:
            is(0.00652 * qk * pow(L, 4), "fmax = 0.00652 * qk * L ^ 4");
            break;
        case 114:
            is(0.0642 * Mk * pow(L, 2), "fmax = 0.0642 * Mk * L ^ 2");
            break;
        case 201:
            is(0.00932 * Pk * pow(L, 3), "fmax = 0.00932 * Pk * L ^ 3");
            break;
        case 206:
            is(0.00542 * qk * pow(L, 4), "fmax = 0.00542 * qk * L ^ 4");
            break;
        case 211:
            is(0.00239 * qk * pow(L, 4), "fmax = 0.00239 * qk * L ^ 4");
            break;
        case 212:
            is(0.00305 * qk * pow(L, 4), "fmax = 0.00305 * qk * L ^ 4");
            break;
        case 214:
            is(Mk * L * L / 27, "fmax = Mk * L * L / 27");
            break;
        case 301:
            is(Pk * pow(L, 3) / 192, "fmax = Pk * L ^ 3 / 192");
            break;
        case 302:
            orderAB();
            is(2 * Pk / 3 * (pow(a, 3) * b * b) / pow(3 * a + b, 2),
               "fmax = 2 * Pk / 3 * (a ^ 3 * b * b) / (3 * a + b) ^ 2");
            break;
        case 303:
            is(Pk * a * a * L / 24 * (3 - 4 * a / L), "fmax = Pk * a * a * L / 24 * (3 - 4 * a / L)");
            break;
        case 304:
        case 305:
            if (odd) {
                const double n = N, sign = id == 304 ? -1 : 1;
                isN((pow(n, 4) + sign) * Pk * pow(L, 3) / (384 * pow(n, 3)),
                    id == 304 ? "fmax = (N ^ 4 - 1) * Pk * L ^ 3 / (384 * N ^ 3)"
                              : "fmax = (N ^ 4 + 1) * Pk * L ^ 3 / (384 * N ^ 3)");
            } else {
                isN(N * Pk * pow(L, 3) / 384, "fmax = N * Pk * L ^ 3 / 384");
            }
            break;
        case 306:
            is(qk * pow(L, 4) / 384, "fmax = qk * L ^ 4 / 384");
            break;
        case 309:
            is(qk * pow(a, 3) * L / 24 * (1 - a / L), "fmax = qk * a ^ 3 * L / 24 * (1 - a / L)");
            break;
        case 310:
            is(qk * pow(L, 4) / 480 * (5.0 / 4 - 5 * pow(a / L, 3) + 4 * pow(a / L, 4)),
               "fmax = qk * L ^ 4 / 480 * (5 / 4 - 5 * (a / L) ^ 3 + 4 * (a / L) ^ 4)");
            break;
        case 311:
            is(0.00131 * qk * pow(L, 4), "fmax = 0.00131 * qk * L ^ 4");
            break;
        case 312:
            is(7.0 / 3840 * qk * pow(L, 4), "fmax = 7 / 3840 * qk * L ^ 4");
            break;
        case 313:
            is(3.0 / 3840 * qk * pow(L, 4), "fmax = 3 / 3840 * qk * L ^ 4");
            break;
        case 401:
            is(Pk * pow(L, 3) / 3, "fmax = Pk * L ^ 3 / 3");
            break;
        case 402:
            is(Pk * b * b / 6 * (3 * a + 2 * b), "fmax = Pk * b * b / 6 * (3 * a + 2 * b)");
            break;
        case 403:
            isN(((3 * N * N + 4 * N + 1) / (24 * N)) * Pk * pow(L, 3),
                "fmax = (3 * N * N + 4 * N + 1) / (24 * N) * Pk * L ^ 3");
            break;
        case 404:
            is(qk * pow(L, 4) / 8, "fmax = qk * L ^ 4 / 8");
            break;
        case 405:
            is(qk * c / 24 * (12 * b * b * L - 4 * pow(b, 3) + a * c * c),
               "fmax = qk * c / 24 * (12 * b * b * L - 4 * b ^ 3 + a * c * c)");
            break;
        case 406:
            is(qk * pow(L, 4) / 24 * (3 - 4 * pow(b, 3) / pow(L, 3) + pow(b, 4) / pow(L, 4)),
               "fmax = qk * L ^ 4 / 24 * (3 - 4 * b ^ 3 / L ^ 3 + b ^ 4 / L ^ 4)");
            break;
        case 407:
            is(qk * pow(b, 3) / 24 * (4 * a + 3 * b), "fmax = qk * b ^ 3 / 24 * (4 * a + 3 * b)");
            break;
        case 408:
            is(11 * qk * pow(L, 4) / 192, "fmax = 11 * qk * L ^ 4 / 192");
            break;
        case 409:
            is(qk * pow(L, 4) / 24 * (3 - 4 * a / L + 2 * pow(a, 2) / pow(L, 2) - pow(a, 3) / pow(L, 3)),
               "fmax = qk * L ^ 4 / 24 * (3 - 4 * a / L + 2 * a ^ 2 / L ^ 2 - a ^ 3 / L ^ 3)");
            break;
        case 410:
            is(qk * pow(L, 4) / 30, "fmax = qk * L ^ 4 / 30");
            break;
        case 411:
            is(Mk * L * L / 2, "fmax = Mk * L * L / 2");
            break;
        case 412:
            is(Mk * b * (2 * a + b) / 2, "fmax = Mk * b * (2 * a + b) / 2");
            break;

        // The largest deflection of the elastic line: cases without a closed
        // form of their own (1-4 under two forces, the partial and patch
        // loads, the couples, the propped point loads) and 1-9 and 2-10,
        // whose formulas hold only for a centred patch and by interpolation.
        case 204:
        case 205:
            elastic(Pk, static_cast<int>(forceN(L, c)));
            break;
        default:
            switch (lc.kind) {
                case LoadKind::Force:
                    elastic(Pk);
                    break;
                case LoadKind::Distributed:
                    elastic(qk);
                    break;
                case LoadKind::Moment:
                    elastic(Mk);
                    break;
            }
            break;
    }
    // A zero deflection is +0 (a product with a negative factor may give −0).
    const float held = D == 0 ? 0.0f : num::single(D);
    return {held, text};
}

float limitDenominator(std::string_view text) {
    // A number alone is the denominator itself.
    if (const auto whole = num::strict(text)) return num::single(*whole);
    // Otherwise the number after the two-character prefix "L/".
    if (text.size() < 2) return 0;
    return num::single(num::leading(text.substr(2)));
}

namespace {

bool needsTwoForces(int id) {
    return id == 105 || id == 204 || id == 304;
}

Shown shownOf(double v) {
    return {num::plain(v), num::signedText(v)};
}

}  // namespace

std::string Results::summary() const {
    return summaryLines[0] + "\r" + summaryLines[1] + "\r" + summaryLines[2];
}

Shown Results::RAShown() const {
    return shownOf(RA);
}
Shown Results::RBShown() const {
    return shownOf(RB);
}
Shown Results::MmaxShown() const {
    return shownOf(Mmax);
}
Shown Results::DShown() const {
    return {num::plain(D), num::signedText(D)};
}
Shown Results::sigmaShown() const {
    return shownOf(sigma);
}
Shown Results::tauAShown() const {
    return shownOf(tauA);
}
Shown Results::tauBShown() const {
    return shownOf(tauB);
}
Shown Results::fmaxShown() const {
    return shownOf(fmax);
}

std::string noCaseText(std::string_view code) {
    // A text shaped as a code (type, hyphen, number: "9-9") is named; any
    // other text is a slip of the box, and is not repeated (it may be a word
    // such as "nan", which no message shows).
    const auto digits = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    const size_t hyphen = code.find('-');
    const bool codeShaped =
        hyphen != std::string_view::npos && digits(code.substr(0, hyphen)) && digits(code.substr(hyphen + 1));
    const std::string named = codeShaped ? "“" + std::string(code) + "”" : std::string();
    return "荷载受力形式" + named + "不在荷载形式表中，无法验算！请从列表中选择荷载受力形式。";
}

Results calculate(const Inputs& in) {
    Results r;
    auto refuse = [&](Refusal why, std::string text) {
        Results refused;
        refused.refusal = why;
        refused.refusalText = std::move(text);
        return refused;
    };
    const LoadCase* found = findCase(in.code);
    if (!found) return refuse(Refusal::NoCase, noCaseText(in.code));
    const LoadCase& lc = *found;
    r.loadCase = found;
    const int id = caseId(lc);

    // A limit that gives no denominator above 0 would pass every deflection.
    r.n = limitDenominator(in.limit);
    if (!(r.n > 0) || num::overflowed({r.n})) return refuse(Refusal::NoLimit, kNoLimitText);
    // An input outside what it can mean, or a box holding no number. The
    // components and factors of every load group are among them: when one is
    // refused the totals could not be formed from it and still hold earlier
    // values, so no check runs on them until it is mended.
    if (std::string why = outsideInputRanges(in, lc); !why.empty()) return refuse(Refusal::Range, why);
    // A spacing that leaves no force on the beam (or a formula dividing by a
    // force count of 0) computes nothing meaningful, and one that leaves more
    // forces than the case can mean is a slip (kMostEqualForces).
    if (lc.rule == GeometryRule::N) {
        const float N = forceN(in.dims.L, in.dims.c);
        if (N == 0 || (needsTwoForces(id) && N < 2)) return refuse(Refusal::NoLoads, kNoLoadsText);
        if (!(N <= kMostEqualForces)) return refuse(Refusal::TooManyLoads, kTooManyLoadsText);
    }

    const Forces forces = Core_Cal(lc, in.dims, in.loads);
    const Deflection deflection = Core_Check_f_EI(lc, in.dims, in.loads);
    r.RAText = forces.RAText;
    r.RBText = forces.RBText;
    r.MmaxText = forces.MmaxText;
    r.deflectionText = deflection.text;
    r.D = deflection.D;
    r.f = in.f;
    r.fv = in.fv;

    // Zero section values would divide by zero: they become 0.0001.
    const double Wx = in.Wx == 0 ? 0.0001 : in.Wx;
    const double gammaX = in.gammaX == 0 ? 0.0001f : in.gammaX;
    const double Ix = in.Ix == 0 ? 0.0001 : in.Ix;
    const double tw = in.tw == 0 ? 0.0001 : in.tw;
    double sigma = std::fabs(forces.Mmax / (Wx * gammaX) * 1000);
    double tauA = forces.RA * in.Sx / (Ix * tw) * 100;
    double tauB = forces.RB * in.Sx / (Ix * tw) * 100;
    double fmax = r.D / (Ix * 206000) * 100000000;

    // Relative deflection, from fmax before it is rounded. A cantilever is
    // measured over twice its length; the case says whether it is one.
    r.cantilever = lc.type == 4;
    if (fmax == 0) {
        r.ratio = 100000000.0f;
        r.ratioText = "1/∞";
    } else {
        const double Lr = r.cantilever ? 2 * in.dims.L : in.dims.L;
        r.ratio = round1F(num::single(1000 * Lr / fmax));
        r.ratioText = "1/" + num::signedText(r.ratio);
    }

    r.RA = round2(forces.RA);
    r.RB = round2(forces.RB);
    r.Mmax = round2(forces.Mmax);
    r.sigma = round2(sigma);
    r.tauA = round2(tauA);
    r.tauB = round2(tauB);
    r.fmax = round2(fmax);
    // The larger shear stress in magnitude, its sign kept (an uplift load
    // gives negative ones); on equal magnitudes the larger signed value.
    if (std::fabs(r.tauA) != std::fabs(r.tauB))
        r.tauMax = std::fabs(r.tauA) > std::fabs(r.tauB) ? r.tauA : r.tauB;
    else
        r.tauMax = r.tauA > r.tauB ? r.tauA : r.tauB;

    // Nothing shown may be infinite or undefined, and no check may pass on
    // such a value: inputs that overflow the arithmetic are refused.
    if (num::overflowed({r.RA, r.RB, r.Mmax, r.D, r.sigma, r.tauA, r.tauB, r.fmax, r.ratio}))
        return refuse(Refusal::Overflow, kOverflowText);

    // Stresses and deflections act either way: each check compares the
    // magnitude with its limit, and the texts keep the sign as computed.
    const bool bendingFails = !num::atMost(std::fabs(r.sigma), r.f);
    const bool shearFails = !num::atMost(std::fabs(r.tauMax), r.fv);
    const bool stiffnessFails = !num::atLeast(std::fabs(r.ratio), r.n);
    r.passed = !(bendingFails || shearFails || stiffnessFails);
    const bool fails[3] = {bendingFails, shearFails, stiffnessFails};
    const bool equal[3] = {std::fabs(r.sigma) == r.f, std::fabs(r.tauMax) == r.fv, std::fabs(r.ratio) == r.n};
    for (int i = 0; i < 3; ++i) {
        if (!r.passed && fails[i]) {
            r.verdicts[i] = {" > ", false};
        } else if (r.passed && equal[i]) {
            r.verdicts[i] = {" = ", true};
        }
    }
    const Verdict* v = r.verdicts.data();
    r.summaryLines[0] = "弯曲正应力    σmax= " + num::signedText(r.sigma) + " N/mm2" + v[0].relation +
                        " 抗弯设计值  f :" + num::signedText(static_cast<double>(r.f)) + " N/mm2" +
                        v[0].mark();
    r.summaryLines[1] = "支座最大剪应力τmax= " + num::signedText(r.tauMax) + " N/mm2" + v[1].relation +
                        " 抗剪设计值 fv :" + num::signedText(static_cast<double>(r.fv)) + " N/mm2" +
                        v[1].mark();
    r.summaryLines[2] = std::string(r.cantilever ? "跨中挠度相对值 v=2L/ " : "跨中挠度相对值  v=L/ ") +
                        num::signedText(r.ratio) + v[2].relation +
                        (r.cantilever ? " 挠度控制值  ［v］:2L/" : " 挠度控制值  ［v］:L/") +
                        num::signedText(r.n) + v[2].mark();
    return r;
}

}  // namespace vardel::singlebeam
