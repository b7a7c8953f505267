/*
 * Builds formula terms that each carry a value and three texts (report code, typeset symbols,
 * substituted values), every operator computing the value and extending all three texts in one
 * step. Factories make symbols, whole literals and double literals, and binary picks single or
 * double arithmetic from the operand kinds. Parentheses come from comparing binding levels, so
 * each printed text groups as the value was computed. numberText and valueText format the numbers
 * that symbols contribute to the values text.
 */
#include "singlebeam/engine/formula.h"

#include "common/range.h"

#include <cmath>
#include <cstdio>

namespace vardel::singlebeam::formula {
namespace {

// A literal as the formula writes it: "16", "0.5", "15.5884".
std::string literalText(double v) {
    char buffer[40];
    // %.15g keeps up to fifteen significant digits and drops trailing zeros, so 16 prints "16" and
    // 0.5 prints "0.5"; it switches to exponent form for very large or small magnitudes.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::string wrapped(const std::string& text, bool parenthesised) {
    return parenthesised ? "(" + text + ")" : text;
}

// The product sign of the markup in symbols: symbols side by side ("P_{d} a
// b"), but "×" after a quotient (5 / 16 × P_{d} is not 5 / (16 P_{d})) and
// before a number.
bool sideBySide(const std::string& left, const std::string& right, bool leftIsQuotient) {
    if (leftIsQuotient || right.empty() || left.empty()) return false;
    // A right side that starts with a digit, '-' or '.' gets "×", so "P_{d}" times "2" reads
    // "P_{d} × 2" rather than running the number into the symbol.
    const char first = right.front();
    return !(first >= '0' && first <= '9') && first != '-' && first != '.';
}

}  // namespace

std::string valueText(double v) {
    const std::string t = numberText(v);
    // A negative number is parenthesised unless it formats as "0", so "-3" is substituted as
    // "(-3)" and reads correctly after a sign.
    return v < 0 && t != "0" ? "(" + t + ")" : t;
}

std::string numberText(double v) {
    if (v == 0) return "0";
    // Six significant digits in fixed notation, trailing zeros dropped.
    const int before = std::fabs(v) >= 1 ? int(std::floor(std::log10(std::fabs(v)))) + 1 : 0;
    int decimals = 6 - before;
    if (std::fabs(v) < 1) decimals = 6 - int(std::floor(std::log10(std::fabs(v)))) - 1;
    if (decimals < 0) decimals = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string t = buffer;
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

Term Term::symbol(std::string code, std::string markup, double value) {
    Term t;
    t.value_ = value;
    // A symbol's values text is its own number, parenthesised when negative.
    t.values_ = valueText(value);
    t.code_ = std::move(code);
    t.symbols_ = std::move(markup);
    return t;
}

Term Term::single(std::string code, std::string markup, float value) {
    Term t = symbol(std::move(code), std::move(markup), value);
    t.kind_ = Kind::Single;
    return t;
}

Term Term::whole(int value) {
    Term t;
    t.value_ = value;
    t.kind_ = Kind::Whole;
    t.code_ = t.symbols_ = t.values_ = std::to_string(value);
    // Marking a negative literal as Negation makes pow parenthesise it, as "(-3)^{2}".
    if (value < 0) t.level_ = Negation;
    return t;
}

Term Term::number(double value) {
    Term t;
    t.value_ = value;
    t.code_ = t.symbols_ = t.values_ = literalText(value);
    if (value < 0) t.level_ = Negation;
    return t;
}

Term Term::singleNumber(float value) {
    Term t = number(value);
    t.kind_ = Kind::Single;
    return t;
}

Term Term::given(std::string code, std::string markup, double value) {
    return symbol(std::move(code), std::move(markup), value);
}

Term Term::toSingle() const {
    Term t = *this;
    // Only the value and kind change; the texts stay, so the printed formula looks the same while
    // later arithmetic with it follows the single rule.
    t.value_ = num::single(value_);
    t.kind_ = Kind::Single;
    return t;
}

Term Term::binary(const Term& l, const Term& r, char op) {
    // Single precision when one side is single and the other single or a
    // whole literal; double otherwise (two whole literals included).
    const bool inSingle = (l.kind_ == Kind::Single && r.kind_ != Kind::Double) ||
                          (r.kind_ == Kind::Single && l.kind_ != Kind::Double);
    Term t;
    if (inSingle) {
        // Both operands are narrowed to float first, so the result carries float rounding even
        // when the inputs were stored as doubles.
        const float a = float(l.value_), b = float(r.value_);
        float v = 0;
        switch (op) {
            case '+':
                v = a + b;
                break;
            case '-':
                v = a - b;
                break;
            case '*':
                v = a * b;
                break;
            default:
                v = a / b;
                break;
        }
        t.value_ = v;
        t.kind_ = Kind::Single;
    } else {
        const double a = l.value_, b = r.value_;
        switch (op) {
            case '+':
                t.value_ = a + b;
                break;
            case '-':
                t.value_ = a - b;
                break;
            case '*':
                t.value_ = a * b;
                break;
            default:
                t.value_ = a / b;
                break;
        }
    }
    const Level level = op == '+' || op == '-' ? Sum : Product;
    t.level_ = level;
    // The left side in parentheses when it binds more loosely, the right
    // side also when it binds as loosely: "a - (b - c)", "a / (2 * L)".
    const bool leftOpen = l.level_ < level, rightOpen = r.level_ <= level;
    const std::string sign = op == '*' ? " * " : std::string(" ") + op + " ";
    t.code_ = wrapped(l.code_, leftOpen) + sign + wrapped(r.code_, rightOpen);
    const std::string ls = wrapped(l.symbols_, leftOpen), rs = wrapped(r.symbols_, rightOpen);
    // A left side that is an unwrapped product containing a division forces "×", so 5 / 16 × P_{d}
    // is not read as 5 / (16 P_{d}).
    const bool quotient = l.level_ == Product && l.symbols_.find(" / ") != std::string::npos && !leftOpen;
    if (op == '*')
        t.symbols_ = ls + (sideBySide(ls, rs, quotient) ? " " : " × ") + rs;
    else
        t.symbols_ = ls + sign + rs;
    // The values text always uses " × ", since two numbers side by side would read as one.
    t.values_ = wrapped(l.values_, leftOpen) + (op == '*' ? std::string(" × ") : sign) +
                wrapped(r.values_, rightOpen);
    return t;
}

Term operator+(const Term& l, const Term& r) {
    return Term::binary(l, r, '+');
}
Term operator-(const Term& l, const Term& r) {
    return Term::binary(l, r, '-');
}
Term operator*(const Term& l, const Term& r) {
    return Term::binary(l, r, '*');
}
Term operator/(const Term& l, const Term& r) {
    return Term::binary(l, r, '/');
}

Term operator-(const Term& t) {
    Term n = t;
    // A single term is negated in float, keeping its value in single precision.
    n.value_ = n.kind_ == Term::Kind::Single ? double(-float(t.value_)) : -t.value_;
    const bool open = t.level_ < Term::Negation;
    n.code_ = "-" + wrapped(t.code_, open);
    n.symbols_ = "-" + wrapped(t.symbols_, open);
    n.values_ = "-" + wrapped(t.values_, open);
    n.level_ = Term::Negation;
    return n;
}

Term pow(const Term& base, int exponent) {
    Term t;
    // The power is taken in double and the result is a double term, whatever the base's kind.
    t.value_ = std::pow(base.value_, exponent);
    // Any base that is not an atom is wrapped, so (a + b)^{2} and (-3)^{2} keep their grouping.
    const bool open = base.level_ < Term::Atom;
    t.code_ = wrapped(base.code_, open) + " ^ " + std::to_string(exponent);
    t.symbols_ = wrapped(base.symbols_, open) + "^{" + std::to_string(exponent) + "}";
    t.values_ = wrapped(base.values_, open) + "^{" + std::to_string(exponent) + "}";
    t.level_ = Term::Power;
    return t;
}

Term sqrt(const Term& t) {
    Term r;
    r.value_ = std::sqrt(t.value_);
    // The argument is always enclosed and the result stays an Atom, so it never needs wrapping
    // when used later.
    r.code_ = "Sqr(" + t.code_ + ")";
    r.symbols_ = "√(" + t.symbols_ + ")";
    r.values_ = "√(" + t.values_ + ")";
    return r;
}

}  // namespace vardel::singlebeam::formula
