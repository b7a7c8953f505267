// The single-span beam calculation: forces and deflection of the current
// load case, then the strength and stiffness check.
//
//   Core_Cal         reactions RA, RB and the governing moment Mmax (design
//                    loads), with the formula texts the reports quote;
//   Core_Check_f_EI  the deflection numerator D = EI·fmax (characteristic
//                    loads), held in single precision, with its text;
//
// Both read one table of the 55 cases (cases.cpp), where each formula is
// written once as code that computes its value and prints its texts.
//   calculate        both, then the stresses, the deflection in mm, the
//                    relative deflection, the verdicts and the summary.
//
// The governing moment is the moment of largest magnitude on the beam, sign
// kept (hogging negative): for a propped or fixed beam it is mostly a support
// moment, and the moments either side of an applied couple compete too. A
// case whose maximum deflection has no closed form of its own takes it from
// the exact elastic line (elastic.h).
//
// Units: lengths in m, forces in kN, moments in kN·m, section values in cm
// units (Ix cm⁴, Wx and Sx cm³), thicknesses in mm, stresses in N/mm²,
// deflections in mm.
#pragma once

#include "singlebeam/engine/catalogue.h"
#include "singlebeam/engine/loads.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::singlebeam {

// The number of equal forces in the cases 1-5, 1-6, 2-4, 2-5, 3-4, 3-5, 4-3:
// r = L / c in single precision, rounded down unless its fraction is at least
// 0.9. The deflection formulas use L / c itself (deflectionN).
float forceN(double L, double c);
float deflectionN(double L, double c);
// The parity rule of the N formulas: a whole N by its parity; an N that is
// not whole counts as odd.
bool isOddN(float N);

// A result of the catalogue as the typeset report prints it, made from the
// same definition that computes it and writes its text (formula.h).
struct Printed {
    std::string symbol;   // markup: "R_{A}", "M_{B}", "EIf_{max}"
    std::string symbols;  // the formula in symbols, markup; empty for none
    std::string values;   // the same with the values substituted
};
// A quantity the formulas define on the way: "α = a / L = 2 / 6 = 0.333333";
// one read off a rule has no formula (the force count N).
struct Definition {
    std::string name, symbol, symbols, values, value;
};

// Reactions and governing moment of a case with their texts. A case with a
// zero design load computes exactly: its reactions and moments are zero.
struct Forces {
    double RA = 0, RB = 0;  // kN, positive upward
    double Mmax = 0;        // kN·m, sagging positive, hogging negative
    std::string RAText, RBText, MmaxText;
    Printed RAFormula, RBFormula, MmaxFormula;
    std::vector<Definition> definitions;
};
Forces Core_Cal(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads);

// The deflection numerator D = EI·fmax in kN·m³ and its text.
struct Deflection {
    float D = 0;
    std::string text;
    Printed formula;
    std::vector<Definition> definitions;
};
Deflection Core_Check_f_EI(const LoadCase& lc, const Dimensions& d, const LoadTotals& loads);

// Everything one press of the calculate button reads.
struct Inputs {
    std::string code = "1-1";     // the case code as its box holds it
    Dimensions dims;              // stored dimensions (never 0)
    LoadComponents components;    // the components and factors as their boxes show them
    LoadTotals loads;             // the six totals as stored
    double Ix = 11221.81;         // cm⁴ (stored: never 0)
    double Wx = 641.24;           // cm³
    double Sx = 357.26;           // cm³
    double tw = 6;                // mm, as stored (doubled for a tube)
    float tf = 8;                 // flange thickness, mm
    float gammaX = 1.05f;         // plastic factor about x
    int f = 215, fv = 125;        // design strengths looked up, N/mm²
    std::string limit = "L/250";  // the deflection limit text as typed
};

// Why a calculation was refused. Nothing is computed and the window keeps
// the results of the last calculation.
enum class Refusal {
    None,
    NoCase,        // the code is not one of the 55 (noCaseText)
    NoLoads,       // the spacing c leaves no force on the beam (or divides by 0 forces)
    TooManyLoads,  // the spacing c gives more than kMostEqualForces forces
    NoLimit,       // the limit text gives no denominator above 0
    Range,         // an input outside its range (ranges.h), or a box holding no number
    Overflow,      // the arithmetic overflowed (num::kTooLargeText)
};
// A code the catalogue does not hold (typed, or read from a record) names no
// beam: the case shown beside it is another one, so nothing is computed
// rather than a check of a case the engineer did not ask for.
std::string noCaseText(std::string_view code);
inline constexpr const char* kNoLoadsText = "荷载间距c过大，梁上没有集中力，无法计算！请减小间距c。";
// The most equally spaced forces a case of N forces takes. The forces stand
// for purlins or joists framing into the beam; a hundred of them on one span
// means a spacing of 0.6 m on a 60 m span, beyond any real layout, and at
// that count they act on the beam as a distributed load in all but name (the
// largest moment of N equal forces differs from that of the same total
// spread evenly by at most about 1/N, a per cent). A larger count is a slip,
// most often a spacing typed 0 (stored as 0.0001 m: 60 000 forces on a 6 m
// span) or typed in mm: refused, with the advice to take the loads as
// distributed.
inline constexpr float kMostEqualForces = 100;
inline constexpr const char* kTooManyLoadsText =
    "荷载间距c过小，梁上集中力多于100个，无法计算！请增大间距c，或按均布荷载计算。";

inline constexpr const char* kNoLimitText = "挠度控制值无效，请输入如“L/250”或“250”的挠度控制值！";
// Title of the refusal messages (stop icon, OK).
inline constexpr const char* kRefusalTitle = "注意";

// Title of the summary message: stop icon when the beam fails, exclamation
// icon when it passes, OK.
inline constexpr const char* kSummaryTitle = "校核结果";

// One verdict: the relation of the summary line and whether it passes; the
// mark that ends the line follows from the verdict.
struct Verdict {
    std::string relation = " < ";  // " < ", " > " or " = "
    bool ok = true;
    std::string mark() const { return ok ? " ok! " : " false!"; }
};
enum VerdictIndex { Bending = 0, Shear = 1, Stiffness = 2 };

// A value as the window shows it (plain number text) and as reports,
// verdicts and records print it (signed number text).
struct Shown {
    std::string plain;
    std::string signedText;
};

struct Results {
    Refusal refusal = Refusal::None;
    std::string refusalText;  // the message of a refusal, empty otherwise

    // The case computed (null when refused): the report names its type and
    // code, whatever the boxes show since.
    const LoadCase* loadCase = nullptr;

    // Forces (rounded with round2) and their formula texts.
    double RA = 0, RB = 0, Mmax = 0;  // kN, kN, kN·m
    std::string RAText, RBText, MmaxText, deflectionText;
    Printed RAFormula, RBFormula, MmaxFormula, deflectionFormula;
    std::vector<Definition> definitions;  // of the forces, then of the deflection
    float D = 0;                          // deflection numerator EI·fmax, kN·m³

    // Check (rounded with round2 unless said otherwise).
    double sigma = 0;           // bending stress σmax, N/mm², magnitude
    double tauA = 0, tauB = 0;  // support shear stresses, N/mm², signed
    double tauMax = 0;          // the larger of τA and τB (signed)
    double fmax = 0;            // largest deflection, mm
    bool cantilever = false;    // the case is of type 4: the ratio is over 2L
    float ratio = 0;            // (2)L / fmax, one decimal; 1e8 when fmax = 0
    std::string ratioText;      // "1/ 428.1", or "1/∞" when fmax = 0
    float n = 250;              // the limit denominator
    int f = 215, fv = 125;      // strengths used
    // The section values and span the stresses and deflection used.
    double L = 6, Ix = 0, Wx = 0, Sx = 0, tw = 0;
    float gammaX = 1;

    std::array<Verdict, 3> verdicts;          // bending, shear, stiffness
    std::array<std::string, 3> summaryLines;  // the three lines of the summary
    bool passed = true;

    std::string summary() const;  // the three lines joined by a carriage return

    // Number texts of the shown values.
    Shown RAShown() const;
    Shown RBShown() const;
    Shown MmaxShown() const;
    Shown DShown() const;  // single-precision digits
    Shown sigmaShown() const;
    Shown tauAShown() const;
    Shown tauBShown() const;
    Shown fmaxShown() const;
};

// The deflection limit denominator of a limit text: a text that is a number
// alone is the denominator ("300" is L/300); otherwise the number read from
// its third character on ("L/250" gives 250). Held in single precision; a
// result not above 0 means the text gives no limit.
float limitDenominator(std::string_view text);

// The whole calculation of one press of the calculate button.
Results calculate(const Inputs& in);

}  // namespace vardel::singlebeam
