#include "common/number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// A value too large to hold reads as 0 rather than an infinity that would
// poison every later step of a check.
double finiteOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// True when the digits `mant` (d.ddd...) times 10^exp10, rounded up in the
// last digit, lie beyond the largest double.
bool beyondRange(std::string mant, int exp10) {
    size_t i = mant.size();
    while (i > 0 && mant[i - 1] == '9') mant[--i] = '0';
    if (i == 0) {
        mant.insert(mant.begin(), '1');
        ++exp10;
    } else {
        ++mant[i - 1];
    }
    const std::string text = mant.substr(0, 1) + "." + mant.substr(1) + "e" + std::to_string(exp10);
    return !std::isfinite(std::strtod(text.c_str(), nullptr));
}

// The significant digits (no trailing zeros) and decimal exponent of |v|,
// rounded to `digits` significant digits, a half going away from zero as an
// engineer rounds by hand (1.0078125 to 7 digits is 1.007813). The printf
// family rounds an exact half to even, so the exact decimal expansion of the
// binary value (at most 767 significant digits) is rounded here instead.
//
// Near the largest double, rounding up would give a text beyond the range
// (1.79769313486232E+308 reads back as an infinity, and so as 0); there the
// digits are cut instead, so every text reads back within its last digit.
void decompose(double v, int digits, std::string& mant, int& exp10) {
    const size_t keep = static_cast<size_t>(digits);
    std::string all;
    // 40 digits settle the rounding unless what follows the kept digits
    // reads "5000...": then it may be an exact half or a printf carry, and
    // only the whole expansion tells.
    for (const int precision : {39, 800}) {
        char buf[1024];
        std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(v));
        const std::string s(buf);
        const size_t e = s.find('e');
        all.clear();
        for (size_t i = 0; i < e; ++i)
            if (isDigit(s[i])) all += s[i];
        exp10 = std::atoi(s.c_str() + e + 1);
        if (all.size() <= keep || all[keep] != '5' ||
            all.find_first_not_of('0', keep + 1) != std::string::npos)
            break;
    }
    mant = all.substr(0, keep);
    if (all.size() > keep && all[keep] >= '5' && !beyondRange(mant, exp10)) {
        size_t i = mant.size();
        while (i > 0 && mant[i - 1] == '9') mant[--i] = '0';
        if (i == 0) {
            mant.insert(mant.begin(), '1');
            mant.pop_back();
            ++exp10;
        } else {
            ++mant[i - 1];
        }
    }
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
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
            char eb[16];
            std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
            out += eb;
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
    scanNumber(s, v);
    return finiteOrZero(v);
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
