// The elastic line of a single-span beam under the loads of one catalogue
// case, solved exactly with singularity functions.
//
// x runs from A (x = 0) to B (x = L). Loads act downward when positive;
// reactions count positive upward. The bending moment M is sagging positive,
// the shear V = dM/dx, and the deflection v counts positive downward with
// EI·v'' = −M. The line is given as EI·v (kN·m³ when loads are in kN and m),
// so it needs no section.
//
// Every load of the catalogue is a force, a couple or a piecewise-linear
// distributed load. Each adds terms c·<x − s>^n / n! to M(x); integrating
// twice gives the slope and the deflection, and the support conditions fix
// the two unknown end values. The window draws the moment and shear shapes of
// its diagrams from these samples; the calculation takes the mended moments
// and deflections from the same line.
#pragma once

#include "singlebeam/engine/catalogue.h"

#include <vector>

namespace vardel::singlebeam {

// One term c·<x − s>^n / n! of the moment of the loads: n = 0 for a couple
// (c is the jump of M), 1 for a force (c = −P), 2 and 3 for distributed loads.
struct MomentTerm {
    double s;
    int n;
    double c;
};

// Which side of a point to read where M or V jumps.
enum class Side { Left, Right };

class ElasticLine {
public:
    // The line of a case for the dimensions and the load of its kind (P in
    // kN, q in kN/m or M in kN·m; the other two are ignored). A case with
    // equally spaced forces takes their count `n` (the whole force count of
    // the calculation; 1-5, 2-4 and 3-4 carry n − 1 of them).
    ElasticLine(const LoadCase& lc, const Dimensions& d, double load, int n = 1);

    double L() const { return L_; }
    double RA() const { return RA_; }  // reaction at A, kN
    double RB() const { return RB_; }  // reaction at B, kN
    double MA() const { return MA_; }  // moment at A, kN·m (0 unless A is fixed)
    double MB() const;                 // moment at B, kN·m

    double moment(double x, Side side = Side::Right) const;  // kN·m
    double shear(double x, Side side = Side::Right) const;   // kN
    double slopeEI(double x) const;                          // EI·θ, kN·m²
    double deflectionEI(double x) const;                     // EI·v, kN·m³

    // The points where a load starts, ends or acts, with 0 and L, ascending.
    const std::vector<double>& points() const { return points_; }

    // The moment of largest magnitude on the beam, sign kept, with where it
    // acts (both sides of every load point and the zeros of V are looked at).
    struct Extreme {
        double x = 0;
        double value = 0;
    };
    Extreme largestMoment() const;
    // The largest |EI·v| on the beam, sign kept, from the zeros of the slope
    // and the free end of a cantilever.
    Extreme largestDeflection() const;

private:
    int type_;
    double L_;
    double RA_ = 0, MA_ = 0, thetaA_ = 0, vA_ = 0, RB_ = 0;
    std::vector<MomentTerm> terms_;
    std::vector<double> points_;
};

// A point of the drawn diagrams. At a load point two samples share x, the
// first with the values just left of it, the second just right of it.
struct DiagramSample {
    double x;    // m from A
    double M;    // kN·m, sagging positive
    double V;    // kN
    double EIv;  // kN·m³, downward positive
};
// Samples of the line at every load point (both sides) and `perSegment`
// evenly spaced points inside each stretch between them, ascending in x.
std::vector<DiagramSample> sampleDiagram(const ElasticLine& line, int perSegment = 24);

}  // namespace vardel::singlebeam
