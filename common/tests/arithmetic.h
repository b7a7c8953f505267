// A printed formula evaluated, for tests that hold a report's arithmetic to
// its printed results. Two notations:
//   - the text reports' own: numbers (with an exponent, "206E3"), symbols
//     looked up in a table, + - * / ^ and parentheses;
//   - the math markup of common/calculation.h with the values substituted:
//     × and the minus sign −, "^{...}" powers, blanks between terms.
// A character or symbol it does not know fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace vardel::testing {

class Arithmetic {
public:
    Arithmetic(std::string_view text, const std::map<std::string, double>& symbols)
        : text_(text), symbols_(symbols) {}
    double value() {
        const double v = sum();
        if (at_ != text_.size()) ADD_FAILURE() << "unread: " << text_.substr(at_);
        return v;
    }

private:
    double sum() {
        double v = product();
        while (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
            v = text_[at_++] == '+' ? v + product() : v - product();
        return v;
    }
    double product() {
        double v = power();
        while (at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '/'))
            v = text_[at_++] == '*' ? v * power() : v / power();
        return v;
    }
    double power() {
        const double base = unary();
        if (at_ < text_.size() && text_[at_] == '^') {
            ++at_;
            return std::pow(base, power());
        }
        return base;
    }
    double unary() {
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
            return -unary();
        }
        return primary();
    }
    double primary() {
        if (at_ < text_.size() && text_[at_] == '(') {
            ++at_;
            const double v = sum();
            if (at_ >= text_.size() || text_[at_++] != ')') ADD_FAILURE() << "no ) in " << text_;
            return v;
        }
        const std::string rest(text_.substr(at_));
        char* end = nullptr;
        const double v = std::strtod(rest.c_str(), &end);
        if (end != rest.c_str() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) {
            at_ += static_cast<size_t>(end - rest.c_str());
            return v;
        }
        // A symbol: letters, digits after the first, and the Greek of γG.
        size_t end2 = at_;
        while (end2 < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[end2])) ||
                                       static_cast<unsigned char>(text_[end2]) >= 0x80))
            ++end2;
        const std::string name(text_.substr(at_, end2 - at_));
        at_ = end2;
        const auto found = symbols_.find(name);
        if (found == symbols_.end()) {
            ADD_FAILURE() << "unknown symbol \"" << name << "\" in " << text_;
            return NAN;
        }
        return found->second;
    }

    std::string_view text_;
    const std::map<std::string, double>& symbols_;
    size_t at_ = 0;
};

// The value of a substituted formula in math markup: "(19.2 + 0.01 × 1.2 ×
// 32) × 6^{2} / 8" read as "(19.2+0.01*1.2*32)*6^(2)/8".
inline double markupValue(const std::string& markup) {
    std::string plain;
    for (size_t i = 0; i < markup.size(); ++i) {
        const std::string_view rest = std::string_view(markup).substr(i);
        if (rest.substr(0, 2) == "×") {  // U+00D7, two bytes
            plain += '*';
            ++i;
        } else if (rest.substr(0, 3) == "−") {  // U+2212, three bytes
            plain += '-';
            i += 2;
        } else if (rest.substr(0, 2) == "^{") {
            plain += "^(";
            ++i;
        } else if (markup[i] == '}') {
            plain += ')';
        } else if (markup[i] != ' ') {
            plain += markup[i];
        }
    }
    static const std::map<std::string, double> none;
    return Arithmetic(plain, none).value();
}

// Whether `value` prints as `printed` when it is cut or rounded to the
// digits `printed` shows: less than one unit of its last digit apart.
inline ::testing::AssertionResult withinPrintedDigits(double value, const std::string& printed) {
    const size_t point = printed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    const double unit = std::pow(10.0, -decimals);
    const double shown = std::strtod(printed.c_str(), nullptr);
    if (std::fabs(value - shown) < unit * (1 + 1e-9)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " does not print as " << printed;
}

}  // namespace vardel::testing
