// The simply supported beam check: a secondary floor beam of welded, doubly
// symmetric H section, simply supported over span L and loaded by a uniform
// area load on a strip of width B (the beam spacing).
//
// Two routines feed the window:
//   Stat / showhtw  - the width-thickness ratings, run on every change of a
//                     section size or of the grade;
//   memberCheck     - section properties, loads, moment, shear, stresses,
//                     deflection and the three verdicts, run by the check
//                     button over the texts as they stand.
//
// Precision matters for the digits shown: B, t, S, Vmax, γx and the grade's
// fv, fy and limits are single-precision values, everything else is double.
// A single-precision value is cut in single precision (num::cutF). Later
// steps always use the cut values.
#pragma once

#include "common/range.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::beam {

enum class Grade { Q235, Q345 };

// Design constants of a steel grade, in N/mm² where they have a unit.
struct GradeConstants {
    int f;              // bending design strength
    float fv;           // shear design strength
    float fy;           // yield strength
    float flangeLimit;  // largest b1/t of the compression flange
    float webLimit1;    // largest h0/tw of a web without stiffeners
    double webLimit2;   // largest h0/tw of a web with transverse stiffeners only
    float code;         // the grade code kept in the project record
};
const GradeConstants& constants(Grade grade);

// The H section, in mm, as the window holds it.
struct Section {
    double h = 0;   // depth
    double b = 0;   // flange width
    double tw = 0;  // web thickness
    float t = 0;    // flange thickness
};

enum class SectionSize { Depth, Width, Web, Flange };

// A typed size text read into the section. The thicknesses are kept strictly
// positive so that the ratings never divide by zero: a thickness that is not
// above 0 (NaN included) becomes 0.0001.
void setSectionText(Section& section, SectionSize size, std::string_view text);

// Width-thickness ratings of the section under the grade (thicknesses that
// are not positive count as 0.0001 here too).
struct Ratings {
    float b1t = 0;              // flange outstand over thickness, cut to 1 decimal
    double h0tw = 0;            // web depth over thickness, cut to 1 decimal
    bool flangeOk = true;       // b1/t within the grade's limit
    std::string b1tText;        // signed number text (single precision)
    std::string h0twText;       // signed number text
    std::string flangeText;     // "满足！" or "不满足！"
    std::string stiffenerText;  // the advice of showhtw
    // False when the sizes are too large (or a thickness too small) for the
    // ratios to be finite: the texts are then empty and the flange fails.
    bool computed = true;
};
Ratings Stat(const Section& section, Grade grade);

// Stiffener advice for a web ratio under the grade's two web limits.
std::string showhtw(double h0tw, const GradeConstants& c);

// The deflection limit denominator of a limit text: one of the ten texts
// "1/150" ... "1/1000" exactly; any other text keeps `previous`.
int limitDenominator(std::string_view text, int previous);

// The inputs of a check, as the texts of the window's boxes and lists.
struct CheckTexts {
    std::string L, B, g, q;      // span (m), spacing (m), dead and live load (kN/m²)
    std::string gammaG, gammaQ;  // partial factors
    std::string limit;           // deflection limit, "1/250"
    std::string h, b, tw, t;     // section sizes (mm)
};

// One verdict of the check: the comparison text and whether it passes; the
// mark that ends its summary line follows from the verdict.
struct Verdict {
    std::string comparison = " < ";  // " < ", " > " or " = "
    bool ok = true;
    std::string mark() const { return ok ? " ok! " : " false! "; }
};

enum VerdictIndex { Bending = 0, Shear = 1, Deflection = 2 };

struct CheckResult {
    // The inputs as the check read them: the report prints these, never a
    // size or grade chosen after the check.
    Grade grade = Grade::Q235;
    double L = 0;         // span, m
    float B = 0;          // spacing, m
    double g = 0, q = 0;  // characteristic loads, kN/m²
    double gammaG = 0, gammaQ = 0;
    int limit = 0;  // [v] of L/[v]
    Section section;
    int f = 0;     // bending design strength used, N/mm²
    float fv = 0;  // shear design strength used, N/mm²

    // Section properties, each cut to 2 decimals.
    double A = 0;  // area, cm²
    double I = 0;  // second moment of area, cm⁴ (0.0001 when it came out 0)
    double W = 0;  // section modulus, cm³ (0.0001 when it came out 0)
    float S = 0;   // first moment of the half section, cm³
    double G = 0;  // self weight, kN/m

    // Loads and forces.
    double qk = 0, qd = 0;    // characteristic and design area load, kN/m² (not cut)
    double qkl = 0, qdl = 0;  // line loads, kN/m, cut to 2 decimals
    double Mmax = 0;          // mid-span moment, kN·m
    float Vmax = 0;           // support shear, kN

    // Stresses and deflection.
    float gammaX = 1.05f;  // plasticity factor for bending
    double sigma = 0;      // bending stress, N/mm²
    double tau = 0;        // support shear stress, N/mm²
    double fmax = 0;       // mid-span deflection, mm (0.0001 when it came out 0)
    double Lf = 0;         // span over deflection, cut to 1 decimal

    // Set when an input lies outside its range (checkBounds) or the inputs
    // overflow the arithmetic (a flange of 1E+39 mm, a load of 1E+308): the
    // check then has no verdict, and the window shows this text and keeps
    // its last results.
    std::string refusal;

    std::array<Verdict, 3> verdicts;          // bending, shear, deflection
    std::array<std::string, 3> summaryLines;  // the lines of the verdict message
    bool passed = true;                       // every verdict ok

    double weight() const { return G * 100; }  // self weight in kg/m
    std::string summary() const;               // the three lines joined by a carriage return
};

// The valid range of every input of the check, as read from the texts:
// lengths and sizes above 0, the web depth h − 2t too; the dead load not
// negative (it is weight); the load factors within the values the loading
// code gives them, the favourable ones included (γG 0.9 .. 1.35, γQ 0 .. 1.5);
// the deflection limit one the list offers (L/150 .. L/1000). The live load
// may act upward (suction) and is bounded only by being a finite number.
struct CheckInputs {
    double L, B, g, q, gammaG, gammaQ;
    double limit;  // the denominator [v] of L/[v]
    double h, b, tw, t;
};
std::vector<num::Bound> checkBounds(const CheckInputs& in);

// The refusal for inputs outside their ranges, or "" when all hold: the
// range table's first refusal, or "输入数值过大" for a live load that is no
// finite number.
std::string inputRefusal(const CheckInputs& in);

// The refusal of a record of these texts: only a text that reads as no
// finite number keeps a record from being written.
std::string recordRefusal(const CheckTexts& texts);

// The member check. `lastB1t` is the flange ratio of the last Stat (it
// decides the plasticity factor); `previousLimit` is the [v] of the last
// check, kept when the limit text matches none of the ten texts.
CheckResult memberCheck(const CheckTexts& texts, Grade grade, float lastB1t, int previousLimit);

// The result values the window shows, each as plain number text.
enum class Shown { qk, qd, qkl, qdl, Mmax, Vmax, sigma, tau, fmax, Lf, I, W, S, weight };
std::string shownText(const CheckResult& r, Shown what);

}  // namespace vardel::beam
