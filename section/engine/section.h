// Section properties engine: the computations behind the section window.
//
// API overview
//   Computations (this header), each input struct -> pure function -> result:
//     weldedH(WeldedHInput)      three-plate welded H, symmetric or not
//     coldC(ColdInput)           cold-formed lipped channel, sharp corners
//     coldZ(ColdInput)           cold-formed 45-degree-lip Z, with principal axes
//     roundSection(RoundInput)   round tube or solid round bar
//     rectTube(RectTubeInput)    rectangular / square hollow section, sharp corners
//   Stored tables ("section/engine/tables.h"): cold-formed C and Z rows, hot-rolled
//     I-beams, channels, equal and unequal angles, hot-rolled H, round tubes,
//     with the list texts and the texts a clicked row shows.
//   Size tables ("section/engine/size_tables.h"): the printed tables of the four
//     size-table windows as rows of cell texts.
//
// Every result carries
//   ok / message  false with a Chinese message when the input lies outside the
//                 computation (negative sizes, flanges as thick as the depth, ...);
//                 the values are then 0 and every text is empty, never NaN or
//                 infinity.
//   outOfRange    set with !ok when the sizes overflow the arithmetic or are no
//                 finite number: the message is then the range rule's
//                 (num::outOfRangeText), which the window tells as every tool's
//                 refusal, not as an objection to the section's geometry.
//   texts         what the family's page shows, a field per quantity (A, Ix, ...)
//                 holding the exact number text, so the window only binds
//                 fields to its labels and copies texts.
// Values are held in the units their names carry (mm, cm2, cm3, cm4, kg_m = kg/m,
// m2_m = m2 per metre, deg). Fields declared float are single-precision values:
// their arithmetic and their 7-digit texts follow from that.
#pragma once

#include <array>
#include <string>

namespace vardel::section {

// ---------------------------------------------------------------- welded H

struct WeldedHInput {
    double h_mm = 0;   // overall depth
    double b_mm = 0;   // top flange width
    double b2_mm = 0;  // bottom flange width (= b for the symmetric section)
    double tw_mm = 0;  // web thickness
    double t_mm = 0;   // top flange thickness
    double t2_mm = 0;  // bottom flange thickness (= t for the symmetric section)
    // Decides only which results are shown: the symmetric section shows "---"
    // for Wxmin and Smin.
    bool symmetric = true;
};

// The welded H page's texts: values cut to 2 decimals, plain number text;
// Wxmin and Smin are "---" for the symmetric section.
struct WeldedHTexts {
    std::string A, g, Ix, Iy, Wxmax, Wxmin, Wy, ix, iy, Smax, Smin, U;
    auto all() const { return std::array{&A, &g, &Ix, &Iy, &Wxmax, &Wxmin, &Wy, &ix, &iy, &Smax, &Smin, &U}; }
};

struct WeldedHResult {
    bool ok = false;
    std::string message;
    bool outOfRange = false;  // empty when ok

    double hw_mm = 0;      // clear web height h - t - t2
    double A_cm2 = 0;      // area (0.00001 when the section has none)
    double g_kg_m = 0;     // weight per metre, 0.785 * A
    float y0_mm = 0;       // top edge to centroid
    double Ix_cm4 = 0;     // about the horizontal centroidal axis
    double Iy_cm4 = 0;     // about the web axis
    double W1_cm3 = 0;     // modulus for the top edge
    double W2_cm3 = 0;     // modulus for the bottom edge
    double Wxmax_cm3 = 0;  // larger of W1, W2
    double Wxmin_cm3 = 0;  // smaller of W1, W2
    double Wy_cm3 = 0;     // about the web axis
    double ix_cm = 0;
    double iy_cm = 0;
    double S1_cm3 = 0;  // first moment of the part above the centroidal axis
    double S2_cm3 = 0;  // first moment of the part below it
    double Smax_cm3 = 0;
    float Smin_cm3 = 0;
    float U_m2_m = 0;  // outer surface per metre, cut to 2 decimals

    // Wxmin cut to 2 decimals, plain text: what the page shows for it when
    // switched to the unsymmetric section after this computation.
    std::string WxminText;

    WeldedHTexts texts;  // all empty when not ok
};

WeldedHResult weldedH(const WeldedHInput& in);

// ------------------------------------------------------ cold-formed C and Z

struct ColdInput {
    double h_mm = 0;  // overall depth
    double b_mm = 0;  // flange width (outer)
    double c_mm = 0;  // lip length
    double t_mm = 0;  // wall thickness
};

// The C page's texts: the four sizes as signed number text, the values
// signed number text (typed sections cut to 2 decimals, stored rows as
// stored).
struct ColdCTexts {
    std::string h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, g;
    auto all() const {
        return std::array{&h, &b, &c, &t, &Ix, &Wx, &ix, &Iy, &Wymax, &Wymin, &iy, &x0, &A, &g};
    }
};

struct ColdCResult {
    bool ok = false;
    std::string message;
    bool outOfRange = false;

    // Dimensions as used (after the guards; b may be enlarged, see coldC).
    double h_mm = 0, b_mm = 0, c_mm = 0, t_mm = 0;
    double A_cm2 = 0;
    double g_kg_m = 0;
    double x0_cm = 0;  // outer face of the web to the centroid
    double Ix_cm4 = 0;
    double Wx_cm3 = 0;
    double ix_cm = 0;
    double Iy_cm4 = 0;
    double Wymax_cm3 = 0;  // for the web side (Iy / x0)
    double Wymin_cm3 = 0;  // for the lip side (Iy / (b - x0))
    double iy_cm = 0;

    ColdCTexts texts;  // all empty when not ok
};

ColdCResult coldC(const ColdInput& in);

// The Z page's texts: the four sizes as signed number text, the values
// signed number text (typed sections cut to 3 decimals, stored rows as
// stored); Wx1p, Wx2p, Wy1p, Wy2p are the principal axes' Wx1', Wx2', Wy1',
// Wy2'.
struct ColdZTexts {
    std::string h, b, c, t, A, g, theta, Ix1, ix1, Wx1, Iy1, iy1, Wy1, Ix, ix, Wx1p, Wx2p, Iy, iy, Wy1p, Wy2p;
    auto all() const {
        return std::array{&h,   &b,   &c,  &t,  &A,    &g,    &theta, &Ix1, &ix1,  &Wx1, &Iy1,
                          &iy1, &Wy1, &Ix, &ix, &Wx1p, &Wx2p, &Iy,    &iy,  &Wy1p, &Wy2p};
    }
};

struct ColdZResult {
    bool ok = false;
    std::string message;
    bool outOfRange = false;

    double h_mm = 0, b_mm = 0, c_mm = 0, t_mm = 0;
    double A_cm2 = 0;
    double g_kg_m = 0;
    // x1-x1: horizontal through the centroid; y1-y1: vertical along the web.
    double Ix1_cm4 = 0;
    double Wx1_cm3 = 0;
    double ix1_cm = 0;
    double Iy1_cm4 = 0;
    double Wy1_cm3 = 0;
    double iy1_cm = 0;
    // Greatest distance of the section from y1-y1 (lip end, outer face), the
    // divisor of Wy1.
    double y1Reach_mm = 0;
    float Ixy_cm4 = 0;     // product of inertia about x1, y1, of the outline exactly
    double theta_deg = 0;  // principal axes against x1, y1
    // Principal axes x-x (major) and y-y (minor).
    double Ix_cm4 = 0;
    double ix_cm = 0;
    double Iy_cm4 = 0;
    double iy_cm = 0;
    // Distances from the principal axes: e1 and e3 of the web's outer corner
    // (point 1) from x-x and y-y; e2 and e4 the greatest of the outline from
    // x-x (the flange tip, point 2) and from y-y (the lip's outer end).
    double e1_mm = 0;
    float e2_mm = 0;
    double e3_mm = 0;
    double e4_mm = 0;
    double Wx1p_cm3 = 0;  // Wx1' = Ix / e1
    double Wx2p_cm3 = 0;  // Wx2' = Ix / e2
    double Wy1p_cm3 = 0;  // Wy1' = Iy / e3
    float Wy2p_cm3 = 0;   // Wy2' = Iy / e4

    ColdZTexts texts;  // all empty when not ok
};

ColdZResult coldZ(const ColdInput& in);

// ------------------------------------------------------ round bar and tube

struct RoundInput {
    double D_mm = 0;   // outer diameter
    double t_mm = 0;   // wall thickness; ignored for the bar (tube = false)
    bool tube = true;  // false: solid round bar, t = D/2
};

// The round page's texts, signed number text; A is a bare "0" when the
// section has no area.
struct RoundTexts {
    std::string Ix, ix, Ip, Wt, A, g, U;
    auto all() const { return std::array{&Ix, &ix, &Ip, &Wt, &A, &g, &U}; }
};

struct RoundResult {
    bool ok = false;
    std::string message;
    bool outOfRange = false;

    double A_cm2 = 0;   // rounded to 3 decimals (0.0001 when the section has none)
    double g_kg_m = 0;  // rounded to 3 decimals
    float U_m2_m = 0;   // outer surface per metre, rounded to 3 decimals
    double Ix_cm4 = 0;  // rounded to 3 decimals
    double ix_cm = 0;   // cut to 3 decimals
    double Ip_cm4 = 0;  // polar, cut to 3 decimals
    float Wt_cm3 = 0;   // torsion modulus, cut to 3 decimals

    RoundTexts texts;  // all empty when not ok
};

RoundResult roundSection(const RoundInput& in);

// ------------------------------------------------------ rectangular tube

struct RectTubeInput {
    double b1_mm = 0;  // depth (the x-x axis lies across it)
    double b2_mm = 0;  // width
    float t_mm = 0;    // wall thickness
};

// The rectangular tube page's texts: each value rounded to 2 decimals,
// plain number text.
struct RectTubeTexts {
    std::string Ix, Wx, ix, Iy, Wy, iy, A, g, Sx, Sy, U;
    auto all() const { return std::array{&Ix, &Wx, &ix, &Iy, &Wy, &iy, &A, &g, &Sx, &Sy, &U}; }
};

struct RectTubeResult {
    bool ok = false;
    std::string message;
    bool outOfRange = false;

    // Values as computed (the labels show them rounded to 2 decimals).
    double Ix_cm4 = 0;
    double Wx_cm3 = 0;
    double ix_cm = 0;
    double Sx_cm3 = 0;  // half-section first moment about x-x
    double Iy_cm4 = 0;
    double Wy_cm3 = 0;
    double iy_cm = 0;
    float Sy_cm3 = 0;
    double A_cm2 = 0;
    double g_kg_m = 0;
    float U_m2_m = 0;

    RectTubeTexts texts;  // all empty when not ok
};

RectTubeResult rectTube(const RectTubeInput& in);

}  // namespace vardel::section
