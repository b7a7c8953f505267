// The shared start of every typeset report: the title line's fields and the
// overall verdict, for each tool's shape of title line; and the zip
// container the OpenDocument file is rewritten through.
#include "report/builder.h"
#include "report/zip.h"

#include <gtest/gtest.h>

namespace vardel::report {
namespace {

QStringList report(const QString& titleLine, const QString& conclusion, const QString& footer) {
    return {QStringLiteral("  title"),
            QStringLiteral("-----"),
            titleLine,
            QString(),
            QStringLiteral("一、参数"),
            conclusion,
            QString(),
            footer,
            QString()};
}

TEST(ReportBuilder, TitleLineAndVerdictOfEachTool) {
    struct Case {
        const char* caption;
        const char* titleLine;
        const char* conclusion;
        const char* footer;
        const char* passText;
        const char* project;
        const char* member;
        bool passed;
    };
    const Case cases[] = {
        {"简支梁名称", "简支梁名称： 工程一之LL1          2026/12/13 9:05:07", "     验算通过！",
         "-----vardel之简支梁设计-----", "验算通过！", "", "工程一之LL1", true},
        {"锚栓编号", "工程名称：工程一     锚栓编号：M1     2026/12/13 9:05:07", "          不满足要求！",
         "－－－vardel之柱脚锚栓设计－－－", "满足要求！", "工程一", "M1", false},
        {"节点号", "     工程名称：工程 一        节点号：节点1        2026/12/13 9:05:07",
         "节点域应加厚腹板或设置斜加劲肋！     验算通过！", "-----", "验算通过！", "工程 一", "节点1", true},
        {"梁编号", "工程名称： 工程一           梁编号：  LL1        2026/12/13 9:05:07", "     验算未通过！",
         "-----", "验算通过！", "工程一", "LL1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const ReportKind kind{QStringLiteral("T"),
                              QStringLiteral("tool"),
                              QString::fromUtf8(c.caption),
                              {},
                              QString::fromUtf8(c.passText)};
        const Document d =
            beginDocument(kind, report(QString::fromUtf8(c.titleLine), QString::fromUtf8(c.conclusion),
                                       QString::fromUtf8(c.footer)));
        EXPECT_EQ(d.project, QString::fromUtf8(c.project));
        EXPECT_EQ(d.member, QString::fromUtf8(c.member));
        EXPECT_EQ(d.dateTime, QStringLiteral("2026年12月13日 09:05"));
        EXPECT_EQ(d.conclusion, QString::fromUtf8(c.conclusion).simplified());
        EXPECT_EQ(d.passed, c.passed);
    }
}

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
    const ReportKind kind{QStringLiteral("T"),
                          QStringLiteral("tool"),
                          QStringLiteral("锚栓编号"),
                          {},
                          QStringLiteral("满足要求！")};
    const Document d =
        beginDocument(kind, report(QStringLiteral("工程名称：") + huge +
                                       QStringLiteral("     锚栓编号：M1     2026/12/13 9:05:07"),
                                   QStringLiteral("满足要求！"), QStringLiteral("-----")));
    EXPECT_EQ(d.project, huge.left(kLongestName) + QStringLiteral("……（名称共 524000 字，以下从略）"));
    EXPECT_EQ(d.member, QStringLiteral("M1"));

    // U+20000 is a surrogate pair: the cut keeps it whole or leaves it out.
    const QString pair = QString::fromUcs4(U"\U00020000");
    const QString astral = QString(kLongestName - 1, QChar(0x5de5)) + pair + pair;
    EXPECT_EQ(titleBlockName(astral),
              QString(kLongestName - 1, QChar(0x5de5)) +
                  QStringLiteral("……（名称共 %1 字，以下从略）").arg(kLongestName + 1));
}

TEST(ReportBuilder, BodyPartsChecksAndNumbering) {
    const QStringList lines{
        QStringLiteral("title"),
        QStringLiteral("---"),
        QStringLiteral("工程名称： P   梁编号：  B"),
        QStringLiteral("一、输入"),
        QStringLiteral("     1、材质              ：Q235"),
        QStringLiteral("五、验算结果：附注"),
        QStringLiteral("     2、支座反力      RA = RB =46.8 KN"),
        QStringLiteral("弯曲正应力    σmax=  208.52 N/mm2 >  抗弯设计值  f : 205 N/mm2 false! "),
        QStringLiteral("     验算未通过！"),
        QStringLiteral("-----")};
    Document d = beginDocument({}, lines);
    readBody(lines, d,
             {[](const QString& h) { return h.startsWith(QStringLiteral("五、")); },
              [](const QString& line, bool) { return QList<Row>{parseRow(line)}; }});
    ASSERT_EQ(d.inputs.size(), 2);
    EXPECT_TRUE(d.inputs[0].group);
    EXPECT_EQ(d.inputs[1].label, QStringLiteral("材质"));
    // The heading's text after its colon is a row of its own.
    ASSERT_EQ(d.steps.size(), 3);
    EXPECT_EQ(d.steps[1].value, QStringLiteral("附注"));
    EXPECT_EQ(d.steps[2].label, QStringLiteral("支座反力"));
    ASSERT_EQ(d.checks.size(), 1);
    EXPECT_FALSE(d.checks[0].pass);
    EXPECT_EQ(d.conclusion, QStringLiteral("验算未通过！"));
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
