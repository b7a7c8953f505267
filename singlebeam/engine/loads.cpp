#include "singlebeam/engine/loads.h"

#include "common/range.h"

#include <array>
#include <cmath>

namespace vardel::singlebeam {

double round2(double x) {
    const double r = std::trunc((std::fabs(x) + 0.005) * 100) / 100;
    return x < 0 ? -r : r;
}

float round1F(float x) {
    const float r = std::trunc((std::fabs(x) + 0.05f) * 10.0f) / 10.0f;
    return x < 0 ? -r : r;
}

bool holdsNoValue(const LoadComponents& in) {
    for (double v : {in.Pg, static_cast<double>(in.Pq), in.gammaGP, in.gammaQP, in.qg,
                     static_cast<double>(in.qq), in.gammaGq, in.gammaQq, in.Mg, static_cast<double>(in.Mq),
                     in.gammaGM, static_cast<double>(in.gammaQM)})
        if (std::isnan(v)) return true;
    return false;
}

bool Total_Load(const LoadComponents& in, LoadTotals& totals) {
    LoadTotals t;
    t.Pk = round2(in.Pq + in.Pg);
    t.Pd = round2(in.gammaGP * in.Pg + in.gammaQP * in.Pq);
    t.qk = round2(in.qq + in.qg);
    t.qd = round2(in.gammaGq * in.qg + in.gammaQq * in.qq);
    t.Mk = round2(in.Mq + in.Mg);
    const float liveMoment = in.gammaQM * in.Mq;  // formed in single precision
    t.Md = round2(in.gammaGM * in.Mg + liveMoment);
    if (num::overflowed({t.Pk, t.Pd, t.qk, t.qd, t.Mk, t.Md})) return false;
    totals = t;
    return true;
}

double storedTotal(double parsed) {
    return round2(parsed);
}

double storedWebThickness(double parsed, std::string_view sectionKind) {
    const bool tube = sectionKind == "等边矩形管" || sectionKind == "不等边矩形管";
    return tube ? parsed * 2 : parsed;
}

Grade gradeOf(std::string_view text) {
    for (int i = 0; i < 4; ++i)
        if (text == kGradeTexts[i]) return static_cast<Grade>(i);
    return Grade::Q235;
}

namespace {

// Upper bounds of the four thickness bands (mm) and the strengths in them.
struct Bands {
    std::array<double, 4> bound;
    std::array<int, 4> f;
    std::array<int, 4> fv;
};
constexpr std::array<Bands, 4> kBands{{
    {{16, 40, 60, 100}, {215, 205, 200, 190}, {125, 120, 115, 110}},  // Q235
    {{16, 35, 50, 100}, {310, 295, 265, 250}, {180, 170, 155, 145}},  // Q345
    {{16, 35, 50, 100}, {350, 335, 315, 295}, {205, 190, 180, 170}},  // Q390
    {{16, 35, 50, 100}, {380, 360, 340, 325}, {220, 210, 195, 185}},  // Q420
}};

// The band of a thickness: the first whose bound it does not exceed (any
// thickness up to 16 mm, 0 and less included, is in the first), or -1 above
// the last bound.
int bandOf(Grade grade, double t) {
    const Bands& b = kBands[static_cast<int>(grade)];
    // A box holding no number falls into the first band, as 0 does.
    if (std::isnan(t)) return 0;
    for (int i = 0; i < 4; ++i)
        if (t <= b.bound[i]) return i;
    return -1;
}

}  // namespace

Strength Material_PullStress(Grade grade, float tf, int previous) {
    const int band = bandOf(grade, tf);
    if (band < 0) return {previous, true};
    return {kBands[static_cast<int>(grade)].f[band], false};
}

Strength Material_ShearStress(Grade grade, double tw, int previous) {
    const int band = bandOf(grade, tw);
    if (band < 0) return {previous, true};
    return {kBands[static_cast<int>(grade)].fv[band], false};
}

}  // namespace vardel::singlebeam
