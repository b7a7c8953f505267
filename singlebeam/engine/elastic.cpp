#include "singlebeam/engine/elastic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vardel::singlebeam {

namespace {

double factorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// <x − s>^m / m!, read on the given side of s where m = 0 makes a step.
double bracket(double x, double s, int m, Side side) {
    if (m < 0) return 0;  // the derivative of a step: an impulse, not a value
    if (x < s || (x == s && (m > 0 || side == Side::Left))) return 0;
    return std::pow(x - s, m) / factorial(m);
}

// Collects the moment terms of a case's loads, each position kept on the beam.
class LoadBuilder {
public:
    explicit LoadBuilder(double L) : L_(L) {}

    void force(double s, double P) { terms_.push_back({clamp(s), 1, -P}); }
    void couple(double s, double C) { terms_.push_back({clamp(s), 0, C}); }
    // A load varying linearly from q1 at x1 to q2 at x2; the part off the beam
    // is left out.
    void linear(double x1, double q1, double x2, double q2) {
        if (!(x2 > x1)) return;
        const double k = (q2 - q1) / (x2 - x1);
        const double s1 = clamp(x1), s2 = clamp(x2);
        if (!(s2 > s1)) return;
        const double r1 = q1 + k * (s1 - x1), r2 = q1 + k * (s2 - x1);
        terms_.push_back({s1, 2, -r1});
        terms_.push_back({s1, 3, -k});
        terms_.push_back({s2, 2, r2});
        terms_.push_back({s2, 3, k});
    }
    void uniform(double x1, double x2, double q) { linear(x1, q, x2, q); }

    std::vector<MomentTerm> take() { return std::move(terms_); }

private:
    // A position off the beam is put at its nearer end (an undefined one at A).
    double clamp(double s) const { return std::isnan(s) ? 0.0 : std::min(std::max(s, 0.0), L_); }
    double L_;
    std::vector<MomentTerm> terms_;
};

// The loads of a case, from its diagram: W is P, q or M.
std::vector<MomentTerm> loadsOf(const LoadCase& lc, const Dimensions& d, double W, int n) {
    const double L = d.L, a = d.a, b = d.b, c = d.c;
    LoadBuilder lb(L);
    const std::string code = lc.code;
    auto is = [&](const char* x) { return code == x; };
    auto forcesBetween = [&](int count) {  // count − 1 forces at i·L/count
        for (int i = 1; i < count; ++i) lb.force(i * L / count, W);
    };
    auto forcesCentred = [&](int count) {  // count forces at (i − ½)·L/count
        for (int i = 1; i <= count; ++i) lb.force((i - 0.5) * L / count, W);
    };
    auto trapezoid = [&] {  // rising over a, constant, falling over the last a
        lb.linear(0, 0, a, W);
        lb.uniform(a, L - a, W);
        lb.linear(L - a, W, L, 0);
    };
    auto patch = [&] { lb.uniform(a - c / 2, a + c / 2, W); };

    if (is("1-1") || is("2-1") || is("3-1")) {
        lb.force(L / 2, W);
    } else if (is("1-2") || is("2-2") || is("3-2") || is("4-2")) {
        lb.force(a, W);
    } else if (is("1-3") || is("2-3") || is("3-3")) {
        lb.force(a, W);
        lb.force(L - a, W);
    } else if (is("1-4")) {
        lb.force(a, W);
        lb.force(a + b, W);
    } else if (is("1-5") || is("2-4") || is("3-4")) {
        forcesBetween(n);
    } else if (is("1-6") || is("2-5") || is("3-5")) {
        forcesCentred(n);
    } else if (is("4-3")) {
        for (int i = 0; i < n; ++i) lb.force(i * L / n, W);
    } else if (is("4-1")) {
        lb.force(0, W);
    } else if (is("1-7") || is("2-6") || is("3-6") || is("4-4")) {
        lb.uniform(0, L, W);
    } else if (is("1-8") || is("2-8") || is("4-7")) {
        lb.uniform(a, L, W);
    } else if (is("2-7") || is("3-7") || is("4-6")) {
        lb.uniform(0, a, W);
    } else if (is("1-9") || is("2-9") || is("3-8") || is("4-5")) {
        patch();
    } else if (is("1-10") || is("3-9")) {
        lb.uniform(0, a, W);
        lb.uniform(L - a, L, W);
    } else if (is("1-11")) {
        lb.uniform(a, a + c, W);
        lb.uniform(L - a - c, L - a, W);
    } else if (is("1-12") || is("2-10") || is("3-10") || is("4-9")) {
        trapezoid();
    } else if (is("1-13") || is("2-11") || is("3-11") || is("4-10")) {
        lb.linear(0, 0, L, W);
    } else if (is("2-12")) {
        lb.linear(0, W, L, 0);
    } else if (is("3-12") || is("4-8")) {
        lb.linear(0, 0, L / 2, W);
        lb.linear(L / 2, W, L, 0);
    } else if (is("3-13")) {
        lb.linear(0, W, L / 2, 0);
        lb.linear(L / 2, 0, L, W);
    } else if (is("1-14") || is("2-14")) {
        // The couple raises the moment by M from left to right of its point.
        lb.couple(0, W);
    } else if (is("2-13") || is("3-14")) {
        lb.couple(a, W);
    } else if (is("1-15") || is("4-12")) {
        // These couples turn the other way: M drops by M across the point.
        lb.couple(a, -W);
    } else if (is("4-11")) {
        lb.couple(0, -W);
    }
    return lb.take();
}

// A polynomial in t = x − x0 on one stretch between load points.
using Poly = std::vector<double>;  // coefficient of t^i at index i

double evaluate(const Poly& p, double t) {
    double v = 0;
    for (size_t i = p.size(); i-- > 0;) v = v * t + p[i];
    return v;
}

Poly derivative(const Poly& p) {
    Poly d;
    for (size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<double>(i));
    return d;
}

// Adds coef·(t + d)^m / m! to p.
void addPower(Poly& p, double coef, double d, int m) {
    if (m < 0) return;
    if (p.size() < static_cast<size_t>(m + 1)) p.resize(m + 1, 0.0);
    const double scale = coef / factorial(m);
    double binom = 1;  // C(m, j)
    for (int j = 0; j <= m; ++j) {
        p[j] += scale * binom * std::pow(d, m - j);
        binom = binom * (m - j) / (j + 1);
    }
}

// The points of [0, h] where p changes sign, and where its derivative does
// (the latter split [0, h] into stretches on which p is monotone, so that
// each sign change there holds exactly one root, found by bisection).
void rootsIn(const Poly& p, double h, std::vector<double>& out) {
    size_t deg = p.size();
    while (deg > 0 && p[deg - 1] == 0) --deg;
    if (deg <= 1) return;  // constant
    const Poly trimmed(p.begin(), p.begin() + static_cast<long>(deg));
    std::vector<double> cuts{0.0};
    rootsIn(derivative(trimmed), h, cuts);
    cuts.push_back(h);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        double lo = cuts[i], hi = cuts[i + 1];
        double flo = evaluate(trimmed, lo), fhi = evaluate(trimmed, hi);
        if (flo == 0) out.push_back(lo);
        if ((flo < 0) == (fhi < 0) || fhi == 0) continue;
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            const double fm = evaluate(trimmed, mid);
            if ((fm < 0) == (flo < 0)) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
            }
        }
        out.push_back(0.5 * (lo + hi));
    }
    out.insert(out.end(), cuts.begin() + 1, cuts.end() - 1);
}

}  // namespace

ElasticLine::ElasticLine(const LoadCase& lc, const Dimensions& d, double load, int n)
    : type_(lc.type), L_(d.L), terms_(loadsOf(lc, d, load, n)) {
    const double L = L_;
    // The loads alone at B: their moment, its integral and double integral.
    double m = 0, t = 0, v = 0, shearB = 0;
    for (const MomentTerm& k : terms_) {
        m += k.c * bracket(L, k.s, k.n, Side::Right);
        t += k.c * bracket(L, k.s, k.n + 1, Side::Right);
        v += k.c * bracket(L, k.s, k.n + 2, Side::Right);
        shearB += k.c * bracket(L, k.s, k.n - 1, Side::Right);
    }
    const double L2 = L * L, L3 = L2 * L;
    switch (type_) {
        case 1:  // M(L) = 0, v(L) = 0
            RA_ = -m / L;
            thetaA_ = (RA_ * L3 / 6 + v) / L;
            break;
        case 2:  // θ(L) = 0, v(L) = 0
            RA_ = 3 * (v - t * L) / L3;
            thetaA_ = RA_ * L2 / 2 + t;
            break;
        case 3:  // θA = 0; θ(L) = 0, v(L) = 0
            RA_ = (12 * v - 6 * t * L) / L3;
            MA_ = -(RA_ * L2 / 2 + t) / L;
            break;
        default:  // cantilever: A free; θ(L) = 0, v(L) = 0
            thetaA_ = t;
            vA_ = v - t * L;
            break;
    }
    RB_ = -(RA_ + shearB);
    points_ = {0.0, L};
    for (const MomentTerm& k : terms_) points_.push_back(k.s);
    std::sort(points_.begin(), points_.end());
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
}

double ElasticLine::MB() const {
    return moment(L_, Side::Right);
}

double ElasticLine::moment(double x, Side side) const {
    double M = MA_ + RA_ * x;
    for (const MomentTerm& k : terms_) M += k.c * bracket(x, k.s, k.n, side);
    return M;
}

double ElasticLine::shear(double x, Side side) const {
    double V = RA_;
    for (const MomentTerm& k : terms_) V += k.c * bracket(x, k.s, k.n - 1, side);
    return V;
}

double ElasticLine::slopeEI(double x) const {
    double th = thetaA_ - MA_ * x - RA_ * x * x / 2;
    for (const MomentTerm& k : terms_) th -= k.c * bracket(x, k.s, k.n + 1, Side::Right);
    return th;
}

double ElasticLine::deflectionEI(double x) const {
    double v = vA_ + thetaA_ * x - MA_ * x * x / 2 - RA_ * x * x * x / 6;
    for (const MomentTerm& k : terms_) v -= k.c * bracket(x, k.s, k.n + 2, Side::Right);
    return v;
}

namespace {

// The moment on the stretch from x0 on as a polynomial in t = x − x0, given
// the end values and the loads left of x0.
Poly momentPoly(const std::vector<MomentTerm>& terms, double x0, double MA, double RA) {
    Poly p;
    addPower(p, MA, x0, 0);
    addPower(p, RA, x0, 1);
    for (const MomentTerm& k : terms)
        if (k.s <= x0) addPower(p, k.c, x0 - k.s, k.n);
    return p;
}

// Keeps the candidate of larger magnitude; an equal one later does not replace it.
void keepLarger(ElasticLine::Extreme& best, bool& any, double x, double value) {
    if (!any || std::fabs(value) > std::fabs(best.value)) {
        best = {x, value};
        any = true;
    }
}

}  // namespace

ElasticLine::Extreme ElasticLine::largestMoment() const {
    Extreme best;
    bool any = false;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const double x0 = points_[i], x1 = points_[i + 1];
        keepLarger(best, any, x0, moment(x0, Side::Right));
        std::vector<double> roots;
        rootsIn(derivative(momentPoly(terms_, x0, MA_, RA_)), x1 - x0, roots);
        for (double t : roots) keepLarger(best, any, x0 + t, moment(x0 + t, Side::Right));
        keepLarger(best, any, x1, moment(x1, Side::Left));
    }
    return best;
}

namespace {

// p(t + h): the same polynomial about an origin moved on by h.
void shiftOrigin(Poly& p, double h) {
    for (size_t j = 0; j + 1 < p.size(); ++j)
        for (size_t i = p.size() - 1; i > j; --i) p[i - 1] += p[i] * h;
}

}  // namespace

ElasticLine::Extreme ElasticLine::largestDeflection() const {
    // One sweep from A to B. On each stretch between load points the slope
    // EI·θ and the deflection EI·v are polynomials in t = x − x0; the next
    // stretch takes them by moving the origin on and adding the loads that
    // start at its left end. Each load is thus added once, and the search
    // costs in proportion to the number of loads, not to its square: a beam
    // under many equal forces has as many stretches as forces, and rebuilding
    // every stretch from all the loads left of it was what made such a beam
    // slow. The deflection where it is largest is then taken once more from
    // the singularity functions themselves, the same sum deflectionEI gives.
    std::vector<size_t> order(terms_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t l, size_t r) { return terms_[l].s < terms_[r].s; });
    Poly slope, deflection;
    addPower(slope, thetaA_, 0, 0);
    addPower(slope, -MA_, 0, 1);
    addPower(slope, -RA_, 0, 2);
    addPower(deflection, vA_, 0, 0);
    addPower(deflection, thetaA_, 0, 1);
    addPower(deflection, -MA_, 0, 2);
    addPower(deflection, -RA_, 0, 3);
    size_t next = 0;
    Extreme best;
    bool any = false;
    std::vector<double> roots;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const double x0 = points_[i], x1 = points_[i + 1];
        if (i > 0) {
            shiftOrigin(slope, x0 - points_[i - 1]);
            shiftOrigin(deflection, x0 - points_[i - 1]);
        }
        for (; next < order.size() && terms_[order[next]].s <= x0; ++next) {
            const MomentTerm& k = terms_[order[next]];
            addPower(slope, -k.c, x0 - k.s, k.n + 1);
            addPower(deflection, -k.c, x0 - k.s, k.n + 2);
        }
        keepLarger(best, any, x0, evaluate(deflection, 0));
        roots.clear();
        rootsIn(slope, x1 - x0, roots);
        for (double t : roots) keepLarger(best, any, x0 + t, evaluate(deflection, t));
        keepLarger(best, any, x1, evaluate(deflection, x1 - x0));
    }
    if (any) best.value = deflectionEI(best.x);
    return best;
}

std::vector<DiagramSample> sampleDiagram(const ElasticLine& line, int perSegment) {
    std::vector<DiagramSample> out;
    const std::vector<double>& p = line.points();
    auto add = [&](double x, Side side) {
        out.push_back({x, line.moment(x, side), line.shear(x, side), line.deflectionEI(x)});
    };
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        add(p[i], Side::Right);
        for (int k = 1; k <= perSegment; ++k)
            add(p[i] + (p[i + 1] - p[i]) * k / (perSegment + 1), Side::Right);
        add(p[i + 1], Side::Left);
    }
    return out;
}

}  // namespace vardel::singlebeam
