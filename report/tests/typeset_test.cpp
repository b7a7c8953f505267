// The PDF report's layout of long names and its text layer.
#include "report/typeset.h"
#include "report/text_layer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

namespace vardel::report {
namespace {

Document withProject(const QString& project) {
    Document d;
    d.title = QStringLiteral("简支梁设计计算书");
    d.tool = QStringLiteral("简支梁设计");
    d.project = project;
    d.memberCaption = QStringLiteral("构件编号");
    d.member = QStringLiteral("LL1");
    Row length;
    length.label = QStringLiteral("梁长");
    length.formula = QStringLiteral("L");
    length.value = QStringLiteral("6");
    length.unit = QStringLiteral("M");
    d.inputs = {length};
    Check bending;
    bending.label = QStringLiteral("弯曲正应力 σ");
    bending.value = QStringLiteral("201.01N/mm2");
    bending.limit = QStringLiteral("215N/mm2");
    bending.pass = true;
    d.checks = {bending};
    d.conclusion = QStringLiteral("验算通过！");
    d.passed = true;
    return d;
}

QString repeated(const QString& unit, qsizetype n) {
    QString s;
    while (s.size() < n) s += unit;
    return s.left(n);
}

// The blocks of the title block's project cell(s): the first column holds
// the caption 工程名称 and the rows below it that continue the name.
QList<QTextBlock> projectBlocks(QTextDocument& doc) {
    QList<QTextBlock> out;
    QTextTable* t = nullptr;
    for (QTextBlock b = doc.begin(); b.isValid() && !t; b = b.next())
        t = qobject_cast<QTextTable*>(QTextCursor(b).currentFrame());
    if (!t) return out;
    for (int r = 0; r < t->rows(); ++r) {
        if (r > 0 && t->cellAt(r, 0).firstCursorPosition().block().text() == QStringLiteral("计算")) break;
        const QTextTableCell c = t->cellAt(r, 1);
        if (r > 0 && !t->cellAt(r, 0).firstCursorPosition().block().text().isEmpty()) break;
        for (QTextFrame::iterator it = c.begin(); !it.atEnd(); ++it) out << it.currentBlock();
    }
    return out;
}

// A project name far longer than a page: the layout gets it in paragraphs
// of at most eight lines, broken where the whole name breaks (every
// paragraph but the last is full), holding exactly the name's characters;
// the pages grow in proportion to the name. Left whole, one cell had the
// layout scan an unbroken run to its end for every line and the drawing
// visit every page of the cell on every page (quadratic: minutes for a
// record of 1 MB).
TEST(ReportPdfLayout, LongNameInBoundedPieces) {
    struct Case {
        const char* what;
        QString unit;
    };
    const Case cases[] = {
        {"Chinese, no blanks", QStringLiteral("工程一之钢结构厂房次梁设计，（甲）")},
        {"Latin letters, no break opportunity", QStringLiteral("abcdefghijklmnopqrstuvwxyz")},
        {"words", QStringLiteral("steel frame-hall ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<int> pages;
        for (qsizetype n : {25000, 50000, 100000}) {
            const QString name = repeated(c.unit, n);
            const Document d = withProject(name);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(144);
            const std::unique_ptr<QTextDocument> doc = pdfDocument(d, &writer);
            pages << doc->pageCount();
            const QList<QTextBlock> blocks = projectBlocks(*doc);
            QString joined;
            for (int i = 0; i < blocks.size(); ++i) {
                const QTextLayout* l = blocks[i].layout();
                ASSERT_LE(l->lineCount(), 8);
                if (i + 1 < blocks.size()) {
                    ASSERT_EQ(l->lineCount(), 8) << "block " << i;
                }
                joined += blocks[i].text();
            }
            EXPECT_EQ(joined, name);
        }
        // Doubling the name doubles the pages it takes (give or take the
        // page the rest of the report begins on).
        EXPECT_NEAR(pages[2] - pages[1], 2 * (pages[1] - pages[0]), 2);
        EXPECT_GT(pages[1], pages[0]);
    }
}

// A name as long as a project name usually is stays one paragraph in one
// cell, laid out as any cell.
TEST(ReportPdfLayout, ShortNameOneParagraph) {
    for (const QString& name :
         {QStringLiteral("工程一"), repeated(QStringLiteral("某市工业园区二期钢结构厂房"), 60)}) {
        const Document d = withProject(name);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(144);
        const std::unique_ptr<QTextDocument> doc = pdfDocument(d, &writer);
        const QList<QTextBlock> blocks = projectBlocks(*doc);
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_EQ(blocks[0].text(), name);
    }
}

// The ToUnicode map names the unified ideograph where the face shares a
// glyph with a radical or compatibility ideograph: a one-unit and a
// surrogate-pair destination, a range that reaches a radical (spelled out
// as an array), and destinations left alone.
TEST(ReportTextLayer, CMapDestinations) {
    struct Case {
        const char* cmap;
        const char* unified;
    };
    const Case cases[] = {
        {"1 beginbfchar\n<0003> <2F2F>\nendbfchar", "1 beginbfchar\n<0003> <5DE5>\nendbfchar"},
        {"1 beginbfrange\n<0001> <0004> [<2F2F> <7A0B> <2F00> <2EDA> ]\nendbfrange",
         "1 beginbfrange\n<0001> <0004> [<5DE5> <7A0B> <4E00> <9875> ]\nendbfrange"},
        // U+2EFF is unassigned; ⼀ U+2F00 is 一, ⼁ U+2F01 is 丨.
        {"1 beginbfrange\n<0010> <0012> <2EFF>\nendbfrange",
         "1 beginbfrange\n<0010> <0012> [<2EFF> <4E00> <4E28> ]\nendbfrange"},
        {"1 beginbfrange\n<0000> <0000> <0000>\n<0005> <0006> <0041>\nendbfrange",
         "1 beginbfrange\n<0000> <0000> <0000>\n<0005> <0006> <0041>\nendbfrange"},
        // 丽 U+2F800, a compatibility ideograph beyond the first plane, is 丸 U+4E3D.
        {"1 beginbfchar\n<0007> <D87EDC00>\n<0008> <F900>\nendbfchar",
         "1 beginbfchar\n<0007> <4E3D>\n<0008> <8C48>\nendbfchar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmap);
        EXPECT_EQ(unifiedCMap(c.cmap), QByteArray(c.unified));
    }
}

// Every destination of the ToUnicode maps of `pdf`.
QList<char32_t> destinations(const QByteArray& pdf) {
    QList<char32_t> out;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-F]{4})>"));
    qsizetype at = 0;
    for (qsizetype b; (b = pdf.indexOf("beginbfrange", at)) >= 0; at = b + 1) {
        const QString section = QString::fromLatin1(pdf.mid(b, pdf.indexOf("endbfrange", b) - b));
        for (auto it = hex.globalMatch(section); it.hasNext();)
            out << it.next().captured(1).toUInt(nullptr, 16);
    }
    return out;
}

// A report's PDF: no look-alike in its text layer, and a file a reader can
// walk: each cross-reference offset at its object, each stream as long as
// its /Length says, startxref at the table.
TEST(ReportTextLayer, PdfNamesUnifiedIdeographsAndStaysValid) {
    Document d = withProject(QStringLiteral("工程一之长页"));
    const QByteArray bytes = pdf(d);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<char32_t> dest = destinations(bytes);
    EXPECT_TRUE(dest.contains(U'工'));
    EXPECT_TRUE(dest.contains(U'一'));
    for (char32_t c : dest) EXPECT_EQ(unifiedIdeograph(c), 0u) << std::hex << uint(c);

    const qsizetype x = bytes.lastIndexOf("\nxref\n") + 1;
    const qsizetype s = bytes.lastIndexOf("startxref\n");
    ASSERT_GT(x, 0);
    EXPECT_EQ(bytes.mid(s + 10).split('\n').front().trimmed().toLongLong(), x);
    const QList<QByteArray> lines = bytes.mid(x).split('\n');
    const int count = lines[1].split(' ')[1].toInt();
    for (int i = 1; i < count; ++i) {
        const QList<QByteArray> entry = lines[2 + i].split(' ');
        const qsizetype offset = entry[0].toLongLong();
        EXPECT_TRUE(bytes.mid(offset).startsWith(QByteArray::number(i) + " 0 obj")) << "object " << i;
    }
    static const QRegularExpression stream(QStringLiteral("/Length (\\d+) >>\\nstream\\n"));
    const QString latin = QString::fromLatin1(bytes);
    int streams = 0;
    for (auto it = stream.globalMatch(latin); it.hasNext(); ++streams) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_TRUE(latin.mid(m.capturedEnd() + m.captured(1).toLongLong())
                        .startsWith(QStringLiteral("\nendstream")));
    }
    EXPECT_GT(streams, 0);
}

}  // namespace
}  // namespace vardel::report
