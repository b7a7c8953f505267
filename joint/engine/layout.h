// Bolt row layout of the end-plate splice joint: 2 to 10 horizontal rows of
// two bolts (one each side of the web), placed by the thirteen spacings ef1
// to ef13 read down the plate:
//
//   ef1            plate top edge to the top outermost row (record only)
//   ef3            top outermost row to the top flange
//   ef5, ef7, ...  gaps going down from the top flange
//   ef13           the middle gap of a 10-row joint
//   ..., ef8, ef6  gaps going up from the bottom flange
//   ef4            bottom flange to the bottom outermost row
//   ef2            bottom outermost row to the plate's bottom edge (record only)
//
// For n rows the spacings in use are ef3 .. ef(n+3). With an even n the last
// odd spacing in use is the middle gap between the two innermost rows; with an
// odd n the middle row lies between ef(n+2) and ef(n+3).
//
// The window owns a Joint_Layout and shows it: each box its text, enabled
// state (the caption label follows it) and background. Every operation below
// is the whole effect of one user action, the cascade of mirrored texts
// included, so the window only copies the boxes back after calling it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vardel::joint {

inline constexpr int kSpacings = 13;  // ef1 .. ef13
inline constexpr int kMinRows = 2;
inline constexpr int kMaxRows = 10;
inline constexpr int kOpeningRows = 4;

// The row-count list in list order (position 0 is two rows), each with its
// leading blank, and the caption above the layout picture for each.
inline constexpr std::array<const char*, 9> kRowItems{" 二 排", " 三 排", " 四 排", " 五 排", " 六 排",
                                                      " 七 排", " 八 排", " 九 排", " 十 排"};
inline constexpr std::array<const char*, 9> kRowCaptions{"二 排 ：", "三 排 ：", "四 排 ：",
                                                         "五 排 ：", "六 排 ：", "七 排 ：",
                                                         "八 排 ：", "九 排 ：", "十 排 ："};

// One spacing box as the window shows it.
struct SpacingBox {
    std::string text;
    bool enabled = false;  // the box and its caption label
    bool white = false;    // white background; light grey (192, 192, 192) otherwise
};

struct Joint_Layout {
    int rows = kOpeningRows;  // n, 2 .. 10
    bool symmetric = true;
    std::array<SpacingBox, kSpacings> boxes;  // boxes[0] is ef1

    // The form the project record keeps the arrangement in: 0 symmetric, 1 not.
    float layoutCode() const { return symmetric ? 0.0f : 1.0f; }

    const SpacingBox& box(int k) const { return boxes[static_cast<size_t>(k - 1)]; }  // k = 1 .. 13
    SpacingBox& box(int k) { return boxes[static_cast<size_t>(k - 1)]; }

    // The value of spacing k (mm) by the leading-number rule; a blank box is
    // 0. ef13 is a single-precision value, the others doubles.
    double spacing(int k) const;
    float ef13() const;
};

// The layout when the window opens: 4 symmetric rows, ef3 = ef4 = 50,
// ef5 = ef6 = 60, ef7 = 230, ef3, ef5 and ef7 editable.
Joint_Layout Joint_OpeningLayout();

// Whether spacing k is editable / mirrored (shows the box before it) for the
// row count and arrangement.
bool Joint_IsEditable(int k, int rows, bool symmetric);
bool Joint_IsMirrored(int k, int rows, bool symmetric);

// A click on the row-count list entry `position` (0 .. 8, n = position + 2):
// ef3 .. ef13 disabled and greyed, the editable set enabled and whitened, the
// mirrored boxes of a symmetric layout (ef2 included) given the text before
// them, and every
// box beyond ef(n+3) blanked. ef1 and ef2 keep their state. A position
// outside the list changes nothing.
void Joint_SelectRows(Joint_Layout& layout, int position);

// The list position whose entry the text is exactly, if any (a typed or
// restored text that equals an entry).
std::optional<int> Joint_RowPosition(std::string_view comboText);

// Choosing the symmetric (true) or unsymmetric (false) arrangement.
// Symmetric: each mirrored pair (ef1/ef2, ef3/ef4, then ef5/ef6 for n >= 3,
// ef7/ef8 for n >= 5, ...) copies the left text into the right box, which is
// disabled and greyed; the left box is whitened (ef1 stays disabled).
// Unsymmetric: the right boxes of those pairs are enabled and whitened.
void Joint_SetSymmetric(Joint_Layout& layout, bool symmetric);

// A change of spacing box k's text (typed, or set by the window when it
// restores a record). In a symmetric layout an odd box copies its text into
// the box after it, except that the middle gap of an even row count blanks
// the box after it instead; ef13 has no partner.
void Joint_SetSpacingText(Joint_Layout& layout, int k, std::string_view text);

// Distances of the rows from the centre of the bolt group, single precision.
// Rows are numbered top outermost (0), bottom outermost (1), second from the
// top (2), second from the bottom (3), ...; with an odd count the last row is
// the middle one. All ten are formed whatever n is; only y[0 .. n-1] are rows.
struct RowDistances {
    float efh = 0;  // half the height between the outermost rows (0.00001 for 0)
    std::array<float, 10> y{};
};
RowDistances Joint_RowDistances(const Joint_Layout& layout);

// Focus-loss warnings of the plate and panel-zone boxes of the layout frame.
// b and ew warn when not above 0 and keep their value; ef, db, dc and tc warn
// when 0 or below and a value of exactly 0 becomes 0.00001 (tc in single
// precision: the window holds tc as the double nearest that single).
enum class GuardedBox { b, ew, ef, db, dc, tc };
struct FocusWarning {
    bool warn = false;
    std::string text;  // "截面宽不应 ≤ 0 ", "ew 不应 ≤ 0 " or "不应≤0"
    double value = 0;  // the value the window keeps afterwards
};
inline constexpr const char* kFocusWarningTitle = "注意";  // exclamation icon, OK
FocusWarning Joint_FocusWarning(GuardedBox box, double value);

}  // namespace vardel::joint
