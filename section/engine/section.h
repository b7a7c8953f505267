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
//     with the list texts and the label texts a clicked row shows.
//   Size tables ("section/engine/size_tables.h"): the printed tables of the four
//     size-table windows as rows of cell texts.
//
// Every result carries
//   ok / message  false with a Chinese message when the input lies outside the
//                 computation (negative sizes, flanges as thick as the depth, ...);
//                 the values are then 0 and every result label text is empty,
//                 never NaN or infinity.
//   labels        the result labels of the window page with the exact text each
//                 shows (objectName, text), so the window only copies texts.
// Values are held in the units their names carry (mm, cm2, cm3, cm4, kg_m = kg/m,
// m2_m = m2 per metre, deg). Fields declared float are single-precision values:
// their arithmetic and their 7-digit texts follow from that.
#pragma once

#include <string>
#include <vector>

namespace vardel::section {

// One result label of a page and the text it shows.
struct LabelText {
    std::string label;  // objectName of the label, e.g. "Label5"
    std::string text;   // exact caption, e.g. "7968.14" or " .28"
};
using Labels = std::vector<LabelText>;

// Text of a label in a list, or nullptr when the list does not carry it.
const std::string* findLabel(const Labels& labels, const std::string& name);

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

struct WeldedHResult {
    bool ok = false;
    std::string message;  // empty when ok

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

    // Wxmin cut to 2 decimals, plain text: what Label17 shows when the page is
    // switched to the unsymmetric section after this computation.
    std::string WxminText;

    // Label3 A, Label4 g, Label5 Ix, Label6 Iy, Label7 Wxmax, Label17 Wxmin
    // ("---" when symmetric), Label8 Wy, Label9 ix, Label10 iy, Label20 Smax,
    // Label16 Smin ("---" when symmetric), Label35 U; values cut to 2 decimals,
    // plain number text.
    Labels labels;
};

WeldedHResult weldedH(const WeldedHInput& in);

// ------------------------------------------------------ cold-formed C and Z

struct ColdInput {
    double h_mm = 0;  // overall depth
    double b_mm = 0;  // flange width (outer)
    double c_mm = 0;  // lip length
    double t_mm = 0;  // wall thickness
};

struct ColdCResult {
    bool ok = false;
    std::string message;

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

    // Label83 h, Label85 b, Label87 c, Label89 t, Label101 Ix, Label102 Wx,
    // Label103 ix, Label112 Iy, Label113 Wymax, Label114 Wymin, Label115 iy,
    // Label122 x0, Label92 A, Label93 g; signed number text (typed sections
    // cut to 2 decimals, stored rows as stored).
    Labels labels;
};

ColdCResult coldC(const ColdInput& in);

struct ColdZResult {
    bool ok = false;
    std::string message;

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
    float Ixy_cm4 = 0;     // product of inertia about x1, y1
    double theta_deg = 0;  // principal axes against x1, y1
    // Principal axes x-x (major) and y-y (minor).
    double Ix_cm4 = 0;
    double ix_cm = 0;
    double Iy_cm4 = 0;
    double iy_cm = 0;
    // Distances of the corner points from the principal axes.
    double e1_mm = 0;
    float e2_mm = 0;
    double e3_mm = 0;
    double e4_mm = 0;
    double Wx1p_cm3 = 0;  // Wx1' = Ix / e1
    double Wx2p_cm3 = 0;  // Wx2' = Ix / e2
    double Wy1p_cm3 = 0;  // Wy1' = Iy / e3
    float Wy2p_cm3 = 0;   // Wy2' = Iy / e4

    // Label52 h, Label51 b, Label50 c, Label13 t, Label2 A, Label11 g,
    // Label88 theta, Label53 Ix1, Label64 ix1, Label54 Wx1, Label90 Iy1,
    // Label96 iy1, Label91 Wy1, Label70 Ix, Label86 ix, Label82 Wx1',
    // Label84 Wx2', Label97 Iy, Label105 iy, Label98 Wy1', Label100 Wy2';
    // signed number text (typed sections cut to 3 decimals, rows as stored).
    Labels labels;
};

ColdZResult coldZ(const ColdInput& in);

// ------------------------------------------------------ round bar and tube

struct RoundInput {
    double D_mm = 0;   // outer diameter
    double t_mm = 0;   // wall thickness; ignored for the bar (tube = false)
    bool tube = true;  // false: solid round bar, t = D/2
};

struct RoundResult {
    bool ok = false;
    std::string message;

    double A_cm2 = 0;   // rounded to 3 decimals (0.0001 when the section has none)
    double g_kg_m = 0;  // rounded to 3 decimals
    float U_m2_m = 0;   // outer surface per metre, rounded to 3 decimals
    double Ix_cm4 = 0;  // rounded to 3 decimals
    double ix_cm = 0;   // cut to 3 decimals
    double Ip_cm4 = 0;  // polar, cut to 3 decimals
    float Wt_cm3 = 0;   // torsion modulus, cut to 3 decimals

    // Label174 Ix, Label175 ix, Label94 Ip, Label95 Wt, Label168 A ("0" when
    // there is no area), Label169 g, Label111 U; signed number text.
    Labels labels;
};

RoundResult roundSection(const RoundInput& in);

// ------------------------------------------------------ rectangular tube

struct RectTubeInput {
    double b1_mm = 0;  // depth (the x-x axis lies across it)
    double b2_mm = 0;  // width
    float t_mm = 0;    // wall thickness
};

struct RectTubeResult {
    bool ok = false;
    std::string message;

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

    // Label26 Ix, Label27 Wx, Label28 ix, Label30 Iy, Label31 Wy, Label32 iy,
    // Label33 A, Label34 g, Label109 Sx, Label110 Sy, Label116 U; each rounded
    // to 2 decimals, plain number text.
    Labels labels;
};

RectTubeResult rectTube(const RectTubeInput& in);

}  // namespace vardel::section
