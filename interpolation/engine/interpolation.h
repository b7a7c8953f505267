// Straight-line interpolation in design tables.
//
// One way: a value between two rows (x1, y1) and (x2, y2) of a table.
// Two ways: a value inside a table with two entries A and B, known at the
// four corners (A1, B1), (A2, B1), (A1, B2), (A2, B2); the inserted point
// (Ai, Bj) gives the values along both edges and the inside value.
//
// Standard C++ only; message texts are UTF-8.
#pragma once

#include <string>

namespace vardel::interpolation {

// ---- one way --------------------------------------------------------------

struct OneWayInputs {
    double x1 = 0;  // tabulated value 1
    double y1 = 0;  // value at x1
    double x2 = 0;  // tabulated value 2
    double y2 = 0;  // value at x2
    double x = 0;   // inserted value, between x1 and x2 in either order
};

struct OneWayResult {
    enum class Outcome {
        Value,       // y holds the interpolated value
        NoRange,     // x1 = x2: there is no interval to interpolate in
        Outside,     // x lies outside [x1, x2]: the result is cleared
        OutOfRange,  // the value itself lies beyond the range of a double
    };
    Outcome outcome = Outcome::NoRange;
    double y = 0;         // only meaningful for Value; neither cut nor rounded
    std::string message;  // empty for Value
};

OneWayResult interpolateOneWay(const OneWayInputs& in);

// ---- two ways -------------------------------------------------------------

// The inputs as the window holds them. V22 is held in single precision.
struct TwoWayInputs {
    double A1 = 0, A2 = 0;  // the two A entries of the table
    double B1 = 0, B2 = 0;  // the two B entries
    double V11 = 0;         // value at (A1, B1)
    double V21 = 0;         // value at (A2, B1)
    double V12 = 0;         // value at (A1, B2)
    float V22 = 0;          // value at (A2, B2), single precision
    double Ai = 0;          // inserted A value
    double Bj = 0;          // inserted B value
};

// The five values at the inserted point, each rounded at 2 decimals.
struct TwoWayValues {
    double Vi1 = 0;  // at (Ai, B1)
    double V1j = 0;  // at (A1, Bj)
    float Vi2 = 0;   // at (Ai, B2), single precision
    double V2j = 0;  // at (A2, Bj)
    double Vij = 0;  // at (Ai, Bj)
};

struct TwoWayResult {
    enum class Outcome {
        Values,        // values holds the five results
        AiOutside,     // Ai is not between A1 and A2
        BjOutside,     // Bj is not between B1 and B2
        Inconsistent,  // equal entries with different corner values
        OutOfRange,    // the inputs overflow the arithmetic (or Vi2 the single range)
    };
    // Which input the user should correct; the window moves the focus there.
    enum class Focus { None, Ai, Bj };

    Outcome outcome = Outcome::Values;
    Focus focus = Focus::None;
    std::string message;  // empty for Values

    // The A2 and B2 the window holds from now on. Equal entries (A1 = A2 or
    // B1 = B2) are moved apart by 0.0001 so the ratios below stay finite; the
    // boxes keep the texts the user typed. Unchanged unless outcome is Values.
    double heldA2 = 0;
    double heldB2 = 0;

    TwoWayValues values;
};

TwoWayResult interpolateTwoWay(const TwoWayInputs& in);

// Rounds at 2 decimals by adding half a unit and cutting toward zero. The
// single-precision form works wholly in single precision.
double roundResult(double v);
float roundResult(float v);

}  // namespace vardel::interpolation
