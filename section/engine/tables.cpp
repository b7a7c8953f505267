// The stored tables, compiled in from the CSV copies in data/, and the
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
    r.texts = detail::coldCTexts(r, [](double v) { return num::signedText(v); });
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
    r.texts = detail::coldZTexts(
        r, [](double v) { return num::signedText(v); }, [](float v) { return num::signedText(v); });
    return r;
}

std::optional<IBeamTexts> iBeamTexts(int index) {
    if (!has(iBeams(), index)) return std::nullopt;
    const IBeamRow& s = kIBeams[index];
    return IBeamTexts{.h = sgn(s.h_mm),
                      .b = sgn(s.b_mm),
                      .d = sgn(s.d_mm),
                      .t = sgn(s.t_mm),
                      .R = sgn(s.R_mm),
                      .Ix = sgn(s.Ix_cm4),
                      .Wx = sgn(s.Wx_cm3),
                      .ix = sgn(s.ix_cm),
                      .IxSx = sgn(s.IxSx_cm),
                      .Sx = sgn(s.Sx_cm3),
                      .Iy = sgn(s.Iy_cm4),
                      .Wy = sgn(s.Wy_cm3),
                      .iy = sgn(s.iy_cm),
                      .A = sgn(s.A_cm2),
                      .g = sgn(s.g_kg_m)};
}

std::optional<ChannelTexts> channelTexts(int index) {
    if (!has(channels(), index)) return std::nullopt;
    const ChannelRow& s = kChannels[index];
    return ChannelTexts{.h = pln(s.h_mm),
                        .b = pln(s.b_mm),
                        .d = pln(s.d_mm),
                        .t = pln(s.t_mm),
                        .R = pln(s.R_mm),
                        .Ix = pln(s.Ix_cm4),
                        .Wx = pln(s.Wx_cm3),
                        .ix = pln(s.ix_cm),
                        .Sx = pln(s.Sx_cm3),
                        .Iy = pln(s.Iy_cm4),
                        .Wy = pln(s.Wy_cm3),
                        .iy = pln(s.iy_cm),
                        .A = pln(s.A_cm2),
                        .g = pln(s.g_kg_m),
                        .Iy1 = pln(s.Iy1_cm4),
                        .z0 = pln(s.z0_cm)};
}

std::optional<EqualAngleTexts> equalAngleTexts(int index) {
    if (!has(equalAngles(), index)) return std::nullopt;
    const EqualAngleRow& s = kEqualAngles[index];
    return EqualAngleTexts{.R = pln(s.R_mm),
                           .z0 = pln(s.z0_mm),
                           .Ix = pln(s.Ix_cm4),
                           .Wxmax = pln(s.Wxmax_cm3),
                           .Wxmin = pln(s.Wxmin_cm3),
                           .ix = pln(s.ix_cm),
                           .ix0 = pln(s.ix0_cm),
                           .iy0 = pln(s.iy0_cm),
                           .A = pln(s.A_cm2),
                           .g = pln(s.g_kg_m)};
}

std::optional<UnequalAngleTexts> unequalAngleTexts(int index) {
    if (!has(unequalAngles(), index)) return std::nullopt;
    const UnequalAngleRow& s = kUnequalAngles[index];
    return UnequalAngleTexts{.R = pln(s.R_mm),
                             .zx = pln(s.zx_mm),
                             .zy = pln(s.zy_mm),
                             .Ix = pln(s.Ix_cm4),
                             .Iy = pln(s.Iy_cm4),
                             .ix = pln(s.ix_cm),
                             .iy = pln(s.iy_cm),
                             .iy0 = pln(s.iy0_cm),
                             .A = pln(s.A_cm2),
                             .g = pln(s.g_kg_m)};
}

}  // namespace vardel::section
