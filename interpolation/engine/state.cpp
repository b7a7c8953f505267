#include "interpolation/engine/state.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>
#include <vector>

namespace vardel::interpolation {
namespace {

constexpr char kSeparator = '\x01';
constexpr double kEntryGap = 0.0001;

}  // namespace

std::string composeState(const EvaluationState& s) {
    const TwoWayInputs& in = s.inputs;
    const TwoWayValues& out = s.results;
    // Record order; V22 and Vi2 are singles and keep their 7-digit texts. A
    // V22 typed beyond the single range is held as an infinity (every
    // computation refuses it); the record keeps numbers only, so it keeps 0.
    const float v22 = num::overflowed({in.V22}) ? 0.0f : in.V22;
    const std::string texts[kFieldCount] = {
        num::signedText(in.A1),   num::signedText(in.A2),   num::signedText(in.Ai),
        num::signedText(in.B1),   num::signedText(in.B2),   num::signedText(in.Bj),
        num::signedText(in.V11),  num::signedText(in.V21),  num::signedText(in.V12),
        num::signedText(v22),     num::signedText(out.Vi1), num::signedText(out.V1j),
        num::signedText(out.Vij), num::signedText(out.V2j), num::signedText(out.Vi2),
    };
    std::string record;
    for (const std::string& t : texts) {
        record += t;
        record += kSeparator;
    }
    record += kSeparator;
    return record;
}

StateNumbers parseState(std::string_view bytes) {
    bytes = bytes.substr(0, kStateReadBytes);

    // Fields are numbered from 1; the text after the last separator is a field too.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (static_cast<int>(fields.size()) < kStateMaxFields) {
        const std::size_t sep = bytes.find(kSeparator, start);
        fields.emplace_back(bytes.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    fields.resize(kFieldCount);  // a short record: the missing fields read 0

    auto field = [&](Field f) -> std::string& { return fields[static_cast<int>(f)]; };

    // Take back the gap that a computation with equal entries added. B1 takes
    // part in single precision. The comparison is exact, in double: it
    // recognises the gap only where the written texts give back a difference
    // of exactly 0.0001 (A1 = 0 does; A1 = 10 does not, as 10.0001 - 10 is not
    // 0.0001 in binary), so elsewhere the box shows A2 with its gap. A record
    // cannot tell the gap from an A2 typed 0.0001 above A1, so a wider
    // tolerance would turn typed values back too.
    const double a1 = num::leading(field(Field::A1));
    const double a2 = num::leading(field(Field::A2));
    if (a2 - a1 == kEntryGap) field(Field::A2) = num::signedText(a1);
    const float b1 = num::single(num::leading(field(Field::B1)));
    const double b2 = num::leading(field(Field::B2));
    if (b2 - static_cast<double>(b1) == kEntryGap) field(Field::B2) = num::signedText(b1);

    // The window writes only finite numbers here, so a field that reads as
    // no finite number ("nan", or digits beyond the range) is damage: it is
    // taken as a field without a number, which the boxes show as 0, rather
    // than shown as NaN or an infinity.
    StateNumbers numbers{};
    for (int i = 0; i < kFieldCount; ++i) {
        const double v = num::leading(fields[i]);
        numbers[i] = std::isfinite(v) ? v : 0;
    }
    return numbers;
}

}  // namespace vardel::interpolation
