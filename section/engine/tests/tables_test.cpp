// The stored tables: every row equals the project's CSV copy, the list texts
// follow the lists' own rules, the printed example rows show as printed, and
// the values hang together the way the section standards imply.
#include "section/engine/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vardel::section;

namespace {

// ------------------------------------------------------------ CSV reading

// The test reads the CSV itself (plain comma separated, no quoting in these
// files, blanks kept), independently of the build's embedding.
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int column(const std::string& name) const {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
};

std::vector<std::string> splitCommas(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

Csv readCsv(const std::string& file) {
    Csv csv;
    std::ifstream in(std::string(SECTION_DATA_DIR) + "/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (first) {
            csv.header = splitCommas(line);
            first = false;
        } else {
            csv.rows.push_back(splitCommas(line));
        }
    }
    return csv;
}

double number(const std::string& text) {
    return text.empty() ? 0.0 : std::stod(text);
}

// One numeric column: its CSV header and the row field it must equal.
template <class Row>
struct Column {
    const char* header;
    std::function<double(const Row&)> value;  // empty for a text column
    bool single = false;                      // the field is a float: compare as single precision
};

template <class Row>
void expectRowsEqualCsv(std::span<const Row> table, const std::string& file, const char* nameHeader,
                        std::function<std::string(const Row&)> name,
                        const std::vector<Column<Row>>& columns) {
    const Csv csv = readCsv(file);
    ASSERT_EQ(table.size(), csv.rows.size()) << file;
    ASSERT_EQ(csv.header.size(), columns.size() + (nameHeader ? 1 : 0))
        << file << ": a column is not compared";
    const int nameAt = nameHeader ? csv.column(nameHeader) : -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& fields = csv.rows[i];
        ASSERT_EQ(fields.size(), csv.header.size()) << file << " row " << i;
        if (nameAt >= 0) {
            EXPECT_EQ(name(table[i]), fields[nameAt]) << file << " row " << i;
        }
        for (const Column<Row>& c : columns) {
            if (!c.value) continue;  // a text column, compared by the caller
            const double want = number(fields[csv.column(c.header)]);
            const double got = c.value(table[i]);
            if (c.single)
                EXPECT_EQ(static_cast<float>(got), static_cast<float>(want))
                    << file << " row " << i << " " << c.header;
            else
                EXPECT_EQ(got, want) << file << " row " << i << " " << c.header;
        }
    }
}

#define COL(Row, header, field)                                           \
    Column<Row> {                                                         \
        header, [](const Row& r) { return static_cast<double>(r.field); } \
    }
#define COLF(Row, header, field)                                                \
    Column<Row> {                                                               \
        header, [](const Row& r) { return static_cast<double>(r.field); }, true \
    }

}  // namespace

// Every value of every row, compared with the CSV text it was compiled from.
TEST(SectionTables, EveryRowEqualsTheProjectCsv) {
    auto nm = [](const auto& r) { return std::string(r.name); };
    expectRowsEqualCsv<ColdCRow>(
        coldCTable(), "cold_c.csv", "Row", nm,
        {COL(ColdCRow, "h", h_mm), COL(ColdCRow, "b", b_mm), COL(ColdCRow, "c", c_mm),
         COL(ColdCRow, "t", t_mm), COL(ColdCRow, "A", A_cm2), COL(ColdCRow, "g", g_kg_m),
         COL(ColdCRow, "Ix", Ix_cm4), COL(ColdCRow, "Wx", Wx_cm3), COL(ColdCRow, "ix", ix_cm),
         COL(ColdCRow, "Iy", Iy_cm4), COL(ColdCRow, "Wymax", Wymax_cm3), COL(ColdCRow, "Wymin", Wymin_cm3),
         COL(ColdCRow, "iy", iy_cm), COL(ColdCRow, "x0", x0_cm)});
    expectRowsEqualCsv<ColdZRow>(
        coldZTable(), "cold_z.csv", "Row", nm,
        {COL(ColdZRow, "h", h_mm),        COL(ColdZRow, "b", b_mm),        COL(ColdZRow, "c", c_mm),
         COL(ColdZRow, "t", t_mm),        COL(ColdZRow, "A", A_cm2),       COL(ColdZRow, "g", g_kg_m),
         COL(ColdZRow, "θ", theta_deg),   COL(ColdZRow, "Ix1", Ix1_cm4),   COL(ColdZRow, "Wx1", Wx1_cm3),
         COL(ColdZRow, "ix1", ix1_cm),    COL(ColdZRow, "Iy1", Iy1_cm4),   COL(ColdZRow, "Wy1", Wy1_cm3),
         COL(ColdZRow, "iy1", iy1_cm),    COL(ColdZRow, "Ix", Ix_cm4),     COL(ColdZRow, "Wx1′", Wx1p_cm3),
         COL(ColdZRow, "Wx2′", Wx2p_cm3), COL(ColdZRow, "ix", ix_cm),      COL(ColdZRow, "Iy", Iy_cm4),
         COL(ColdZRow, "Wy1′", Wy1p_cm3), COL(ColdZRow, "Wy2′", Wy2p_cm3), COL(ColdZRow, "iy", iy_cm)});
    expectRowsEqualCsv<IBeamRow>(
        iBeams(), "i_beams.csv", "Row", nm,
        {COL(IBeamRow, "h", h_mm), COL(IBeamRow, "b", b_mm), COL(IBeamRow, "d", d_mm),
         COL(IBeamRow, "t", t_mm), COL(IBeamRow, "R", R_mm), COL(IBeamRow, "A", A_cm2),
         COL(IBeamRow, "g", g_kg_m), COL(IBeamRow, "Ix", Ix_cm4), COL(IBeamRow, "Wx", Wx_cm3),
         COL(IBeamRow, "ix", ix_cm), COL(IBeamRow, "Ix/Sx", IxSx_cm), COL(IBeamRow, "Sx", Sx_cm3),
         COL(IBeamRow, "Iy", Iy_cm4), COL(IBeamRow, "Wy", Wy_cm3), COLF(IBeamRow, "iy", iy_cm)});
    expectRowsEqualCsv<ChannelRow>(
        channels(), "channels.csv", "Row", nm,
        {COL(ChannelRow, "h", h_mm), COL(ChannelRow, "b", b_mm), COL(ChannelRow, "d", d_mm),
         COL(ChannelRow, "t", t_mm), COL(ChannelRow, "R", R_mm), COL(ChannelRow, "A", A_cm2),
         COL(ChannelRow, "g", g_kg_m), COL(ChannelRow, "Ix", Ix_cm4), COL(ChannelRow, "Wx", Wx_cm3),
         COL(ChannelRow, "ix", ix_cm), COL(ChannelRow, "Sx", Sx_cm3), COL(ChannelRow, "Iy", Iy_cm4),
         COL(ChannelRow, "Wy", Wy_cm3), COL(ChannelRow, "iy", iy_cm), COL(ChannelRow, "Iy1", Iy1_cm4),
         COLF(ChannelRow, "z0", z0_cm)});
    expectRowsEqualCsv<EqualAngleRow>(
        equalAngles(), "angles_equal.csv", "Row", nm,
        {COL(EqualAngleRow, "R", R_mm), COL(EqualAngleRow, "z0", z0_mm), COL(EqualAngleRow, "Ix", Ix_cm4),
         COL(EqualAngleRow, "Wxmax", Wxmax_cm3), COL(EqualAngleRow, "Wxmin", Wxmin_cm3),
         COL(EqualAngleRow, "ix", ix_cm), COL(EqualAngleRow, "ix0", ix0_cm),
         COLF(EqualAngleRow, "iy0", iy0_cm), COL(EqualAngleRow, "A", A_cm2),
         COL(EqualAngleRow, "g", g_kg_m)});
    expectRowsEqualCsv<UnequalAngleRow>(
        unequalAngles(), "angles_unequal.csv", "Row", nm,
        {COL(UnequalAngleRow, "R", R_mm), COL(UnequalAngleRow, "zx", zx_mm),
         COL(UnequalAngleRow, "zy", zy_mm), COL(UnequalAngleRow, "Ix", Ix_cm4),
         COLF(UnequalAngleRow, "Iy", Iy_cm4), COL(UnequalAngleRow, "ix", ix_cm),
         COL(UnequalAngleRow, "iy", iy_cm), COLF(UnequalAngleRow, "iy0", iy0_cm),
         COL(UnequalAngleRow, "A", A_cm2), COL(UnequalAngleRow, "g", g_kg_m)});
    using H = HotRolledHRow;
    const Csv h = readCsv("h_hotrolled.csv");
    ASSERT_EQ(hotRolledH().size(), h.rows.size());
    for (std::size_t i = 0; i < h.rows.size(); ++i) {
        EXPECT_EQ(hotRolledH()[i].series, h.rows[i][h.column("series")]);
        EXPECT_EQ(hotRolledH()[i].model, h.rows[i][h.column("model")]);
        EXPECT_EQ(hotRolledH()[i].T_designation, h.rows[i][h.column("T_designation")]);
    }
    expectRowsEqualCsv<H>(hotRolledH(), "h_hotrolled.csv", "designation",
                          [](const H& r) { return std::string(r.designation); },
                          {{"series", nullptr},      {"model", nullptr},       {"T_designation", nullptr},
                           COL(H, "H", H_mm),        COL(H, "B", B_mm),        COL(H, "t1", t1_mm),
                           COL(H, "t2", t2_mm),      COL(H, "r", r_mm),        COL(H, "A", A_cm2),
                           COL(H, "g", g_kg_m),      COL(H, "Ix", Ix_cm4),     COL(H, "Iy", Iy_cm4),
                           COL(H, "ix", ix_cm),      COL(H, "iy", iy_cm),      COL(H, "Wx", Wx_cm3),
                           COL(H, "Wy", Wy_cm3),     COL(H, "T_h", T_h_mm),    COL(H, "T_A", T_A_cm2),
                           COL(H, "T_g", T_g_kg_m),  COL(H, "T_Ix", T_Ix_cm4), COL(H, "T_Iy", T_Iy_cm4),
                           COL(H, "T_ix", T_ix_cm),  COL(H, "T_iy", T_iy_cm),  COL(H, "T_Wx", T_Wx_cm3),
                           COL(H, "T_Wy", T_Wy_cm3), COL(H, "T_Cx", T_Cx_cm)});
    using O = RoundTubeRow;
    expectRowsEqualCsv<O>(roundTubes(), "tubes_round.csv", nullptr, nullptr,
                          {COL(O, "D", D_mm), COL(O, "t", t_mm), COL(O, "A", A_cm2), COL(O, "g", g_kg_m),
                           COL(O, "I", I_cm4), COL(O, "W", W_cm3), COL(O, "i", i_cm)});
}

// ------------------------------------------------------------ list texts

namespace {

std::string fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
std::string whole(double v) {
    return std::to_string(static_cast<long>(v));
}

struct AngleSize {
    std::vector<int> legs;  // one leg (equal) or long and short leg
    std::vector<int> thicknesses;
};

}  // namespace

// C and Z texts name their own row: one blank, the letter, h*b*c*t with one
// decimal of thickness.
TEST(SectionTables, ColdFormedNamesMatchTheirSizes) {
    for (const ColdCRow& r : coldCTable())
        EXPECT_EQ(r.name,
                  " C" + whole(r.h_mm) + "*" + whole(r.b_mm) + "*" + whole(r.c_mm) + "*" + fixed1(r.t_mm));
    for (const ColdZRow& r : coldZTable())
        EXPECT_EQ(r.name,
                  " Z" + whole(r.h_mm) + "*" + whole(r.b_mm) + "*" + whole(r.c_mm) + "*" + fixed1(r.t_mm));
    EXPECT_EQ(coldCNames().front(), " C120*50*20*3.0");
    EXPECT_EQ(coldCNames().back(), " C250*75*20*2.5");
    EXPECT_EQ(coldZNames().front(), " Z140*50*20*2.0");
    EXPECT_EQ(coldZNames().back(), " Z250*75*20*2.5");
}

TEST(SectionTables, HotRolledListTexts) {
    const std::vector<std::string> iBeamList = {
        "I10",  "I12.6", "I14",  "I16",  "I18",  "I20a", "I20b", "I22a", "I22b", "I25a", "I25b", "I28a",
        "I28b", "I32a",  "I32b", "I32c", "I36a", "I36b", "I36c", "I40a", "I40b", "I40c", "I45a", "I45b",
        "I45c", "I50a",  "I50b", "I50c", "I56a", "I56b", "I56c", "I63a", "I63b", "I63c"};
    EXPECT_EQ(iBeamNames(), iBeamList);
    // " [ 25b" is the one channel text without a trailing blank.
    const std::vector<std::string> channelList = {
        " [ 5 ",   " [ 6.3 ", " [ 8 ",   " [ 10 ",  " [ 12.6 ", " [ 14a ", " [ 14b ", " [ 16a ",
        " [ 16b ", " [ 18a ", " [ 18b ", " [ 20a ", " [ 20b ",  " [ 22a ", " [ 22b ", " [ 25a ",
        " [ 25b",  " [ 25c ", " [ 28a ", " [ 28b ", " [ 28c ",  " [ 32a ", " [ 32b ", " [ 32c ",
        " [ 36a ", " [ 36b ", " [ 36c ", " [ 40a ", " [ 40b ",  " [ 40c "};
    EXPECT_EQ(channelNames(), channelList);
}

// Angle lists name a size once, then its further thicknesses on rows of their
// own, right-aligned by leading blanks whose number depends on the size.
TEST(SectionTables, AngleListTexts) {
    const AngleSize equal[] = {{{20}, {3, 4}},
                               {{25}, {3, 4}},
                               {{30}, {3, 4}},
                               {{36}, {3, 4, 5}},
                               {{40}, {3, 4, 5}},
                               {{45}, {3, 4, 5, 6}},
                               {{50}, {3, 4, 5, 6}},
                               {{56}, {3, 4, 5, 8}},
                               {{63}, {4, 5, 6, 8, 10}},
                               {{70}, {4, 5, 6, 7, 8}},
                               {{75}, {5, 6, 7, 8, 10}},
                               {{80}, {5, 6, 7, 8, 10}},
                               {{90}, {6, 7, 8, 10, 12}},
                               {{100}, {6, 7, 8, 10, 12, 14, 16}},
                               {{110}, {7, 8, 10, 12, 14}},
                               {{125}, {8, 10, 12, 14}},
                               {{140}, {10, 12, 14, 16}},
                               {{160}, {10, 12, 14, 16}},
                               {{180}, {12, 14, 16, 18}},
                               {{200}, {14, 16, 18, 20, 24}}};
    std::vector<std::string> want;
    for (const AngleSize& s : equal) {
        want.push_back(" L " + std::to_string(s.legs[0]) + "*" + std::to_string(s.thicknesses[0]) + " ");
        const std::string blanks(s.legs[0] < 100 ? 6 : 7, ' ');
        for (std::size_t i = 1; i < s.thicknesses.size(); ++i)
            want.push_back(blanks + std::to_string(s.thicknesses[i]) + " ");
    }
    EXPECT_EQ(equalAngleNames(), want);

    const AngleSize unequal[] = {{{25, 16}, {3, 4}},
                                 {{32, 20}, {3, 4}},
                                 {{40, 25}, {3, 4}},
                                 {{45, 28}, {3, 4}},
                                 {{50, 32}, {3, 4}},
                                 {{56, 36}, {3, 4, 5}},
                                 {{63, 40}, {4, 5, 6, 7}},
                                 {{70, 45}, {4, 5, 6, 7}},
                                 {{75, 50}, {5, 6, 8, 10}},
                                 {{80, 50}, {5, 6, 7, 8}},
                                 {{90, 56}, {5, 6, 7, 8}},
                                 {{100, 63}, {6, 7, 8, 10}},
                                 {{100, 80}, {6, 7, 8, 10}},
                                 {{110, 70}, {6, 7, 8, 10}},
                                 {{125, 80}, {7, 8, 10, 12}},
                                 {{140, 90}, {8, 10, 12, 14}},
                                 {{160, 100}, {10, 12, 14, 16}},
                                 {{180, 110}, {10, 12, 14, 16}},
                                 {{200, 125}, {12, 14, 16, 18}}};
    want.clear();
    for (const AngleSize& s : unequal) {
        want.push_back(" L " + std::to_string(s.legs[0]) + "*" + std::to_string(s.legs[1]) + "*" +
                       std::to_string(s.thicknesses[0]));
        const std::string blanks(s.legs[0] < 100 ? 9 : s.legs[0] < 160 ? 10 : 11, ' ');
        for (std::size_t i = 1; i < s.thicknesses.size(); ++i)
            want.push_back(blanks + std::to_string(s.thicknesses[i]));
    }
    EXPECT_EQ(unequalAngleNames(), want);
    EXPECT_EQ(unequalAngleNames()[61], " L 200*125*12");
}

// ------------------------------------------------------------ shown rows

namespace {

// The texts of the fields named, in that order.
template <class Texts>
std::vector<std::string> texts(const Texts& t, std::initializer_list<std::string Texts::*> order) {
    std::vector<std::string> out;
    for (std::string Texts::*field : order) out.push_back(t.*field);
    return out;
}
template <class Texts>
std::vector<std::string> texts(const std::optional<Texts>& t,
                               std::initializer_list<std::string Texts::*> order) {
    if (!t) return {"<no row>"};
    return texts(*t, order);
}

int indexOf(const std::vector<std::string>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << "no row " << name;
    return -1;
}

}  // namespace

// The printed example rows, through the texts a click shows: I-beams in
// signed number text, channels and angles in plain text, nothing cut.
TEST(SectionTables, ClickedRowsShowTheStoredValues) {
    const auto I = iBeamNames();
    EXPECT_EQ(texts(iBeamTexts(indexOf(I, "I10")),
                    {&IBeamTexts::h, &IBeamTexts::b, &IBeamTexts::d, &IBeamTexts::t, &IBeamTexts::R,
                     &IBeamTexts::A, &IBeamTexts::g, &IBeamTexts::Ix, &IBeamTexts::Wx, &IBeamTexts::ix,
                     &IBeamTexts::IxSx, &IBeamTexts::Sx, &IBeamTexts::Iy, &IBeamTexts::Wy, &IBeamTexts::iy}),
              (std::vector<std::string>{" 100", " 68", " 4.5", " 7.6", " 6.5", " 14.3", " 11.2", " 245",
                                        " 49", " 4.14", " 8.59", " 28.2", " 33", " 9.7", " 1.52"}));
    // I20a: the texts the I-beam page shows at load time.
    EXPECT_EQ(texts(iBeamTexts(indexOf(I, "I20a")),
                    {&IBeamTexts::h, &IBeamTexts::b, &IBeamTexts::d, &IBeamTexts::t, &IBeamTexts::R,
                     &IBeamTexts::Ix, &IBeamTexts::Wx, &IBeamTexts::ix, &IBeamTexts::IxSx, &IBeamTexts::Sx,
                     &IBeamTexts::Iy, &IBeamTexts::Wy, &IBeamTexts::iy, &IBeamTexts::A, &IBeamTexts::g}),
              (std::vector<std::string>{" 200", " 100", " 7", " 11.4", " 9", " 2370", " 237", " 8.15",
                                        " 17.2", " 136.1", " 158", " 31.5", " 2.12", " 35.5", " 27.9"}));
    // The largest sections store area and weight as whole numbers.
    EXPECT_EQ(texts(iBeamTexts(indexOf(I, "I63c")),
                    {&IBeamTexts::Ix, &IBeamTexts::A, &IBeamTexts::g, &IBeamTexts::Wx, &IBeamTexts::IxSx}),
              (std::vector<std::string>{" 102250", " 180", " 141", " 3298", " 52.9"}));

    const auto U = channelNames();
    // The web thickness, "7.0" in the load-time caption, shows "7" once clicked.
    EXPECT_EQ(texts(channelTexts(indexOf(U, " [ 20a ")),
                    {&ChannelTexts::h, &ChannelTexts::t, &ChannelTexts::b, &ChannelTexts::R, &ChannelTexts::d,
                     &ChannelTexts::Ix, &ChannelTexts::Wx, &ChannelTexts::ix, &ChannelTexts::Sx,
                     &ChannelTexts::Iy, &ChannelTexts::Wy, &ChannelTexts::iy, &ChannelTexts::A,
                     &ChannelTexts::g, &ChannelTexts::Iy1, &ChannelTexts::z0}),
              (std::vector<std::string>{"200", "11", "73", "11", "7", "1780", "178", "7.86", "104.7", "128",
                                        "24.2", "2.11", "28.8", "22.6", "244", "2.01"}));
    EXPECT_EQ(
        texts(channelTexts(indexOf(U, " [ 5 ")), {&ChannelTexts::d, &ChannelTexts::Ix, &ChannelTexts::iy,
                                                  &ChannelTexts::Iy1, &ChannelTexts::z0}),
        (std::vector<std::string>{"4.5", "26", "1.1", "20.9", "1.35"}));
    EXPECT_EQ(texts(channelTexts(indexOf(U, " [ 40c ")),
                    {&ChannelTexts::d, &ChannelTexts::A, &ChannelTexts::Sx, &ChannelTexts::Iy1}),
              (std::vector<std::string>{"14.5", "91", "604.4", "1221"}));

    const auto L = equalAngleNames();
    std::string EqualAngleTexts::*const equalOrder[] = {
        &EqualAngleTexts::R,     &EqualAngleTexts::z0, &EqualAngleTexts::Ix,  &EqualAngleTexts::Wxmax,
        &EqualAngleTexts::Wxmin, &EqualAngleTexts::ix, &EqualAngleTexts::ix0, &EqualAngleTexts::iy0,
        &EqualAngleTexts::A,     &EqualAngleTexts::g};
    auto equalTexts = [&](int i) {
        std::vector<std::string> out;
        const std::optional<EqualAngleTexts> row = equalAngleTexts(i);
        if (!row) return out;
        for (std::string EqualAngleTexts::*field : equalOrder) out.push_back((*row).*field);
        return out;
    };
    EXPECT_EQ(equalTexts(0), (std::vector<std::string>{"3.5", "6", "0.4", "0.67", "0.29", "0.59", "0.75",
                                                       "0.39", "1.13", "0.89"}));
    // L 100*8 is the third row of the L 100 size.
    EXPECT_EQ(equalTexts(indexOf(L, " L 100*6 ") + 2),
              (std::vector<std::string>{"12", "27.6", "148", "53.7", "20.5", "3.08", "3.83", "1.98", "15.6",
                                        "12.3"}));
    EXPECT_EQ(equalTexts(81), (std::vector<std::string>{"18", "58.7", "3338", "570", "236", "6.07", "7.64",
                                                        "3.9", "90.7", "71.2"}));

    std::string UnequalAngleTexts::*const unequalOrder[] = {
        &UnequalAngleTexts::R,  &UnequalAngleTexts::zx, &UnequalAngleTexts::zy, &UnequalAngleTexts::Ix,
        &UnequalAngleTexts::Iy, &UnequalAngleTexts::ix, &UnequalAngleTexts::iy, &UnequalAngleTexts::iy0,
        &UnequalAngleTexts::A,  &UnequalAngleTexts::g};
    auto unequalTexts = [&](int i) {
        std::vector<std::string> out;
        const std::optional<UnequalAngleTexts> row = unequalAngleTexts(i);
        if (!row) return out;
        for (std::string UnequalAngleTexts::*field : unequalOrder) out.push_back((*row).*field);
        return out;
    };
    EXPECT_EQ(unequalTexts(0), (std::vector<std::string>{"3.5", "4.2", "8.6", "0.22", "0.7", "0.44", "0.78",
                                                         "0.34", "1.16", "0.91"}));
    EXPECT_EQ(unequalTexts(indexOf(unequalAngleNames(), " L 100*63*6") + 3),
              (std::vector<std::string>{"10", "15.8", "34", "47.1", "154", "1.74", "3.15", "1.35", "15.5",
                                        "12.1"}));
    EXPECT_EQ(unequalTexts(64), (std::vector<std::string>{"14", "30.6", "67.8", "677", "2238", "3.49", "6.35",
                                                          "2.7", "55.5", "43.6"}));

    // An index without a row changes nothing on display.
    for (int bad : {-1, 34, 1000}) EXPECT_FALSE(iBeamTexts(bad).has_value());
    EXPECT_FALSE(channelTexts(30).has_value());
    EXPECT_FALSE(equalAngleTexts(82).has_value());
    EXPECT_FALSE(unequalAngleTexts(-1).has_value());
}

// A stored C or Z row becomes the page's results, in signed number text as
// stored; the rows shown at load time are C160*60*20*2.5 and Z160*60*20*2.5.
TEST(SectionTables, ColdFormedRowsAsResults) {
    const ColdCResult c = coldCRow(indexOf(coldCNames(), " C160*60*20*2.5"));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(texts(c.texts,
                    {&ColdCTexts::h, &ColdCTexts::b, &ColdCTexts::c, &ColdCTexts::t, &ColdCTexts::Ix,
                     &ColdCTexts::Wx, &ColdCTexts::ix, &ColdCTexts::Iy, &ColdCTexts::Wymax,
                     &ColdCTexts::Wymin, &ColdCTexts::iy, &ColdCTexts::x0, &ColdCTexts::A, &ColdCTexts::g}),
              (std::vector<std::string>{" 160", " 60", " 20", " 2.5", " 288.13", " 36.02", " 6.21", " 35.96",
                                        " 19.47", " 8.66", " 2.19", " 1.85", " 7.48", " 5.87"}));
    // A thickness of 3.0 shows without its trailing zero.
    const ColdCResult c3 = coldCRow(0);
    EXPECT_EQ(texts(c3.texts,
                    {&ColdCTexts::t, &ColdCTexts::A, &ColdCTexts::Ix, &ColdCTexts::Wymin, &ColdCTexts::x0}),
              (std::vector<std::string>{" 3", " 7.1", " 152.11", " 7.4", " 1.71"}));
    EXPECT_EQ(coldCRow(21).texts.iy, " 2.69");

    const ColdZResult z = coldZRow(indexOf(coldZNames(), " Z160*60*20*2.5"));
    ASSERT_TRUE(z.ok);
    EXPECT_EQ(texts(z.texts, {&ColdZTexts::h,    &ColdZTexts::b,   &ColdZTexts::c,     &ColdZTexts::t,
                              &ColdZTexts::A,    &ColdZTexts::g,   &ColdZTexts::theta, &ColdZTexts::Ix1,
                              &ColdZTexts::ix1,  &ColdZTexts::Wx1, &ColdZTexts::Iy1,   &ColdZTexts::iy1,
                              &ColdZTexts::Wy1,  &ColdZTexts::Ix,  &ColdZTexts::ix,    &ColdZTexts::Wx1p,
                              &ColdZTexts::Wx2p, &ColdZTexts::Iy,  &ColdZTexts::iy,    &ColdZTexts::Wy1p,
                              &ColdZTexts::Wy2p}),
              (std::vector<std::string>{" 160",    " 60",      " 20",    " 2.5",    " 7.676",  " 6.025",
                                        " 22.128", " 303.09",  " 6.284", " 37.886", " 73.935", " 3.104",
                                        " 10.143", " 348.487", " 6.738", " 50.132", " 36.445", " 28.537",
                                        " 1.928",  " 9.834",   " 11.775"}));
    EXPECT_EQ(texts(coldZRow(0).texts, {&ColdZTexts::theta, &ColdZTexts::Wx2p, &ColdZTexts::Wy2p}),
              (std::vector<std::string>{" 21.986", " 22.47", " 8.067"}));
    EXPECT_EQ(texts(coldZRow(17).texts, {&ColdZTexts::Ix, &ColdZTexts::Wy1, &ColdZTexts::Wy1p}),
              (std::vector<std::string>{" 1057.3", " 14.5", " 18.014"}));

    for (int bad : {-1, 22}) {
        EXPECT_FALSE(coldCRow(bad).ok);
        for (const std::string* text : coldCRow(bad).texts.all()) EXPECT_EQ(*text, "");
    }
    EXPECT_FALSE(coldZRow(18).ok);
    for (const std::string* text : coldZRow(18).texts.all()) EXPECT_EQ(*text, "");
}

// ------------------------------------------------------------ consistency

namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Half a unit of the last printed digit of a table text.
double halfUnit(const std::string& text) {
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// One unit of the third significant figure.
double thirdFigure(double v) {
    if (v == 0) return 0;
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
}

// A relation the standards imply between columns of one row.
struct Relation {
    const char* name;
    std::vector<const char*> inputs;
    const char* output;
    std::function<double(const std::vector<double>&)> f;
};

// Rows are named by their list text without the blanks, a bare thickness row
// by its size ("L 100*8"), H-beams by designation, tubes by D*t.
struct Oddity {
    const char* file;
    const char* row;
    const char* relation;
};

// Tables "high to three significant figures" carry that much uncertainty in
// every value (a printed 12700 may stand for 12651.8), and may slip one unit
// in that figure; the other tables are exact to their last printed digit.
bool holds(const Relation& rel, const std::vector<std::string>& inputs, const std::string& output,
           bool threeFigures, double& computed, double& tolerance) {
    auto uncertainty = [&](const std::string& s) {
        const double u = halfUnit(s);
        return threeFigures ? std::max(u, 0.5 * thirdFigure(std::stod(s))) : u;
    };
    std::vector<double> x;
    for (const std::string& s : inputs) x.push_back(std::stod(s));
    computed = rel.f(x);
    tolerance = uncertainty(output) + (threeFigures ? thirdFigure(std::stod(output)) : 0) + 1e-9;
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::vector<double> moved = x;
        moved[i] += uncertainty(inputs[i]);
        tolerance += std::fabs(rel.f(moved) - computed);
    }
    return std::fabs(computed - std::stod(output)) <= tolerance;
}

void expectConsistent(const std::string& file, const char* rowColumn, bool threeFigures,
                      const std::vector<Relation>& relations, const std::vector<Oddity>& oddities) {
    const Csv csv = readCsv(file);
    std::set<std::string> oddSeen;
    std::string sizePrefix;  // angle lists: "L 100*" of the size row above
    for (const auto& fields : csv.rows) {
        std::string row = rowColumn ? trimmed(fields[csv.column(rowColumn)])
                                    : fields[csv.column("D")] + "*" + fields[csv.column("t")];
        if (row.rfind("L ", 0) == 0)
            sizePrefix = row.substr(0, row.rfind('*') + 1);
        else if (!sizePrefix.empty())
            row = sizePrefix + row;  // a bare thickness row belongs to the size above
        for (const Relation& rel : relations) {
            std::vector<std::string> in;
            bool present = !fields[csv.column(rel.output)].empty();
            for (const char* c : rel.inputs) {
                in.push_back(fields[csv.column(c)]);
                present = present && !in.back().empty();
            }
            if (!present) continue;  // a size without that part (an H without split T)
            double computed = 0, tolerance = 0;
            const bool ok = holds(rel, in, fields[csv.column(rel.output)], threeFigures, computed, tolerance);
            bool odd = false;
            for (const Oddity& o : oddities)
                odd = odd || (file == o.file && row == o.row && std::string(rel.name) == o.relation);
            if (odd) {
                oddSeen.insert(row + "|" + rel.name);
                EXPECT_FALSE(ok) << file << " '" << row << "' " << rel.name
                                 << ": listed as a printed oddity but consistent now; drop it from the list";
            } else {
                EXPECT_TRUE(ok) << file << " '" << row << "' " << rel.name << ": printed "
                                << fields[csv.column(rel.output)] << ", the other columns give " << computed
                                << " (tolerance " << tolerance << ")";
            }
        }
    }
    for (const Oddity& o : oddities) {
        if (file == o.file) {
            EXPECT_TRUE(oddSeen.count(std::string(o.row) + "|" + o.relation))
                << "oddity not found: " << o.row;
        }
    }
}

double weight(const std::vector<double>& v) {
    return 0.785 * v[0];
}
double gyration(const std::vector<double>& v) {
    return std::sqrt(v[0] / v[1]);
}
double modulus(const std::vector<double>& v) {
    return 20 * v[0] / v[1];
}  // I (cm4) over half a depth in mm

Relation weightOf(const char* A, const char* g) {
    return {"g = 0.785 A", {A}, g, weight};
}
Relation radius(const char* I, const char* A, const char* i) {
    return {i, {I, A}, i, gyration};
}

// The printed oddities kept in the data as engineers look them up: errata of
// the standards themselves, and two values that differ from their outline.
const std::vector<Oddity> kOddities = {
    {"i_beams.csv", "I50c", "Wx = 2Ix/h"},              // 2080 printed, 2Ix/h gives 2026
    {"i_beams.csv", "I63c", "Wx = 2Ix/h"},              // 3298 printed, 2Ix/h gives 3246
    {"angles_equal.csv", "L 100*8", "ix0"},             // ix0 3.83 printed, the outline gives 3.88
    {"angles_equal.csv", "L 200*24", "Wxmax = Ix/z0"},  // z0 58.7 and Wxmax 570 as printed
    {"cold_c.csv", "C250*75*20*2.5", "iy"},             // 2.69 printed, sqrt(Iy/A) = 2.61
    // Two more of the same kind that this check finds in the 1988 prints:
    {"i_beams.csv", "I63b", "Wx = 2Ix/h"},  // 3164 printed, 2Ix/h gives 3114
    {"channels.csv", "[ 12.6", "ix"},       // 4.95 printed, sqrt(Ix/A) = 4.99
};

}  // namespace

// Weight is 0.785 x area (steel 7850 kg/m3), each radius of gyration is
// sqrt(I/A), moduli are I over the extreme fibre distance: within the rounding
// of the printed values, except the named printed oddities.
TEST(SectionTables, ValuesHangTogether) {
    const Relation wxByDepth{"Wx = 2Ix/h", {"Ix", "h"}, "Wx", modulus};
    expectConsistent("i_beams.csv", "Row", true,
                     {weightOf("A", "g"), radius("Ix", "A", "ix"), radius("Iy", "A", "iy"), wxByDepth},
                     kOddities);
    expectConsistent("channels.csv", "Row", true,
                     {weightOf("A", "g"), radius("Ix", "A", "ix"), radius("Iy", "A", "iy"), wxByDepth},
                     kOddities);
    expectConsistent("angles_equal.csv", "Row", false,
                     {weightOf("A", "g"),
                      radius("Ix", "A", "ix"),
                      {"Wxmax = Ix/z0",
                       {"Ix", "z0"},
                       "Wxmax",
                       [](const std::vector<double>& v) { return 10 * v[0] / v[1]; }},
                      // The two principal moments of an equal angle add up to 2 Ix.
                      {"ix0",
                       {"ix", "iy0"},
                       "ix0",
                       [](const std::vector<double>& v) {
                           return std::sqrt(std::max(0.0, 2 * v[0] * v[0] - v[1] * v[1]));
                       }}},
                     kOddities);
    expectConsistent("angles_unequal.csv", "Row", false,
                     {weightOf("A", "g"), radius("Ix", "A", "ix"), radius("Iy", "A", "iy")}, kOddities);
    expectConsistent(
        "cold_c.csv", "Row", false,
        {weightOf("A", "g"),
         radius("Ix", "A", "ix"),
         radius("Iy", "A", "iy"),
         wxByDepth,
         {"Wymax = Iy/x0", {"Iy", "x0"}, "Wymax", [](const std::vector<double>& v) { return v[0] / v[1]; }},
         {"Wymin = Iy/(b-x0)",
          {"Iy", "b", "x0"},
          "Wymin",
          [](const std::vector<double>& v) { return v[0] / (v[1] / 10 - v[2]); }}},
        kOddities);
    expectConsistent(
        "cold_z.csv", "Row", false,
        {weightOf("A", "g"),
         radius("Ix1", "A", "ix1"),
         radius("Iy1", "A", "iy1"),
         radius("Ix", "A", "ix"),
         radius("Iy", "A", "iy"),
         {"Wx1 = 2Ix1/h", {"Ix1", "h"}, "Wx1", modulus},
         {"Wy1 = Iy1/(b - t/2 + c cos45)",
          {"Iy1", "b", "c", "t"},
          "Wy1",
          [](const std::vector<double>& v) { return 10 * v[0] / (v[1] - v[3] / 2 + v[2] * 0.7071); }},
         // A rotation of axes keeps the sum of the two second moments.
         {"Ix + Iy = Ix1 + Iy1",
          {"Ix1", "Iy1", "Ix"},
          "Iy",
          [](const std::vector<double>& v) { return v[0] + v[1] - v[2]; }}},
        kOddities);
    expectConsistent(
        "h_hotrolled.csv", "designation", false,
        {weightOf("A", "g"),
         radius("Ix", "A", "ix"),
         radius("Iy", "A", "iy"),
         {"Wx = 2Ix/H", {"Ix", "H"}, "Wx", modulus},
         {"Wy = 2Iy/B", {"Iy", "B"}, "Wy", modulus},
         weightOf("T_A", "T_g"),
         radius("T_Ix", "T_A", "T_ix"),
         radius("T_Iy", "T_A", "T_iy"),
         {"T is half the H", {"A"}, "T_A", [](const std::vector<double>& v) { return v[0] / 2; }}},
        kOddities);
    expectConsistent("tubes_round.csv", nullptr, false,
                     {{"A of D, t",
                       {"D", "t"},
                       "A",
                       [](const std::vector<double>& v) {
                           return M_PI * (v[0] * v[0] - (v[0] - 2 * v[1]) * (v[0] - 2 * v[1])) / 400;
                       }},
                      {"I of D, t",
                       {"D", "t"},
                       "I",
                       [](const std::vector<double>& v) {
                           return M_PI * (std::pow(v[0], 4) - std::pow(v[0] - 2 * v[1], 4)) / 640000;
                       }},
                      weightOf("A", "g"),
                      {"W = 2I/D", {"I", "D"}, "W", modulus},
                      radius("I", "A", "i")},
                     kOddities);
}
