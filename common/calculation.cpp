/*
 * Builds a step from its texts, strips the script markup for the plain text report, and forms a
 * check's ratio text; each function stands alone and shares no state.
 */
#include "common/calculation.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace vardel::calc {

Step step(std::string name, std::string symbol, std::string formula, std::string substituted,
          std::string value, std::string unit, std::string line) {
    Step s;
    s.name = std::move(name);
    s.symbol = std::move(symbol);
    s.formula = std::move(formula);
    s.substituted = std::move(substituted);
    s.value = std::move(value);
    s.unit = std::move(unit);
    s.line = std::move(line);
    return s;
}

std::string plainMath(const std::string& markup) {
    std::string out;
    int open = 0;  // sub- or superscripts not yet closed
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        // A marker opens a script only when a brace follows it, and a "}" is dropped only while
        // one is open, so "l^{2} / 8" gives "l2 / 8" but a stray "}" stays.
        if ((c == '_' || c == '^') && i + 1 < markup.size() && markup[i + 1] == '{') {
            ++open;
            ++i;
            continue;
        }
        if (c == '}' && open > 0) {
            --open;
            continue;
        }
        out += c;
    }
    return out;
}

std::string ratioText(double value, double limit, bool atMost) {
    const double top = std::fabs(atMost ? value : limit);
    const double bottom = std::fabs(atMost ? limit : value);
    // For value 201.01, limit 215 and an upper limit, 201.01 / 215 prints "0.935"; a lower limit
    // swaps the two.
    if (!std::isfinite(top) || !std::isfinite(bottom) || bottom == 0) return {};
    const double ratio = top / bottom;
    if (!std::isfinite(ratio)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", ratio);
    return text;
}

}  // namespace vardel::calc
