// The 55 cases of the catalogue as one table: per case, its reactions, the
// candidates for the governing moment (the catalogue's own first, then the
// support moments and the moments either side of a couple) and the
// deflection numerator D = EI·fmax. Each formula is written once, as terms
// (formula.h) that compute its value in the order written and print its
// text for both reports, so the number and the text cannot drift.
//
// Design loads (Pd, qd, Md) give the forces, characteristic loads (Pk, qk,
// Mk) the deflection. A case without a closed-form deflection of its own has
// no deflection formula: its D is the largest deflection of the exact
// elastic line (elastic.h).
#include "common/range.h"
#include "singlebeam/engine/calculation.h"
#include "singlebeam/engine/elastic.h"
#include "singlebeam/engine/formula.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

namespace vardel::singlebeam {
namespace {

using formula::Term;

const char* const kNText = "(其中N=L\\c)";
const char* const kAlphaText = "(其中α = a / L)";
const char* const kBetaText = "(其中β = b / L)";
const char* const kCountText = "(其中N=L\\c, r = RA / Pd, j = Int(r) + 1)";

// One named result of a case: "RA = Pd * b / L" with the note after its
// formula. `lead` replaces "RA = " where the report has always printed the
// line otherwise.
struct Named {
    const char* name;    // "RA", "MB", "MC左"
    const char* markup;  // "R_{A}", "M_{B}", "M_{C左}"
    Term term;
    std::string note;
    std::string lead = {}, trail = {};
};

// The quantities a case's formulas read, as terms, and the intermediate
// quantities they define on the way.
class Vars {
public:
    Vars(const Dimensions& d, const LoadTotals& loads)
        : L(Term::symbol("L", "L", d.L)),
          a(Term::symbol("a", "a", d.a)),
          b(Term::symbol("b", "b", d.b)),
          c(Term::symbol("c", "c", d.c)),
          Pd(Term::symbol("Pd", "P_{d}", loads.Pd)),
          qd(Term::symbol("qd", "q_{d}", loads.qd)),
          Md(Term::symbol("Md", "M_{d}", loads.Md)),
          Pk(Term::symbol("Pk", "P_{k}", loads.Pk)),
          qk(Term::symbol("qk", "q_{k}", loads.qk)),
          Mk(Term::symbol("Mk", "M_{k}", loads.Mk)) {}

    Term L, a, b, c, Pd, qd, Md, Pk, qk, Mk;
    // The force count in single precision and as a double, and its parity.
    Term N = Term::whole(0), n = Term::whole(0);
    bool odd = false;

    // A quantity defined by a formula, used by name in the formulas after.
    Term define(const char* name, const char* code, const char* markup, const Term& t) {
        definitions.push_back({name, markup, t.symbols(), t.values(), formula::numberText(t.value())});
        return t.isSingle() ? Term::single(code, markup, float(t.value()))
                            : Term::symbol(code, markup, t.value());
    }
    Term alpha() { return define("荷载位置系数", "α", "α", a / L); }
    Term beta() { return define("荷载位置系数", "β", "β", b / L); }

    // The force under which the span moment peaks: Int(r) + 1, at most `last`.
    Term count(const Term& r, double last) {
        const double j = std::min(std::floor(r.value()) + 1, last);
        definitions.push_back({"最大弯矩处集中力序号", "j", "Int(r) + 1", "Int(" + r.values() + ") + 1",
                               formula::numberText(j)});
        return Term::symbol("j", "j", j);
    }

    std::vector<Definition> definitions;
};

// A double literal as the formula writes it: lit(5.0) / 16 is printed
// "5 / 16" and divided when the formula is (C++ would fold 5.0 / 16 first).
Term lit(double v) {
    return Term::number(v);
}

Named is(const char* name, const char* markup, Term t, std::string note = {}) {
    return {name, markup, std::move(t), std::move(note)};
}
Named RA(Term t, std::string note = {}) {
    return is("RA", "R_{A}", std::move(t), std::move(note));
}
Named RB(Term t, std::string note = {}) {
    return is("RB", "R_{B}", std::move(t), std::move(note));
}
// The catalogue's own moment and the others that compete with it.
Named M(Term t, std::string note = {}) {
    return is("Mmax", "M_{max}", std::move(t), std::move(note));
}
Named MA(Term t, std::string note = {}) {
    return is("MA", "M_{A}", std::move(t), std::move(note));
}
Named MB(Term t, std::string note = {}) {
    return is("MB", "M_{B}", std::move(t), std::move(note));
}
Named MCl(Term t, std::string note = {}) {
    return is("MC左", "M_{C左}", std::move(t), std::move(note));
}
Named MCr(Term t, std::string note = {}) {
    return is("MC右", "M_{C右}", std::move(t), std::move(note));
}
Named f(Term t, std::string note = {}) {
    return is("fmax", "EI f_{max}", std::move(t), std::move(note));
}

// A reaction given by name as the other one ("RA = RB"), or its negative.
Term named(const char* code, const char* markup, const Named& r) {
    return Term::symbol(code, markup, r.term.value());
}
Term ra(const Named& r) {
    return named("RA", "R_{A}", r);
}
Term rb(const Named& r) {
    return named("RB", "R_{B}", r);
}

struct CaseForces {
    Named RA, RB;
    std::vector<Named> moments;  // the catalogue's first
};

// No design load: every reaction and moment is zero. A formula dividing by
// the load (RA² / 2qd) has no value then, and the case computes exactly.
CaseForces unloaded(Vars&) {
    return {RA(Term::whole(0)), RB(Term::whole(0)), {M(Term::whole(0))}};
}

struct CaseFormulas {
    const char* code;
    CaseForces (*forces)(Vars&);
    // Null where the elastic line gives the deflection.
    std::optional<Named> (*deflection)(Vars&);
};

using D = std::optional<Named>;
constexpr std::optional<Named> (*kElastic)(Vars&) = nullptr;

// The formulas of 1-2 and 3-2 need a ≥ b: otherwise a and b change places
// (the value moved into b held in single precision).
void orderAB(Vars& v) {
    if (v.a.value() < v.b.value()) {
        const float moved = num::single(v.a.value());
        v.a = Term::symbol("a", "a", v.b.value());
        v.b = Term::symbol("b", "b", moved);
    }
}

constexpr CaseFormulas kFormulas[] = {
    // Type 1, simply supported.
    {"1-1",
     [](Vars& v) -> CaseForces {
         const Named rB = RB(v.Pd / 2);
         return {RA(rb(rB)), rB, {M(v.Pd * v.L / 4)}};
     },
     [](Vars& v) -> D { return f(v.Pk * pow(v.L, 3) / 48); }},
    {"1-2",
     [](Vars& v) -> CaseForces {
         Named rA = RA(v.Pd * v.b / v.L);
         rA.lead = " RA = ";
         return {rA, RB(v.Pd * v.a / v.L), {M(v.Pd * v.a * v.b / v.L)}};
     },
     [](Vars& v) -> D {
         orderAB(v);
         Named d = f(v.Pk * v.b / (9 * v.L) * sqrt(pow(v.a * v.a + 2 * v.a * v.b, 3) / 3));
         d.lead = "fmax =";
         d.trail = " ";
         return d;
     }},
    {"1-3",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.Pd);
         return {rA, RB(ra(rA)), {M(v.Pd * v.a)}};
     },
     [](Vars& v) -> D {
         Named d = f(v.Pk * v.a * v.L * v.L * (3 - 4 * pow(v.a / v.L, 2)) / 24);
         d.trail = " ";
         return d;
     }},
    {"1-4",
     [](Vars& v) -> CaseForces {
         // The larger of the moments under the two forces.
         return {RA(v.Pd / v.L * (2 * v.c + v.b)),
                 RB(v.Pd / v.L * (2 * v.a + v.b)),
                 {v.a.value() >= v.c.value() ? M(v.Pd * v.a / v.L * (2 * v.c + v.b))
                                             : M(v.Pd * v.c / v.L * (2 * v.a + v.b))}};
     },
     kElastic},
    {"1-5",
     [](Vars& v) -> CaseForces {
         const Named rA = RA((v.N - 1) / 2 * v.Pd, kNText);
         const Term& N = v.N;
         return {rA,
                 RB(ra(rA)),
                 {v.odd ? M((N * N - 1) / (8 * N) * v.Pd * v.L, kNText) : M(N / 8 * v.Pd * v.L, kNText)}};
     },
     [](Vars& v) -> D {
         const Term &N = v.N, &n = v.n;
         return v.odd ? f((5 * pow(n, 4) - 4 * n * n - 1) / (384 * pow(n, 3)) * v.Pk * pow(v.L, 3), kNText)
                      : f((5 * N * N - 4) / (384 * N) * v.Pk * pow(v.L, 3), kNText);
     }},
    {"1-6",
     [](Vars& v) -> CaseForces {
         const Term& N = v.N;
         const Named rA = RA(N / 2 * v.Pd, kNText);
         return {rA,
                 RB(ra(rA)),
                 {v.odd ? M((N * N + 1) / (8 * N) * v.Pd * v.L, kNText) : M(N / 8 * v.Pd * v.L, kNText)}};
     },
     [](Vars& v) -> D {
         const Term &N = v.N, &n = v.n;
         return v.odd ? f((5 * pow(n, 4) + 2 * n * n + 1) / (384 * pow(n, 3)) * v.Pk * pow(v.L, 3), kNText)
                      : f((5 * N * N + 2) / (384 * N) * v.Pk * pow(v.L, 3), kNText);
     }},
    {"1-7",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.qd * v.L / 2);
         return {rA, RB(ra(rA)), {M(v.qd * v.L * v.L / 8)}};
     },
     [](Vars& v) -> D { return f(5 * v.qk * pow(v.L, 4) / 384); }},
    {"1-8",
     [](Vars& v) -> CaseForces {
         return {RA(v.qd * v.b * v.b / (2 * v.L)),
                 RB(v.qd * v.b / 2 * (2 - v.b / v.L)),
                 {M(v.qd * v.b * v.b / 8 * pow(2 - v.b / v.L, 2))}};
     },
     kElastic},
    {"1-9",
     [](Vars& v) -> CaseForces {
         return {RA(v.qd * v.c * v.b / v.L),
                 RB(v.qd * v.c * v.a / v.L),
                 {M(v.qd * v.c * v.b / v.L * (v.a - 0.5 * v.c + v.c * v.b / (2 * v.L)))}};
     },
     kElastic},
    {"1-10",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.qd * v.a);
         return {rA, RB(ra(rA)), {M(v.qd * v.a * v.a / 2)}};
     },
     [](Vars& v) -> D { return f(v.qk * v.a * v.a * v.L * v.L / 48 * (3 - 2 * pow(v.a / v.L, 2))); }},
    {"1-11",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.qd * v.c);
         return {rA, RB(ra(rA)), {M(v.qd * v.c * (v.a + 0.5 * v.c))}};
     },
     [](Vars& v) -> D {
         // The distance from a support to the centre of a loaded length,
         // a + c/2, written out where the catalogue calls it b.
         return f(v.qk * v.c * (v.a + 0.5 * v.c) / 2 *
                  (v.L * v.L / 4 - pow(v.a + 0.5 * v.c, 2) / 3 - v.c * v.c / 12));
     }},
    {"1-12",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.qd * (v.L - v.a) / 2);
         return {rA, RB(ra(rA)), {M(v.qd * v.L * v.L / 24 * (3 - 4 * pow(v.a / v.L, 2)))}};
     },
     [](Vars& v) -> D {
         return f(v.qk * pow(v.L, 4) / 240 * (lit(25.0) / 8 - 5 * pow(v.a / v.L, 2) + 2 * pow(v.a / v.L, 4)));
     }},
    {"1-13",
     [](Vars& v) -> CaseForces {
         return {RA(v.qd * v.L / 6), RB(v.qd * v.L / 3), {M(v.qd * v.L * v.L / 15.5884)}};
     },
     [](Vars& v) -> D { return f(0.00652 * v.qk * pow(v.L, 4)); }},
    {"1-14",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(-v.Md / v.L);
         return {rA, RB(-ra(rA)), {M(v.Md)}};
     },
     [](Vars& v) -> D { return f(0.0642 * v.Mk * pow(v.L, 2)); }},
    {"1-15",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.Md / v.L);
         // The couple is not a moment of the beam: the sides of its point
         // are, and the left one wins a tie.
         return {rA, RB(-ra(rA)), {MCl(v.Md * v.a / v.L), MCr(-v.Md * v.b / v.L)}};
     },
     kElastic},

    // Type 2, simply supported at A, fixed at B.
    {"2-1",
     [](Vars& v) -> CaseForces {
         return {RA(lit(5.0) / 16 * v.Pd),
                 RB(lit(11.0) / 16 * v.Pd),
                 {M(lit(5.0) / 32 * v.Pd * v.L), MB(-3 * v.Pd * v.L / 16)}};
     },
     [](Vars& v) -> D { return f(0.00932 * v.Pk * pow(v.L, 3)); }},
    {"2-2",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &b = v.b, &Pd = v.Pd;
         return {RA(Pd * b * b / (2 * L * L) * (3 - b / L)),
                 RB(Pd * a / (2 * L) * (3 - pow(a / L, 2))),
                 {M(Pd * a * b * b / (2 * L * L) * (3 - b / L)), MB(-Pd * a * b * (L + a) / (2 * L * L))}};
     },
     kElastic},
    {"2-3",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &Pd = v.Pd;
         const Named rA = RA(Pd / 2 * (2 - 3 * a / L + 3 * pow(a / L, 2)));
         return {rA,
                 RB(Pd / 2 * (2 + 3 * a / L - 3 * pow(a / L, 2))),
                 {M(ra(rA) * a), MB(-3 * Pd * a * (L - a) / (2 * L))}};
     },
     kElastic},
    {"2-4",
     [](Vars& v) -> CaseForces {
         const Term &N = v.N, &Pd = v.Pd, &L = v.L;
         // Largest span moment: under the first force after which the shear
         // turns negative; r = RA / Pd.
         const Term n = v.n;
         const Term r = v.define("跨中弯矩系数", "r", "r", (3 * n - 1) * (n - 1) / (8 * n));
         const Term j = v.count(r, n.value() - 1);
         return {RA((3 * N * N - 4 * N + 1) / (8 * N) * Pd),
                 RB((5 * N * N - 4 * N - 1) / (8 * N) * Pd),
                 {M(Pd * L / n * (r * j - j * (j - 1) / 2), kCountText),
                  MB(-(N * N - 1) / (8 * N) * Pd * L, kNText)}};
     },
     kElastic},
    {"2-5",
     [](Vars& v) -> CaseForces {
         const Term &N = v.N, &Pd = v.Pd, &L = v.L;
         const Term n = v.n;
         const Term r = v.define("跨中弯矩系数", "r", "r", (6 * n * n - 1) / (16 * n));
         const Term j = v.count(r, n.value());
         return {RA((6 * N * N - 1) / (16 * N) * Pd),
                 RB((10 * N * N + 1) / (16 * N) * Pd),
                 {M(Pd * L / n * (r * (j - 0.5) - j * (j - 1) / 2), kCountText),
                  MB(-(2 * N * N + 1) / (16 * N) * Pd * L, kNText)}};
     },
     kElastic},
    {"2-6",
     [](Vars& v) -> CaseForces {
         return {RA(3 * v.qd * v.L / 8),
                 RB(5 * v.qd * v.L / 8),
                 {M(9 * v.qd * v.L * v.L / 128), MB(-v.qd * v.L * v.L / 8)}};
     },
     [](Vars& v) -> D { return f(0.00542 * v.qk * pow(v.L, 4)); }},
    {"2-7",
     [](Vars& v) -> CaseForces {
         if (v.qd.value() == 0) return unloaded(v);
         const Term &L = v.L, &a = v.a, &qd = v.qd;
         const Term alpha = v.alpha();
         const Named rA = RA(qd * a / 8 * (8 - 6 * a / L + pow(a / L, 3)));
         return {rA,
                 RB(qd * a * a / (8 * L) * (6 - pow(a / L, 2))),
                 {M(pow(ra(rA), 2) / (2 * qd)), MB(-qd * a * a * (2 - alpha * alpha) / 8, kAlphaText)}};
     },
     kElastic},
    {"2-8",
     [](Vars& v) -> CaseForces {
         if (v.qd.value() == 0) return unloaded(v);
         const Term &L = v.L, &a = v.a, &b = v.b, &qd = v.qd;
         const Term beta = v.beta();
         const Named rA = RA(qd * pow(b, 3) / (8 * L * L) * (4 - b / L));
         const Term A = ra(rA);
         return {rA,
                 RB(qd * b / 8 * (8 - 4 * pow(b / L, 2) + pow(b / L, 3))),
                 {M(A * (a + A / (2 * qd))), MB(-qd * b * b * pow(2 - beta, 2) / 8, kBetaText)}};
     },
     kElastic},
    {"2-9",
     [](Vars& v) -> CaseForces {
         if (v.qd.value() == 0) return unloaded(v);
         const Term &L = v.L, &a = v.a, &b = v.b, &c = v.c, &qd = v.qd;
         const Named rA = RA(qd * c / (8 * pow(L, 3)) * (12 * b * b * L - 4 * pow(b, 3) + a * c * c));
         const Term A = ra(rA);
         return {
             rA,
             RB(qd * c - A),
             {M(A * (a - c / 2 + A / (2 * qd))), MB(-qd * a * c * (4 * b * (L + a) - c * c) / (8 * L * L))}};
     },
     kElastic},
    {"2-10",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &qd = v.qd;
         const Term alpha = v.alpha();
         const Named rA = RA(qd * L / 8 * (3 - 4 * alpha + 2 * alpha * alpha - pow(alpha, 3)), kAlphaText);
         const Named rB = RB(qd * L / 8 * (5 - 4 * alpha - 2 * alpha * alpha + pow(alpha, 3)), kAlphaText);
         const Term A = ra(rA);
         const Named MBt = MB(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 8, kAlphaText);
         // Largest span moment where the shear is zero: in the constant part
         // while RA covers the rising load, else in the rising part.
         if (qd.value() == 0) return {rA, rB, {M(Term::whole(0)), MBt}};
         if (A.value() >= qd.value() * a.value() / 2) {
             const Term x0 = v.define("剪力为零处位置", "x0", "x_{0}", a / 2 + A / qd);
             return {rA, rB, {M(qd * pow(x0, 2) / 2 - qd * a * a / 6, "(其中x0 = a / 2 + RA / qd)"), MBt}};
         }
         const Term x0 = v.define("剪力为零处位置", "x0", "x_{0}", sqrt(2 * a * A / qd));
         return {rA, rB, {M(lit(2.0) / 3 * A * x0, "(其中x0 = Sqr(2 * a * RA / qd))"), MBt}};
     },
     kElastic},
    {"2-11",
     [](Vars& v) -> CaseForces {
         return {RA(v.qd * v.L / 10),
                 RB(2 * v.qd * v.L / 5),
                 {M(0.0298 * v.qd * v.L * v.L), MB(-v.qd * v.L * v.L / 15)}};
     },
     [](Vars& v) -> D { return f(0.00239 * v.qk * pow(v.L, 4)); }},
    {"2-12",
     [](Vars& v) -> CaseForces {
         return {RA(11 * v.qd * v.L / 40),
                 RB(9 * v.qd * v.L / 40),
                 {M(0.0423 * v.qd * v.L * v.L), MB(-7 * v.qd * v.L * v.L / 120)}};
     },
     [](Vars& v) -> D { return f(0.00305 * v.qk * pow(v.L, 4)); }},
    {"2-13",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &Md = v.Md;
         const Term alpha = v.alpha();
         const Named rA = RA(-3 * Md / (2 * L) * (1 - alpha * alpha), kAlphaText);
         return {rA,
                 RB(-ra(rA)),
                 {M(Md - lit(3.0) / 2 * Md * (alpha - pow(alpha, 3)), kAlphaText),
                  MCl(lit(-3.0) / 2 * Md * alpha * (1 - alpha * alpha), kAlphaText),
                  MB(Md * (3 * alpha * alpha - 1) / 2, kAlphaText)}};
     },
     kElastic},
    {"2-14",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(-3 * v.Md / (2 * v.L));
         return {rA, RB(-ra(rA)), {M(v.Md), MB(-v.Md / 2)}};
     },
     [](Vars& v) -> D { return f(v.Mk * v.L * v.L / 27); }},

    // Type 3, fixed at both ends.
    {"3-1",
     [](Vars& v) -> CaseForces {
         const Named rA = RA(v.Pd / 2);
         return {rA, RB(ra(rA)), {M(lit(1.0) / 8 * v.Pd * v.L), MA(-v.Pd * v.L / 8), MB(-v.Pd * v.L / 8)}};
     },
     [](Vars& v) -> D { return f(v.Pk * pow(v.L, 3) / 192); }},
    {"3-2",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &b = v.b, &Pd = v.Pd;
         const Term alpha = v.alpha();
         // (1 + 2β) is formed in single precision from a single β.
         const Term beta = v.define("荷载位置系数", "β", "β", (b / L).toSingle());
         return {RA(Pd * b * b / pow(L, 2) * (1 + 2 * alpha), kAlphaText),
                 RB(Pd * a * a / pow(L, 2) * (1 + 2 * beta), kBetaText),
                 {M(2 * Pd * pow(a, 2) * pow(b, 2) / pow(L, 3)), MA(-Pd * a * b * b / (L * L)),
                  MB(-Pd * a * a * b / (L * L))}};
     },
     [](Vars& v) -> D {
         orderAB(v);
         const Term &a = v.a, &b = v.b;
         return f(2 * v.Pk / 3 * (pow(a, 3) * b * b) / pow(3 * a + b, 2));
     }},
    {"3-3",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &Pd = v.Pd;
         const Named rA = RA(Pd);
         return {rA, RB(ra(rA)), {M(Pd * a * a / L), MA(-Pd * a * (L - a) / L), MB(-Pd * a * (L - a) / L)}};
     },
     [](Vars& v) -> D { return f(v.Pk * v.a * v.a * v.L / 24 * (3 - 4 * v.a / v.L)); }},
    {"3-4",
     [](Vars& v) -> CaseForces {
         const Term &N = v.N, &Pd = v.Pd, &L = v.L;
         const Named rA = RA((N - 1) / 2 * Pd, kNText);
         return {
             rA,
             RB(ra(rA)),
             {v.odd ? M((N * N - 1) / (24 * N) * Pd * L, kNText) : M((N * N + 2) / (24 * N) * Pd * L, kNText),
              MA(-(N * N - 1) / (12 * N) * Pd * L, kNText), MB(-(N * N - 1) / (12 * N) * Pd * L, kNText)}};
     },
     [](Vars& v) -> D {
         const Term &N = v.N, &n = v.n;
         return v.odd ? f((pow(n, 4) - 1) * v.Pk * pow(v.L, 3) / (384 * pow(n, 3)), kNText)
                      : f(N * v.Pk * pow(v.L, 3) / 384, kNText);
     }},
    {"3-5",
     [](Vars& v) -> CaseForces {
         const Term &N = v.N, &Pd = v.Pd, &L = v.L;
         const Named rA = RA(N / 2 * Pd, kNText);
         return {
             rA,
             RB(ra(rA)),
             {v.odd ? M((N * N + 2) / (24 * N) * Pd * L, kNText) : M((N * N - 1) / (24 * N) * Pd * L, kNText),
              MA(-(2 * N * N + 1) / (24 * N) * Pd * L, kNText),
              MB(-(2 * N * N + 1) / (24 * N) * Pd * L, kNText)}};
     },
     [](Vars& v) -> D {
         const Term &N = v.N, &n = v.n;
         return v.odd ? f((pow(n, 4) + 1) * v.Pk * pow(v.L, 3) / (384 * pow(n, 3)), kNText)
                      : f(N * v.Pk * pow(v.L, 3) / 384, kNText);
     }},
    {"3-6",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &qd = v.qd;
         const Named rA = RA(qd * L / 2);
         return {rA, RB(ra(rA)), {M(qd * L * L / 24), MA(-qd * L * L / 12), MB(-qd * L * L / 12)}};
     },
     [](Vars& v) -> D { return f(v.qk * pow(v.L, 4) / 384); }},
    {"3-7",
     [](Vars& v) -> CaseForces {
         if (v.qd.value() == 0) return unloaded(v);
         const Term &L = v.L, &a = v.a, &qd = v.qd;
         const Term alpha = v.alpha();
         const Named rA = RA(qd * a / 2 * (2 - 2 * pow(alpha, 2) + pow(alpha, 3)), kAlphaText);
         return {rA,
                 RB(qd * pow(a, 3) / (2 * L * L) * (2 - alpha), kAlphaText),
                 {M(-qd * a * a / 12 * (6 - 8 * alpha + 3 * alpha * alpha) + pow(ra(rA), 2) / (2 * qd),
                    kAlphaText),
                  MA(-qd * a * a * (6 - 8 * alpha + 3 * alpha * alpha) / 12, kAlphaText),
                  MB(-qd * pow(a, 3) * (4 - 3 * alpha) / (12 * L), kAlphaText)}};
     },
     kElastic},
    {"3-8",
     [](Vars& v) -> CaseForces {
         if (v.qd.value() == 0) return unloaded(v);
         const Term &L = v.L, &a = v.a, &b = v.b, &c = v.c, &qd = v.qd;
         const Named rA = RA(qd * c / (4 * pow(L, 3)) *
                             (12 * pow(b, 2) * L - 8 * pow(b, 3) + pow(c, 2) * L - 2 * b * pow(c, 2)));
         const Term A = ra(rA);
         // The first term is held in single precision before the second is added.
         const Term first =
             (-qd * c / (12 * pow(L, 2)) * (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L))
                 .toSingle();
         return {rA,
                 RB(qd * c - A),
                 {M(first + A * (a - 0.5 * c + A / (2 * qd))),
                  MA(-qd * c * (12 * a * pow(b, 2) - 3 * b * pow(c, 2) + pow(c, 2) * L) / (12 * pow(L, 2))),
                  MB(-qd * c * (12 * pow(a, 2) * b - 3 * a * pow(c, 2) + pow(c, 2) * L) / (12 * pow(L, 2)))}};
     },
     kElastic},
    {"3-9",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &qd = v.qd;
         const Named rA = RA(qd * a);
         return {rA,
                 RB(ra(rA)),
                 {M(qd * pow(a, 3) / (3 * L)), MA(-qd * a * a * (3 * L - 2 * a) / (6 * L)),
                  MB(-qd * a * a * (3 * L - 2 * a) / (6 * L))}};
     },
     [](Vars& v) -> D { return f(v.qk * pow(v.a, 3) * v.L / 24 * (1 - v.a / v.L)); }},
    {"3-10",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &qd = v.qd;
         const Term alpha = v.alpha();
         const Named rA = RA(qd * L / 2 * (1 - alpha), kAlphaText);
         return {rA,
                 RB(ra(rA)),
                 {M(qd * pow(L, 2) / 24 * (1 - 2 * pow(alpha, 3)), kAlphaText),
                  MA(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 12, kAlphaText),
                  MB(-qd * L * L * (1 - 2 * alpha * alpha + pow(alpha, 3)) / 12, kAlphaText)}};
     },
     [](Vars& v) -> D {
         return f(v.qk * pow(v.L, 4) / 480 * (lit(5.0) / 4 - 5 * pow(v.a / v.L, 3) + 4 * pow(v.a / v.L, 4)));
     }},
    {"3-11",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &qd = v.qd;
         return {RA(lit(3.0) / 20 * qd * L),
                 RB(lit(7.0) / 20 * qd * L),
                 {M(0.0214 * qd * pow(L, 2)), MA(-qd * L * L / 30), MB(-qd * L * L / 20)}};
     },
     [](Vars& v) -> D { return f(0.00131 * v.qk * pow(v.L, 4)); }},
    {"3-12",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &qd = v.qd;
         const Named rA = RA(qd * L / 4);
         return {rA, RB(ra(rA)), {M(qd * L * L / 32), MA(-5 * qd * L * L / 96), MB(-5 * qd * L * L / 96)}};
     },
     [](Vars& v) -> D { return f(lit(7.0) / 3840 * v.qk * pow(v.L, 4)); }},
    {"3-13",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &qd = v.qd;
         const Named rA = RA(qd * L / 4);
         return {rA, RB(ra(rA)), {M(qd * L * L / 96), MA(-qd * L * L / 32), MB(-qd * L * L / 32)}};
     },
     [](Vars& v) -> D { return f(lit(3.0) / 3840 * v.qk * pow(v.L, 4)); }},
    {"3-14",
     [](Vars& v) -> CaseForces {
         const Term &L = v.L, &a = v.a, &b = v.b, &Md = v.Md;
         const Named rA = RA(-6 * Md * a * b / pow(L, 3));
         const Term alpha = v.alpha();
         return {rA,
                 RB(-ra(rA)),
                 {M(Md * a / L * (4 - 9 * alpha + 6 * pow(alpha, 2)), kAlphaText),
                  MA(Md * (1 - alpha) * (3 * alpha - 1), kAlphaText),
                  MCl(-Md * (1 - alpha) * (1 - 3 * alpha + 6 * alpha * alpha), kAlphaText),
                  MB(Md * alpha * (3 * alpha - 2), kAlphaText)}};
     },
     kElastic},

    // Type 4, cantilever: no reaction at the free end A.
    {"4-1",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.Pd), {M(-v.Pd * v.L)}};
     },
     [](Vars& v) -> D { return f(v.Pk * pow(v.L, 3) / 3); }},
    {"4-2",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.Pd), {M(-v.Pd * v.b)}};
     },
     [](Vars& v) -> D { return f(v.Pk * v.b * v.b / 6 * (3 * v.a + 2 * v.b)); }},
    {"4-3",
     [](Vars& v) -> CaseForces {
         const Term& N = v.N;
         return {RA(Term::whole(0)), RB(N * v.Pd), {M(-(N + 1) / 2 * v.Pd * v.L, kNText)}};
     },
     [](Vars& v) -> D {
         const Term& N = v.N;
         return f((3 * N * N + 4 * N + 1) / (24 * N) * v.Pk * pow(v.L, 3), kNText);
     }},
    {"4-4",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * v.L), {M(-v.qd * v.L * v.L / 2)}};
     },
     [](Vars& v) -> D { return f(v.qk * pow(v.L, 4) / 8); }},
    {"4-5",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * v.c), {M(-v.qd * v.b * v.c)}};
     },
     [](Vars& v) -> D {
         const Term &L = v.L, &a = v.a, &b = v.b, &c = v.c;
         return f(v.qk * c / 24 * (12 * b * b * L - 4 * pow(b, 3) + a * c * c));
     }},
    {"4-6",
     [](Vars& v) -> CaseForces {
         // The fixed-end moment of the load qd·a whose centre lies b + a/2 from B.
         return {RA(Term::whole(0)), RB(v.qd * v.a), {M(-v.qd * v.a * (v.b + v.a / 2))}};
     },
     [](Vars& v) -> D {
         const Term &L = v.L, &b = v.b;
         return f(v.qk * pow(L, 4) / 24 * (3 - 4 * pow(b, 3) / pow(L, 3) + pow(b, 4) / pow(L, 4)));
     }},
    {"4-7",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * v.b), {M(-v.qd * v.b * v.b / 2)}};
     },
     [](Vars& v) -> D { return f(v.qk * pow(v.b, 3) / 24 * (4 * v.a + 3 * v.b)); }},
    {"4-8",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * v.L / 2), {M(-v.qd * v.L * v.L / 4)}};
     },
     [](Vars& v) -> D { return f(11 * v.qk * pow(v.L, 4) / 192); }},
    {"4-9",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * (v.L - v.a)), {M(-v.qd * v.L / 2 * (v.L - v.a))}};
     },
     [](Vars& v) -> D {
         const Term &L = v.L, &a = v.a;
         return f(v.qk * pow(L, 4) / 24 *
                  (3 - 4 * a / L + 2 * pow(a, 2) / pow(L, 2) - pow(a, 3) / pow(L, 3)));
     }},
    {"4-10",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(v.qd * v.L / 2), {M(-v.qd * v.L * v.L / 6)}};
     },
     [](Vars& v) -> D { return f(v.qk * pow(v.L, 4) / 30); }},
    {"4-11",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(Term::whole(0)), {M(-v.Md)}};
     },
     [](Vars& v) -> D { return f(v.Mk * v.L * v.L / 2); }},
    {"4-12",
     [](Vars& v) -> CaseForces {
         return {RA(Term::whole(0)), RB(Term::whole(0)), {M(-v.Md)}};
     },
     [](Vars& v) -> D { return f(v.Mk * v.b * (2 * v.a + v.b) / 2); }},
};
static_assert(std::size(kFormulas) == kCases.size());
// Each row stands where the catalogue lists its case.
static_assert([] {
    for (size_t i = 0; i < kCases.size(); ++i)
        if (std::string_view(kFormulas[i].code) != kCases[i].code) return false;
    return true;
}());

const CaseFormulas& formulasOf(const LoadCase& lc) {
    const size_t at = size_t(&lc - kCases.data());
    return kFormulas[at];
}

// The text report's line of a named result: "RA = Pd * b / L", or for a
// moment other than the catalogue's, "Mmax = MB = -qd * L * L / 8".
std::string textOf(const Named& r, bool asMmax) {
    std::string head = r.lead.empty() ? std::string(r.name) + " = " : r.lead;
    if (asMmax && std::string(r.name) != "Mmax") head = "Mmax = " + head;
    return head + r.term.code() + r.note + r.trail;
}

Printed printed(const Named& r) {
    return {r.markup, r.term.symbols(), r.term.values()};
}

// The moment of largest magnitude among the candidates, the first one being
// the catalogue's own value. A later candidate governs only when its
// magnitude exceeds the one held by more than a relative 1e-9, so that on a
// tie the earlier one (the catalogue's formula, or the left of two equal
// support moments) keeps its text and sign.
const Named& governing(const std::vector<Named>& candidates) {
    const Named* best = &candidates.front();
    for (const Named& c : candidates)
        if (std::fabs(c.term.value()) > std::fabs(best->term.value()) * (1 + 1e-9)) best = &c;
    return *best;
}

// The text of a deflection taken from the exact elastic line.
const char* const kElasticLineText = "(弹性曲线)";

// The largest |EI·v| of the elastic line under the characteristic load W,
// given the sign of the load.
double elasticMaximum(const LoadCase& lc, const Dimensions& d, double W, int n) {
    if (W == 0) return 0;
    const ElasticLine line(lc, d, W, n);
    const double v = std::fabs(line.largestDeflection().value);
    return W < 0 ? -v : v;
}

}  // namespace

Forces Core_Cal(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads) {
    Vars v(d, loads);
    if (lc.rule == GeometryRule::N) {
        // L / c rounded down unless its fraction reaches 0.9: a rule, no formula.
        const float N = forceN(d.L, d.c);
        v.definitions.push_back({"集中力个数", "N", "", "", formula::numberText(N)});
        v.N = Term::single("N", "N", N);
        v.n = Term::symbol("N", "N", N);
        v.odd = isOddN(N);
    }
    const CaseForces c = formulasOf(lc).forces(v);
    const Named& m = governing(c.moments);
    Forces f;
    f.RA = c.RA.term.value();
    f.RB = c.RB.term.value();
    f.Mmax = m.term.value();
    f.RAText = textOf(c.RA, false);
    f.RBText = textOf(c.RB, false);
    f.MmaxText = textOf(m, true);
    f.RAFormula = printed(c.RA);
    f.RBFormula = printed(c.RB);
    f.MmaxFormula = printed(m);
    f.definitions = std::move(v.definitions);
    return f;
}

Deflection Core_Check_f_EI(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads) {
    Vars v(d, loads);
    if (lc.rule == GeometryRule::N) {
        // The deflection formulas take L / c itself, in single precision.
        v.N = v.define("挠度公式中的N", "N", "N", (v.L / v.c).toSingle());
        v.n = Term::symbol("N", "N", v.N.value());
        v.odd = isOddN(float(v.N.value()));
    }
    std::optional<Named> r;
    if (const auto closed = formulasOf(lc).deflection) r = closed(v);
    if (!r) {
        // The largest deflection of the elastic line: cases without a closed
        // form of their own (1-4 under two forces, the partial and patch
        // loads, the couples, the propped point loads) and 1-9 and 2-10,
        // whose formulas hold only for a centred patch and by interpolation.
        const double W = lc.kind == LoadKind::Force         ? loads.Pk
                         : lc.kind == LoadKind::Distributed ? loads.qk
                                                            : loads.Mk;
        const int n = lc.rule == GeometryRule::N ? static_cast<int>(forceN(d.L, d.c)) : 1;
        r = f(Term::given("max|EI * v(x)|", "max|EI v(x)|", elasticMaximum(lc, d, W, n)), kElasticLineText);
    }
    // A zero deflection is +0 (a product with a negative factor may give −0).
    const double D = r->term.value();
    Deflection out;
    out.D = D == 0 ? 0.0f : num::single(D);
    out.text = textOf(*r, false);
    out.formula = printed(*r);
    if (!formulasOf(lc).deflection) out.formula.symbols.clear();  // a value of the line, no formula
    out.definitions = std::move(v.definitions);
    return out;
}

}  // namespace vardel::singlebeam
