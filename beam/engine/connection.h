// The end connection of the simply supported beam: the beam web bolted to a
// connection plate on the main beam by one row of n friction-type
// high-strength bolts. The bolt group must carry the support shear by
// friction on one plane, and the plate's net section must carry it in shear.
#pragma once

#include "beam/engine/check.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::beam {

// Bolt sizes in list order: pretension P (kN) and hole diameter d0 (mm).
struct BoltSize {
    const char* name;
    float P;
    float d0;
};
inline constexpr std::array<BoltSize, 6> kBoltSizes{{
    {"M16", 100, 18},
    {"M20", 155, 22},
    {"M22", 190, 24},
    {"M24", 225, 26},
    {"M27", 290, 29},
    {"M30", 355, 32},
}};
inline constexpr int kDefaultBoltSize = 1;  // M20

// Friction coefficients of the faying surfaces in list order.
struct Friction {
    const char* text;
    float mu;
};
inline constexpr std::array<Friction, 5> kFrictions{{
    {"0.30", 0.30f},
    {"0.35", 0.35f},
    {"0.40", 0.40f},
    {"0.45", 0.45f},
    {"0.55", 0.55f},
}};
inline constexpr int kDefaultFriction = 1;  // 0.35

// Shear design strength of the plate (N/mm²) for its grade and thickness t (mm).
float plateShearStrength(Grade grade, double t);

// A typed bolt count: a whole number text within -32767 to 32767, rounded to
// the nearest integer (halves to even). A text that is out of range or is not
// a number at all gives nothing; the dialog refuses it.
std::optional<int> boltCount(std::string_view text);

// Plate thickness (mm) and width (mm) as typed.
double plateThickness(std::string_view text);
float plateWidth(std::string_view text);

// The plate width proposed for a beam of depth h: h - 60, as signed number
// text; empty when the depth is no finite number.
std::string defaultPlateWidthText(std::string_view depthText);

struct ConnectionInput {
    float V = 0;       // support shear, kN (either sign: judged by its size)
    int n = 3;         // number of bolts
    float P = 155;     // bolt pretension, kN
    float d0 = 22;     // hole diameter, mm
    float mu = 0.35f;  // friction coefficient
    double t = 10;     // plate thickness, mm
    float L = 240;     // plate width along the bolt row, mm
    float fv = 125;    // plate shear design strength, N/mm²
};

struct ConnectionResult {
    double Nbv = 0;       // friction resistance of one bolt, kN, cut to 1 decimal
    double capacity = 0;  // n × Nbv, kN
    float netWidth = 0;   // L - n × d0, mm
    double tau = 0;       // shear stress in the net section, N/mm² (0 without a net section)
    bool boltsOk = false;
    bool plateOk = false;
    std::string boltText;
    std::string plateText;
    bool passed() const { return boltsOk && plateOk; }
    std::string message;  // the text of the result box
    // Set when an input lies outside its range (connectionBounds) or the
    // inputs overflow the arithmetic (a plate of 1E+39 mm, a thickness of
    // 1E-320 mm): no verdict, the dialog shows this text.
    std::string refusal;
};

// The valid ranges of the dialog's inputs: at least one bolt, a plate of
// some thickness and width. The shear comes from the beam's check and acts
// either way; the bolt and the slip coefficient come from their lists.
std::vector<num::Bound> connectionBounds(const ConnectionInput& in);

ConnectionResult checkConnection(const ConnectionInput& in);

}  // namespace vardel::beam
