// The valid ranges of the single-span beam's inputs: one table that the
// calculation refuses by, and that saving a record or a report refuses by
// when a box holds no finite number.
//
//   l, a, b, c            lengths in m, above 0 (a, b, c only where the case
//                         takes them)
//   equal forces          1 to kMostEqualForces on the span (calculation.h:
//                         the count the spacing c gives, refused by its own
//                         message)
//   loads                 components and totals of every group within
//                         ±kLargestLoad (kN, kN/m, kN·m); either sign, since
//                         a load may lift the beam
//   γG                    0.9 to 2.0; γQ 1.0 to 2.0, or exactly 0
//   Ix, Wx, Sx, tf, tw    above 0
//   γx                    1.0 to 1.2
//   [v] = L/n             n from 50 to 2000
#pragma once

#include "common/range.h"
#include "singlebeam/engine/calculation.h"

#include <limits>
#include <string>
#include <string_view>

namespace vardel::singlebeam {

// The largest load magnitude taken, in kN, kN/m or kN·m. A light steel beam
// never carries a thousandth of it; the bound keeps a slip of many digits,
// and a box holding no number, from reaching a verdict.
inline constexpr double kLargestLoad = 1e6;

// One quantity's valid range, as the refusal names it.
struct QuantityRange {
    const char* name;
    const char* symbol;
    double low = 0;
    num::Bound::Side lowSide = num::Bound::Side::Open;
    double high = std::numeric_limits<double>::infinity();
    num::Bound::Side highSide = num::Bound::Side::Closed;

    num::Bound of(double value) const { return {name, symbol, value, low, lowSide, high, highSide}; }
};

namespace ranges {
using Side = num::Bound::Side;
inline constexpr double kNoEnd = std::numeric_limits<double>::infinity();

// A span under 10 mm is no beam. The window holds a span typed 0 as 0.0001 m,
// so that nothing divides by zero; such a beam carries its loads with almost
// no moment and would pass every check, so the span has a floor of its own.
inline constexpr QuantityRange L{"跨度", "l", 0.01, Side::Closed};
inline constexpr QuantityRange a{"尺寸", "a"};
inline constexpr QuantityRange b{"尺寸", "b"};
inline constexpr QuantityRange c{"尺寸", "c"};

// Loads: either sign.
constexpr QuantityRange load(const char* name, const char* symbol) {
    return {name, symbol, -kLargestLoad, Side::Closed, kLargestLoad, Side::Closed};
}
// Partial factors. The codes give the dead-load factor 1.2, 1.3 or 1.35, at
// most 1.0 where the dead load helps, and 0.9 for overturning (the list
// offers it); the live-load factor 1.3, 1.4 or 1.5, and 0 where the live load
// helps. Below 1 a live-load factor is still one a combination asks for (an
// accompanying load, 0.7 x 1.4 = 0.98), and an importance factor multiplied
// in takes either above the codes' values (1.1 x 1.35), so the ends are 0
// and 2. A tenfold slip (12 for 1.2) or a dead-load factor below the codes'
// would leave the design load unsafe or absurd.
constexpr QuantityRange gammaG(const char* name) {
    return {name, "γG", 0.9, Side::Closed, 2.0, Side::Closed};
}
constexpr QuantityRange gammaQ(const char* name) {
    return {name, "γQ", 0.0, Side::Closed, 2.0, Side::Closed};
}

inline constexpr QuantityRange Ix{"截面惯性矩", "Ix"};
inline constexpr QuantityRange Wx{"截面模量", "Wx"};
inline constexpr QuantityRange Sx{"截面面积矩", "Sx"};
inline constexpr QuantityRange G{"截面自重", "G", 0, Side::Closed};
inline constexpr QuantityRange tf{"翼缘厚度", "tf"};
inline constexpr QuantityRange tw{"腹板厚度", "tw"};
// The design codes give the plastic factor about x as 1.0 (no plastic
// reserve taken, or a slender flange), 1.05 for I and H sections and up to
// 1.2 for other shapes (1.15 and 1.2 in the list); nothing below 1 or above
// 1.2 is a plastic factor, and 105 typed for 1.05 would divide σ by 100.
inline constexpr QuantityRange gammaX{"x轴塑性发展系数", "γx", 1.0, Side::Closed, 1.2, Side::Closed};
// Deflection limits of beams in the codes run from L/100 (wall girts) to
// L/1200 (heavy crane girders); 50 to 2000 holds every one of them with room
// and still refuses "L/25" or "L/25000".
inline constexpr QuantityRange limit{"挠度控制值", "n", 50, Side::Closed, 2000, Side::Closed};
}  // namespace ranges

// The ranges of one load group, by the field of its components and totals.
struct LoadGroupRanges {
    QuantityRange dead, gammaG, live, gammaQ, characteristic, design;
};
extern const LoadGroupRanges kLoadGroupRanges[3];  // P, q, M, in LoadKind order

// A value a check reads from a box: the leading-number rule, except that a
// text holding no number at all (an empty box) gives no value, NaN, which
// every range refuses, instead of 0.
double readNumber(std::string_view text);

// The refusal for the first input of the calculation outside its range, or
// empty when all hold. Only the dimensions the case takes are looked at.
std::string outsideInputRanges(const Inputs& in, const LoadCase& lc);

}  // namespace vardel::singlebeam
