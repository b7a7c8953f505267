#include "common/number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace vardel::num {
namespace {

bool isIgnorable(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads a whole number in the given base from s[pos...]; returns the value
// and leaves pos after the last digit taken.
double readWhole(const std::string& s, size_t& pos, int base) {
    double v = 0;
    while (pos < s.size() && digitValue(s[pos]) < base) {
        v = v * base + digitValue(s[pos]);
        ++pos;
    }
    return v;
}

// Finds the longest number at the start of s. Returns the number of
// characters it spans (0 when there is none) and its value.
size_t scanNumber(const std::string& s, double& value) {
    value = 0;
    if (s.size() >= 2 && s[0] == '&') {
        const char k = s[1];
        const int base = (k == 'H' || k == 'h') ? 16 : (k == 'O' || k == 'o') ? 8 : 0;
        if (base == 0) return 0;
        size_t pos = 2;
        value = readWhole(s, pos, base);
        return pos == 2 ? 0 : pos;
    }
    size_t pos = 0;
    std::string buf;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) buf += s[pos++];
    size_t mantissaDigits = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        buf += s[pos++];
        ++mantissaDigits;
    }
    if (pos < s.size() && s[pos] == '.') {
        buf += s[pos++];
        while (pos < s.size() && isDigit(s[pos])) {
            buf += s[pos++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return 0;
    // An exponent counts only when at least one digit follows the letter.
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        size_t p = pos + 1;
        std::string exp = "e";
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp += s[p++];
        const size_t digitsAt = p;
        while (p < s.size() && isDigit(s[p])) exp += s[p++];
        if (p > digitsAt) {
            buf += exp;
            pos = p;
        }
    }
    value = std::strtod(buf.c_str(), nullptr);
    return pos;
}

// "nan", "inf" or "infinity" in any case after an optional sign: what other
// programs write for a value that is no number or is beyond the range. Such a
// text stands for no finite value, so it reads as NaN or an infinity that
// every check refuses, never as a plausible 0.
bool scanNonFinite(const std::string& s, double& value) {
    size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    // The word must stand alone: "information" is no number.
    auto isWord = [&](const char* word) {
        size_t i = pos;
        for (const char* w = word; *w; ++w, ++i)
            if (i >= s.size() || (s[i] | 0x20) != *w) return false;
        return i == s.size() || !std::isalpha(static_cast<unsigned char>(s[i]));
    };
    if (isWord("nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (isWord("inf") || isWord("infinity")) {
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    return false;
}

// The significant digits (no trailing zeros) and decimal exponent of |v|,
// rounded to `digits` significant digits, a half going away from zero as an
// engineer rounds by hand (1.0078125 to 7 digits is 1.007813).
//
// std::to_chars rounds the exact binary value correctly, an exact half to
// even. Only an exact half needs more: it is found exactly from the binary
// form v = M * 2^k (M odd) rather than from a long expansion. v rounded at
// s decimal places is an exact half when 2 * v * 10^s = M * 2^(k+1+s) * 5^s
// is an odd integer: k + 1 + s must be 0, and when s < 0 the 5^-s must
// divide M.
bool isExactHalf(double v, int s) {
    int k = 0;
    const double m = std::frexp(v, &k);  // v = m * 2^k, 0.5 <= m < 1
    auto M = static_cast<std::uint64_t>(std::ldexp(m, 53));
    k -= 53;
    while ((M & 1) == 0) {
        M >>= 1;
        ++k;
    }
    if (k + 1 + s != 0) return false;
    if (s >= 0) return true;
    std::uint64_t p = 1;
    for (int i = 0; i < -s; ++i) {
        if (p > M / 5) return false;  // 5^-s > M: cannot divide it
        p *= 5;
    }
    return M % p == 0;
}

// The digits and exponent of a to_chars scientific text "d.ddde+XX".
void splitScientific(const char* first, const char* last, std::string& mant, int& exp10) {
    mant.clear();
    const char* e = first;
    for (; e != last && *e != 'e'; ++e)
        if (isDigit(*e)) mant += *e;
    exp10 = 0;
    const char* p = e + 1;
    if (p != last && *p == '+') ++p;
    std::from_chars(p, last, exp10);
}

// True when the digits `mant` (d.ddd...) times 10^exp10 lie beyond the
// largest double.
bool readsBeyondRange(const std::string& mant, int exp10) {
    const std::string text = mant.substr(0, 1) + "." + mant.substr(1) + "e" + std::to_string(exp10);
    return !std::isfinite(std::strtod(text.c_str(), nullptr));
}

void decompose(double v, int digits, std::string& mant, int& exp10) {
    const double a = std::fabs(v);
    char buf[64];
    // One digit more than kept shows whether the rest could be a half.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits);
    std::string wide;
    int e = 0;
    splitScientific(buf, r.ptr, wide, e);
    if (wide.back() == '5' && isExactHalf(a, digits - 1 - e)) {
        // The exact half: drop it and carry one into the kept digits.
        mant = wide.substr(0, static_cast<size_t>(digits));
        exp10 = e;
        size_t i = mant.size();
        while (i > 0 && mant[i - 1] == '9') mant[--i] = '0';
        if (i == 0) {
            mant.insert(mant.begin(), '1');
            mant.pop_back();
            ++exp10;
        } else {
            ++mant[i - 1];
        }
    } else {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
        splitScientific(buf, r.ptr, mant, exp10);
    }
    // Near the largest double, rounding up gives a text beyond the range
    // (1.79769313486232E+308 reads back as an infinity, and so as 0); there
    // the digits are cut instead, so every text reads back within its last
    // digit.
    if (readsBeyondRange(mant, exp10)) {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits + 2);
        splitScientific(buf, r.ptr, mant, exp10);
        mant.resize(static_cast<size_t>(digits));
    }
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
}

// "E+08", "E-05", "E+308": the exponent with at least two digits.
std::string exponentText(int e) {
    std::string out = e < 0 ? "E-" : "E+";
    const int a = std::abs(e);
    if (a < 10) out += '0';
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, a);
    out.append(buf, r.ptr);
    return out;
}

std::string format(double v, int digits, bool signedForm) {
    if (std::isnan(v)) return signedForm ? " NaN" : "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : (signedForm ? " Infinity" : "Infinity");
    std::string out;
    const bool negative = v < 0;
    if (v == 0) {
        out = "0";
    } else {
        std::string mant;
        int e = 0;
        decompose(v, digits, mant, e);
        if (e >= digits || e <= -5) {
            out = mant.substr(0, 1);
            if (mant.size() > 1) out += "." + mant.substr(1);
            out += exponentText(e);
        } else if (e >= 0) {
            const size_t intLen = static_cast<size_t>(e) + 1;
            if (mant.size() <= intLen) {
                out = mant + std::string(intLen - mant.size(), '0');
            } else {
                out = mant.substr(0, intLen) + "." + mant.substr(intLen);
            }
        } else {
            out = (signedForm ? "." : "0.") + std::string(static_cast<size_t>(-e - 1), '0') + mant;
        }
    }
    if (negative) return "-" + out;
    return signedForm ? " " + out : out;
}

}  // namespace

double leading(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isIgnorable(c)) s += c;
    double v = 0;
    if (scanNumber(s, v) == 0) scanNonFinite(s, v);
    // A number beyond the double range reads as the infinity strtod gives:
    // it must reach the checks as out of range, not as a harmless 0.
    return v;
}

std::optional<double> strict(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    const std::string s(text.substr(b, e - b));
    double v = 0;
    const size_t used = scanNumber(s, v);
    if (used == 0 || used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string plain(double v) {
    return format(v, 15, false);
}
std::string plain(float v) {
    return format(v, 7, false);
}
std::string signedText(double v) {
    return format(v, 15, true);
}
std::string signedText(float v) {
    return format(v, 7, true);
}

// The cut works on the value as held: 8.2 is held as 8.1999999999999993 and
// cuts to 8.19, just as a single-precision result held a hair under a round
// value cuts down. Results are reproducible from the rule alone.
double cut(double x, int n) {
    const double p = std::pow(10.0, n);
    const double scaled = x * p;
    if (!std::isfinite(scaled)) return x;  // too large to carry any fraction
    return std::trunc(scaled) / p;
}

// In single precision the product is rounded to a single and truncated: a
// result that single-precision arithmetic leaves just under a round value (a
// pressure of 2.4999995 from a depth held as 1.2000000477) cuts down.
float cutF(float x, int n) {
    const float p = static_cast<float>(std::pow(10.0, n));
    const float scaled = x * p;
    if (!std::isfinite(scaled)) return x;
    return std::trunc(scaled) / p;
}

}  // namespace vardel::num
