// Check of a friction-type high-strength bolted end-plate joint.
//
// The moment is carried by the bolt rows in proportion to their distance from
// the centre of the bolt group: the most stressed bolt takes
// Nt = M·efh / (2·Σy²). Its pretension P less 1.25·Nt leaves the slip
// resistance Nvb of one bolt, against which the shear per bolt Nv = V/(2n) is
// checked. The end plate must be thick enough for its worst panel (without
// stiffener, supported on two sides or on three sides), never under 12 mm.
// In a beam-to-column joint the panel zone of the column web is checked in
// shear, τ = 1.2·M / (db·dc·tc); and the beam web at the second row inside
// the flange is checked in tension for advice.
//
// Precision matters for the digits shown. Each quantity's precision is named
// once: the inputs' in CheckValues, the results' in CheckResult (ef13 and the
// row distances in RowDistances); a float is rounded to single when stored,
// and the operations run in double in the order written. Cuts drop the
// fraction toward zero; a single-precision value is cut in single precision.
// Later steps use the cut values.
//
// Units: M in kN·m, V and forces in kN, lengths in mm, stresses in N/mm².
// Texts are UTF-8; line breaks inside the verdict text are a lone CR.
#pragma once

#include "common/range.h"
#include "joint/engine/layout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::joint {

enum class BoltClass { C10_9, C8_8 };                // option 3 / option 4
enum class Grade { Q235, Q345 };                     // option 5 / option 6
enum class Connection { BeamToColumn, BeamToBeam };  // option 7 / option 8 (also column-to-column)

// The bolt-size list in list order, each with its leading blank, and the
// slip-coefficient list with the μ of each entry.
inline constexpr std::array<const char*, 6> kBoltSizeItems{" M16", " M20", " M22", " M24", " M27", " M30"};
inline constexpr std::array<const char*, 5> kFrictionItems{" 0.30", " 0.35", " 0.40", " 0.45", " 0.50"};
inline constexpr std::array<float, 5> kFrictionValues{0.30f, 0.35f, 0.40f, 0.45f, 0.50f};
inline constexpr int kNoBoltSize = -1;  // no entry of the bolt-size list selected

// Design pretension P (kN) of one bolt for the list position of its size;
// kNoBoltSize gives the M20 value, as the list opens with " M20" unselected.
double Joint_Pretension(BoltClass boltClass, int sizePosition);

// The list position whose entry the text is exactly, if any.
std::optional<int> Joint_BoltSizePosition(std::string_view comboText);

// A plate thickness (mm) found with the strength of the thinnest band, scaled
// for the band it falls into: Q235 over 20 up to 40 by (215/200)^0.5, over 40
// by (215/190)^0.5; Q345 over 16 up to 25 by (315/300)^0.5, over 25 by
// (315/290)^0.5.
double Joint_ThicknessCorrection(double t, Grade grade);

// The strengths whose ratio scales a thickness of its band: (215, 200) for a
// Q235 plate over 20 up to 40 mm and so on; {0, 0} for the thinnest band,
// which is not scaled.
struct ThicknessBand {
    int f = 0;      // strength the thickness was found with, N/mm²
    int fBand = 0;  // strength of the band it falls into, N/mm²
    bool scaled() const { return fBand != 0; }
};
ThicknessBand Joint_ThicknessBand(double t, Grade grade);

// Everything the check reads, as the window holds it: the numbers parsed from
// the boxes by the leading-number rule (after any focus-loss guard), the
// layout with its spacing texts, and the list and option choices. Every
// number is held as the parsed double; the check takes each to the precision
// CheckValues names when it runs, so that a value beyond the single range can
// be refused rather than held as an infinity. The defaults are the window's
// opening values.
struct CheckInput {
    double M = 90;  // design moment, kN·m
    double V = 15;  // design shear, kN
    Joint_Layout layout = Joint_OpeningLayout();
    BoltClass boltClass = BoltClass::C10_9;
    int boltSize = kNoBoltSize;  // list position 0 .. 5 of the selected entry
    double mu = 0.35;            // slip coefficient
    Grade grade = Grade::Q235;
    Connection connection = Connection::BeamToColumn;
    double b = 220;   // end-plate width, mm
    double bs = 100;  // stiffener width, mm
    double ew = 61;   // bolt centre to web surface, mm
    double ef = 50;   // bolt centre to flange surface, mm
    double a = 0;     // bolt spacing of a plate without stiffener, mm; 0: no such plate
    double db = 400;  // depth of the sloping beam's end / height of the panel zone, mm
    double dc = 400;  // width of the panel zone, mm
    double tc = 6;    // thickness of the panel zone, mm
    double tw = 6;    // thickness of the beam web, mm
};

// The inputs as the check computes with them, each in its precision: M, μ,
// bs, tc and tw in single precision, the others as parsed.
struct CheckValues {
    float M = 0;
    double V = 0;
    float mu = 0;
    double b = 0;
    float bs = 0;
    double ew = 0, ef = 0, a = 0, db = 0, dc = 0;
    float tc = 0, tw = 0;
};
CheckValues Joint_CheckValues(const CheckInput& in);

// How a check ended. Only Computed carries results; the others leave every
// result of the last check as it was and say why in `message`, one of
// common/range.h's refusals.
enum class Outcome {
    Computed,
    OutsideRange,  // an input outside its valid range (Joint_InputBounds), or not finite
    OutOfRange,    // a value beyond the single-precision range, or an overflow
    NoCapacity,    // the slip resistance Nvb came out negative: no capacity to judge Nv by
};

// The valid range of every input the check reads, in the order the window
// shows them. Sizes, thicknesses and the bolt spacings in use are lengths of
// real plates and must be above 0; a = 0 says there is no plate without
// stiffener, bs = 0 no stiffener outstand; the slip coefficient lies in the range the design rules give
// faying surfaces. The panel zone (db, dc, tc) is bounded only where it is
// checked. M and V act either way and are not bounded here: the check takes
// their magnitude, and only a value that is not finite is refused.
std::vector<num::Bound> Joint_InputBounds(const CheckInput& in);

// The refusal of inputs the check cannot compute: the first input outside
// its range, or "输入数值过大" for a force that is not finite; empty when the
// inputs hold.
std::string Joint_InputRefusal(const CheckInput& in);

// The refusal of a project record of these inputs: only an input that is not
// finite keeps a record from being written (a record may hold a value the
// check refuses, to be corrected later, but never a NaN or an infinity).
std::string Joint_RecordRefusal(const CheckInput& in);

// One verdict of the check: the relation of the two sides and whether it
// passes; the mark that ends its summary line follows from the verdict.
struct Verdict {
    std::string relation = " < ";  // " < ", " > " or " = "
    bool ok = true;
    std::string mark() const { return ok ? " OK！" : " False！"; }
};
enum VerdictIndex { VerdictNt = 0, VerdictNv = 1, VerdictTau = 2 };

// The end-plate panels whose thickness the check compares.
enum class PlatePanel { TwoSides, NoStiffener, ThreeSides };

inline constexpr const char* kPanelZoneAdvice = "节点域应加厚腹板或设置斜加劲肋！";
inline constexpr const char* kWebAdvice = "翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！";
inline constexpr const char* kVerdictTitle = "验算结果";

struct CheckResult {
    Outcome outcome = Outcome::Computed;
    std::string message;  // the refusal text when not computed (title "验算结果", stop icon)

    // The inputs that gave these results, as given and as computed with: the
    // report prints them, so that it never shows a value typed after the
    // check beside the check's results. The check never changes its inputs.
    CheckInput inputs;
    CheckValues used;

    RowDistances distances;  // as summed (before y4 takes the larger of y4, y5)
    float sumY2 = 0;         // Σy² over the n rows, mm² (0.00001 for 0)

    double P = 0;   // design pretension, kN
    float Nt = 0;   // tension of the most stressed bolt, kN, cut to 2 decimals (sign of M)
    float Nvb = 0;  // slip resistance of one bolt, kN, cut to 2 decimals (may be negative)
    double Nv = 0;  // shear per bolt, kN, cut to 2 decimals (sign of V)
    float f = 0;    // design strength of plate and web, N/mm²
    double tu = 0;  // plate without stiffener, mm, corrected (12 when a = 0)
    double t2 = 0;  // plate supported on two sides, mm, corrected
    float t3 = 0;   // plate supported on three sides, mm, corrected
    double t = 0;   // required plate thickness, mm, cut to 1 decimal, at least 12
    // How t came about: the panel whose formula gave it, that formula's value
    // before the band correction (mm), and whether the 12 mm least plate
    // governed instead (then `platePanel` is the panel it was weighed
    // against: the two-side panel when a plate without stiffener, a = 0,
    // counts as the least plate itself).
    PlatePanel platePanel = PlatePanel::TwoSides;
    double plateRaw = 0;
    bool leastPlate = false;
    float fv = 0;     // shear design strength of the panel zone, N/mm²
    float tau = 0;    // panel-zone shear stress, N/mm², cut to 1 decimal (sign of M); 0 beam-to-beam
    float Nt2 = 0;    // bolt tension at the second row inside the flange, kN
    float sigma = 0;  // web tension stress there, N/mm²

    std::array<Verdict, 3> verdicts;  // Nt against 0.8·P, Nv against Nvb, τ against fv
    std::string panelZoneAdvice;      // kPanelZoneAdvice or empty
    std::string webAdvice;            // kWebAdvice or empty (advice only, never fails)
    // The lines of the result box: one for each verdict (τ's empty for a
    // joint without a panel zone), then the required plate thickness.
    std::array<std::string, 3> verdictLines;
    std::string plateLine;
    std::string verdictText;  // the result box: those lines and the advice, CR-separated

    // |Nt| > 0.8·P, or |Nv| > Nvb, or in a beam-to-column joint |τ| > fv: a
    // panel zone over its shear strength fails the joint like an overloaded
    // bolt. A moment or shear acts either way, so each is judged by its size.
    bool failed = false;

    bool computed() const { return outcome == Outcome::Computed; }
    double pretensionLimit() const { return 0.8 * P; }
};

// The check. Never NaN or infinity in a computed result.
CheckResult Joint_Check(const CheckInput& in);

// The result labels as plain number text: Nt, P, Nv, Nvb, t, and τ (blank
// for a joint that is not beam-to-column).
struct ShownResults {
    std::string Nt, P, Nv, Nvb, t, tau;
};
ShownResults Joint_ShownResults(const CheckResult& r);

}  // namespace vardel::joint
