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

// The result labels of the section window, each by the number of its name:
// the label with the id Shown::Label5 is the control "Label5" (labelName).
// The computations name the labels they fill by these ids, so a label that
// is not one of them does not compile; the window checks at load that every
// label a computation fills is on its form.
// clang-format off
enum class Shown : int {
    Label2 = 2, Label3 = 3, Label4 = 4, Label5 = 5, Label6 = 6, Label7 = 7, Label8 = 8, Label9 = 9, Label10 = 10,
    Label11 = 11, Label13 = 13, Label16 = 16, Label17 = 17, Label20 = 20, Label26 = 26, Label27 = 27, Label28 = 28,
    Label30 = 30, Label31 = 31, Label32 = 32, Label33 = 33, Label34 = 34, Label35 = 35, Label37 = 37, Label43 = 43,
    Label45 = 45, Label47 = 47, Label49 = 49, Label50 = 50, Label51 = 51, Label52 = 52, Label53 = 53, Label54 = 54,
    Label61 = 61, Label62 = 62, Label64 = 64, Label65 = 65, Label66 = 66, Label70 = 70, Label74 = 74, Label75 = 75,
    Label76 = 76, Label80 = 80, Label81 = 81, Label82 = 82, Label83 = 83, Label84 = 84, Label85 = 85, Label86 = 86,
    Label87 = 87, Label88 = 88, Label89 = 89, Label90 = 90, Label91 = 91, Label92 = 92, Label93 = 93, Label94 = 94,
    Label95 = 95, Label96 = 96, Label97 = 97, Label98 = 98, Label100 = 100, Label101 = 101, Label102 = 102,
    Label103 = 103, Label105 = 105, Label107 = 107, Label108 = 108, Label109 = 109, Label110 = 110, Label111 = 111,
    Label112 = 112, Label113 = 113, Label114 = 114, Label115 = 115, Label116 = 116, Label122 = 122, Label130 = 130,
    Label131 = 131, Label137 = 137, Label138 = 138, Label139 = 139, Label140 = 140, Label141 = 141, Label142 = 142,
    Label143 = 143, Label144 = 144, Label157 = 157, Label159 = 159, Label168 = 168, Label169 = 169, Label174 = 174,
    Label175 = 175, Label179 = 179, Label182 = 182, Label183 = 183, Label184 = 184, Label185 = 185, Label186 = 186,
    Label187 = 187, Label188 = 188, Label189 = 189, Label191 = 191, Label192 = 192, Label193 = 193, Label194 = 194,
    Label195 = 195, Label198 = 198, Label200 = 200,
};
// clang-format on

// The objectName of a result label, such as "Label5".
std::string labelName(Shown label);

// One result label of a page and the text it shows.
struct LabelText {
    Shown label;
    std::string text;  // exact caption, e.g. "7968.14" or " .28"
};
using Labels = std::vector<LabelText>;

// Text of a label in a list, or nullptr when the list does not carry it.
const std::string* findLabel(const Labels& labels, Shown label);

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
