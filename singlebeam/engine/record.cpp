#include "singlebeam/engine/record.h"

#include "common/number.h"
#include "common/range.h"
#include "singlebeam/engine/ranges.h"

#include <algorithm>
#include <cmath>

namespace vardel::singlebeam {
namespace {

// Slot numbers (from 1) of the record, by the control each one restores.
enum Slot {
    Project = 1,
    Beam,
    Type,
    Code,
    L,
    A,
    B,
    C,
    Mg,
    Mq,
    Mk,
    Md,
    GammaGM,
    GammaQM,
    Qg,
    Qq,
    Qk,
    Qd,
    GammaGq,
    GammaQq,
    Pg,
    Pq,
    Pk,
    Pd,
    GammaGP,
    GammaQP,
    Kind,
    Description,
    Ix,
    Wx,
    Sx,
    G,
    Tf,
    Tw,
    GradeSlot,
    GammaX,
    Limit,
};

// The texts of a fresh window, slot by slot.
RecordTexts freshTexts() {
    return {"工程一",   "LL1",    "简支梁", "1-1",   "6",     "",      "",
            "",         "108",    "108",    "216",   "280.8", "1.2",   "1.4",
            "6",        "6",      "12",     "15.6",  "1.2",   "1.4",   "36",
            "36",       "72",     "93.6",   "1.2",   "1.4",   "H型钢", "H型钢：350*200*6*8",
            "11221.81", "641.24", "357.26", "40.85", "8",     "6",     "Q235",
            "1.05",     "L/250"};
}

const char* const kTypeTexts[] = {"简支梁", "一端简支一端固定梁", "两端固定梁", "悬臂梁"};

// A load component or factor slot and the field it sets, as its box does.
struct LoadSlot {
    int slot;
    void (*set)(LoadComponents&, double);
};
const LoadSlot kLoadSlots[] = {
    {Pg, [](LoadComponents& l, double v) { l.Pg = v; }},
    {Pq, [](LoadComponents& l, double v) { l.Pq = num::single(v); }},
    {Qg, [](LoadComponents& l, double v) { l.qg = v; }},
    {Qq, [](LoadComponents& l, double v) { l.qq = num::single(v); }},
    {Mg, [](LoadComponents& l, double v) { l.Mg = v; }},
    {Mq, [](LoadComponents& l, double v) { l.Mq = num::single(v); }},
    {GammaGP, [](LoadComponents& l, double v) { l.gammaGP = v; }},
    {GammaQP, [](LoadComponents& l, double v) { l.gammaQP = v; }},
    {GammaGq, [](LoadComponents& l, double v) { l.gammaGq = v; }},
    {GammaQq, [](LoadComponents& l, double v) { l.gammaQq = v; }},
    {GammaGM, [](LoadComponents& l, double v) { l.gammaGM = v; }},
    {GammaQM, [](LoadComponents& l, double v) { l.gammaQM = num::single(v); }},
};

// The six total boxes in the order the totalling fills them.
struct TotalSlot {
    int slot;
    double LoadTotals::*value;
};
constexpr TotalSlot kTotalSlots[] = {
    {Pk, &LoadTotals::Pk}, {Pd, &LoadTotals::Pd}, {Qk, &LoadTotals::qk},
    {Qd, &LoadTotals::qd}, {Mk, &LoadTotals::Mk}, {Md, &LoadTotals::Md},
};

// The window while a record is written into it.
class Replay {
public:
    Replay() {
        s_.texts = freshTexts();
        s_.loadCase = &kCases[0];
        Inputs& in = s_.inputs;
        // The boxes of a, b and c are empty in a fresh window: no value.
        dims_.a = dims_.b = dims_.c = std::nan("");
        in.dims.L = 6;
        in.Ix = 11221.81;
        in.Wx = 641.24;
        in.Sx = 357.26;
        in.tw = 6;
        in.gammaX = 1.05f;
        in.f = 215;
        in.fv = 125;
    }

    void set(int slot, const std::string& text) {
        if (slot == Type) {
            // A list that takes only its entries: another text leaves it.
            if (std::find(std::begin(kTypeTexts), std::end(kTypeTexts), text) != std::end(kTypeTexts))
                at(slot) = text;
            return;
        }
        if (slot == GradeSlot) {
            // Only an entry is taken, and choosing it looks both strengths
            // up again, even when it was already chosen.
            if (std::find(std::begin(kGradeTexts), std::end(kGradeTexts), text) == std::end(kGradeTexts))
                return;
            at(slot) = text;
            grade_ = gradeOf(text);
            lookUpBending();
            lookUpShear();
            return;
        }
        if (slot == Kind || slot == Description || slot == Limit || slot == Project || slot == Beam) {
            at(slot) = text;
            return;
        }
        // Every other control acts only when its text changes.
        if (at(slot) == text) return;
        at(slot) = text;
        changed(slot, text);
    }

    OpenedRecord result() {
        // The check reads the code as its box holds it: a code the catalogue
        // does not hold is refused by name, not computed as the case left
        // selected before it.
        s_.inputs.code = at(Code);
        s_.inputs.dims = dims_;
        s_.inputs.components = loads_;
        s_.inputs.loads = totals_;
        s_.inputs.tf = tf_;
        s_.inputs.limit = at(Limit);
        return s_;
    }

private:
    std::string& at(int slot) { return s_.texts[size_t(slot - 1)]; }

    void changed(int slot, const std::string& text) {
        // A box the check reads holds no value when it holds no number; the
        // flange thickness only picks a strength band, where no number is 0.
        const double v = slot == Tf ? num::leading(text) : readNumber(text);
        Inputs& in = s_.inputs;
        switch (slot) {
            case Code:
                // A code of the catalogue selects its case (which writes the
                // same code back); any other text leaves the case.
                if (const LoadCase* lc = findCase(text)) s_.loadCase = lc;
                return;
            case L:
                dims_.L = storedDimension(v);
                return;
            case A:
                dims_.a = storedDimension(v);
                return;
            case B:
                dims_.b = storedDimension(v);
                return;
            case C:
                dims_.c = storedDimension(v);
                return;
            case Ix:
                in.Ix = v;
                return;
            case Wx:
                in.Wx = v;
                return;
            case Sx:
                in.Sx = v;
                return;
            case G:
                return;  // the weight is shown and reported, never computed with
            case Tf:
                tf_ = num::single(v);
                lookUpBending();
                return;
            case Tw:
                in.tw = storedWebThickness(v, at(Kind));
                lookUpShear();
                return;
            case GammaX:
                in.gammaX = num::single(v);
                return;
            default:
                break;
        }
        for (const TotalSlot& t : kTotalSlots)
            if (t.slot == slot) {
                totals_.*t.value = storedTotal(v);
                return;
            }
        for (const LoadSlot& l : kLoadSlots)
            if (l.slot == slot) {
                l.set(loads_, v);
                totalLoad();
                return;
            }
    }

    // The totals written into their boxes, each stored again as it changes;
    // an overflow leaves them as they were.
    void totalLoad() {
        LoadTotals totals = totals_;
        if (!Total_Load(loads_, totals)) return;
        for (const TotalSlot& t : kTotalSlots) {
            const std::string text = num::plain(totals.*t.value);
            if (at(t.slot) == text) continue;
            at(t.slot) = text;
            totals_.*t.value = storedTotal(readNumber(text));
        }
    }

    void lookUpBending() { s_.inputs.f = Material_PullStress(grade_, tf_, s_.inputs.f).value; }
    void lookUpShear() { s_.inputs.fv = Material_ShearStress(grade_, s_.inputs.tw, s_.inputs.fv).value; }

    OpenedRecord s_;
    Dimensions dims_;
    LoadComponents loads_;
    LoadTotals totals_;
    float tf_ = 8;
    Grade grade_ = Grade::Q235;
};

}  // namespace

OpenedRecord openRecord(const std::vector<std::string>& slots) {
    Replay replay;
    for (int slot = 1; slot <= kRecordTexts; ++slot)
        replay.set(slot, size_t(slot) <= slots.size() ? slots[size_t(slot - 1)] : std::string());
    return replay.result();
}

namespace {

// Which totals no sum of the components gives, as the totalling would write
// them into their boxes (plain text, stored again): those were typed by hand
// after the components, and the check used them as typed, not the sum.
struct TypedTotals {
    bool characteristic = false, design = false;
};
TypedTotals typedTotals(const RecordTexts& t, LoadKind kind) {
    LoadComponents components;
    for (const LoadSlot& l : kLoadSlots) l.set(components, readNumber(t[size_t(l.slot - 1)]));
    LoadTotals sums;
    const bool formed = Total_Load(components, sums);
    const TotalSlot* pair = &kTotalSlots[2 * static_cast<int>(kind)];
    const auto typed = [&](const TotalSlot& total) {
        const double shown = storedTotal(readNumber(t[size_t(total.slot - 1)]));
        return !formed || storedTotal(readNumber(num::plain(sums.*total.value))) != shown;
    };
    return {typed(pair[0]), typed(pair[1])};
}

}  // namespace

ReportTexts reportTexts(const RecordTexts& t, const Results& r, const std::string& dateTime) {
    const auto text = [&t](int slot) { return t[size_t(slot - 1)]; };
    // The load group of the case the check computed, whatever the lists
    // show: a record may carry a type text that is not its case's.
    const LoadKind kind = r.loadCase->kind;
    struct Group {
        int dead, gammaG, live, gammaQ, k, d;
    };
    constexpr Group kGroups[] = {{Pg, GammaGP, Pq, GammaQP, Pk, Pd},
                                 {Qg, GammaGq, Qq, GammaQq, Qk, Qd},
                                 {Mg, GammaGM, Mq, GammaQM, Mk, Md}};
    const Group& g = kGroups[static_cast<int>(kind)];
    const TypedTotals typed = typedTotals(t, kind);
    ReportTexts in;
    in.project = text(Project);
    in.beam = text(Beam);
    in.dateTime = dateTime;
    in.L = text(L);
    in.a = text(A);
    in.b = text(B);
    in.c = text(C);
    in.loads = {text(g.dead), text(g.gammaG), text(g.live),         text(g.gammaQ),
                text(g.k),    text(g.d),      typed.characteristic, typed.design};
    in.section = text(Description);
    in.Ix = text(Ix);
    in.Wx = text(Wx);
    in.Sx = text(Sx);
    in.G = text(G);
    in.tf = text(Tf);
    in.tw = text(Tw);
    in.grade = text(GradeSlot);
    in.gammaX = text(GammaX);
    in.limit = text(Limit);
    return in;
}

namespace {

// The numeric slots and the range each one's quantity has.
struct NumericSlot {
    int slot;
    const QuantityRange* range;
};
const NumericSlot kNumericSlots[] = {
    {L, &ranges::L},
    {A, &ranges::a},
    {B, &ranges::b},
    {C, &ranges::c},
    {Mg, &kLoadGroupRanges[2].dead},
    {Mq, &kLoadGroupRanges[2].live},
    {Mk, &kLoadGroupRanges[2].characteristic},
    {Md, &kLoadGroupRanges[2].design},
    {GammaGM, &kLoadGroupRanges[2].gammaG},
    {GammaQM, &kLoadGroupRanges[2].gammaQ},
    {Qg, &kLoadGroupRanges[1].dead},
    {Qq, &kLoadGroupRanges[1].live},
    {Qk, &kLoadGroupRanges[1].characteristic},
    {Qd, &kLoadGroupRanges[1].design},
    {GammaGq, &kLoadGroupRanges[1].gammaG},
    {GammaQq, &kLoadGroupRanges[1].gammaQ},
    {Pg, &kLoadGroupRanges[0].dead},
    {Pq, &kLoadGroupRanges[0].live},
    {Pk, &kLoadGroupRanges[0].characteristic},
    {Pd, &kLoadGroupRanges[0].design},
    {GammaGP, &kLoadGroupRanges[0].gammaG},
    {GammaQP, &kLoadGroupRanges[0].gammaQ},
    {Ix, &ranges::Ix},
    {Wx, &ranges::Wx},
    {Sx, &ranges::Sx},
    {G, &ranges::G},
    {Tf, &ranges::tf},
    {Tw, &ranges::tw},
    {GammaX, &ranges::gammaX},
};

}  // namespace

std::string unsavableText(const RecordTexts& texts) {
    for (const NumericSlot& n : kNumericSlots) {
        const double v = num::leading(texts[size_t(n.slot - 1)]);
        if (!std::isfinite(v)) return num::outsideRange({n.range->of(v)});
    }
    const double limit = limitDenominator(texts[size_t(Limit - 1)]);
    if (!std::isfinite(limit)) return num::outsideRange({ranges::limit.of(limit)});
    return {};
}

RecordReport reportRecord(const std::vector<std::string>& slots, const std::string& dateTime) {
    const OpenedRecord opened = openRecord(slots);
    const Results r = calculate(opened.inputs);
    RecordReport out;
    if (r.refusal != Refusal::None) {
        out.refusal = r.refusalText;
        return out;
    }
    // The report prints the input texts: none may be an infinity or NaN.
    if (std::string why = unsavableText(opened.texts); !why.empty()) {
        out.refusal = why;
        return out;
    }
    out.calculation = calculation(reportTexts(opened.texts, r, dateTime), r);
    out.lines = reportLines(out.calculation);
    out.loadCase = r.loadCase;
    return out;
}

}  // namespace vardel::singlebeam
