// Isolated (pad) foundation check: a rectangular reinforced-concrete pad
// L x B under a concrete column ac x bc, founded at depth d and loaded at the
// column base by N, Mx and Vx. The check works out the design bearing
// capacity of the soil, the base pressures with the eccentricity (full or
// partial contact), the effective depth the punching check needs, the bottom
// reinforcement both ways, and rates the base area.
//
// The check runs in a fixed order of steps and may stop part way. Its outcome
// is therefore a sequence: the messages in the order the user sees them, each
// tagged with how far the results had been shown when it appeared, plus the
// stage the check reached. A window fills its labels stage by stage from it.
//
// Some values are held in single precision (float) on purpose: their
// rounding is part of the results an engineer compares against (the minimum
// edge pressure of the default pad reads 2.49, not 2.5, for that reason).
#pragma once

#include "common/range.h"

#include <string>
#include <vector>

namespace vardel::foundation {

enum class Mode { Typed, Computed };

// Design strengths picked from the window's lists, by position.
struct Choice {
    const char* text;  // the list entry, exactly as shown
    double value;
};
extern const Choice kEtaB[6];      // width correction factor ηb
extern const Choice kEtaD[8];      // depth correction factor ηd
extern const Choice kConcrete[5];  // concrete grade -> ft (N/mm²)
extern const Choice kRebar[2];     // reinforcement grade -> fy (N/mm²)

struct Inputs {
    double ac = 700;  // column side along L (mm)
    double bc = 500;  // column side along B (mm)
    float d = 1.2f;   // founding depth (m)
    double L = 2;     // base length (m)
    double B = 2;     // base width (m)
    double N = 100;   // axial force at the column base (kN)
    double Mx = 50;   // moment at the column base, along L (kN·m)
    double Vx = 10;   // shear at the column base, along L (kN)
    float My = 0;     // moment in the other direction (kN·m), kept 0
    double Vy = 0;    // shear in the other direction (kN), kept 0
    Mode mode = Mode::Computed;
    double fTyped = 120;  // design bearing capacity when typed (kPa)
    float fk = 70;        // characteristic bearing capacity (kPa)
    double etaB = 0;      // width correction factor
    float etaD = 1.0f;    // depth correction factor
    double gamma = 20;    // unit weight of the soil below the base (kN/m³)
    float gammaM = 20;    // mean unit weight above the base, incl. pad and fill (kN/m³)
    double ft = 1.1;      // concrete design tensile strength (N/mm²)
    float fy = 210;       // reinforcement design strength (N/mm²)
    float h0Typed = 0;    // effective depth typed by the user (mm); 0 = none
};

enum class Icon { None, Information, Exclamation, Question, Stop };

// How far the shown results go. Each stage includes the ones before it.
enum class Stage {
    None,           // nothing shown (stopped at the edge pressures)
    Pressures,      // P, Pmax, Pmin, f, ex, ey
    Depth,          // + computed effective depth h0
    Reinforcement,  // + AsI, AsII
};

struct Message {
    std::string text;
    std::string title;
    Icon icon;
    Stage shownBefore;  // results already on screen when the box appears
};

enum class Contact { Full, Partial };

enum class Rating {
    Passed,        // P <= f and Pmax <= 1.2 f
    PmaxExceeded,  // only Pmax > 1.2 f
    PExceeded,     // only P > f
    BothExceeded,  // P > f and Pmax > 1.2 f
};

struct Results {
    Stage stage = Stage::None;  // how far the check got
    std::vector<Message> messages;

    // Stage::Pressures (all cut to 2 decimals; these are the shown values)
    double f = 0;     // design bearing capacity (kPa)
    double P = 0;     // average base pressure (kPa)
    double Pmax = 0;  // maximum edge pressure (kPa)
    float Pmin = 0;   // minimum edge pressure (kPa)
    double ex = 0;    // eccentricity along L (m), with the sign of the moment
    float ey = 0;     // eccentricity along B (m)
    Contact contact = Contact::Full;

    // Stage::Depth
    double h0 = 0;        // effective depth the punching check needs (mm), cut to 2 decimals
    bool fromH2 = false;  // the punching cone leaves the base width (h2 governs)

    // Stage::Reinforcement
    double h0Used = 0;  // effective depth the reinforcement is worked out with (mm)
    double AsI = 0;     // reinforcement along L (mm²), cut to 2 decimals
    float AsII = 0;     // reinforcement along B (mm²), cut to 2 decimals
    Rating rating = Rating::Passed;

    // Set when an input lies outside its range or the inputs overflow the
    // arithmetic (a load of 1E+39, a depth of 1E-320): the check then has no
    // stage and no other message, and the window shows this text and keeps
    // its last results.
    std::string refusal;
};

// The valid range of every input the check reads, for the mode chosen: the
// sizes of column and base, the founding depth and the unit weights above 0
// (no soil is heavier than 30 kN/m³); the typed or characteristic bearing
// capacity above 0; the width and depth corrections within the foundation
// code's table (ηb 0 .. 3.0, ηd 1.0 .. 4.4); a typed effective depth not
// negative (0: none). The column loads N, Mx and Vx act either way and are
// bounded only by being finite numbers.
std::vector<num::Bound> Foundation_InputBounds(const Inputs& in);

// Runs the check in its order of steps. An input outside its range is
// refused before any step (Results::refusal), and so are inputs that
// overflow the arithmetic; a moment is taken by its size, a base under net
// uplift lifts off.
Results Foundation_Check(const Inputs& in);

}  // namespace vardel::foundation
