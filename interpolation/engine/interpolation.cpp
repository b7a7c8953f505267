#include "interpolation/engine/interpolation.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>

namespace vardel::interpolation {
namespace {

// Between both ends, whichever of them is the larger.
bool between(double v, double end1, double end2) {
    return end2 >= end1 ? (end1 <= v && v <= end2) : (end2 <= v && v <= end1);
}

// Equal entries are moved apart by this much before dividing by their gap.
constexpr double kEntryGap = 0.0001;

}  // namespace

OneWayResult interpolateOneWay(const OneWayInputs& in) {
    OneWayResult r;
    // A table value may be any number, but it must be one: a text beyond the
    // range or "nan" would otherwise read as "outside the interval" or give
    // a value that is none.
    if (num::overflowed({in.x1, in.y1, in.x2, in.y2, in.x})) {
        r.outcome = OneWayResult::Outcome::OutOfRange;
        r.message = num::outOfRangeText({in.x1, in.y1, in.x2, in.y2, in.x});
        return r;
    }
    if (in.x1 == in.x2) {
        r.outcome = OneWayResult::Outcome::NoRange;
        r.message = "请输入数据";
        return r;
    }
    if (!between(in.x, in.x1, in.x2)) {
        r.outcome = OneWayResult::Outcome::Outside;
        r.message = "插入数值未介于两原值之间";
        return r;
    }
    r.outcome = OneWayResult::Outcome::Value;
    r.y = (in.x - in.x1) * (in.y2 - in.y1) / (in.x2 - in.x1) + in.y1;
    if (!num::overflowed({r.y})) return r;
    // The product (or a difference) overflowed although the answer, lying
    // between y1 and y2, is finite: form the fraction of the interval first,
    // on halved values so that no difference can overflow.
    const double t = (in.x / 2 - in.x1 / 2) / (in.x2 / 2 - in.x1 / 2);
    r.y = 2 * (in.y1 / 2 + t * (in.y2 / 2 - in.y1 / 2));
    if (num::overflowed({r.y})) {
        r.outcome = OneWayResult::Outcome::OutOfRange;
        r.message = num::outOfRangeText({in.x1, in.y1, in.x2, in.y2, in.x});
    }
    return r;
}

double roundResult(double v) {
    return num::cut(v + 0.005, 2);
}
float roundResult(float v) {
    return num::cutF(v + 0.005f, 2);
}

TwoWayResult interpolateTwoWay(const TwoWayInputs& in) {
    using Outcome = TwoWayResult::Outcome;
    TwoWayResult r;
    r.heldA2 = in.A2;
    r.heldB2 = in.B2;
    if (num::overflowed({in.A1, in.A2, in.B1, in.B2, in.V11, in.V21, in.V12, in.V22, in.Ai, in.Bj})) {
        r.outcome = Outcome::OutOfRange;
        r.message =
            num::outOfRangeText({in.A1, in.A2, in.B1, in.B2, in.V11, in.V21, in.V12, in.V22, in.Ai, in.Bj});
        return r;
    }

    // The A check comes first, so a point outside both ranges is reported
    // (and the focus sent) for Ai.
    if (!between(in.Ai, in.A1, in.A2)) {
        r.outcome = Outcome::AiOutside;
        r.focus = TwoWayResult::Focus::Ai;
        r.message = "插入的数值 Ai 未介于A1、A2两原值之间";
        return r;
    }
    if (!between(in.Bj, in.B1, in.B2)) {
        r.outcome = Outcome::BjOutside;
        r.focus = TwoWayResult::Focus::Bj;
        r.message = "插入的数值 Bj 未介于B1、B2两原值之间";
        return r;
    }

    // A table with two equal entries is really one row or column: its corner
    // values along the other entry must agree. V22 takes part with its
    // single-precision value, so 0.1 there differs from a double 0.1.
    const double v22 = in.V22;
    const bool sameA = in.A1 == in.A2;
    const bool sameB = in.B1 == in.B2;
    if ((sameA && (in.V11 != in.V21 || in.V12 != v22)) || (sameB && (in.V11 != in.V12 || in.V21 != v22))) {
        r.outcome = Outcome::Inconsistent;
        r.message = "   输入的数据有误！  ";
        return r;
    }

    if (sameA) r.heldA2 = in.A2 + kEntryGap;
    if (sameB) r.heldB2 = in.B2 + kEntryGap;

    const double ra = (in.Ai - in.A1) / (r.heldA2 - in.A1);
    const double rb = (in.Bj - in.B1) / (r.heldB2 - in.B1);

    // Vi2 is held in single precision: the expression runs in double and the
    // result is stored as a single; Vij then uses that unrounded single.
    const double vi1 = ra * (in.V21 - in.V11) + in.V11;
    const float vi2 = num::single(ra * (v22 - in.V12) + in.V12);
    const double v1j = rb * (in.V12 - in.V11) + in.V11;
    const double v2j = rb * (v22 - in.V21) + in.V21;
    const double vij = rb * (static_cast<double>(vi2) - vi1) + vi1;

    // Corner values near the ends of the range overflow the differences, and
    // Vi2 may leave the single range: no result is shown then.
    if (num::overflowed({ra, rb, vi1, vi2, v1j, v2j, vij})) {
        r.outcome = Outcome::OutOfRange;
        r.heldA2 = in.A2;
        r.heldB2 = in.B2;
        r.message =
            num::outOfRangeText({in.A1, in.A2, in.B1, in.B2, in.V11, in.V21, in.V12, in.V22, in.Ai, in.Bj});
        return r;
    }

    r.outcome = Outcome::Values;
    r.values.Vi1 = roundResult(vi1);
    r.values.V1j = roundResult(v1j);
    r.values.Vi2 = roundResult(vi2);
    r.values.V2j = roundResult(v2j);
    r.values.Vij = roundResult(vij);
    return r;
}

}  // namespace vardel::interpolation
