/*
 * Typesets a calculation book as one PDF. Each member's report is laid out as a chapter first. The
 * cover, contents and summary are then built as HTML and laid out again until the page numbers
 * they print stop changing. Finally every page is painted in order, with headers carrying the
 * book-wide page number and total. Entries without a report keep a row in the contents and
 * summary, marked unchecked with their reason.
 */
#include "report/book.h"

#include "drawing/faces.h"
#include "report/builder.h"
#include "report/text_layer.h"
#include "report/typeset.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace vardel::report {
namespace {

// Names in the contents, the summary and the running headers: a line's
// worth. The chapter's own title block holds the whole name.
constexpr qsizetype kShortName = 60;

// Cuts at kShortName UTF-16 units and appends an ellipsis. When the cut would split a surrogate
// pair, the high half goes too: 61 units whose 60th is a high surrogate keep 59.
QString shortName(const QString& name) {
    if (name.size() <= kShortName) return name;
    qsizetype keep = kShortName;
    if (name.at(keep - 1).isHighSurrogate()) --keep;
    return name.left(keep) + QStringLiteral("…");
}

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// The ratio as a number for choosing the governing check; a check without
// one ranks below every ratio.
double ratioValue(const Check& c) {
    bool ok = false;
    const double r = c.ratio.toDouble(&ok);
    return ok ? r : -1;
}

// Only the brace markup is removed, so script letters run on as plain text; with no symbol the
// caption is the label alone.
QString checkCaption(const Check& c) {
    if (c.symbol.isEmpty()) return c.label;
    QString symbol = c.symbol;
    // Markup of a subscript or superscript read as plain text: "σ_{max}" -> "σmax".
    symbol.remove(QStringLiteral("_{")).remove(QStringLiteral("^{")).remove(QLatin1Char('}'));
    return c.label + QLatin1Char(' ') + symbol;
}

constexpr const char* kFail = "#c80000";
constexpr const char* kShade = "#ebebeb";

// Opens a bordered full-width table with a shaded header row, leaving the caller to add rows and
// close it. percents needs an entry for every caption, giving that column's width in percent.
QString tableStart(const QStringList& captions, const QList<int>& percents) {
    QString out = QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
        "style=\"border-collapse:collapse; border-color:#5a5a5a; margin-top:6px\"><thead><tr>");
    for (int i = 0; i < captions.size(); ++i)
        out += QStringLiteral("<th width=\"%1%\" bgcolor=\"%2\" align=\"center\">%3</th>")
                   .arg(percents[i])
                   .arg(QLatin1String(kShade), html(captions[i]));
    return out + QStringLiteral("</tr></thead>");
}

// Failed cells are shown in bold red; the text is escaped either way.
QString cellText(const QString& text, bool failed) {
    return failed ? QStringLiteral("<span style=\"color:%1; font-weight:600\">%2</span>")
                        .arg(QLatin1String(kFail), html(text))
                  : html(text);
}

// The cover, the contents and the summary, with the chapters starting on
// the pages `starts` gives (none yet: each entry without a report).
struct FrontNumbers {
    int summary = 0;    // the page of the summary
    QList<int> starts;  // the first page of each entry's chapter, 0 for none
    bool operator==(const FrontNumbers&) const = default;
};

// Page 0 stands for no page known yet, or no chapter, and prints a dash.
QString pageText(int page) {
    return page > 0 ? QString::number(page) : QStringLiteral("—");
}

// The cover, the contents and the summary, each starting a page of its own.
struct FrontMatter {
    QString cover, contents, summary;
};

// Builds the three HTML parts from the book and the current page numbers. It is first called with
// default numbers, then again after each layout pass.
FrontMatter frontMatter(const Book& book, const FrontNumbers& numbers) {
    const QList<int>& starts = numbers.starts;
    FrontMatter parts;
    QString out;
    // Cover: the title, the project and date, the signature block.
    out += QStringLiteral(
               "<p align=\"center\" style=\"margin-bottom:40px\">"
               "<span style=\"font-family:'%1'; font-size:30pt\">结构计算书</span></p>")
               .arg(faces::kKaiNames.front());
    out +=
        QStringLiteral(
            "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"8\" "
            "style=\"border-collapse:collapse; border-color:#5a5a5a\">"
            "<tr><td width=\"20%\" bgcolor=\"%1\" align=\"center\"><b>工程名称</b></td>"
            "<td width=\"80%\" colspan=\"5\">%2</td></tr>"
            "<tr><td bgcolor=\"%1\" align=\"center\"><b>计算日期</b></td><td colspan=\"5\">%3</td></tr>"
            "<tr><td bgcolor=\"%1\" align=\"center\"><b>构件数</b></td><td colspan=\"5\">%4</td></tr>"
            "<tr><td bgcolor=\"%1\" align=\"center\" height=\"60\"><b>计算</b></td><td width=\"14%\"></td>"
            "<td width=\"13%\" bgcolor=\"%1\" align=\"center\"><b>校对</b></td><td width=\"14%\"></td>"
            "<td width=\"13%\" bgcolor=\"%1\" align=\"center\"><b>审核</b></td><td width=\"26%\"></td></tr>"
            "</table>")
            .arg(QLatin1String(kShade), html(titleBlockName(book.project)), html(book.dateTime))
            .arg(book.entries.size());

    parts.cover = out;

    // Contents: every member with the page its chapter starts on.
    out = QStringLiteral(
        "<p style=\"margin-bottom:6px\">"
        "<span style=\"font-size:14pt; font-weight:600\">目录</span></p>");
    out += tableStart(
        {QStringLiteral("序号"), QStringLiteral("计算书"), QStringLiteral("构件"), QStringLiteral("页码")},
        {8, 42, 38, 12});
    out += QStringLiteral(
               "<tr><td align=\"center\"></td><td>验算汇总</td><td></td>"
               "<td align=\"right\">%1</td></tr>")
               .arg(pageText(numbers.summary));
    for (int i = 0; i < book.entries.size(); ++i) {
        const BookEntry& e = book.entries[i];
        // starts is empty on the first pass, so every entry's page prints a dash until the numbers
        // are known.
        const QString page = pageText(i < starts.size() ? starts[i] : 0);
        // A record without a report keeps its line, and says why in the summary.
        const QString title = e.document         ? e.document->title
                              : e.tool.isEmpty() ? QStringLiteral("未验算")
                                                 : e.tool + QStringLiteral("（未验算）");
        // The member column shows the report's member, or the record's file name when there is no
        // report, both cut to a line.
        const QString member = e.document ? shortName(e.document->member) : shortName(e.source);
        out += QStringLiteral(
                   "<tr><td align=\"center\">%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td></tr>")
                   .arg(i + 1)
                   .arg(html(title), html(member), page);
    }
    out += QStringLiteral("</table>");

    parts.contents = out;

    // Summary: one row a member, its governing check and verdict.
    out = QStringLiteral(
        "<p style=\"margin-bottom:6px\">"
        "<span style=\"font-size:14pt; font-weight:600\">验算汇总</span></p>");
    out += tableStart({QStringLiteral("序号"), QStringLiteral("工具"), QStringLiteral("构件"),
                       QStringLiteral("控制验算项目"), QStringLiteral("应力比"), QStringLiteral("结论")},
                      {7, 17, 20, 30, 10, 16});
    for (int i = 0; i < book.entries.size(); ++i) {
        const BookEntry& e = book.entries[i];
        // An entry without a report spans the check and ratio columns with its reason; the reason
        // and the verdict are both shown as failed.
        if (!e.document) {
            out += QStringLiteral(
                       "<tr><td align=\"center\">%1</td><td>%2</td><td>%3</td>"
                       "<td colspan=\"2\">%4</td><td align=\"center\">%5</td></tr>")
                       .arg(i + 1)
                       .arg(html(e.tool.isEmpty() ? QStringLiteral("—") : e.tool), html(shortName(e.source)),
                            cellText(e.reason, true), cellText(QStringLiteral("未验算"), true));
            continue;
        }
        const Document& d = *e.document;
        const std::optional<Governing> g = governingCheck(d);
        // A failing report turns its whole row red, not just the verdict.
        const bool failed = !d.passed;
        const QString memberCaption =
            d.memberCaption.isEmpty() ? QString() : d.memberCaption + QStringLiteral("：");
        out += QStringLiteral(
                   "<tr><td align=\"center\">%1</td><td>%2</td><td>%3</td><td>%4</td>"
                   "<td align=\"right\">%5</td><td align=\"center\">%6</td></tr>")
                   .arg(i + 1)
                   .arg(cellText(d.tool, failed), cellText(memberCaption + shortName(d.member), failed),
                        cellText(g ? g->check : QStringLiteral("—"), failed),
                        cellText(g && !g->ratio.isEmpty() ? g->ratio : QStringLiteral("—"), failed),
                        cellText(verdictWord(d.passed), failed));
    }
    out += QStringLiteral("</table>");
    parts.summary = out;
    return parts;
}

// Lays out one HTML part in a fresh document at 10.5 pt in the Latin and CJK sans faces, with no
// document margin. A positive topMm pushes the first block down: 50 mm becomes about 189 pixels at
// 96 per inch.
PdfLayout htmlDocument(const QString& html, QPaintDevice* device, double topMm = 0) {
    auto doc = std::make_unique<QTextDocument>();
    QFont f;
    f.setFamilies({faces::kLatinSans, faces::kCjkSans});
    f.setPointSizeF(10.5);
    doc->setDefaultFont(f);
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    if (topMm > 0) {
        // Lengths inside a document are in pixels of 96 to the inch.
        QTextCursor first(doc->begin());
        QTextBlockFormat b = first.blockFormat();
        b.setTopMargin(topMm * 96 / 25.4);
        first.setBlockFormat(b);
    }
    return pdfLayout(std::move(doc), device);
}

// The front matter laid out: each part starts a page.
int pageCount(const PdfLayout& l) {
    return int(l.pages.size());
}

// pages() sums the three parts, and bookPdf uses that sum to place the first chapter.
struct Front {
    PdfLayout cover, contents, summary;
    int pages() const { return pageCount(cover) + pageCount(contents) + pageCount(summary); }
};

Front frontDocuments(const Book& book, const FrontNumbers& numbers, QPaintDevice* device) {
    const FrontMatter parts = frontMatter(book, numbers);
    // Only the cover gets the 50 mm top margin.
    return {htmlDocument(parts.cover, device, 50), htmlDocument(parts.contents, device),
            htmlDocument(parts.summary, device)};
}

}  // namespace

// Picks the check with the largest non-negative parsable ratio; on equal ratios the first wins,
// since only a strictly larger one replaces it. For ratios "0.8", "" and "0.93", the third is
// chosen. With no usable ratio, the first failing check is chosen, else the last check.
std::optional<Governing> governingCheck(const Document& d) {
    if (d.checks.isEmpty()) return std::nullopt;
    const Check* best = nullptr;
    for (const Check& c : d.checks)
        if (ratioValue(c) >= 0 && (!best || ratioValue(c) > ratioValue(*best))) best = &c;
    if (!best)
        for (const Check& c : d.checks)
            if (!c.pass) {
                best = &c;
                break;
            }
    if (!best) best = &d.checks.last();
    return Governing{checkCaption(*best), best->ratio};
}

// Entries without a report are skipped; the result is empty when no report names a project.
QString bookProject(const QList<BookEntry>& entries) {
    for (const BookEntry& e : entries)
        if (e.document && !e.document->project.isEmpty()) return e.document->project;
    return {};
}

// Without a member, the title is the report title alone; a member is cut to a line.
QString chapterTitle(const Document& d) {
    return d.member.isEmpty() ? d.title : d.title + QStringLiteral("  ") + shortName(d.member);
}

// Reports progress as 2×total steps: steps 1 to total while laying out chapters, then total+1 to
// 2×total while painting. A false from progress in either phase returns an empty array.
QByteArray bookPdf(const Book& book, const std::function<bool(int, int)>& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    setUpPdfWriter(writer, QStringLiteral("结构计算书"));

    // Every chapter laid out first: the contents need the page each starts on.
    const int total = int(book.entries.size());
    // Entries without a document keep an empty slot, so the indices stay aligned with
    // book.entries.
    std::vector<std::optional<PdfLayout>> chapters(size_t(book.entries.size()));
    for (int i = 0; i < total; ++i) {
        if (book.entries[i].document) chapters[size_t(i)] = pdfLayout(*book.entries[i].document, &writer);
        if (progress && !progress(i + 1, 2 * total)) return {};
    }
    // The front matter's length depends on the page numbers it prints only
    // through their width: laid out again until its numbers stand still
    // (the second time in practice).
    FrontNumbers numbers;
    Front front = frontDocuments(book, numbers, &writer);
    // There are at most four passes; after the fourth, the last front built is used as it is.
    for (int pass = 0; pass < 4; ++pass) {
        FrontNumbers next;
        // The summary follows the cover and contents: one cover page and two contents pages put it
        // on page 4.
        next.summary = pageCount(front.cover) + pageCount(front.contents) + 1;
        // Chapters follow all front pages in entry order; an entry without a chapter gets 0 and
        // takes no pages.
        int page = front.pages() + 1;
        for (const auto& c : chapters) {
            next.starts << (c ? page : 0);
            if (c) page += pageCount(*c);
        }
        if (next == numbers) break;
        numbers = next;
        front = frontDocuments(book, numbers, &writer);
    }
    int pages = front.pages();
    for (const auto& c : chapters)
        if (c) pages += pageCount(*c);

    QPainter p;
    if (!p.begin(&writer)) return {};
    int number = 0;
    // Numbers pages across the whole book. A new page is started before every page but the first,
    // since the writer already holds an open page.
    const auto paintAll = [&](const PdfLayout& doc, const QString& right) {
        for (int page = 0; page < pageCount(doc); ++page) {
            if (number > 0) writer.newPage();
            ++number;
            paintPage(p, doc, page, {book.project, right, number, pages});
        }
    };
    // Front pages carry the book title in their header; chapters carry their own chapter title.
    for (const PdfLayout* doc : {&front.cover, &front.contents, &front.summary})
        paintAll(*doc, QStringLiteral("结构计算书"));
    for (int i = 0; i < total; ++i) {
        if (chapters[size_t(i)]) paintAll(*chapters[size_t(i)], chapterTitle(*book.entries[i].document));
        // Painting progress is checked after every entry, including those without a chapter.
        // Abandoning ends the painter before returning empty.
        if (progress && !progress(total + i + 1, 2 * total)) {
            p.end();
            return {};
        }
    }
    p.end();
    buffer.close();
    return withUnifiedIdeographs(bytes);
}

}  // namespace vardel::report
