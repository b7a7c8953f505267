// The printed size tables of the size-table windows.
#include "section/engine/size_tables.h"

#include "section/engine/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vardel::section;

namespace {

const std::vector<std::string>* rowStarting(const SizeTable& t, const std::string& first) {
    for (const auto& row : t.rows)
        if (row.front() == first) return &row;
    ADD_FAILURE() << t.title << ": no row " << first;
    return nullptr;
}

void expectWellFormed(const SizeTable& t) {
    EXPECT_FALSE(t.title.empty());
    EXPECT_FALSE(t.note.empty()) << t.title;
    ASSERT_FALSE(t.rows.empty()) << t.title;
    std::set<std::vector<std::string>> seen;
    for (const auto& row : t.rows) {
        EXPECT_EQ(row.size(), t.columns.size()) << t.title << " " << row.front();
        EXPECT_TRUE(seen.insert(row).second) << t.title << ": " << row.front() << " twice";
    }
}

}  // namespace

// Computed tables: each size runs through the page's own computation, so the
// page's worked examples reappear in them digit for digit, and no common
// size is refused (every cell filled).
TEST(SizeTables, ComputedTablesRepeatThePages) {
    const SizeTable rect = rectTubeSizeTable();
    expectWellFormed(rect);
    EXPECT_EQ(rect.rows.size(), rectTubeSizes().size());
    const auto* r = rowStarting(rect, "120×80×6");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (std::vector<std::string>{"120×80×6", "22.56", "17.71", "438.16", "73.03", "4.41", "44.86",
                                            "229.01", "57.25", "3.19", "33.58", "0.4"}));
    const auto* sq = rowStarting(rect, "100×100×4");
    ASSERT_TRUE(sq);
    EXPECT_EQ(*sq, (std::vector<std::string>{"100×100×4", "15.36", "12.06", "236.34", "47.27", "3.92",
                                             "27.66", "236.34", "47.27", "3.92", "27.66", "0.4"}));
    for (const auto& row : rect.rows)
        for (const auto& cell : row) EXPECT_FALSE(cell.empty()) << row.front();

    const SizeTable h = weldedHSizeTable();
    expectWellFormed(h);
    EXPECT_EQ(h.rows.size(), weldedHSizes().size());
    const auto* w = rowStarting(h, "H300×200×6×8");
    ASSERT_TRUE(w);
    EXPECT_EQ(*w, (std::vector<std::string>{"H300×200×6×8", "49.04", "38.49", "7968.14", "531.2", "12.74",
                                            "1067.17", "106.71", "4.66"}));
    for (const auto& row : h.rows)
        for (const auto& cell : row) EXPECT_FALSE(cell.empty()) << row.front();
}

TEST(SizeTables, StoredTablesShowEveryRow) {
    const SizeTable round = roundTubeSizeTable();
    expectWellFormed(round);
    EXPECT_EQ(round.rows.size(), roundTubes().size());
    EXPECT_EQ(round.rows.front(),
              (std::vector<std::string>{"30", "2", "1.76", "1.38", "1.73", "1.16", "0.99"}));

    const SizeTable hr = hotRolledHSizeTable();
    expectWellFormed(hr);
    ASSERT_EQ(hr.rows.size(), hotRolledH().size());
    EXPECT_EQ(hr.rows.front()[0], "HW");
    EXPECT_EQ(hr.rows.front()[1], "100×100");
    EXPECT_EQ(hr.rows.front()[15], "TW 50×100");
    EXPECT_EQ(hr.rows.front()[16], "50");
    // A size without a split T leaves the T columns blank, not "0".
    for (std::size_t i = 0; i < hr.rows.size(); ++i) {
        if (hotRolledH()[i].T_designation[0] != '\0') continue;
        for (std::size_t c = 15; c < hr.columns.size(); ++c) EXPECT_EQ(hr.rows[i][c], "") << hr.rows[i][2];
    }
}

// The paged windows split a table into three pages: in order, nothing lost,
// nothing twice, sizes differing by one row at most.
TEST(SizeTables, PagesSplitTheRowsInOrder) {
    for (const SizeTable& t : {roundTubeSizeTable(), hotRolledHSizeTable()}) {
        std::vector<std::vector<std::string>> joined;
        std::size_t smallest = t.rows.size(), largest = 0;
        for (int p = 0; p < 3; ++p) {
            const SizeTable page = tablePage(t, p, 3);
            EXPECT_EQ(page.columns.size(), t.columns.size());
            EXPECT_EQ(page.title, t.title);
            smallest = std::min(smallest, page.rows.size());
            largest = std::max(largest, page.rows.size());
            joined.insert(joined.end(), page.rows.begin(), page.rows.end());
        }
        EXPECT_EQ(joined, t.rows) << t.title;
        EXPECT_LE(largest - smallest, 1u) << t.title;
        EXPECT_TRUE(tablePage(t, 3, 3).rows.empty());
        EXPECT_TRUE(tablePage(t, -1, 3).rows.empty());
        EXPECT_TRUE(tablePage(t, 0, 0).rows.empty());
    }
}
