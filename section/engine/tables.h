// Stored section tables. Each table is compiled in from the project's CSV copy
// in section/engine/data/ (generated source, see CMakeLists.txt); a row's index
// is its position in the window's list, and `name` is the list text exactly as
// the list shows it, leading and trailing blanks included.
//
// Clicking a row shows its stored values without cutting or rounding:
//   C and Z rows       signed number text, through coldCRow / coldZRow, which
//                      also make the row the page's current results
//   I-beams            signed number text   (" 200", " 11.4", " 7")
//   channels, angles   plain number text    ("200", "0.39")
// Every *Texts(index) function returns nothing for an index without a row
// (no row selected), so the window changes nothing.
#pragma once

#include "section/engine/section.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vardel::section {

struct ColdCRow {
    const char* name;  // " C160*60*20*2.5"
    double h_mm, b_mm, c_mm, t_mm;
    double A_cm2, g_kg_m;
    double Ix_cm4, Wx_cm3, ix_cm;
    double Iy_cm4, Wymax_cm3, Wymin_cm3, iy_cm;
    double x0_cm;
};

struct ColdZRow {
    const char* name;  // " Z160*60*20*2.5"
    double h_mm, b_mm, c_mm, t_mm;
    double A_cm2, g_kg_m;
    double theta_deg;
    double Ix1_cm4, Wx1_cm3, ix1_cm;
    double Iy1_cm4, Wy1_cm3, iy1_cm;
    double Ix_cm4, Wx1p_cm3, Wx2p_cm3, ix_cm;
    double Iy_cm4, Wy1p_cm3, Wy2p_cm3, iy_cm;
};

struct IBeamRow {
    const char* name;  // "I20a"
    double h_mm, b_mm, d_mm, t_mm, R_mm;
    double A_cm2, g_kg_m;
    double Ix_cm4, Wx_cm3, ix_cm, IxSx_cm, Sx_cm3;
    double Iy_cm4, Wy_cm3;
    float iy_cm;
};

struct ChannelRow {
    const char* name;  // " [ 20a "
    double h_mm, b_mm, d_mm, t_mm, R_mm;
    double A_cm2, g_kg_m;
    double Ix_cm4, Wx_cm3, ix_cm, Sx_cm3;
    double Iy_cm4, Wy_cm3, iy_cm;
    double Iy1_cm4;  // about the back of the web
    float z0_cm;     // centroid from the back of the web
};

struct EqualAngleRow {
    const char* name;  // " L 20*3 " or a thickness row "      4 "
    double R_mm, z0_mm;
    double Ix_cm4, Wxmax_cm3, Wxmin_cm3;
    double ix_cm, ix0_cm;
    float iy0_cm;
    double A_cm2, g_kg_m;
};

struct UnequalAngleRow {
    const char* name;  // " L 25*16*3" or a thickness row "         4"
    double R_mm, zx_mm, zy_mm;
    double Ix_cm4;  // the smaller second moment
    float Iy_cm4;   // the larger second moment
    double ix_cm, iy_cm;
    float iy0_cm;
    double A_cm2, g_kg_m;
};

// Hot-rolled H-beams (HW, HM, HN) and the split T cut from them. The T columns
// are 0 and T_designation empty where the size has no split T.
struct HotRolledHRow {
    const char* series;       // "HW", "HM", "HN"
    const char* model;        // nominal size, "100×100"
    const char* designation;  // "HW 100x100x6x8"
    double H_mm, B_mm, t1_mm, t2_mm, r_mm;
    double A_cm2, g_kg_m;
    double Ix_cm4, Iy_cm4, ix_cm, iy_cm, Wx_cm3, Wy_cm3;
    const char* T_designation;  // "TW 50×100" or ""
    double T_h_mm, T_A_cm2, T_g_kg_m;
    double T_Ix_cm4, T_Iy_cm4, T_ix_cm, T_iy_cm, T_Wx_cm3, T_Wy_cm3;
    double T_Cx_cm;  // centroid of the T from the flange's outer face
};

// Common round steel tube sizes D x t with their properties (W = 2I/D).
struct RoundTubeRow {
    double D_mm, t_mm;
    double A_cm2, g_kg_m, I_cm4, W_cm3, i_cm;
};

std::span<const ColdCRow> coldCTable();            // 22 rows
std::span<const ColdZRow> coldZTable();            // 18 rows
std::span<const IBeamRow> iBeams();                // 34 rows
std::span<const ChannelRow> channels();            // 30 rows
std::span<const EqualAngleRow> equalAngles();      // 82 rows
std::span<const UnequalAngleRow> unequalAngles();  // 65 rows
std::span<const HotRolledHRow> hotRolledH();
std::span<const RoundTubeRow> roundTubes();

// The stored C or Z row as the page's current results (ok = false and empty
// texts for an index without a row).
ColdCResult coldCRow(int index);
ColdZResult coldZRow(int index);

// The I-beam page's texts of a row, signed number text.
struct IBeamTexts {
    std::string h, b, d, t, R, Ix, Wx, ix, IxSx, Sx, Iy, Wy, iy, A, g;
    auto all() const {
        return std::array{&h, &b, &d, &t, &R, &Ix, &Wx, &ix, &IxSx, &Sx, &Iy, &Wy, &iy, &A, &g};
    }
};
std::optional<IBeamTexts> iBeamTexts(int index);

// The channel page's texts of a row, plain number text.
struct ChannelTexts {
    std::string h, b, d, t, R, Ix, Wx, ix, Sx, Iy, Wy, iy, A, g, Iy1, z0;
    auto all() const {
        return std::array{&h, &b, &d, &t, &R, &Ix, &Wx, &ix, &Sx, &Iy, &Wy, &iy, &A, &g, &Iy1, &z0};
    }
};
std::optional<ChannelTexts> channelTexts(int index);

// The angle page's texts of an equal-leg row, plain number text.
struct EqualAngleTexts {
    std::string R, z0, Ix, Wxmax, Wxmin, ix, ix0, iy0, A, g;
    auto all() const { return std::array{&R, &z0, &Ix, &Wxmax, &Wxmin, &ix, &ix0, &iy0, &A, &g}; }
};
std::optional<EqualAngleTexts> equalAngleTexts(int index);

// The angle page's texts of an unequal-leg row, plain number text (the
// page's Wxmax, Wxmin and ix0 rows belong to equal legs only).
struct UnequalAngleTexts {
    std::string R, zx, zy, Ix, Iy, ix, iy, iy0, A, g;
    auto all() const { return std::array{&R, &zx, &zy, &Ix, &Iy, &ix, &iy, &iy0, &A, &g}; }
};
std::optional<UnequalAngleTexts> unequalAngleTexts(int index);

// The list texts in list order, for filling List2, List6, List1, List5,
// List3 and List4.
std::vector<std::string> coldCNames();
std::vector<std::string> coldZNames();
std::vector<std::string> iBeamNames();
std::vector<std::string> channelNames();
std::vector<std::string> equalAngleNames();
std::vector<std::string> unequalAngleNames();

}  // namespace vardel::section
