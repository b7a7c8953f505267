// A formula of the single-span catalogue written once, as code: each term
// carries its value, computed in exactly the order the formula is written,
// and the three texts it is printed in, built by the same operators:
//
//   code     the text report's notation       "Pd * a * b / L"
//   symbols  the typeset markup in symbols    "P_{d} a b / L"
//   values   the same with values substituted "93.6 × 2 × 4 / 6"
//
// Precision follows the arithmetic the formulas have always used: a term
// marked single (the force count N, a single-precision factor) combines with
// another single term, or with a whole-number literal, in single precision;
// anything else in double. A literal such as 0.5 or 5.0 is a double.
// Parentheses are printed where the order of evaluation needs them, so the
// printed formula evaluates as the code does. Standard C++ only.
#pragma once

#include <string>

namespace vardel::singlebeam::formula {

class Term {
public:
    // A quantity: its report symbol ("Pd"), its markup ("P_{d}") and value.
    static Term symbol(std::string code, std::string markup, double value);
    // The same held in single precision (the force count N, β of 3-2).
    static Term single(std::string code, std::string markup, float value);
    // A number literal: a whole number adopts the precision of the term it
    // meets; a double literal (0.5, 5.0) is a double.
    static Term whole(int value);
    static Term number(double value);
    static Term singleNumber(float value);
    // A value with no formula of its own (the elastic line's maximum).
    static Term given(std::string code, std::string markup, double value);

    double value() const { return value_; }
    const std::string& code() const { return code_; }
    const std::string& symbols() const { return symbols_; }
    const std::string& values() const { return values_; }
    bool isSingle() const { return kind_ == Kind::Single; }

    // The term rounded to single precision, printed as it stands.
    Term toSingle() const;

    friend Term operator+(const Term& l, const Term& r);
    friend Term operator-(const Term& l, const Term& r);
    friend Term operator*(const Term& l, const Term& r);
    friend Term operator/(const Term& l, const Term& r);
    friend Term operator-(const Term& t);
    friend Term pow(const Term& base, int exponent);
    friend Term sqrt(const Term& t);

    // Literals on either side read as whole numbers or doubles.
    friend Term operator+(const Term& l, int r) { return l + whole(r); }
    friend Term operator+(int l, const Term& r) { return whole(l) + r; }
    friend Term operator-(const Term& l, int r) { return l - whole(r); }
    friend Term operator-(int l, const Term& r) { return whole(l) - r; }
    friend Term operator*(const Term& l, int r) { return l * whole(r); }
    friend Term operator*(int l, const Term& r) { return whole(l) * r; }
    friend Term operator/(const Term& l, int r) { return l / whole(r); }
    friend Term operator/(int l, const Term& r) { return whole(l) / r; }
    friend Term operator+(const Term& l, double r) { return l + number(r); }
    friend Term operator+(double l, const Term& r) { return number(l) + r; }
    friend Term operator/(const Term& l, double r) { return l / number(r); }
    friend Term operator-(const Term& l, double r) { return l - number(r); }
    friend Term operator-(double l, const Term& r) { return number(l) - r; }
    friend Term operator*(const Term& l, double r) { return l * number(r); }
    friend Term operator*(double l, const Term& r) { return number(l) * r; }
    friend Term operator/(double l, const Term& r) { return number(l) / r; }

private:
    enum class Kind { Double, Single, Whole };
    // Binding strength of the outermost operation, for parentheses.
    enum Level { Sum = 1, Product = 2, Negation = 3, Power = 4, Atom = 5 };

    static Term binary(const Term& l, const Term& r, char op);

    double value_ = 0;
    Kind kind_ = Kind::Double;
    Level level_ = Atom;
    std::string code_, symbols_, values_;
};

// A number as it is substituted into a formula: at most six significant
// digits, no exponent, a negative number in parentheses.
std::string valueText(double v);
// The same without the parentheses, as a result is shown.
std::string numberText(double v);

}  // namespace vardel::singlebeam::formula
