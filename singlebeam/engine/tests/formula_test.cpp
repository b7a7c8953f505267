// The formulas of the catalogue as a checker reads them: each printed
// substitution, evaluated with the printed values by an independent reader
// of the markup, gives the printed result.
#include "singlebeam/engine/formula.h"
#include "singlebeam/engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

using namespace vardel::singlebeam;

namespace {

// Evaluates a substituted formula: numbers, "+", "-", " × ", " / ",
// parentheses, "√(…)", "Int(…)" and "^{n}", in the usual precedence.
class Reader {
public:
    explicit Reader(std::string_view text) : t_(text) {}

    double all() {
        const double v = sum();
        skipBlanks();
        if (i_ != t_.size()) fail_ = true;
        return v;
    }
    bool failed() const { return fail_; }

private:
    void skipBlanks() {
        while (i_ < t_.size() && t_[i_] == ' ') ++i_;
    }
    bool take(std::string_view s) {
        skipBlanks();
        if (t_.substr(i_, s.size()) != s) return false;
        i_ += s.size();
        return true;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (take("+"))
                v += product();
            else if (take("-"))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            if (take("×"))
                v *= unary();
            else if (take("/"))
                v /= unary();
            else
                return v;
        }
    }
    double unary() {
        if (take("-")) return -unary();
        return power();
    }
    double power() {
        double v = primary();
        if (take("^{")) {
            const double e = sum();
            if (!take("}")) fail_ = true;
            v = std::pow(v, e);
        }
        return v;
    }
    double primary() {
        if (take("√(")) return closed(std::sqrt(sum()));
        if (take("Int(")) return closed(std::floor(sum()));
        if (take("(")) return closed(sum());
        skipBlanks();
        const size_t from = i_;
        while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) ++i_;
        if (from == i_) {
            fail_ = true;
            return 0;
        }
        return std::stod(std::string(t_.substr(from, i_ - from)));
    }
    double closed(double v) {
        if (!take(")")) fail_ = true;
        return v;
    }

    std::string_view t_;
    size_t i_ = 0;
    bool fail_ = false;
};

double evaluate(const std::string& text) {
    Reader r(text);
    const double v = r.all();
    EXPECT_FALSE(r.failed()) << "unreadable: " << text;
    return v;
}

// Substituted values carry six significant digits: the result agrees to
// about that, plus a little where terms cancel.
void expectGives(const Printed& p, double result, const std::string& what) {
    if (p.symbols.empty()) return;  // a value read off the elastic line
    const double v = evaluate(p.values);
    EXPECT_NEAR(v, result, 2e-5 * std::fabs(result) + 1e-4)
        << what << ": " << p.symbol << " = " << p.symbols << " = " << p.values;
}

}  // namespace

// Every case, under loads of either sign and zero, on spans and positions
// that take each branch (a ≥ c and a < c, odd and even force counts, a
// non-whole L / c in the deflection, a shear zero on either side of a).
TEST(SingleBeamFormulas, PrintedSubstitutionGivesPrintedResult) {
    const Dimensions dims[] = {
        {6, 2, 4, 1.5}, {6, 4, 2, 2}, {7.5, 1, 6.5, 1.55}, {6, 3, 3, 1}, {9, 5.5, 3.5, 1.2}};
    const double loads[] = {10, -7.25, 0};
    for (const LoadCase& lc : kCases)
        for (const Dimensions& d : dims)
            for (double w : loads) {
                LoadTotals t;
                t.Pd = t.qd = t.Md = w * 1.3;
                t.Pk = t.qk = t.Mk = w;
                const std::string what = std::string(lc.code) + " L=" + std::to_string(d.L) +
                                         " a=" + std::to_string(d.a) + " c=" + std::to_string(d.c) +
                                         " load=" + std::to_string(w);
                const Forces f = Core_Cal(lc, d, t);
                expectGives(f.RAFormula, f.RA, what);
                expectGives(f.RBFormula, f.RB, what);
                expectGives(f.MmaxFormula, f.Mmax, what);
                const Deflection D = Core_Check_f_EI(lc, d, t);
                expectGives(D.formula, D.D, what);
                for (const std::vector<Definition>* defs : {&f.definitions, &D.definitions})
                    for (const Definition& def : *defs)
                        if (!def.symbols.empty())
                            expectGives({def.symbol, def.symbols, def.values}, std::stod(def.value), what);
                // No load, no forces and no deflection, exactly: a formula
                // dividing by the load (RA² / 2qd) is not taken then.
                if (w == 0) {
                    EXPECT_EQ(f.RA, 0) << what;
                    EXPECT_EQ(f.RB, 0) << what;
                    EXPECT_EQ(f.Mmax, 0) << what;
                    EXPECT_EQ(D.D, 0) << what;
                }
                // Every case prints its moment as a formula, never a bare value.
                EXPECT_FALSE(f.MmaxFormula.symbols.empty()) << what;
            }
}

// How a formula prints: symbols side by side, "×" after a quotient and
// before a number, parentheses where the order needs them, and negative
// values substituted in parentheses.
TEST(SingleBeamFormulas, PrintedForms) {
    using vardel::singlebeam::formula::Term;
    const Term Pd = Term::symbol("Pd", "P_{d}", -93.6), a = Term::symbol("a", "a", 2),
               L = Term::symbol("L", "L", 6);
    const struct {
        Term t;
        const char* code;
        const char* symbols;
        const char* values;
    } cases[] = {
        {Pd * a * (L - a) / L, "Pd * a * (L - a) / L", "P_{d} a (L - a) / L", "(-93.6) × 2 × (6 - 2) / 6"},
        {Term::number(5.0) / 16 * Pd, "5 / 16 * Pd", "5 / 16 × P_{d}", "5 / 16 × (-93.6)"},
        {-(a * a - 1) / (8 * a), "-(a * a - 1) / (8 * a)", "-(a a - 1) / (8 a)", "-(2 × 2 - 1) / (8 × 2)"},
        {L - (a - 1), "L - (a - 1)", "L - (a - 1)", "6 - (2 - 1)"},
        {pow(a / L, 2) * 3, "(a / L) ^ 2 * 3", "(a / L)^{2} × 3", "(2 / 6)^{2} × 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.code(), c.code);
        EXPECT_EQ(c.t.symbols(), c.symbols);
        EXPECT_EQ(c.t.values(), c.values);
        EXPECT_NEAR(evaluate(c.t.values()), c.t.value(), 1e-12) << c.code;
    }
}
