// Loads and section values of the single-span beam, as the window stores
// them from its boxes, and the design strengths by grade and thickness.
//
// Loads come in three groups (force P in kN, distributed q in kN/m, moment M
// in kN·m), each a dead and a live characteristic component with partial
// factors. The live components are single-precision values, and so is the
// live factor of the moment group; everything else is double. The six totals
// are kept rounded to two decimals.
#pragma once

#include <string_view>

namespace vardel::singlebeam {

// Two decimals after adding half a unit, on the magnitude: −10 stays −10 and
// −1.236 becomes −1.24, as 1.236 becomes 1.24. Totals and the shown results
// are rounded this way.
double round2(double x);
// The same to one decimal in single precision (the relative deflection).
float round1F(float x);

// The load components and factors as the window holds them (its defaults).
struct LoadComponents {
    double Pg = 36;  // dead force, kN
    float Pq = 36;   // live force, kN
    double gammaGP = 1.2, gammaQP = 1.4;
    double qg = 6;  // dead distributed load, kN/m
    float qq = 6;   // live distributed load, kN/m
    double gammaGq = 1.2, gammaQq = 1.4;
    double Mg = 108;  // dead moment, kN·m
    float Mq = 108;   // live moment, kN·m
    double gammaGM = 1.2;
    float gammaQM = 1.4f;
};

// Whether a component or factor holds no value (NaN: its box holds no
// number, as while it is being retyped).
bool holdsNoValue(const LoadComponents& in);

// Characteristic (k) and design (d) totals, each rounded with round2.
struct LoadTotals {
    double Pk = 72, Pd = 93.6;    // kN
    double qk = 12, qd = 15.6;    // kN/m
    double Mk = 216, Md = 280.8;  // kN·m
};

// The six totals in their order: Pk, Pd, qk, qd, Mk, Md, with
// Md = γG·Mg + (γQ·Mq formed in single precision). Returns false, and leaves
// `totals` untouched, when a total overflows the arithmetic (inputs near the
// largest double); the window then refuses with
// num::kTooLargeText (common/range.h), nothing computed and the last results
// kept.
bool Total_Load(const LoadComponents& in, LoadTotals& totals);

// A total typed by hand, as stored: round2 of the parsed value. It is used
// as it stands until a component or factor changes and Total_Load runs again.
double storedTotal(double parsed);

// Section values are stored as parsed: a zero one is refused by the range
// table (ranges.h) when the check runs, never replaced by a small value.
// Web thickness in mm. A rectangular tube has two webs: the typed wall
// thickness is doubled when the section kind (the kind text the record keeps)
// is a tube, "等边矩形管" or "不等边矩形管".
double storedWebThickness(double parsed, std::string_view sectionKind);

// Steel grades of the grade list, by position.
enum class Grade { Q235, Q345, Q390, Q420 };
inline constexpr const char* kGradeTexts[] = {"Q235", "Q345", "Q390", "Q420"};
// The grade of a list text; a text that is none of the four reads as Q235.
Grade gradeOf(std::string_view text);

// Shown (no icon, no title of its own) when a thickness is beyond the tables.
inline constexpr const char* kThicknessOutOfRangeText = "厚度大于100，已超出计算范围！";

// A strength lookup: the strength in N/mm², or, for a thickness above
// 100 mm, `outOfRange` set and `value` equal to the previous strength.
struct Strength {
    int value = 0;
    bool outOfRange = false;
};
// Bending strength f by grade and flange thickness tf (mm).
Strength Material_PullStress(Grade grade, float tf, int previous);
// Shear strength fv by grade and web thickness tw (mm, doubled for a tube).
Strength Material_ShearStress(Grade grade, double tw, int previous);

}  // namespace vardel::singlebeam
