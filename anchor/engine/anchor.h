// Column-base anchor bolt check: a rigid base plate of length L and width B
// under an axial force N and a moment M, held down by n anchor bolts on each
// side at distance d from the compressed edge.
//
// The bearing pressure under the plate is taken as linear between sigmaMax
// and sigmaMin (neither bolt nor concrete treated as elastic). The resultant
// of the compressed zone lies e/3 inside the compressed edge; taking moments
// about it gives the tension Nt of the bolts of the tension side, which is
// compared with n times the capacity Ntb of one bolt. The largest bearing
// pressure is compared with the concrete strength fcc.
//
// Units: N in kN, M in kN·m, lengths in mm, pressures in N/mm², forces in kN.
// Texts are UTF-8.
#pragma once

#include "common/range.h"

#include <optional>
#include <string>
#include <vector>

namespace vardel::anchor {

enum class Steel { Q235, Q345 };

// Everything the window holds as input: the numbers parsed from the boxes and
// the list texts exactly as they stand (matched whole, case and blanks count).
struct Inputs {
    double M = 0;       // moment, kN·m
    double N = 0;       // axial force, kN, compression positive
    double L = 0;       // plate length in the plane of the moment, mm
    double B = 0;       // plate width, mm
    double d = 0;       // bolts to the compressed edge, mm
    std::string grade;  // concrete grade text, "C15" .. "C40"
    std::string size;   // bolt size text, "M20" .. "M48"
    std::string count;  // bolts per side text, " 2 颗 " / " 3 颗 " / " 4 颗 "
    Steel steel = Steel::Q235;
    std::string projectName;
    std::string boltNumber;
};

// The valid range of the inputs: a plate of some length and width, the bolts
// on it (0 < d ≤ L). M and N act either way (a reversed moment, an uplift)
// and are bounded only by being finite numbers.
std::vector<num::Bound> Anchor_InputBounds(const Inputs& in);

// The refusal for inputs outside their ranges ("输入数值过大" for a force
// that is no finite number), or "" when all hold.
std::string Anchor_InputRefusal(const Inputs& in);

// The refusal of a record of these inputs: only a value that is no finite
// number keeps a record from being written.
std::string Anchor_RecordRefusal(const Inputs& in);

// Outcome of one bolt check. All lengths and pressures are rounded down to
// 2 decimals, Nt is cut toward zero to 2 decimals; later steps use the
// rounded values.
struct BoltResult {
    double Ntb = 0;       // tension capacity of one bolt, kN
    int n = 2;            // bolts per side
    double sigmaMax = 0;  // largest bearing pressure, N/mm²
    double sigmaMin = 0;  // pressure at the other edge (negative: uplift), N/mm²
    double e = 0;         // length of the compressed zone, mm
    double x = 0;         // pressure resultant to the bolts, mm
    double a = 0;         // pressure resultant to the plate centre, mm
    double Nt = 0;        // tension in the bolts of one side, kN
    double capacity = 0;  // n × Ntb, kN
    bool pass = false;    // Nt ≤ n × Ntb
    std::string text;     // verdict line, shown in a message box and the report
    // False when an input lies outside its range or the inputs overflow the
    // arithmetic; the text is then the refusal and nothing is stored.
    bool computed = true;
    Inputs inputs;  // the inputs that gave this result, which the report prints
};

struct ConcreteResult {
    double fcc = 0;       // design compressive strength used, N/mm²
    double sigmaMax = 0;  // N/mm², rounded down to 2 decimals
    bool pass = false;    // sigmaMax ≤ fcc
    std::string text;
    // False when an input lies outside its range or the inputs overflow the
    // arithmetic; the text is then the refusal and nothing is stored.
    bool computed = true;
};

// What the tool keeps between checks while its window is open. Ntb and fcc
// change only when a size or grade text matches a table entry, so a text
// that matches nothing checks against the last matched value (0 on a fresh
// window, which fails every positive demand).
struct State {
    double Ntb = 0;
    double fcc = 0;
    std::optional<BoltResult> bolt;          // the last bolt check
    std::optional<ConcreteResult> concrete;  // the last concrete check
    double sigmaMax = 0;                     // from whichever check ran last
};

// Table look-ups; nothing when the text matches no entry.
std::optional<double> boltCapacity(const std::string& size, Steel steel);
std::optional<double> concreteStrength(const std::string& grade);
int boltsPerSide(const std::string& count);  // 2 for any unlisted text

// Largest multiple of 0.01 not above v, formed on v times 100 in double
// precision (-1.5646 gives -1.57). Nt is cut toward zero instead.
double roundDown2(double v);

// Bolt check: updates st.Ntb, st.bolt and st.sigmaMax (only st.Ntb when the
// result is not computed).
BoltResult Anchor_BoltCheck(const Inputs& in, State& st);

// Concrete check: updates st.fcc, st.sigmaMax and st.concrete (only
// st.fcc when the result is not computed).
ConcreteResult Anchor_ConcreteCheck(const Inputs& in, State& st);

}  // namespace vardel::anchor
