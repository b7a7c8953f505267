// The title block's cut of a long name, and the zip container the
// OpenDocument file is rewritten through.
#include "report/builder.h"
#include "report/calculation.h"
#include "report/zip.h"

#include <gtest/gtest.h>

namespace vardel::report {
namespace {

// A name the title block can hold is printed whole; one that fills a record
// (up to a megabyte) is cut after kLongestName characters, visibly and with
// its length, and never through the middle of a character outside the basic
// plane.
TEST(ReportBuilder, TitleBlockNamesAreCutVisibly) {
    const QString usual = QStringLiteral("二号楼钢结构厂房次梁");
    EXPECT_EQ(titleBlockName(usual), usual);
    const QString fits(kLongestName, QChar(0x5de5));
    EXPECT_EQ(titleBlockName(fits), fits);

    const QString huge = QString(524000, QChar(0x5de5));
    calc::Calculation c;
    c.project = huge.toStdString();
    c.member = "M1";
    const Document d = document(c);
    EXPECT_EQ(d.project, huge.left(kLongestName) + QStringLiteral("……（名称共 524000 字，以下从略）"));
    EXPECT_EQ(d.member, QStringLiteral("M1"));

    // U+20000 is a surrogate pair: the cut keeps it whole or leaves it out.
    const QString pair = QString::fromUcs4(U"\U00020000");
    const QString astral = QString(kLongestName - 1, QChar(0x5de5)) + pair + pair;
    EXPECT_EQ(titleBlockName(astral),
              QString(kLongestName - 1, QChar(0x5de5)) +
                  QStringLiteral("……（名称共 %1 字，以下从略）").arg(kLongestName + 1));
}

TEST(ReportZip, RoundTripAndDamage) {
    const QList<ZipEntry> entries{{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                  {QStringLiteral("content.xml"), QByteArray(5000, 'x') + "工程"},
                                  {QStringLiteral("Pictures/空.png"), QByteArray()}};
    const QByteArray zip = writeZip(entries);
    const std::optional<QList<ZipEntry>> back = readZip(zip);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*back)[i].name, entries[i].name);
        EXPECT_EQ((*back)[i].data, entries[i].data);
    }
    // The mimetype entry is stored: its text stands in the bytes after the
    // first header, as readers of the format look for it.
    EXPECT_EQ(zip.mid(30 + 8, 39), entries[0].data);
    // A damaged or cut archive is refused, never read as something else.
    QByteArray damaged = zip;
    damaged[zip.indexOf("application") + 2] ^= 1;
    EXPECT_FALSE(readZip(damaged));
    EXPECT_FALSE(readZip(zip.left(zip.size() - 10)));
    EXPECT_FALSE(readZip("not a zip"));
}

}  // namespace
}  // namespace vardel::report
