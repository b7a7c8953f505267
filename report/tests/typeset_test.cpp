// The PDF report's layout of long names and its text layer.
#include "report/typeset.h"
#include "report/calculation.h"
#include "report/text_layer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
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
            const PdfLayout laidOut = pdfLayout(d, &writer);
            QTextDocument* doc = laidOut.document.get();
            pages << int(laidOut.pages.size());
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
        const std::unique_ptr<QTextDocument> doc = pdfLayout(d, &writer).document;
        const QList<QTextBlock> blocks = projectBlocks(*doc);
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_EQ(blocks[0].text(), name);
    }
}

// A beam check as an engine hands it over (common/calculation.h): inputs
// with symbols and units, steps with their formula and values, a note, a
// check that holds and one that fails. `repeats` copies of the step groups
// and checks make it run over pages; the project name shifts it down.
Document mathReport(const QString& project, int repeats = 1) {
    calc::Calculation c;
    c.title = "简支梁设计计算书";
    c.tool = "简支梁设计";
    c.project = project.toStdString();
    c.memberCaption = "简支梁名称";
    c.member = "LL1";
    c.dateTime = "2026/12/14 0:38:17";
    c.basis = {"GB 50017-2003 钢结构设计规范"};
    calc::InputGroup geometry{"简支梁几何条件", {}, ""};
    geometry.inputs = {{"梁长", "L", "6.00", "m", ""},
                       {"截面抵抗矩", "W_{x}", "429.00", "cm^{3}", ""},
                       {"截面惯性矩", "I_{x}", "5.11", "cm^{4}", ""},
                       {"材性", "", "Q235", "", ""}};
    c.inputs = {geometry};
    for (int g = 0; g < repeats; ++g) {
        calc::StepGroup forces{"内力计算", {}, ""};
        forces.steps = {
            {"跨中弯矩", "M_{max}", "q_{d} l^{2} / 8", "19.20 × 6.00^{2} / 8", "86.40", "kN·m", false, ""},
            {"荷载设计值", "q_{d}", "γ_{G} g_{k} + γ_{Q} q_{k}", "1.2 × 6.00 + 1.4 × 8.57", "19.20", "kN/m",
             false, ""},
            {"γ_{G}、γ_{Q} 为永久荷载和可变荷载的分项系数", "", "", "", "", "", true, ""},
            {"支座剪力", "V_{max}", "q_{d} l / 2 + (P_{1} + P_{2} + P_{3}) / 2 + γ_{G} g_{s} l / 2",
             "19.20 × 6.00 / 2 + (12.50 + 12.50 + 12.50) / 2 + 1.2 × 0.287 × 6.00 / 2", "77.42", "kN", false,
             ""},
            {"弯曲正应力", "σ", "M_{max} / (γ_{x} W_{x})", "86.40 × 10^{6} / (1.05 × 429.00 × 10^{3})",
             "191.81", "N/mm^{2}", false, ""},
        };
        c.steps.push_back(forces);
    }
    for (int i = 0; i < repeats; ++i) {
        c.checks.push_back(
            {"弯曲正应力", "σ", "191.81", "抗弯强度设计值 f", "215", "N/mm^{2}", true, "0.892", true, ""});
        c.checks.push_back({"挠度", "v", "28.10", "容许挠度 [v]", "24.00", "mm", true, "1.171", false, ""});
        c.checks.push_back({"翼缘宽厚比", "b/t", "9.2", "", "13", "", false, "1.413", true, ""});
    }
    c.passed = false;
    c.conclusion = "验算不通过！";
    return document(c);
}

// The tables of a laid-out document, in reading order.
QList<QTextTable*> tablesOf(const QTextDocument& doc) {
    QList<QTextTable*> out;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) out << t;
    return out;
}

QString cellText(QTextTable* t, int row, int column) {
    return t->cellAt(row, column).firstCursorPosition().block().text();
}

// The text of a block as runs: "[M]_[max]" with "_" before a lowered run
// and "^" before a raised one, as calculation_test writes math runs.
QString scripted(const QTextBlock& b) {
    QString out;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const auto a = f.charFormat().verticalAlignment();
        out += (a == QTextCharFormat::AlignSubScript     ? QStringLiteral("_")
                : a == QTextCharFormat::AlignSuperScript ? QStringLiteral("^")
                                                         : QString()) +
               QLatin1Char('[') + f.text() + QLatin1Char(']');
    }
    return out;
}

// The steps, inputs and checks of a calculation set as a checker reads them:
// subscripts lowered and powers raised (not markup, not flattened), the whole
// step in one cell, the unit beside it; each check with its value, limit and
// the relation required, its ratio and verdict, a failing one red and bold.
TEST(ReportMath, CellsSetAsScriptRuns) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(144);
    const PdfLayout laidOut = pdfLayout(mathReport(QStringLiteral("工程一")), &writer);
    const QList<QTextTable*> tables = tablesOf(*laidOut.document);
    ASSERT_EQ(tables.size(), 4);  // title block, inputs, steps, checks
    QTextTable* inputs = tables[1];
    QTextTable* steps = tables[2];
    QTextTable* checks = tables[3];

    EXPECT_EQ(cellText(inputs, 0, 1), QStringLiteral("符号"));
    EXPECT_EQ(scripted(inputs->cellAt(3, 1).firstCursorPosition().block()), QStringLiteral("[W]_[x]"));
    EXPECT_EQ(scripted(inputs->cellAt(3, 3).firstCursorPosition().block()), QStringLiteral("[cm]^[3]"));

    ASSERT_EQ(steps->columns(), 3);
    EXPECT_EQ(cellText(steps, 1, 0), QStringLiteral("内力计算"));  // the group row
    EXPECT_EQ(cellText(steps, 2, 0), QStringLiteral("跨中弯矩"));
    EXPECT_EQ(scripted(steps->cellAt(2, 1).firstCursorPosition().block()),
              QStringLiteral("[M]_[max][ = q]_[d][ l]^[2][ / 8 = 19.20 × 6.00]^[2][ / 8 = 86.40]"));
    EXPECT_EQ(scripted(steps->cellAt(2, 2).firstCursorPosition().block()), QStringLiteral("[kN·m]"));
    // The note across the row.
    EXPECT_EQ(steps->cellAt(4, 0).columnSpan(), 3);
    EXPECT_EQ(scripted(steps->cellAt(4, 0).firstCursorPosition().block()),
              QStringLiteral("[γ]_[G][、γ]_[Q][ 为永久荷载和可变荷载的分项系数]"));

    ASSERT_EQ(checks->columns(), 5);
    struct Row {
        int row;
        QString value, limit, ratio, verdict;
        bool failed;
    };
    const Row rows[] = {
        {1, QStringLiteral("[σ = 191.81 N/mm]^[2]"), QStringLiteral("[≤ 抗弯强度设计值 f = 215 N/mm]^[2]"),
         QStringLiteral("0.892"), QStringLiteral("满足"), false},
        {2, QStringLiteral("[v = 28.10 mm]"), QStringLiteral("[≤ 容许挠度 [v] = 24.00 mm]"),
         QStringLiteral("1.171"), QStringLiteral("不满足"), true},
        // A lower limit, without a name or unit.
        {3, QStringLiteral("[b/t = 9.2]"), QStringLiteral("[≥ 13]"), QStringLiteral("1.413"),
         QStringLiteral("满足"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(scripted(checks->cellAt(r.row, 1).firstCursorPosition().block()), r.value);
        EXPECT_EQ(scripted(checks->cellAt(r.row, 2).firstCursorPosition().block()), r.limit);
        EXPECT_EQ(cellText(checks, r.row, 3), r.ratio);
        EXPECT_EQ(cellText(checks, r.row, 4), r.verdict);
        for (int column = 0; column < 5; ++column) {
            const QTextCharFormat f =
                checks->cellAt(r.row, column).firstCursorPosition().block().begin().fragment().charFormat();
            EXPECT_EQ(f.font().bold(), r.failed) << column;
            EXPECT_EQ(f.foreground().color() != QColor(Qt::black), r.failed) << column;
        }
    }
}

// Where the lines of a block stand in the laid-out document.
QList<std::pair<qreal, qreal>> lines(const QTextDocument& doc, const QTextBlock& b) {
    QList<std::pair<qreal, qreal>> out;
    const QTextLayout* l = b.layout();
    const qreal y = doc.documentLayout()->blockBoundingRect(b).top() - l->boundingRect().top();
    for (int i = 0; i < l->lineCount(); ++i)
        out.push_back({y + l->lineAt(i).y(), y + l->lineAt(i).y() + l->lineAt(i).height()});
    return out;
}

// The page a line stands on whole; -1 when no page holds it whole (cut at
// a page foot, or lost between pages).
int pageOf(const QList<PageSpan>& pages, std::pair<qreal, qreal> line) {
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].top <= line.first + 0.5 && line.second <= pages[i].bottom + 0.5) return i;
    return -1;
}

// The report's content shifted down by a project name of 0 to 24 lines, so
// the page feet fall at every point of the tables: every line is on one page
// whole; the lines of a table row are on one page; a page that continues a
// table repeats its header row; a heading is never the last line of its page.
TEST(ReportPdfLayout, PagesKeepRowsWholeAndRepeatHeaders) {
    for (int shift = 0; shift <= 24; ++shift) {
        SCOPED_TRACE(shift);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(144);
        const PdfLayout laidOut = pdfLayout(
            mathReport(repeated(QStringLiteral("某市工业园区二期钢结构厂房"), 22 * shift), 6), &writer);
        const QTextDocument& doc = *laidOut.document;
        const QList<PageSpan>& pages = laidOut.pages;
        ASSERT_GT(pages.size(), 2);
        for (const PageSpan& p : pages)
            ASSERT_LE(p.bottom - p.top + p.headerBottom - p.headerTop, (297 - 25 - 22) * 144 / 25.4 + 0.5);

        for (QTextTable* t : tablesOf(doc)) {
            for (int r = 0; r < t->rows(); ++r) {
                QSet<int> on;
                for (int c = 0; c < t->columns(); ++c)
                    for (QTextFrame::iterator it = t->cellAt(r, c).begin(); !it.atEnd(); ++it)
                        for (const auto& line : lines(doc, it.currentBlock())) {
                            const int page = pageOf(pages, line);
                            EXPECT_GE(page, 0) << cellText(t, r, c).toStdString();
                            on << page;
                        }
                EXPECT_EQ(on.size(), 1) << "row " << r << ": " << cellText(t, r, 0).toStdString();
            }
            // A page with a row of the table that the header row is not on
            // shows that header row above its span.
            if (t->format().headerRowCount() == 0) continue;
            const auto header = lines(doc, t->cellAt(0, 0).firstCursorPosition().block());
            for (int r = 1; r < t->rows(); ++r) {
                const int page =
                    pageOf(pages, lines(doc, t->cellAt(r, 0).firstCursorPosition().block()).front());
                if (page < 0 || page == pageOf(pages, header.front())) continue;
                const PageSpan& p = pages[page];
                EXPECT_LE(p.headerTop, header.front().first) << "row " << r;
                EXPECT_GE(p.headerBottom, header.back().second) << "row " << r;
                EXPECT_LT(p.headerBottom,
                          lines(doc, t->cellAt(1, 0).firstCursorPosition().block()).front().first);
            }
        }
        static const QRegularExpression headingText(QStringLiteral("^[一二三四五]、"));
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!headingText.match(b.text()).hasMatch()) continue;
            ASSERT_FALSE(lines(doc, b).isEmpty()) << b.text().toStdString();
            const int page = pageOf(pages, lines(doc, b).front());
            QTextBlock next = b.next();
            while (next.isValid() && next.text().isEmpty()) next = next.next();
            ASSERT_TRUE(next.isValid());
            ASSERT_FALSE(lines(doc, next).isEmpty()) << next.text().toStdString();
            EXPECT_EQ(pageOf(pages, lines(doc, next).front()), page) << b.text().toStdString();
        }
    }
}

// pdftotext of `pdf` (pages `first` to `last`, 0 for all); empty when poppler's
// pdftotext is not installed or fails.
QString pdfText(const QByteArray& pdf, int first = 0, int last = 0) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    QStringList args;
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
             << QString::number(last);
    args << file.fileName() << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What a reader copies or searches from the PDF is what the page shows: a
// lowered or raised run as its characters in place, the signs ×, ≤, ≥, ·
// and the powers of the units as themselves; a page that continues a table
// begins with its header row.
TEST(ReportTextLayer, MathAndRepeatedHeadersReadAsShown) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    Document d = mathReport(QStringLiteral("工程一"), 6);
    Row old;
    old.label = QStringLiteral("截面惯性矩");
    old.formula = QStringLiteral("Ix");
    old.value = QStringLiteral("6262.43");
    old.unit = QStringLiteral("cm4");
    d.inputs << old;
    old.unit = QStringLiteral("N/mm2");
    d.inputs << old;
    const QByteArray bytes = pdf(d);
    const QString text = pdfText(bytes);
    ASSERT_FALSE(text.isEmpty());
    for (const QString& shown :
         {QStringLiteral("Mmax = qd l2 / 8 = 19.20 × 6.002 / 8 = 86.40"), QStringLiteral("kN·m"),
          QStringLiteral("≤ 抗弯强度设计值 f = 215"), QStringLiteral("≥ 13"), QStringLiteral("cm⁴"),
          QStringLiteral("N/mm²"), QStringLiteral("cm3"), QStringLiteral("γG gk + γQ qk"),
          QStringLiteral("不满足"), QStringLiteral("γG、γQ 为永久荷载")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    const QString second = pdfText(bytes, 2, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("计算项目")) || second.contains(QStringLiteral("验算项目")))
        << second.toStdString();
}

// The OpenDocument report as a word processor prints it (LibreOffice,
// converted headless to PDF): about the PDF report's pages, the header row
// repeated on the page a table continues to, the drawing at its printed
// size at 300 dpi or more.
TEST(ReportOdt, WordProcessorPrintsItAsThePdf) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "no soffice or pdfimages";
    Document d = mathReport(QStringLiteral("工程一"), 6);
    Picture p;
    p.size = QSizeF(600, 400);  // printed 120 mm by 80 mm
    p.caption = QStringLiteral("计算简图");
    p.paint = [](QPainter& painter, const QRectF& target) {
        painter.fillRect(target, Qt::white);
        painter.drawRect(target.adjusted(10, 10, -10, -10));
    };
    d.pictures << p;
    QTemporaryDir dir;
    QFile odtFile(dir.filePath(QStringLiteral("report.odt")));
    ASSERT_TRUE(odtFile.open(QIODevice::WriteOnly));
    odtFile.write(odt(d));
    odtFile.close();
    // A profile of its own, beside the test program (made once, then
    // reused): another office running on the machine would otherwise take
    // the conversion over, or refuse it.
    QProcess convert;
    convert.start(soffice,
                  {QStringLiteral("-env:UserInstallation=file://") + QCoreApplication::applicationDirPath() +
                       QStringLiteral("/soffice-profile"),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), dir.path(), odtFile.fileName()});
    ASSERT_TRUE(convert.waitForFinished(120000));
    QFile converted(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
    const QByteArray printed = converted.readAll();

    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page[^s]"));
    const auto pages = [](const QByteArray& bytes) { return QString::fromLatin1(bytes).count(pageObject); };
    const qsizetype ours = pages(pdf(d));
    EXPECT_GE(ours, 3);
    EXPECT_LE(std::abs(pages(printed) - ours), 1);
    const QString second = pdfText(printed, 2, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("计算项目")) || second.contains(QStringLiteral("验算项目")))
        << second.toStdString();

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), converted.fileName()});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList rows = QString::fromLatin1(images.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(rows.size(), 3);
    const QStringList image = rows[2].simplified().split(QLatin1Char(' '));
    ASSERT_GE(image.size(), 14) << rows[2].toStdString();
    const double widthPx = image[3].toDouble(), ppi = image[12].toDouble();
    EXPECT_GE(ppi, 299);
    EXPECT_NEAR(widthPx / ppi * 25.4, 120, 2);  // mm on paper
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
