// The saved state of the two-way interpolation window: its inputs and last
// results as one record of fifteen signed number texts, each followed by the
// byte 0x01, with one more 0x01 at the end. Plain single-byte text, no line
// end. The window writes it on leaving and reads it when it opens.
#pragma once

#include "interpolation/engine/interpolation.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vardel::interpolation {

// The fields of the record, in record order.
enum class Field { A1, A2, Ai, B1, B2, Bj, V11, V21, V12, V22, Vi1, V1j, Vij, V2j, Vi2 };
inline constexpr int kFieldCount = 15;

inline constexpr std::size_t kStateReadBytes = 1000;  // only the start of a file is read
inline constexpr int kStateMaxFields = 100;           // fields beyond these are ignored

struct EvaluationState {
    TwoWayInputs inputs;   // as held: A2 and B2 include the 0.0001 gap when it was added
    TwoWayValues results;  // of the last computation, 0 when there was none
};

// The record bytes.
std::string composeState(const EvaluationState& state);

// The number of each field, indexed by Field, as the window shows them.
using StateNumbers = std::array<double, kFieldCount>;
inline double at(const StateNumbers& n, Field f) {
    return n[static_cast<int>(f)];
}

// Reads a record from the start of a file's bytes (only the first
// kStateReadBytes count). Any bytes are accepted: a field that holds no number
// reads 0, a missing field reads 0, fields beyond kStateMaxFields are ignored.
// A2 is read back as A1 when the two differ by exactly 0.0001, and B2 as the
// single-precision B1 likewise, which takes back the gap added for equal
// entries.
StateNumbers parseState(std::string_view bytes);

}  // namespace vardel::interpolation
