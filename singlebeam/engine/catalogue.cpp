#include "singlebeam/engine/catalogue.h"

#include "common/range.h"

#include <cmath>

namespace vardel::singlebeam {

const LoadCase* findCase(std::string_view code) {
    for (const LoadCase& lc : kCases)
        if (code == lc.code) return &lc;
    return nullptr;
}

std::string listText(const LoadCase& lc) {
    return std::string(kSupportTypes[lc.type - 1].prefix) + lc.code;
}

double storedDimension(double parsed) {
    return parsed == 0 ? 0.0001 : parsed;
}

namespace {

// Whether l is close to a whole multiple of c: the fraction of l / c, both in
// single precision, lies within 0.1 of a whole number.
bool nearWholeMultiple(double L, double c) {
    const float r = num::single(L / c);
    const float frac = r - std::trunc(r);
    return !(frac > 0.1f && frac < 0.9f);
}

}  // namespace

int Check_Geometry(const LoadCase& lc, const Dimensions& d, bool enabledBoxEmpty) {
    if (enabledBoxEmpty) return 0;
    const double L = d.L, a = d.a, b = d.b, c = d.c;
    int warnings = 0;
    switch (lc.rule) {
        case GeometryRule::None:
            break;
        case GeometryRule::AB:
        case GeometryRule::ABPatch:
            if (a + b > L || (a + b != L && a != 0 && b != 0)) ++warnings;
            // The loaded length c centred at a must not reach past a support.
            if (lc.rule == GeometryRule::ABPatch && (c > 2 * a || c > 2 * b)) ++warnings;
            break;
        case GeometryRule::Half:
            if (a > L / 2) ++warnings;
            break;
        case GeometryRule::ABC:
            if (a + b + c > L || (a + b + c != L && a != 0 && b != 0 && c != 0)) ++warnings;
            break;
        case GeometryRule::N:
            if (!nearWholeMultiple(L, c)) ++warnings;
            break;
        case GeometryRule::TwoPatch:
            if (a + c > L / 2) ++warnings;
            break;
    }
    return warnings;
}

}  // namespace vardel::singlebeam
