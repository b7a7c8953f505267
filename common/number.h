// Number rules shared by every tool: how a typed text becomes a number, how a
// number becomes text on a label, in a report or in a record, and how values
// are cut to a number of decimals. Standard C++ only; texts are UTF-8.
//
// Two text forms exist:
//   plain  - result labels: "0.35", "-12.5", "1E+08"
//   signed - reports, verdicts, records: " .35", "-.35", " 1E+08"
// Doubles show at most 15 significant digits, single-precision values 7.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vardel::num {

// The leading-number rule. Blanks, tabs and line feeds are ignored wherever
// they stand; then the longest leading number [sign] digits [. digits]
// [E|D [sign] digits] is taken, or a whole number after "&H" (hex) or "&O"
// (octal). A text without a number gives 0. A number beyond the double range
// gives an infinity of its sign, and "nan", "inf" or "infinity" (any case,
// after a sign) give NaN or an infinity, so that a check refuses them as out
// of range instead of taking them as 0. Never fails, never throws.
double leading(std::string_view text);

// Strict conversion: the whole text (surrounding blanks allowed) must be a
// number, else nothing. Used where a text that is not a number is an error.
std::optional<double> strict(std::string_view text);

// Plain number text.
std::string plain(double v);
std::string plain(float v);

// Signed number text: a blank before a value that is not negative, no zero
// before the decimal point of a fraction.
std::string signedText(double v);
std::string signedText(float v);

// Cut to n decimals: x * 10^n, fraction dropped toward zero, / 10^n.
double cut(double x, int n);
// The same in single precision: the product is formed and truncated as a float.
float cutF(float x, int n);

}  // namespace vardel::num
