// The four printed size tables. The rectangular tube and high-frequency welded
// H tables have no stored properties: each row is the page's own computation
// (rectTube, weldedH) of a common size, shown as that page would show it.
#include "section/engine/size_tables.h"

#include "section/engine/section.h"
#include "section/engine/tables.h"

#include "common/number.h"

#include <algorithm>

namespace vardel::section {
namespace {

// Common cold-formed rectangular and square hollow sections, b1 x b2 x t (mm):
// square sizes first, then rectangular ones, each by size and wall.
constexpr RectTubeSize kRectTubeSizes[] = {
    {20, 20, 1.2f},    {20, 20, 1.5f},    {20, 20, 2.0f},    {25, 25, 1.2f},    {25, 25, 1.5f},
    {25, 25, 2.0f},    {30, 30, 1.5f},    {30, 30, 2.0f},    {30, 30, 2.5f},    {30, 30, 3.0f},
    {40, 40, 1.5f},    {40, 40, 2.0f},    {40, 40, 2.5f},    {40, 40, 3.0f},    {40, 40, 4.0f},
    {50, 50, 2.0f},    {50, 50, 2.5f},    {50, 50, 3.0f},    {50, 50, 4.0f},    {60, 60, 2.0f},
    {60, 60, 2.5f},    {60, 60, 3.0f},    {60, 60, 4.0f},    {60, 60, 5.0f},    {70, 70, 2.5f},
    {70, 70, 3.0f},    {70, 70, 4.0f},    {70, 70, 5.0f},    {80, 80, 2.5f},    {80, 80, 3.0f},
    {80, 80, 4.0f},    {80, 80, 5.0f},    {80, 80, 6.0f},    {90, 90, 3.0f},    {90, 90, 4.0f},
    {90, 90, 5.0f},    {90, 90, 6.0f},    {100, 100, 3.0f},  {100, 100, 4.0f},  {100, 100, 5.0f},
    {100, 100, 6.0f},  {100, 100, 8.0f},  {120, 120, 4.0f},  {120, 120, 5.0f},  {120, 120, 6.0f},
    {120, 120, 8.0f},  {140, 140, 4.0f},  {140, 140, 5.0f},  {140, 140, 6.0f},  {140, 140, 8.0f},
    {150, 150, 4.0f},  {150, 150, 5.0f},  {150, 150, 6.0f},  {150, 150, 8.0f},  {150, 150, 10.0f},
    {160, 160, 4.0f},  {160, 160, 5.0f},  {160, 160, 6.0f},  {160, 160, 8.0f},  {160, 160, 10.0f},
    {180, 180, 5.0f},  {180, 180, 6.0f},  {180, 180, 8.0f},  {180, 180, 10.0f}, {200, 200, 5.0f},
    {200, 200, 6.0f},  {200, 200, 8.0f},  {200, 200, 10.0f}, {200, 200, 12.0f}, {250, 250, 6.0f},
    {250, 250, 8.0f},  {250, 250, 10.0f}, {250, 250, 12.0f}, {300, 300, 8.0f},  {300, 300, 10.0f},
    {300, 300, 12.0f}, {40, 20, 1.5f},    {40, 20, 2.0f},    {40, 20, 2.5f},    {50, 25, 1.5f},
    {50, 25, 2.0f},    {50, 25, 2.5f},    {50, 25, 3.0f},    {50, 30, 1.5f},    {50, 30, 2.0f},
    {50, 30, 2.5f},    {50, 30, 3.0f},    {60, 30, 2.0f},    {60, 30, 2.5f},    {60, 30, 3.0f},
    {60, 40, 2.0f},    {60, 40, 2.5f},    {60, 40, 3.0f},    {60, 40, 4.0f},    {70, 50, 2.5f},
    {70, 50, 3.0f},    {70, 50, 4.0f},    {80, 40, 2.0f},    {80, 40, 2.5f},    {80, 40, 3.0f},
    {80, 40, 4.0f},    {80, 60, 2.5f},    {80, 60, 3.0f},    {80, 60, 4.0f},    {80, 60, 5.0f},
    {90, 50, 2.5f},    {90, 50, 3.0f},    {90, 50, 4.0f},    {100, 50, 2.5f},   {100, 50, 3.0f},
    {100, 50, 4.0f},   {100, 50, 5.0f},   {100, 60, 2.5f},   {100, 60, 3.0f},   {100, 60, 4.0f},
    {100, 60, 5.0f},   {100, 80, 3.0f},   {100, 80, 4.0f},   {100, 80, 5.0f},   {120, 60, 3.0f},
    {120, 60, 4.0f},   {120, 60, 5.0f},   {120, 60, 6.0f},   {120, 80, 3.0f},   {120, 80, 4.0f},
    {120, 80, 5.0f},   {120, 80, 6.0f},   {140, 80, 4.0f},   {140, 80, 5.0f},   {140, 80, 6.0f},
    {150, 100, 4.0f},  {150, 100, 5.0f},  {150, 100, 6.0f},  {150, 100, 8.0f},  {160, 80, 4.0f},
    {160, 80, 5.0f},   {160, 80, 6.0f},   {160, 80, 8.0f},   {180, 100, 4.0f},  {180, 100, 5.0f},
    {180, 100, 6.0f},  {180, 100, 8.0f},  {200, 100, 4.0f},  {200, 100, 5.0f},  {200, 100, 6.0f},
    {200, 100, 8.0f},  {200, 150, 5.0f},  {200, 150, 6.0f},  {200, 150, 8.0f},  {200, 150, 10.0f},
    {250, 150, 5.0f},  {250, 150, 6.0f},  {250, 150, 8.0f},  {250, 150, 10.0f}, {300, 200, 6.0f},
    {300, 200, 8.0f},  {300, 200, 10.0f}, {300, 200, 12.0f},
};

// Common high-frequency welded H sizes h x b x tw x t (mm), by depth.
constexpr WeldedHSize kWeldedHSizes[] = {
    {100, 50, 3.2, 4.5},  {100, 50, 4.5, 6},  {100, 100, 4.5, 6},  {100, 100, 6, 8},     {120, 60, 3.2, 4.5},
    {120, 120, 3.2, 4.5}, {120, 120, 4.5, 6}, {150, 75, 3.2, 4.5}, {150, 75, 4.5, 6},    {150, 100, 3.2, 4.5},
    {150, 100, 4.5, 6},   {150, 150, 4.5, 6}, {150, 150, 6, 8},    {200, 100, 3.2, 4.5}, {200, 100, 4.5, 6},
    {200, 150, 4.5, 6},   {200, 150, 6, 8},   {200, 200, 6, 8},    {250, 125, 4.5, 6},   {250, 125, 6, 8},
    {250, 150, 4.5, 6},   {250, 150, 6, 8},   {250, 250, 6, 8},    {250, 250, 8, 10},    {300, 150, 4.5, 6},
    {300, 150, 6, 8},     {300, 200, 6, 8},   {300, 200, 6, 10},   {300, 250, 6, 8},     {300, 300, 8, 10},
    {350, 175, 4.5, 6},   {350, 175, 6, 8},   {350, 200, 6, 8},    {350, 250, 6, 10},    {350, 350, 8, 12},
    {400, 200, 6, 8},     {400, 200, 8, 10},  {400, 250, 8, 10},   {400, 300, 8, 12},    {400, 400, 10, 16},
    {450, 200, 6, 8},     {450, 250, 8, 12},  {450, 300, 8, 12},   {500, 200, 8, 10},    {500, 250, 8, 12},
    {500, 300, 10, 14},
};

std::string text(double v) {
    return num::plain(v);
}
std::string text(float v) {
    return num::plain(v);
}

// The texts of one computation in the order of the given fields.
template <class Texts>
std::vector<std::string> cells(const Texts& texts, std::initializer_list<std::string Texts::*> order) {
    std::vector<std::string> out;
    for (std::string Texts::*field : order) out.push_back(texts.*field);
    return out;
}

}  // namespace

std::span<const RectTubeSize> rectTubeSizes() {
    return kRectTubeSizes;
}
std::span<const WeldedHSize> weldedHSizes() {
    return kWeldedHSizes;
}

SizeTable rectTubeSizeTable() {
    SizeTable t;
    t.title = "矩形管规格表";
    t.columns = {{"b1×b2×t", "mm"}, {"A", "cm2"}, {"g", "kg/m"}, {"Ix", "cm4"},
                 {"Wx", "cm3"},     {"ix", "cm"}, {"Sx", "cm3"}, {"Iy", "cm4"},
                 {"Wy", "cm3"},     {"iy", "cm"}, {"Sy", "cm3"}, {"U", "m2/m"}};
    for (const RectTubeSize& s : kRectTubeSizes) {
        const RectTubeResult r = rectTube({s.b1_mm, s.b2_mm, s.t_mm});
        std::vector<std::string> row{text(s.b1_mm) + "×" + text(s.b2_mm) + "×" + text(s.t_mm)};
        for (std::string& c :
             cells(r.texts, {&RectTubeTexts::A, &RectTubeTexts::g, &RectTubeTexts::Ix, &RectTubeTexts::Wx,
                             &RectTubeTexts::ix, &RectTubeTexts::Sx, &RectTubeTexts::Iy, &RectTubeTexts::Wy,
                             &RectTubeTexts::iy, &RectTubeTexts::Sy, &RectTubeTexts::U}))
            row.push_back(std::move(c));
        t.rows.push_back(std::move(row));
    }
    t.note =
        "注：表中截面特性按直角（不计圆角）矩形管截面由本程序的矩形管公式算得，"
        "四舍五入取两位小数；冷弯矩形管实有圆角，其面积和惯性矩略小于表中数值。";
    return t;
}

SizeTable weldedHSizeTable() {
    SizeTable t;
    t.title = "高频H型钢规格表";
    t.columns = {{"h×b×tw×t", "mm"}, {"A", "cm2"},  {"g", "kg/m"}, {"Ix", "cm4"}, {"Wx", "cm3"},
                 {"ix", "cm"},       {"Iy", "cm4"}, {"Wy", "cm3"}, {"iy", "cm"}};
    for (const WeldedHSize& s : kWeldedHSizes) {
        const WeldedHResult r = weldedH({s.h_mm, s.b_mm, s.b_mm, s.tw_mm, s.t_mm, s.t_mm, true});
        std::vector<std::string> row{"H" + text(s.h_mm) + "×" + text(s.b_mm) + "×" + text(s.tw_mm) + "×" +
                                     text(s.t_mm)};
        for (std::string& c :
             cells(r.texts, {&WeldedHTexts::A, &WeldedHTexts::g, &WeldedHTexts::Ix, &WeldedHTexts::Wxmax,
                             &WeldedHTexts::ix, &WeldedHTexts::Iy, &WeldedHTexts::Wy, &WeldedHTexts::iy}))
            row.push_back(std::move(c));
        t.rows.push_back(std::move(row));
    }
    t.note =
        "注：表中截面特性按三块钢板组成的H形截面（不计焊缝）由本程序的焊接H型钢公式算得，"
        "截取两位小数。";
    return t;
}

SizeTable roundTubeSizeTable() {
    SizeTable t;
    t.title = "圆钢管通用规格表";
    t.columns = {{"D", "mm"},  {"t", "mm"},  {"A", "cm2"}, {"g", "kg/m"},
                 {"I", "cm4"}, {"W", "cm3"}, {"i", "cm"}};
    for (const RoundTubeRow& r : roundTubes())
        t.rows.push_back({text(r.D_mm), text(r.t_mm), text(r.A_cm2), text(r.g_kg_m), text(r.I_cm4),
                          text(r.W_cm3), text(r.i_cm)});
    t.note = "注：表中截面特性按外径 D 和壁厚 t 算得，W = 2I/D。";
    return t;
}

SizeTable hotRolledHSizeTable() {
    SizeTable t;
    t.title = "热轧H型钢和剖分T型钢规格";
    t.columns = {{"类别", ""},      {"型号", "高×宽"}, {"H", "mm"},  {"B", "mm"},   {"t1", "mm"},
                 {"t2", "mm"},      {"r", "mm"},       {"A", "cm2"}, {"g", "kg/m"}, {"Ix", "cm4"},
                 {"Iy", "cm4"},     {"ix", "cm"},      {"iy", "cm"}, {"Wx", "cm3"}, {"Wy", "cm3"},
                 {"剖分T型钢", ""}, {"h", "mm"},       {"A", "cm2"}, {"g", "kg/m"}, {"Ix", "cm4"},
                 {"Iy", "cm4"},     {"ix", "cm"},      {"iy", "cm"}, {"Wx", "cm3"}, {"Wy", "cm3"},
                 {"Cx", "cm"}};
    for (const HotRolledHRow& r : hotRolledH()) {
        std::vector<std::string> row{r.series,       r.model,        text(r.H_mm),   text(r.B_mm),
                                     text(r.t1_mm),  text(r.t2_mm),  text(r.r_mm),   text(r.A_cm2),
                                     text(r.g_kg_m), text(r.Ix_cm4), text(r.Iy_cm4), text(r.ix_cm),
                                     text(r.iy_cm),  text(r.Wx_cm3), text(r.Wy_cm3), r.T_designation};
        const bool hasT = r.T_designation[0] != '\0';
        for (double v : {r.T_h_mm, r.T_A_cm2, r.T_g_kg_m, r.T_Ix_cm4, r.T_Iy_cm4, r.T_ix_cm, r.T_iy_cm,
                         r.T_Wx_cm3, r.T_Wy_cm3, r.T_Cx_cm})
            row.push_back(hasT ? text(v) : std::string());
        t.rows.push_back(std::move(row));
    }
    t.note =
        "注：截面特性由截面尺寸 H、B、t1、t2 和圆角半径 r 算得；"
        "剖分T型钢由同行H型钢对半剖分而成，Cx 为其重心至翼缘外表面的距离。";
    return t;
}

SizeTable tablePage(const SizeTable& table, int index, int count) {
    SizeTable page;
    page.title = table.title;
    page.columns = table.columns;
    page.note = table.note;
    if (count < 1 || index < 0 || index >= count) return page;
    const std::size_t n = table.rows.size();
    const std::size_t per = n / static_cast<std::size_t>(count);
    const std::size_t extra = n % static_cast<std::size_t>(count);
    const std::size_t i = static_cast<std::size_t>(index);
    const std::size_t first = i * per + std::min(i, extra);
    const std::size_t size = per + (i < extra ? 1 : 0);
    page.rows.assign(table.rows.begin() + static_cast<std::ptrdiff_t>(first),
                     table.rows.begin() + static_cast<std::ptrdiff_t>(first + size));
    return page;
}

}  // namespace vardel::section
