#include "joint/engine/check.h"

#include "common/number.h"
#include "common/range.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardel::joint {

using num::cut;
using num::cutF;
using num::signedText;

namespace {

constexpr double kGuard = 0.00001;
constexpr double kMinPlate = 12;  // mm: no end plate is made thinner

// Design pretension (kN) by class and size position; the last column is the
// one used while no entry of the size list is selected (the M20 values).
constexpr double kPretension[2][7] = {
    {100, 155, 190, 225, 290, 355, 155},
    {80, 125, 150, 175, 230, 280, 125},
};

float panelShearStrength(Grade grade, float tc) {
    if (grade == Grade::Q235) return tc <= 20 ? 125.0f : (tc <= 40 ? 115.0f : 110.0f);
    return tc <= 16 ? 185.0f : (tc <= 25 ? 175.0f : 170.0f);
}

// Relation and mark of a demand that may act either way against its
// capacity: its magnitude is judged, so a reversed shear of 500 kN fails as
// 500 kN does.
void judge(Verdict& v, double demand, double capacity) {
    const double size = std::fabs(demand);
    const bool ok = num::atMost(size, capacity);
    v.relation = !ok ? " > " : (size == capacity ? " = " : " < ");
    v.ok = ok;
}

// The refusal of a check whose arithmetic overflowed over these inputs.
std::string overflowText(const CheckInput& in) {
    // The spacings in use place the rows: the largest and the smallest may
    // be to blame.
    double most = 0, least = std::numeric_limits<double>::infinity();
    for (int k = 3; k <= in.layout.rows + 3 && k <= kSpacings; ++k) {
        const double e = std::fabs(in.layout.spacing(k));
        most = std::max(most, e);
        least = std::min(least, e);
    }
    return num::outOfRangeText(
        {in.M, in.V, in.mu, in.b, in.bs, in.ew, in.ef, in.a, in.db, in.dc, in.tc, in.tw, most, least});
}

CheckResult refused(const CheckInput& in, Outcome outcome, std::string text) {
    CheckResult r;
    r.outcome = outcome;
    r.message = std::move(text);
    r.inputs = in;
    return r;
}

// The slip coefficients the design rules give faying surfaces run from 0.2
// (untreated, wire-brushed) to 0.55 (blasted surfaces of the higher grades);
// the range leaves a little room on both sides and none for a μ no steel
// surface has.
constexpr double kLeastMu = 0.2;
constexpr double kMostMu = 0.6;

// The names of the spacing boxes, "ef3" .. "ef13".
constexpr const char* kSpacingNames[kSpacings + 1] = {"",    "ef1", "ef2", "ef3",  "ef4",  "ef5",  "ef6",
                                                      "ef7", "ef8", "ef9", "ef10", "ef11", "ef12", "ef13"};

}  // namespace

// The thicker a plate, the lower its design strength: a thickness found with
// the strength of the thinnest band is scaled by the root of the strength
// ratio when it falls into a thicker band.
ThicknessBand Joint_ThicknessBand(double t, Grade grade) {
    if (grade == Grade::Q235) {
        if (t > 40) return {215, 190};
        if (t > 20) return {215, 200};
        return {};
    }
    if (t > 25) return {315, 290};
    if (t > 16) return {315, 300};
    return {};
}

double Joint_ThicknessCorrection(double t, Grade grade) {
    const ThicknessBand band = Joint_ThicknessBand(t, grade);
    return band.scaled() ? t * std::pow(static_cast<double>(band.f) / band.fBand, 0.5) : t;
}

double Joint_Pretension(BoltClass boltClass, int sizePosition) {
    const int row = boltClass == BoltClass::C10_9 ? 0 : 1;
    const int col = sizePosition >= 0 && sizePosition < 6 ? sizePosition : 6;
    return kPretension[row][col];
}

std::optional<int> Joint_BoltSizePosition(std::string_view comboText) {
    for (size_t i = 0; i < kBoltSizeItems.size(); ++i)
        if (comboText == kBoltSizeItems[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<num::Bound> Joint_InputBounds(const CheckInput& in) {
    std::vector<num::Bound> bounds;
    // Only the spacings in use, ef3 .. ef(n+3): each places a bolt row, and
    // two rows cannot share a line. Read as typed: ef13 goes to single
    // precision in the check, which refuses a value beyond that range.
    for (int k = 3; k <= in.layout.rows + 3 && k <= kSpacings; ++k)
        bounds.push_back(num::positive("螺栓间距", kSpacingNames[k], num::leading(in.layout.box(k).text)));
    for (const num::Bound& b : {
             num::positive("端板宽度", "b", in.b),
             num::notNegative("加劲肋宽度", "bs", in.bs),  // 0: no stiffener
             num::positive("螺栓中心至腹板表面距离", "ew", in.ew),
             num::positive("螺栓中心至翼缘表面距离", "ef", in.ef),
             num::notNegative("无加劲肋端板的螺栓间距", "a", in.a),  // 0: no such plate
             num::positive("梁腹板厚度", "tw", in.tw),
             num::between("抗滑移系数", "μ", in.mu, kLeastMu, kMostMu),
             // Either sign: judged by magnitude, refused only when no number.
             num::finite("弯矩", "M", in.M),
             num::finite("剪力", "V", in.V),
         })
        bounds.push_back(b);
    if (in.connection == Connection::BeamToColumn)
        for (const num::Bound& b : {
                 num::positive("节点域高度", "db", in.db),
                 num::positive("节点域宽度", "dc", in.dc),
                 num::positive("节点域厚度", "tc", in.tc),
             })
            bounds.push_back(b);
    return bounds;
}

std::string Joint_InputRefusal(const CheckInput& in) {
    return num::outsideRange(Joint_InputBounds(in));
}

std::string Joint_RecordRefusal(const CheckInput& in) {
    return num::notFinite(Joint_InputBounds(in));
}

CheckValues Joint_CheckValues(const CheckInput& in) {
    CheckValues v;
    v.M = num::single(in.M);
    v.V = in.V;
    v.mu = num::single(in.mu);
    v.b = in.b;
    v.bs = num::single(in.bs);
    v.ew = in.ew;
    v.ef = in.ef;
    v.a = in.a;
    v.db = in.db;
    v.dc = in.dc;
    v.tc = num::single(in.tc);
    v.tw = num::single(in.tw);
    return v;
}

CheckResult Joint_Check(const CheckInput& in) {
    if (std::string text = Joint_InputRefusal(in); !text.empty())
        return refused(in, Outcome::OutsideRange, std::move(text));

    // A typed value beyond the single range cannot be held in single
    // precision: the check refuses it as too large rather than carry an
    // infinity.
    const CheckValues v = Joint_CheckValues(in);
    if (num::overflowed({v.M, v.mu, v.bs, v.tc, v.tw, in.layout.ef13()}))
        return refused(in, Outcome::OutOfRange, num::kTooLargeText);

    CheckResult r;
    r.inputs = in;
    r.used = v;

    const int n = in.layout.rows;
    r.P = Joint_Pretension(in.boltClass, in.boltSize);
    r.distances = Joint_RowDistances(in.layout);
    const auto& y = r.distances.y;
    const float efh = r.distances.efh;

    // Σy² over the existing rows, accumulated in single precision.
    float sum = 0;
    for (int k = 0; k < n; ++k) sum = num::single(sum + static_cast<double>(y[k]) * y[k]);
    r.sumY2 = sum == 0 ? static_cast<float>(kGuard) : sum;

    r.Nt = cutF(num::single(static_cast<double>(v.M) * 1000 * efh / (2 * static_cast<double>(r.sumY2))), 2);
    // A reversed moment puts the bolts of the other flange in tension: the
    // tension the formulas take is the size of Nt.
    const double tension = std::fabs(r.Nt);
    r.Nvb = cutF(num::single(0.9 * v.mu * (r.P - 1.25 * tension)), 2);
    r.Nv = cut(0.5 * v.V / n, 2);
    r.f = in.grade == Grade::Q235 ? 215.0f : 315.0f;

    // Plate thickness for each support condition. With every size above 0
    // the divisors are positive; only an underflow of absurdly small sizes
    // could leave one at 0.
    const double ew = v.ew, ef = v.ef, a = v.a, b = v.b, f = r.f, Nt = tension;
    const double divU = (ew + 0.5 * a) * f;
    const double div2 = (ew * b + 2 * ef * (ef + ew)) * f;
    const double div3 = (ew * (b + 2 * static_cast<double>(v.bs)) + 4 * ef * ef) * f;
    if (num::overflowed({Nt, divU, div2, div3}) || !(divU > 0 && div2 > 0 && div3 > 0))
        return refused(in, Outcome::OutOfRange, overflowText(in));
    const double argU = 3000 * ew * Nt / divU;
    const double arg2 = 6000 * ef * ew * Nt / div2;
    const double arg3 = 6000 * ef * ew * Nt / div3;

    const double rawU = std::pow(argU, 0.5);
    const double raw2 = std::pow(arg2, 0.5);
    const float raw3 = num::single(std::pow(arg3, 0.5));
    r.tu = Joint_ThicknessCorrection(rawU, in.grade);
    r.t2 = Joint_ThicknessCorrection(raw2, in.grade);
    r.t3 = num::single(Joint_ThicknessCorrection(raw3, in.grade));
    if (a == 0) r.tu = kMinPlate;

    // The plate without stiffener governs when it is the thicker; only
    // otherwise is the three-side panel compared.
    r.t = r.t2;
    r.platePanel = PlatePanel::TwoSides;
    r.plateRaw = raw2;
    if (r.tu > r.t) {
        r.t = r.tu;
        // Without such a plate (a = 0) its 12 mm is the least plate itself.
        if (a == 0) {
            r.leastPlate = true;
        } else {
            r.platePanel = PlatePanel::NoStiffener;
            r.plateRaw = rawU;
        }
    } else if (r.t3 > r.t) {
        r.t = r.t3;
        r.platePanel = PlatePanel::ThreeSides;
        r.plateRaw = raw3;
    }
    r.t = cut(r.t, 1);
    if (r.t < kMinPlate) {
        r.t = kMinPlate;
        r.leastPlate = true;
    }

    r.fv = panelShearStrength(in.grade, v.tc);
    r.tau = in.connection == Connection::BeamToColumn
                ? cutF(num::single(1.2e6 * v.M / (v.db * v.dc * v.tc)), 1)
                : 0.0f;

    // The beam web at the second row inside the flange carries that row's
    // share of the moment, and never less than 0.4·P of bolt tension.
    const float y4 = std::max(y[4], y[5]);
    r.Nt2 = num::single(tension * (static_cast<double>(y4) / efh));
    const float leastNt2 = num::single(0.4 * r.P);
    if (leastNt2 > r.Nt2) r.Nt2 = leastNt2;
    r.sigma = num::single(1000 * static_cast<double>(r.Nt2) / (v.ew * v.tw));

    if (num::overflowed({r.Nt, r.Nvb, r.Nv, r.tu, r.t2, r.t3, r.t, r.tau, r.Nt2, r.sigma}))
        return refused(in, Outcome::OutOfRange, overflowText(in));

    // Nvb = 0.9·μ·(P − 1.25·Nt) falls below 0 once the bolt's tension passes
    // 0.8·P: the pretension is used up and the bolt has no slip resistance
    // left. A negative capacity is no value to show or to compare a shear
    // with, so the check refuses and says why.
    if (r.Nvb < 0)
        return refused(in, Outcome::NoCapacity,
                       "受力最大螺栓承受拉力值 Nt：" + num::plain(r.Nt) + "KN 超过设计预拉力 0.8*P：" +
                           num::plain(r.pretensionLimit()) + "KN，螺栓抗剪承载力设计值 Nvb 为负，无法验算！");

    // The panel zone shears either way with the moment.
    Verdict& vt = r.verdicts[VerdictTau];
    judge(vt, r.tau, r.fv);
    if (!vt.ok) r.panelZoneAdvice = kPanelZoneAdvice;
    if (!num::atMost(r.sigma, r.f)) r.webAdvice = kWebAdvice;
    judge(r.verdicts[VerdictNt], r.Nt, r.pretensionLimit());
    judge(r.verdicts[VerdictNv], r.Nv, r.Nvb);
    const bool panelZone = in.connection == Connection::BeamToColumn;
    r.failed = !r.verdicts[VerdictNt].ok || !r.verdicts[VerdictNv].ok || (panelZone && !vt.ok);

    r.verdictLines[VerdictNt] = "受力最大螺栓承受拉力值  Nt：" + signedText(r.Nt) + "KN" +
                                r.verdicts[VerdictNt].relation + "设计预拉力  0.8*P：" +
                                signedText(r.pretensionLimit()) + "KN" + r.verdicts[VerdictNt].mark();
    r.verdictLines[VerdictNv] = "单个螺栓承受的剪力 Nv：  " + signedText(r.Nv) + "KN" +
                                r.verdicts[VerdictNv].relation + "抗剪承载力设计值 Nvb：" +
                                signedText(r.Nvb) + "KN" + r.verdicts[VerdictNv].mark();
    if (panelZone)
        r.verdictLines[VerdictTau] = "节点域腹板剪应力  τ：" + signedText(r.tau) + "N/mm2" + vt.relation +
                                     " 腹板钢材抗剪强度设计值 fv：" + signedText(r.fv) + "N/mm2" + vt.mark();
    r.plateLine = "端板所需厚度 t≥" + signedText(r.t) + "  mm ";

    const std::string cr = "\r";
    r.verdictText = r.verdictLines[VerdictNt] + cr + r.verdictLines[VerdictNv] + cr;
    if (panelZone) r.verdictText += r.verdictLines[VerdictTau] + cr;
    r.verdictText += r.plateLine + cr;
    // Each advice takes a line of its own after an empty one.
    if (!r.panelZoneAdvice.empty()) r.verdictText += cr + r.panelZoneAdvice;
    if (!r.webAdvice.empty()) r.verdictText += cr + r.webAdvice;
    return r;
}

ShownResults Joint_ShownResults(const CheckResult& r) {
    ShownResults s;
    s.Nt = num::plain(r.Nt);
    s.P = num::plain(r.P);
    s.Nv = num::plain(r.Nv);
    s.Nvb = num::plain(r.Nvb);
    s.t = num::plain(r.t);
    s.tau = r.inputs.connection == Connection::BeamToColumn ? num::plain(r.tau) : std::string();
    return s;
}

}  // namespace vardel::joint
