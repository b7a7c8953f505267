#include "beam/engine/check.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>

namespace vardel::beam {

using num::cut;
using num::cutF;
using num::signedText;

namespace {

constexpr GradeConstants kQ235{215, 125.0f, 235.0f, 15.0f, 80.0f, 170.0, 0.0f};
constexpr GradeConstants kQ345{315, 185.0f, 345.0f, 12.4f, 66.03f, 140.31, 1.0f};

// The ten deflection limits the list offers, matched by their exact text.
struct LimitText {
    const char* text;
    int denominator;
};
constexpr LimitText kLimits[] = {
    {"1/150", 150}, {"1/200", 200}, {"1/250", 250}, {"1/300", 300}, {"1/350", 350},
    {"1/400", 400}, {"1/500", 500}, {"1/600", 600}, {"1/750", 750}, {"1/1000", 1000},
};

float singleOf(std::string_view text) {
    return num::single(num::leading(text));
}

// The deflection limits of the list, L/150 to L/1000, and the load factors
// of the loading codes: γG 1.2, 1.3 or 1.35 against, 1.0 or 0.9 for a
// favourable dead load; γQ 1.3 to 1.5 against, 0 for a favourable variable
// load. A combination may take a live-load factor below 1 (an accompanying
// load, 0.7 x 1.4 = 0.98) and an importance factor multiplied in takes either
// above the codes' values (1.1 x 1.35), so the upper ends are 2: a tenfold
// slip (12 for 1.2) is still refused.
constexpr double kLeastLimit = 150, kMostLimit = 1000;
constexpr double kLeastGammaG = 0.9, kMostGammaG = 2.0;
constexpr double kLeastGammaQ = 0, kMostGammaQ = 2.0;

}  // namespace

const GradeConstants& constants(Grade grade) {
    return grade == Grade::Q345 ? kQ345 : kQ235;
}

void setSectionText(Section& s, SectionSize size, std::string_view text) {
    switch (size) {
        case SectionSize::Depth:
            s.h = num::leading(text);
            break;
        case SectionSize::Width:
            s.b = num::leading(text);
            break;
        case SectionSize::Web:
            s.tw = num::leading(text);
            if (!(s.tw > 0)) s.tw = 0.0001;
            break;
        case SectionSize::Flange:
            s.t = singleOf(text);
            if (!(s.t > 0)) s.t = 0.0001f;
            break;
    }
}

std::string showhtw(double h0tw, const GradeConstants& c) {
    if (h0tw <= c.webLimit1) return "可不配加劲肋！";
    if (h0tw <= c.webLimit2) return "应配横加劲肋！";
    return "配横纵加劲肋！";
}

Ratings Stat(const Section& section, Grade grade) {
    const GradeConstants& c = constants(grade);
    // The ratings never divide by a thickness that is not positive, whatever
    // the section holds (a check may have read a 0 back from the texts).
    Section s = section;
    if (!(s.tw > 0)) s.tw = 0.0001;
    if (!(s.t > 0)) s.t = 0.0001f;
    Ratings r;
    // Outstand of the flange beyond the web over its thickness, held single.
    r.b1t = cutF(num::single((s.b - s.tw) * 0.5 / s.t), 1);
    const float twoT = 2.0f * s.t;
    r.h0tw = cut((s.h - twoT) / s.tw, 1);
    if (num::overflowed({r.b1t, r.h0tw, twoT})) {
        r.computed = false;
        r.b1t = 0;
        r.h0tw = 0;
        r.flangeOk = false;
        return r;
    }
    if (!(r.b1t >= 0)) r.b1t = 0;
    // Both sides single, so a ratio equal to the limit (12.4 under Q345) passes.
    r.flangeOk = num::atMost(r.b1t, c.flangeLimit);
    r.b1tText = signedText(r.b1t);
    r.flangeText = r.flangeOk ? "满足！" : "不满足！";

    if (r.h0tw < 0) r.h0tw = 0;
    r.h0twText = signedText(r.h0tw);
    r.stiffenerText = showhtw(r.h0tw, c);
    return r;
}

int limitDenominator(std::string_view text, int previous) {
    for (const LimitText& l : kLimits)
        if (text == l.text) return l.denominator;
    return previous;
}

std::vector<num::Bound> checkBounds(const CheckInputs& in) {
    return {
        num::positive("梁长", "L", in.L),
        num::positive("梁间距", "B", in.B),
        num::notNegative("恒载标准值", "g", in.g),
        num::between("恒载分项系数", "γG", in.gammaG, kLeastGammaG, kMostGammaG),
        num::between("活载分项系数", "γQ", in.gammaQ, kLeastGammaQ, kMostGammaQ),
        num::between("挠度控制值", "［v］", in.limit, kLeastLimit, kMostLimit),
        num::positive("截面高", "h", in.h),
        num::positive("截面宽", "b", in.b),
        num::positive("腹板厚", "tw", in.tw),
        num::positive("翼缘厚", "t", in.t),
        num::positive("腹板高度", "h-2t", in.h - 2 * in.t),
        // Either sign (suction): judged by magnitude, refused only when no number.
        num::finite("活载标准值", "q", in.q),
    };
}

std::string inputRefusal(const CheckInputs& in) {
    return num::outsideRange(checkBounds(in));
}

std::string recordRefusal(const CheckTexts& t) {
    const CheckInputs in{num::leading(t.L),      num::leading(t.B),      num::leading(t.g), num::leading(t.q),
                         num::leading(t.gammaG), num::leading(t.gammaQ), kLeastLimit,       num::leading(t.h),
                         num::leading(t.b),      num::leading(t.tw),     num::leading(t.t)};
    return num::notFinite(checkBounds(in));
}

std::string CheckResult::summary() const {
    return summaryLines[0] + "\r" + summaryLines[1] + "\r" + summaryLines[2];
}

CheckResult memberCheck(const CheckTexts& in, Grade grade, float lastB1t, int previousLimit) {
    const GradeConstants& c = constants(grade);
    CheckResult r;  // verdicts start at " < " and passing
    r.grade = grade;
    r.f = c.f;
    r.fv = c.fv;

    r.L = num::leading(in.L);
    r.B = singleOf(in.B);
    r.g = num::leading(in.g);
    r.q = num::leading(in.q);
    r.gammaG = num::leading(in.gammaG);
    r.gammaQ = num::leading(in.gammaQ);
    r.limit = limitDenominator(in.limit, previousLimit);
    const double h = num::leading(in.h);
    const double b = num::leading(in.b);
    const double tw = num::leading(in.tw);
    const float t = singleOf(in.t);

    // Inputs no beam has are refused before any arithmetic. The flange is
    // bounded as typed; beyond the single range the overflow test below
    // refuses it as too large.
    r.refusal = inputRefusal({r.L, num::leading(in.B), r.g, r.q, r.gammaG, r.gammaQ,
                              static_cast<double>(r.limit), h, b, tw, num::leading(in.t)});
    if (!r.refusal.empty()) {
        r.passed = false;
        for (Verdict& v : r.verdicts) v = {" > ", false};
        return r;
    }

    // Section properties: mm in, cm units out (cm⁴ = 10⁴ mm⁴, cm³ = 10³ mm³).
    // The flanges' own inertia plus their Steiner terms about the centroid.
    r.I = cut((tw * std::pow(h - 2 * t, 3) / 12 + 2 * b * std::pow(t, 3) / 12 +
               2 * b * t * std::pow(h / 2 - t / 2, 2)) /
                  10000,
              2);
    r.S = cutF(num::single((0.5 * b * t * (h - t) + 0.5 * tw * std::pow(h / 2 - t, 2)) / 1000), 2);
    r.W = cut(20 * r.I / h, 2);  // I / (h/2) with h in mm and I in cm⁴
    r.A = cut((2 * b * t + (h - 2 * t) * tw) / 100, 2);
    r.G = cut(r.A * 0.00785, 2);  // steel at 78.5 kN/m³

    // Loads on the strip of width B.
    r.qk = r.g + r.q;
    r.qd = r.gammaG * r.g + r.gammaQ * r.q;
    r.qkl = cut(r.B * r.qk, 2);
    r.qdl = cut(r.B * r.qd, 2);

    // Moment and shear of a simply supported span under a uniform line load,
    // the factored self weight included.
    const double line = r.qdl + r.gammaG * r.G;
    r.Mmax = cut(line * 0.125 * r.L * r.L, 2);
    r.Vmax = cutF(num::single(line * 0.5 * r.L), 2);

    if (r.W == 0) r.W = 0.0001;  // sizes so small that the cut leaves nothing
    if (r.I == 0) r.I = 0.0001;
    r.section = {h, b, tw, t};

    // Partial plasticity is allowed only for a compact compression flange.
    const float compactLimit = num::single(13 * std::sqrt(235 / static_cast<double>(c.fy)));
    r.gammaX = compactLimit >= lastB1t ? 1.05f : 1.0f;

    r.sigma = cut(1000 * r.Mmax / (r.gammaX * r.W), 2);
    const float vs = 100.0f * r.Vmax * r.S;  // single precision, as held
    r.tau = cut(vs / (r.I * tw), 2);

    // Mid-span deflection 5qL⁴/384EI, E = 206 000 N/mm², unfactored loads.
    r.fmax = cut(5.0 / 384 * (r.qkl + r.G) * std::pow(r.L, 4) * 100000 / (206 * r.I), 2);
    if (r.fmax == 0) r.fmax = 0.0001;
    r.Lf = cut(1000 * r.L / r.fmax, 1);  // negative when the beam deflects upward

    // Every shown or compared value must be finite; an input of absurd size
    // is refused rather than shown as an infinity or passed as a NaN.
    if (num::overflowed({r.I,    r.S,     r.W,   r.A,    r.G,  r.qk,       r.qd, r.qkl, r.qdl, r.Mmax,
                         r.Vmax, r.sigma, r.tau, r.fmax, r.Lf, r.weight(), h,    b,     tw,    t})) {
        r.refusal = num::outOfRangeText({r.L, r.B, r.g, r.q, r.gammaG, r.gammaQ, h, b, tw, t});
        r.passed = false;
        for (Verdict& v : r.verdicts) v = {" > ", false};
        return r;
    }

    // Written as passes, so that a value that is not finite could never pass.
    // A live load acting upward reverses the moment, shear and deflection:
    // each is judged by its size, its text keeping the sign.
    const double sigma = std::fabs(r.sigma), tau = std::fabs(r.tau), Lf = std::fabs(r.Lf);
    const bool fails[3] = {!num::atMost(sigma, c.f), !num::atMost(tau, c.fv), !num::atLeast(Lf, r.limit)};
    const bool equal[3] = {sigma == c.f, tau == c.fv, Lf == r.limit};
    r.passed = !fails[0] && !fails[1] && !fails[2];
    for (int i = 0; i < 3; ++i) {
        if (fails[i])
            r.verdicts[i] = {" > ", false};
        else if (r.passed && equal[i])
            r.verdicts[i].comparison = " = ";
    }

    const Verdict* v = r.verdicts.data();
    r.summaryLines[0] = "弯曲正应力    σ= " + signedText(r.sigma) + "N/mm2" + v[Bending].comparison +
                        " 抗弯设计值 σk :" + signedText(static_cast<double>(r.f)) + "N/mm2" +
                        v[Bending].mark();
    r.summaryLines[1] = "支座最大剪应力 v= " + signedText(r.tau) + "N/mm2" + v[Shear].comparison +
                        " 抗剪设计值 vk : " + signedText(r.fv) + "N/mm2" + v[Shear].mark();
    r.summaryLines[2] = "跨中挠度相对值 1/［］= 1/" + signedText(r.Lf) + v[Deflection].comparison +
                        " 挠度控制值 1/［］:1/" + signedText(static_cast<double>(r.limit)) +
                        v[Deflection].mark();
    return r;
}

std::string shownText(const CheckResult& r, Shown what) {
    using num::plain;
    switch (what) {
        case Shown::qk:
            return plain(r.qk);
        case Shown::qd:
            return plain(r.qd);
        case Shown::qkl:
            return plain(r.qkl);
        case Shown::qdl:
            return plain(r.qdl);
        case Shown::Mmax:
            return plain(r.Mmax);
        case Shown::Vmax:
            return plain(r.Vmax);
        case Shown::sigma:
            return plain(r.sigma);
        case Shown::tau:
            return plain(r.tau);
        case Shown::fmax:
            return plain(r.fmax);
        case Shown::Lf:
            return plain(r.Lf);
        case Shown::I:
            return plain(r.I);
        case Shown::W:
            return plain(r.W);
        case Shown::S:
            return plain(r.S);
        case Shown::weight:
            return plain(r.weight());
    }
    return {};
}

}  // namespace vardel::beam
