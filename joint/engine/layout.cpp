#include "joint/engine/layout.h"

#include "common/number.h"
#include "common/range.h"

namespace vardel::joint {

namespace {

// The guard put in place of a divisor that comes out exactly 0.
constexpr double kGuard = 0.00001;

bool inUse(int k, int rows) {
    return k >= 3 && k <= rows + 3;
}

// With an even row count the last odd spacing in use, ef(n+3), is the gap
// between the two innermost rows; the even box after it has no counterpart.
bool isMiddleGap(int k, int rows) {
    return rows % 2 == 0 && k == rows + 3;
}

void setBox(SpacingBox& box, bool enabled, bool white) {
    box.enabled = enabled;
    box.white = white;
}

// The pairs a change of arrangement acts on: ef1/ef2 and ef3/ef4 always,
// then each further pair whose right box is in use.
bool pairActs(int left, int rows) {
    return left <= 3 || left + 1 <= rows + 3;
}

}  // namespace

double Joint_Layout::spacing(int k) const {
    if (k == 13) return ef13();
    return num::leading(box(k).text);
}

float Joint_Layout::ef13() const {
    return num::single(num::leading(box(13).text));
}

Joint_Layout Joint_OpeningLayout() {
    Joint_Layout l;
    l.box(3).text = "50";
    l.box(4).text = "50";
    l.box(5).text = "60";
    l.box(6).text = "60";
    l.box(7).text = "230";
    for (int k : {3, 5, 7}) setBox(l.box(k), true, true);
    return l;
}

bool Joint_IsEditable(int k, int rows, bool symmetric) {
    if (!inUse(k, rows)) return false;
    return !symmetric || k % 2 == 1;
}

bool Joint_IsMirrored(int k, int rows, bool symmetric) {
    return symmetric && inUse(k, rows) && k % 2 == 0;
}

void Joint_SelectRows(Joint_Layout& layout, int position) {
    if (position < 0 || position >= static_cast<int>(kRowItems.size())) return;
    const int n = position + kMinRows;
    layout.rows = n;
    for (int k = 3; k <= kSpacings; ++k) setBox(layout.box(k), false, false);
    for (int k = 3; k <= kSpacings; ++k)
        if (Joint_IsEditable(k, n, layout.symmetric)) setBox(layout.box(k), true, true);
    if (layout.symmetric) {
        // ef2 mirrors ef1 too, though it stays closed and enters no formula.
        Joint_SetSpacingText(layout, 2, layout.box(1).text);
        for (int k = 4; k <= kSpacings; k += 2)
            if (Joint_IsMirrored(k, n, true)) Joint_SetSpacingText(layout, k, layout.box(k - 1).text);
    }
    for (int k = n + 4; k <= kSpacings; ++k) Joint_SetSpacingText(layout, k, "");
}

std::optional<int> Joint_RowPosition(std::string_view comboText) {
    for (size_t i = 0; i < kRowItems.size(); ++i)
        if (comboText == kRowItems[i]) return static_cast<int>(i);
    return std::nullopt;
}

void Joint_SetSymmetric(Joint_Layout& layout, bool symmetric) {
    layout.symmetric = symmetric;
    for (int left = 1; left < kSpacings; left += 2) {
        if (!pairActs(left, layout.rows)) break;
        SpacingBox& right = layout.box(left + 1);
        if (symmetric) {
            Joint_SetSpacingText(layout, left + 1, layout.box(left).text);
            setBox(right, false, false);
            layout.box(left).white = true;
        } else {
            setBox(right, true, true);
        }
    }
}

void Joint_SetSpacingText(Joint_Layout& layout, int k, std::string_view text) {
    if (k < 1 || k > kSpacings) return;
    layout.box(k).text = std::string(text);
    if (!layout.symmetric || k % 2 == 0 || k == kSpacings) return;
    // The box after an odd box is its mirror image across the centre of the
    // bolt group, except after the middle gap, which has none.
    layout.box(k + 1).text = isMiddleGap(k, layout.rows) ? std::string() : std::string(text);
}

RowDistances Joint_RowDistances(const Joint_Layout& layout) {
    std::array<double, kSpacings + 1> ef{};  // ef[k] for k = 1 .. 13
    for (int k = 1; k <= kSpacings; ++k) ef[static_cast<size_t>(k)] = layout.spacing(k);
    // With an even count the box after the middle gap may still hold a stale
    // text; it is no spacing of this layout.
    const int n = layout.rows;
    if (n % 2 == 0 && n + 4 <= 12) ef[static_cast<size_t>(n + 4)] = 0;

    RowDistances d;
    double sum = 0;
    for (int k = 3; k <= kSpacings; ++k) sum += ef[static_cast<size_t>(k)];
    d.efh = num::single(sum / 2);
    if (d.efh == 0) d.efh = static_cast<float>(kGuard);

    auto& y = d.y;
    y[0] = d.efh;
    y[1] = d.efh;
    y[2] = num::single(static_cast<double>(y[0]) - ef[3] - ef[5]);
    y[3] = num::single(static_cast<double>(y[1]) - ef[4] - ef[6]);
    // Each further row on a side lies one more gap inward: ef7, ef9, ef11 on
    // the top side, ef8, ef10, ef12 on the bottom side.
    for (size_t i = 4; i < y.size(); ++i) y[i] = num::single(static_cast<double>(y[i - 2]) - ef[i + 3]);
    return d;
}

FocusWarning Joint_FocusWarning(GuardedBox box, double value) {
    FocusWarning w;
    w.value = value;
    switch (box) {
        case GuardedBox::b:
            w.warn = !(value > 0);
            w.text = "截面宽不应 ≤ 0 ";
            return w;
        case GuardedBox::ew:
            w.warn = !(value > 0);
            w.text = "ew 不应 ≤ 0 ";
            return w;
        case GuardedBox::ef:
        case GuardedBox::db:
        case GuardedBox::dc:
        case GuardedBox::tc:
            w.warn = value <= 0;
            w.text = "不应≤0";
            if (value == 0)
                w.value = box == GuardedBox::tc ? static_cast<double>(static_cast<float>(kGuard)) : kGuard;
            return w;
    }
    return w;
}

}  // namespace vardel::joint
