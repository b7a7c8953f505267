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

int caseId(const LoadCase& lc) {
    return lc.type * 100 + lc.number;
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
    r.RAFormula = forces.RAFormula;
    r.RBFormula = forces.RBFormula;
    r.MmaxFormula = forces.MmaxFormula;
    r.deflectionFormula = deflection.formula;
    r.definitions = forces.definitions;
    for (const Definition& d : deflection.definitions)
        if (std::none_of(r.definitions.begin(), r.definitions.end(), [&d](const Definition& had) {
                return had.symbol == d.symbol && had.value == d.value;
            }))
            r.definitions.push_back(d);
    r.D = deflection.D;
    r.f = in.f;
    r.fv = in.fv;
    r.L = in.dims.L;
    r.Ix = in.Ix;
    r.Wx = in.Wx;
    r.Sx = in.Sx;
    r.tw = in.tw;
    r.gammaX = in.gammaX;

    // The section values are above 0 and γx at least 1 (the range table
    // refused any other before this point), so nothing below divides by 0.
    const double Wx = in.Wx, gammaX = in.gammaX, Ix = in.Ix, tw = in.tw;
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
        return refuse(Refusal::Overflow, num::kTooLargeText);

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
