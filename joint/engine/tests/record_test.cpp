// A record opened as a fresh splice joint window opens it: the restore
// steps applied in order, a list or box acting only on a change of its text.
#include "joint/engine/record.h"

#include "joint/engine/documents.h"

#include <gtest/gtest.h>

using namespace vardel::joint;

namespace {

std::vector<std::string> openingRecord() {
    return {"工程一", "节点1", " 0", " 0",   " 四 排", "",      "",    "50",  "50", "60",    "60",  "230",
            "",       "",      "",   "",     "",       "",      "220", "100", "61", "50",    "400", "400",
            "6",      "6",     "0",  " M20", " 0",     " 0.35", " 0",  "90",  "15", "joint", "",    ""};
}

std::vector<std::string> with(std::initializer_list<std::pair<int, const char*>> fields) {
    std::vector<std::string> r = openingRecord();
    for (const auto& [field, text] : fields) r[size_t(field - 1)] = text;
    return r;
}

TEST(JointRecordOpening, ListsAndBoxesActOnAChangeOfText) {
    // The opening " M20" stays unselected; another size is selected.
    EXPECT_EQ(openRecord(openingRecord()).input.boltSize, kNoBoltSize);
    EXPECT_EQ(openRecord(with({{28, " M22"}})).input.boltSize, 2);
    // A typed slip coefficient is read by the leading-number rule.
    EXPECT_FLOAT_EQ(float(openRecord(with({{30, "0.45"}})).input.mu), 0.45f);
    // Another row count lays the rows out again before the spacings arrive.
    EXPECT_EQ(openRecord(with({{5, " 六 排"}})).input.layout.rows, 6);
    // A joint without a panel zone empties db, dc and tc before the record
    // restores them: an empty field leaves them 0.
    const OpenedRecord beam = openRecord(with({{3, " 1"}, {23, ""}, {24, ""}, {25, ""}}));
    EXPECT_EQ(beam.input.connection, Connection::BeamToBeam);
    EXPECT_EQ(beam.input.db, 0);
    EXPECT_EQ(beam.input.tc, 0);
}

TEST(JointRecordOpening, ReportOrRefusal) {
    const RecordReport r = reportRecord(openingRecord(), "2026/12/13 9:05:07");
    ASSERT_TRUE(r.refusal.empty());
    EXPECT_NE(r.lines.at(2).find("节点号：节点1"), std::string::npos);
    // A moment beyond the double range reads as no finite number: refused.
    const RecordReport refused = reportRecord(with({{32, "1e400"}}), "");
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_EQ(refused.refusal, "弯矩 M 应为有效的数值，无法验算！");
    // A reversed moment is checked by its size.
    EXPECT_TRUE(reportRecord(with({{32, "-90"}}), "").refusal.empty());
}

}  // namespace
