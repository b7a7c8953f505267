// The stored tables, compiled in from the CSV copies in data/, and the label
// texts a clicked row shows.
#include "section/engine/tables.h"

#include "section/engine/detail.h"

#include "common/number.h"

namespace vardel::section {
namespace {

#include "section/engine/kChannels.inc"
#include "section/engine/kColdC.inc"
#include "section/engine/kColdZ.inc"
#include "section/engine/kEqualAngles.inc"
#include "section/engine/kHotRolledH.inc"
#include "section/engine/kIBeams.inc"
#include "section/engine/kRoundTubes.inc"
#include "section/engine/kUnequalAngles.inc"

template <class Row>
bool has(std::span<const Row> rows, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rows.size();
}

template <class Row>
std::vector<std::string> names(std::span<const Row> rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.emplace_back(r.name);
    return out;
}

std::string sgn(double v) {
    return num::signedText(v);
}
std::string sgn(float v) {
    return num::signedText(v);
}
std::string pln(double v) {
    return num::plain(v);
}
std::string pln(float v) {
    return num::plain(v);
}

}  // namespace

std::span<const ColdCRow> coldCTable() {
    return kColdC;
}
std::span<const ColdZRow> coldZTable() {
    return kColdZ;
}
std::span<const IBeamRow> iBeams() {
    return kIBeams;
}
std::span<const ChannelRow> channels() {
    return kChannels;
}
std::span<const EqualAngleRow> equalAngles() {
    return kEqualAngles;
}
std::span<const UnequalAngleRow> unequalAngles() {
    return kUnequalAngles;
}
std::span<const HotRolledHRow> hotRolledH() {
    return kHotRolledH;
}
std::span<const RoundTubeRow> roundTubes() {
    return kRoundTubes;
}

std::vector<std::string> coldCNames() {
    return names(coldCTable());
}
std::vector<std::string> coldZNames() {
    return names(coldZTable());
}
std::vector<std::string> iBeamNames() {
    return names(iBeams());
}
std::vector<std::string> channelNames() {
    return names(channels());
}
std::vector<std::string> equalAngleNames() {
    return names(equalAngles());
}
std::vector<std::string> unequalAngleNames() {
    return names(unequalAngles());
}

ColdCResult coldCRow(int index) {
    ColdCResult r;
    if (!has(coldCTable(), index)) return r;
    const ColdCRow& s = kColdC[index];
    r.ok = true;
    r.h_mm = s.h_mm;
    r.b_mm = s.b_mm;
    r.c_mm = s.c_mm;
    r.t_mm = s.t_mm;
    r.A_cm2 = s.A_cm2;
    r.g_kg_m = s.g_kg_m;
    r.x0_cm = s.x0_cm;
    r.Ix_cm4 = s.Ix_cm4;
    r.Wx_cm3 = s.Wx_cm3;
    r.ix_cm = s.ix_cm;
    r.Iy_cm4 = s.Iy_cm4;
    r.Wymax_cm3 = s.Wymax_cm3;
    r.Wymin_cm3 = s.Wymin_cm3;
    r.iy_cm = s.iy_cm;
    r.labels = detail::coldCLabels(r, [](double v) { return num::signedText(v); });
    return r;
}

ColdZResult coldZRow(int index) {
    ColdZResult r;
    if (!has(coldZTable(), index)) return r;
    const ColdZRow& s = kColdZ[index];
    r.ok = true;
    r.h_mm = s.h_mm;
    r.b_mm = s.b_mm;
    r.c_mm = s.c_mm;
    r.t_mm = s.t_mm;
    r.A_cm2 = s.A_cm2;
    r.g_kg_m = s.g_kg_m;
    r.theta_deg = s.theta_deg;
    r.Ix1_cm4 = s.Ix1_cm4;
    r.Wx1_cm3 = s.Wx1_cm3;
    r.ix1_cm = s.ix1_cm;
    r.Iy1_cm4 = s.Iy1_cm4;
    r.Wy1_cm3 = s.Wy1_cm3;
    r.iy1_cm = s.iy1_cm;
    r.Ix_cm4 = s.Ix_cm4;
    r.Wx1p_cm3 = s.Wx1p_cm3;
    r.Wx2p_cm3 = s.Wx2p_cm3;
    r.ix_cm = s.ix_cm;
    r.Iy_cm4 = s.Iy_cm4;
    r.Wy1p_cm3 = s.Wy1p_cm3;
    r.Wy2p_cm3 = static_cast<float>(s.Wy2p_cm3);
    r.iy_cm = s.iy_cm;
    r.labels = detail::coldZLabels(
        r, [](double v) { return num::signedText(v); }, [](float v) { return num::signedText(v); });
    return r;
}

Labels iBeamLabels(int index) {
    if (!has(iBeams(), index)) return {};
    const IBeamRow& s = kIBeams[index];
    return {
        {Shown::Label37, sgn(s.h_mm)},    {Shown::Label80, sgn(s.b_mm)},   {Shown::Label81, sgn(s.d_mm)},
        {Shown::Label43, sgn(s.t_mm)},    {Shown::Label45, sgn(s.R_mm)},   {Shown::Label61, sgn(s.Ix_cm4)},
        {Shown::Label62, sgn(s.Wx_cm3)},  {Shown::Label65, sgn(s.ix_cm)},  {Shown::Label66, sgn(s.IxSx_cm)},
        {Shown::Label107, sgn(s.Sx_cm3)}, {Shown::Label74, sgn(s.Iy_cm4)}, {Shown::Label75, sgn(s.Wy_cm3)},
        {Shown::Label76, sgn(s.iy_cm)},   {Shown::Label47, sgn(s.A_cm2)},  {Shown::Label49, sgn(s.g_kg_m)},
    };
}

Labels channelLabels(int index) {
    if (!has(channels(), index)) return {};
    const ChannelRow& s = kChannels[index];
    return {
        {Shown::Label182, pln(s.h_mm)},   {Shown::Label184, pln(s.b_mm)},   {Shown::Label186, pln(s.d_mm)},
        {Shown::Label183, pln(s.t_mm)},   {Shown::Label185, pln(s.R_mm)},   {Shown::Label187, pln(s.Ix_cm4)},
        {Shown::Label188, pln(s.Wx_cm3)}, {Shown::Label189, pln(s.ix_cm)},  {Shown::Label108, pln(s.Sx_cm3)},
        {Shown::Label191, pln(s.Iy_cm4)}, {Shown::Label192, pln(s.Wy_cm3)}, {Shown::Label193, pln(s.iy_cm)},
        {Shown::Label194, pln(s.A_cm2)},  {Shown::Label195, pln(s.g_kg_m)}, {Shown::Label198, pln(s.Iy1_cm4)},
        {Shown::Label200, pln(s.z0_cm)},
    };
}

Labels equalAngleLabels(int index) {
    if (!has(equalAngles(), index)) return {};
    const EqualAngleRow& s = kEqualAngles[index];
    return {
        {Shown::Label137, pln(s.R_mm)},      {Shown::Label138, pln(s.z0_mm)},
        {Shown::Label140, pln(s.Ix_cm4)},    {Shown::Label157, pln(s.Wxmax_cm3)},
        {Shown::Label159, pln(s.Wxmin_cm3)}, {Shown::Label142, pln(s.ix_cm)},
        {Shown::Label179, pln(s.ix0_cm)},    {Shown::Label144, pln(s.iy0_cm)},
        {Shown::Label130, pln(s.A_cm2)},     {Shown::Label131, pln(s.g_kg_m)},
    };
}

Labels unequalAngleLabels(int index) {
    if (!has(unequalAngles(), index)) return {};
    const UnequalAngleRow& s = kUnequalAngles[index];
    return {
        {Shown::Label137, pln(s.R_mm)},   {Shown::Label138, pln(s.zx_mm)},  {Shown::Label139, pln(s.zy_mm)},
        {Shown::Label140, pln(s.Ix_cm4)}, {Shown::Label141, pln(s.Iy_cm4)}, {Shown::Label142, pln(s.ix_cm)},
        {Shown::Label143, pln(s.iy_cm)},  {Shown::Label144, pln(s.iy0_cm)}, {Shown::Label130, pln(s.A_cm2)},
        {Shown::Label131, pln(s.g_kg_m)},
    };
}

}  // namespace vardel::section
