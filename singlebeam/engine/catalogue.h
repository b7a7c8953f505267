// The single-span beam catalogue: four support types and 55 load cases, each
// described once. The window fills its case lists from this table, shows the
// load frame of the case's kind and enables the dimensions it uses; the
// calculation and the tests read the same rows.
//
// Support types (A is the left end, B the right end):
//   1 simply supported (A pinned, B on rollers)
//   2 propped: A simply supported, B fixed
//   3 fixed at both ends
//   4 cantilever: A free, B fixed
//
// Dimensions l, a, b, c are in metres. A dimension typed as 0 is stored as
// 0.0001, so no formula divides by a zero length.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vardel::singlebeam {

struct SupportType {
    int type;            // 1 .. 4, the position in the type list
    const char* text;    // the type list entry
    const char* prefix;  // prefix of its cases' list texts
};
inline constexpr std::array<SupportType, 4> kSupportTypes{{
    {1, "简支梁", "简支"},
    {2, "一端简支一端固定梁", "简/固"},
    {3, "两端固定梁", "两端固定"},
    {4, "悬臂梁", "悬挑"},
}};

// Which load frame a case shows and which load total it uses.
enum class LoadKind { Force, Distributed, Moment };

// The plausibility check run when a dimension box loses focus.
enum class GeometryRule {
    None,
    AB,        // a + b = l
    ABPatch,   // a + b = l, and the patch c stays between the supports
    Half,      // a ≤ l/2
    ABC,       // a + b + c = l (case 1-4)
    N,         // l close to a whole multiple of the spacing c
    TwoPatch,  // a + c ≤ l/2 (case 1-11)
};

struct LoadCase {
    const char* code;  // "1-1" .. "4-12"
    int type;          // support type 1 .. 4
    int number;        // case number within the type
    LoadKind kind;
    bool a, b, c;  // whether the dimension is an input of the case
    GeometryRule rule;
};

namespace detail {
// One catalogue row from its code, kind, the dimensions it takes ("abc",
// "ab", "" ...) and its check; the type and number are read from the code.
constexpr LoadCase row(const char* code, LoadKind kind, std::string_view dims, GeometryRule rule) {
    const int type = code[0] - '0';
    int number = 0;
    for (const char* p = code + 2; *p; ++p) number = number * 10 + (*p - '0');
    return {code,
            type,
            number,
            kind,
            dims.find('a') != std::string_view::npos,
            dims.find('b') != std::string_view::npos,
            dims.find('c') != std::string_view::npos,
            rule};
}
using K = LoadKind;
using R = GeometryRule;
}  // namespace detail

// The 55 cases in list order (type, then number).
inline constexpr std::array<LoadCase, 55> kCases = [] {
    using namespace detail;
    return std::array<LoadCase, 55>{{
        // Type 1, simply supported.
        row("1-1", K::Force, "", R::None),
        row("1-2", K::Force, "ab", R::AB),
        row("1-3", K::Force, "a", R::Half),
        row("1-4", K::Force, "abc", R::ABC),
        row("1-5", K::Force, "c", R::N),
        row("1-6", K::Force, "c", R::N),
        row("1-7", K::Distributed, "", R::None),
        row("1-8", K::Distributed, "ab", R::AB),
        row("1-9", K::Distributed, "abc", R::ABPatch),
        row("1-10", K::Distributed, "a", R::Half),
        row("1-11", K::Distributed, "ac", R::TwoPatch),
        row("1-12", K::Distributed, "a", R::Half),
        row("1-13", K::Distributed, "", R::None),
        row("1-14", K::Moment, "", R::None),
        row("1-15", K::Moment, "ab", R::AB),
        // Type 2, simply supported at A, fixed at B.
        row("2-1", K::Force, "", R::None),
        row("2-2", K::Force, "ab", R::AB),
        row("2-3", K::Force, "a", R::Half),
        row("2-4", K::Force, "c", R::N),
        row("2-5", K::Force, "c", R::N),
        row("2-6", K::Distributed, "", R::None),
        row("2-7", K::Distributed, "ab", R::AB),
        row("2-8", K::Distributed, "ab", R::AB),
        row("2-9", K::Distributed, "abc", R::ABPatch),
        row("2-10", K::Distributed, "a", R::Half),
        row("2-11", K::Distributed, "", R::None),
        row("2-12", K::Distributed, "", R::None),
        row("2-13", K::Moment, "ab", R::AB),
        row("2-14", K::Moment, "", R::None),
        // Type 3, fixed at both ends.
        row("3-1", K::Force, "", R::None),
        row("3-2", K::Force, "ab", R::AB),
        row("3-3", K::Force, "a", R::Half),
        row("3-4", K::Force, "c", R::N),
        row("3-5", K::Force, "c", R::N),
        row("3-6", K::Distributed, "", R::None),
        row("3-7", K::Distributed, "ab", R::AB),
        row("3-8", K::Distributed, "abc", R::ABPatch),
        row("3-9", K::Distributed, "a", R::Half),
        row("3-10", K::Distributed, "a", R::Half),
        row("3-11", K::Distributed, "", R::None),
        row("3-12", K::Distributed, "", R::None),
        row("3-13", K::Distributed, "", R::None),
        row("3-14", K::Moment, "ab", R::AB),
        // Type 4, cantilever: A is the free end.
        row("4-1", K::Force, "", R::None),
        row("4-2", K::Force, "ab", R::AB),
        row("4-3", K::Force, "c", R::N),
        row("4-4", K::Distributed, "", R::None),
        row("4-5", K::Distributed, "abc", R::ABPatch),
        row("4-6", K::Distributed, "ab", R::AB),
        row("4-7", K::Distributed, "ab", R::AB),
        row("4-8", K::Distributed, "", R::None),
        row("4-9", K::Distributed, "a", R::Half),
        row("4-10", K::Distributed, "", R::None),
        row("4-11", K::Moment, "", R::None),
        row("4-12", K::Moment, "ab", R::AB),
    }};
}();

// The case of a code typed or chosen, or nullptr when the text is not exactly
// one of the 55 codes.
const LoadCase* findCase(std::string_view code);

// The case list text: the type's prefix and the code ("简/固2-3").
std::string listText(const LoadCase& lc);

// The four dimensions as stored: l, a, b, c in metres.
struct Dimensions {
    double L = 6;
    double a = 0.0001;
    double b = 0.0001;
    double c = 0.0001;
};

// A dimension as stored from its parsed text: 0 becomes 0.0001.
double storedDimension(double parsed);

// The warning the dimension check shows (exclamation icon, OK).
inline constexpr const char* kGeometryWarningText = "输入数据有误！";
inline constexpr const char* kGeometryWarningTitle = "注意";

// The dimension check for the case, run when a dimension box loses focus.
// `enabledBoxEmpty` says whether a box the case uses holds an empty text (then
// nothing is checked). Returns how many times the warning is shown: 0, 1, or
// 2 for a patch case that breaks both the a + b rule and the patch rule. The
// check changes nothing; the calculation may still run.
int Check_Geometry(const LoadCase& lc, const Dimensions& d, bool enabledBoxEmpty);

}  // namespace vardel::singlebeam
