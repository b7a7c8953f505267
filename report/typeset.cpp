#include "report/typeset.h"

#include "drawing/faces.h"
#include "report/calculation.h"
#include "report/text_layer.h"
#include "report/zip.h"
#include "shell/widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

namespace vardel::report {
namespace {

// A4 portrait, in mm: a wider binding margin on the left, room for the
// running header and footer inside the top and bottom margins.
constexpr double kPageWidth = 210, kPageHeight = 297;
constexpr double kLeft = 25, kRight = 20, kTop = 25, kBottom = 22;
// 144 dots per inch: the windows' one- and two-pixel lines of the drawings
// come out as 0.18 and 0.35 mm, the usual thin and thick drafting lines.
constexpr int kResolution = 144;
constexpr double kTextPt = 10.5;
constexpr double kTitlePt = 22;
constexpr double kBodyPt = (kPageWidth - kLeft - kRight) * 72 / 25.4;

// The faces by name, for a word processor: Latin text in the Latin sans
// face, Chinese in the CJK sans face; the title in a serif and the Kai face.
const QString& kLatinSans = vardel::faces::kLatinSans;
const QString& kCjkSans = vardel::faces::kCjkSans;
const QString& kLatinSerif = vardel::faces::kLatinSerif;
const QString& kKai = vardel::faces::kKaiNames.front();
constexpr double kCellLineMm = 5.2;
// The one page the PDF's document is laid out on, in dots: 700 m.
constexpr double kLongPage = 4e6;

const QColor kInk(0, 0, 0);
const QColor kFail(200, 0, 0);
const QColor kRule(90, 90, 90);
const QColor kHeadShade(235, 235, 235);

// The title block's free texts (project, member) are handed to the layout
// in paragraphs of at most kNameBlockLines lines, and a name longer than
// kNameRowLines lines in rows of that many: the layout's work on a
// paragraph and the drawing of a cell on a page then stay bounded however
// long a name a record holds. A row (128 lines of 5.2 mm) is taller than a
// page, so the rows of a long name break over the pages as one cell would,
// never leaving a page foot empty; and as Qt visits every row of a table
// for each page it draws, the rows are few.
constexpr int kNameBlockLines = 8;
constexpr int kNameRowLines = 16 * kNameBlockLines;
// Texts are measured for their line breaks in pieces of this many
// characters, several lines' worth.
constexpr qsizetype kMeasureChars = 512;

constexpr int kPictureObject = QTextFormat::UserObject + 1;
constexpr int kPictureIndex = QTextFormat::UserProperty + 1;
// A block (a heading, a drawing, the cells of a group row) that stays on
// the page of what follows it.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 2;

// Latin letters and figures in a Latin sans face, Chinese in the CJK sans
// face. Figures set inside a Chinese run of the CJK face come out of the
// shaper as glyphs a PDF reader cannot map back to text, so a search or a
// copy of "GB 50017" would find nothing.
QFont sans(double pt, bool bold = false) {
    QFont f;
    f.setFamilies({kLatinSans, kCjkSans});
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

QTextCharFormat charFormat(double pt = kTextPt, bool bold = false, const QColor& colour = kInk) {
    QTextCharFormat f;
    f.setFont(sans(pt, bold));
    f.setForeground(colour);
    return f;
}

// Numbers of a column line up on the decimal point: each value right
// aligned and padded after its point with figure spaces to the most
// decimals of the column (a punctuation space stands for a missing point).
QStringList alignedOnPoint(const QStringList& values) {
    static const QRegularExpression number(QStringLiteral("^-?\\d*(\\.(\\d+))?$"));
    int decimals = 0;
    for (const QString& v : values) {
        const QRegularExpressionMatch m = number.match(v);
        if (m.hasMatch() && !v.isEmpty()) decimals = std::max<int>(decimals, m.capturedLength(2));
    }
    QStringList out;
    for (const QString& v : values) {
        const QRegularExpressionMatch m = number.match(v);
        if (!m.hasMatch() || v.isEmpty() || decimals == 0) {
            out << v;
            continue;
        }
        QString padded = v;
        if (m.capturedLength(1) == 0) padded += QChar(0x2008);
        padded += QString(decimals - m.capturedLength(2), QChar(0x2007));
        out << padded;
    }
    return out;
}

// A unit as an engineer writes it: "KN.M" as kN·m, "N/mm2" as N/mm².
QString unitText(const QString& unit) {
    static const QHash<QString, QString> units{
        {QStringLiteral("KN"), QStringLiteral("kN")},
        {QStringLiteral("KN.M"), QStringLiteral("kN·m")},
        {QStringLiteral("KN/M"), QStringLiteral("kN/m")},
        {QStringLiteral("KN/M2"), QStringLiteral("kN/m²")},
        {QStringLiteral("N/mm2"), QStringLiteral("N/mm²")},
        {QStringLiteral("mm2"), QStringLiteral("mm²")},
        {QStringLiteral("M"), QStringLiteral("m")},
        {QStringLiteral("cm4"), QStringLiteral("cm⁴")},
        {QStringLiteral("cm3"), QStringLiteral("cm³")},
        {QStringLiteral("Kg/M"), QStringLiteral("kg/m")},
    };
    return units.value(unit, unit);
}

// Where the lines of `text` start when the layout sets it in `font` on
// `device` in lines `width` wide (breaking at word boundaries, or anywhere
// in a word longer than a line). Measured a piece at a time: each piece's
// last line, which the piece's end may have cut short, is measured again at
// the head of the next, so the breaks are those of the text as a whole and
// the work is linear in its length.
QList<qsizetype> lineStarts(const QString& text, const QFont& font, QPaintDevice* device, qreal width) {
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QList<qsizetype> starts;
    qsizetype at = 0;
    while (at < text.size()) {
        const QString piece = text.mid(at, kMeasureChars);
        const bool last = at + piece.size() == text.size();
        QTextLayout layout(piece, font, device);
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        const int kept = last ? layout.lineCount() : layout.lineCount() - 1;
        // A line longer than a piece (characters of no width) ends with it.
        if (kept < 1) {
            starts << at;
            at += piece.size();
            continue;
        }
        for (int i = 0; i < kept; ++i) starts << at + layout.lineAt(i).textStart();
        if (last) break;
        at += layout.lineAt(kept).textStart();
    }
    return starts;
}

// `text` cut to `width` with an ellipsis, as QFontMetricsF::elidedText, but
// looking only at a prefix about as long as the line holds: a prefix twice
// as long each time, until one does not fit whole (its cut is the whole
// text's) or the text ends.
QString elided(const QFontMetricsF& metrics, const QString& text, qreal width) {
    for (qsizetype n = 64;; n *= 2) {
        if (n >= text.size()) return metrics.elidedText(text, Qt::ElideRight, width);
        const QString prefix = text.left(n);
        QString cut = metrics.elidedText(prefix, Qt::ElideRight, width);
        if (cut != prefix) return cut;
    }
}

// The drawing as a text object: painted by the tool's painter, as vectors,
// wherever the layout places it.
class PictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PictureHandler(const Document& d, QObject* parent) : QObject(parent), d_(d) {}
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& f) override {
        return {f.doubleProperty(QTextFormat::ImageWidth), f.doubleProperty(QTextFormat::ImageHeight)};
    }
    void drawObject(QPainter* p, const QRectF& rect, QTextDocument*, int, const QTextFormat& f) override {
        const int i = f.intProperty(kPictureIndex);
        if (i < 0 || i >= d_.pictures.size() || !d_.pictures[i].paint) return;
        p->save();
        p->setClipRect(rect);
        d_.pictures[i].paint(*p, rect);
        p->restore();
    }

private:
    const Document& d_;
};

// What the pages are cut between: a paragraph outside the tables or a row
// of a table, with its span in the laid-out document. `headerTop` and
// `headerBottom` span the header row of the table a row belongs to (equal
// for a paragraph, a header row, or a table without one), repeated above
// the row when a page begins with it.
struct Piece {
    qreal top = 0, bottom = 0;
    qreal headerTop = 0, headerBottom = 0;
    bool keepWithNext = false;
    QList<QTextBlock> blocks;
};

// The top and bottom of the lines of `b` in the document.
template <typename F>
void forLines(const QAbstractTextDocumentLayout& layout, const QTextBlock& b, F&& f) {
    const QTextLayout* l = b.layout();
    if (!l) return;
    const qreal y = layout.blockBoundingRect(b).top() - l->boundingRect().top();
    for (int i = 0; i < l->lineCount(); ++i) {
        const QTextLine line = l->lineAt(i);
        f(y + line.y(), y + line.y() + line.height());
    }
}

// The rows of `t` as pieces. A row's content begins at its first lines (the
// cells are top aligned) and ends with the lowest; a row begins its cell
// padding above its content (the rule between two rows then stays with the
// row above: a page that ends after it closes the table with its rule), or
// where the row above ends when the cells are joined without padding.
void rowPieces(const QAbstractTextDocumentLayout& layout, QTextTable* t, qreal scale, QList<Piece>& out) {
    const int rows = t->rows();
    QList<qreal> contentTop(rows, std::numeric_limits<qreal>::max()), contentBottom(rows, 0);
    QList<QList<QTextBlock>> blocks(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;  // a merged cell, seen at its first
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock b = it.currentBlock();
                if (!b.isValid()) continue;
                const QRectF rect = layout.blockBoundingRect(b);
                contentTop[r] = std::min(contentTop[r], rect.top());
                contentBottom[r] = std::max(contentBottom[r], rect.bottom());
                blocks[r] << b;
            }
        }
    const QRectF frame = layout.frameBoundingRect(t);
    const qreal padding = t->format().cellPadding() * scale;
    QList<qreal> top(rows + 1);
    top[0] = frame.top();
    // The table's bottom rule below the last row (the frame's rectangle
    // may end above it).
    top[rows] = std::max(frame.bottom(), contentBottom[rows - 1] + padding + t->format().border() * scale);
    for (int r = 1; r < rows; ++r)
        top[r] = std::clamp(contentTop[r] - padding, contentBottom[r - 1], contentTop[r]);
    const int headers = std::min(t->format().headerRowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        Piece p;
        p.top = top[r];
        p.bottom = top[r + 1];
        if (headers > 0 && r >= headers) {
            p.headerTop = top[0];
            p.headerBottom = top[headers];
        }
        p.blocks = blocks[r];
        p.keepWithNext = r < headers;
        for (const QTextBlock& b : blocks[r])
            p.keepWithNext = p.keepWithNext || b.blockFormat().boolProperty(kKeepWithNext);
        out << p;
    }
}

// The laid-out document as pieces, in reading order. An empty paragraph
// (the one Qt keeps before and after a table) stays with what follows.
QList<Piece> pieces(const QTextDocument& doc) {
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    const qreal scale = layout.paintDevice() ? layout.paintDevice()->logicalDpiY() / 96.0 : 1.0;
    QList<Piece> out;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            rowPieces(layout, t, scale, out);
        } else if (const QTextBlock b = it.currentBlock(); b.isValid()) {
            const QRectF rect = layout.blockBoundingRect(b);
            Piece p;
            p.top = rect.top();
            p.bottom = rect.bottom();
            p.keepWithNext = b.blockFormat().boolProperty(kKeepWithNext) || b.text().isEmpty();
            p.blocks = {b};
            out << p;
        }
    }
    // The paragraph after a table reports a rectangle that reaches up into
    // the table's last row: the pieces follow each other.
    for (qsizetype i = 1; i < out.size(); ++i) {
        out[i].top = std::max(out[i].top, out[i - 1].bottom);
        out[i].bottom = std::max(out[i].bottom, out[i].top);
    }
    return out;
}

// The lowest place at most `limit` and below `from` where `p` may be cut: the
// foot of one of its lines that no other line of it crosses; `from` when
// there is none.
qreal lineCut(const QAbstractTextDocumentLayout& layout, const Piece& p, qreal from, qreal limit) {
    QList<std::pair<qreal, qreal>> lines;
    for (const QTextBlock& b : p.blocks)
        forLines(layout, b, [&](qreal top, qreal bottom) { lines.push_back({top, bottom}); });
    qreal best = from;
    for (const auto& [top, bottom] : lines) {
        if (bottom > limit || bottom <= best) continue;
        const bool crossed = std::any_of(lines.begin(), lines.end(), [&, c = bottom](const auto& l) {
            return l.first < c && c < l.second;
        });
        if (!crossed) best = bottom;
    }
    return best;
}

// The pages of the document laid out in one long page: each page takes the
// pieces that fit from where the last one ended. A piece that does not fit
// begins the next page, together with the pieces before it that stay with
// it (unless they reach back to the page's top); a piece taller than a
// page is cut between its lines. A page that begins inside a table repeats
// its header row.
QList<PageSpan> pageSpans(const QTextDocument& doc, qreal height) {
    const QList<Piece> ps = pieces(doc);
    if (ps.isEmpty()) return {PageSpan{}};
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    // Less than a dot: the layout's rounding, never a line.
    constexpr qreal kSlack = 0.5;
    QList<PageSpan> pages;
    PageSpan page{ps.front().top, 0, 0, 0};
    const auto begin = [&](qreal at, const Piece& p) {
        page.bottom = at;
        pages << page;
        page = PageSpan{at, 0, p.headerTop, p.headerBottom};
        // A header that would leave less than half a page is not repeated.
        if (p.headerBottom - p.headerTop > height / 2) page.headerTop = page.headerBottom = 0;
    };
    for (qsizetype i = 0;;) {
        const qreal limit = page.top + height - (page.headerBottom - page.headerTop);
        qsizetype k = i;
        while (k < ps.size() && ps[k].bottom <= limit + kSlack) ++k;
        if (k == ps.size()) break;
        qsizetype j = k;
        while (j > i && ps[j - 1].keepWithNext) --j;
        if (ps[j].top <= page.top + kSlack) j = k;
        if (ps[j].top > page.top + kSlack) {
            begin(ps[j].top, ps[j]);
            i = j;
            continue;
        }
        qreal cut = lineCut(layout, ps[k], page.top, limit);
        if (cut <= page.top + kSlack) cut = limit;
        begin(cut, ps[k]);
        i = k;
    }
    page.bottom = ps.back().bottom;
    pages << page;
    return pages;
}

class Builder {
public:
    // `dotsPerMm` converts the drawing's size on paper into layout units;
    // `asImages` puts the drawings in as pictures (for OpenDocument).
    // `pictureDotsPerMm` sizes the drawings, which the layout takes in the
    // device's own dots. `namesLater` leaves the project and member cells
    // empty for `names()`.
    Builder(QTextDocument& doc, const Document& d, double dotsPerMm, double pictureDotsPerMm, bool asImages,
            bool namesLater = false)
        : doc_(doc),
          d_(d),
          dotsPerMm_(dotsPerMm),
          pictureDotsPerMm_(pictureDotsPerMm),
          asImages_(asImages),
          namesLater_(namesLater),
          cursor_(&doc) {}

    void build() {
        doc_.setDefaultFont(sans(kTextPt));
        doc_.setDocumentMargin(0);
        // A cell too narrow for a long formula or name breaks it anywhere
        // rather than let it run into the next cell.
        QTextOption wrap = doc_.defaultTextOption();
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc_.setDefaultTextOption(wrap);
        title();
        titleBlock();
        int section = 0;
        const QString numbers[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                   QStringLiteral("四"), QStringLiteral("五")};
        auto next = [&](const QString& name) { heading(numbers[section++] + QStringLiteral("、") + name); };
        if (!d_.basis.isEmpty()) {
            next(QStringLiteral("设计依据"));
            for (const QString& b : d_.basis) paragraph(b);
        }
        if (!d_.pictures.isEmpty()) {
            next(QStringLiteral("计算简图"));
            for (int i = 0; i < d_.pictures.size(); ++i) picture(i);
        }
        next(QStringLiteral("设计资料"));
        rows(d_.inputs, false);
        next(QStringLiteral("计算过程"));
        rows(d_.steps, true);
        next(QStringLiteral("验算结论"));
        checks();
    }

    // The project and member into their cells, once the document has been
    // laid out on its device: each name in paragraphs and rows broken where
    // the layout breaks the whole name (kNameBlockLines, kNameRowLines). A
    // short name fills its cell as one paragraph, as any cell. The rows of
    // a long name are joined (no rule or padding between them, the caption
    // cells shaded alike), so they read as the one tall cell. Left whole in
    // one cell, a name is laid out in one piece and its cell drawn with its
    // rules on every page it reaches: work that grows with the square of
    // its length.
    void names() {
        QTextCursor edit(&doc_);
        edit.beginEditBlock();
        // The member's row first: rows added below it leave the project's
        // row where it is.
        name(1, d_.member);
        name(0, d_.project);
        edit.endEditBlock();
    }

private:
    void name(int row, const QString& text) {
        QTextTable* t = titleBlock_;
        const QTextLayout* cellLayout = t->cellAt(row, 1).firstCursorPosition().block().layout();
        if (text.isEmpty() || cellLayout->lineCount() == 0) return;
        const QList<qsizetype> starts = lineStarts(
            text, charFormat().font(), doc_.documentLayout()->paintDevice(), cellLayout->lineAt(0).width());
        auto at = [&](qsizetype line) { return line < starts.size() ? starts[line] : text.size(); };
        const int rows = int((starts.size() + kNameRowLines - 1) / kNameRowLines);
        if (rows > 1) t->insertRows(row + 1, rows - 1);
        for (int i = 0; i < rows; ++i) {
            if (i > 0) t->mergeCells(row + i, 1, 1, 3);
            QTextCursor cur = t->cellAt(row + i, 1).firstCursorPosition();
            for (qsizetype line = qsizetype(i) * kNameRowLines;
                 line < std::min<qsizetype>(starts.size(), qsizetype(i + 1) * kNameRowLines);
                 line += kNameBlockLines) {
                if (line % kNameRowLines == 0)
                    cur.setBlockFormat(cellBlockFormat());
                else
                    cur.insertBlock(cellBlockFormat());
                cur.insertText(text.mid(at(line), at(line + kNameBlockLines) - at(line)), charFormat());
            }
            if (rows > 1) joinRow(t, row, row + i, i == 0, i == rows - 1);
        }
    }

    // Row `r` of the rows from `first` made one cell with its neighbours:
    // no rule or padding between them, the caption cells shaded as the first.
    void joinRow(QTextTable* t, int first, int r, bool top, bool bottom) {
        for (int column : {0, 1, 4, 5}) {
            QTextTableCell c = t->cellAt(r, column);
            QTextTableCellFormat f = c.format().toTableCellFormat();
            if (!top) {
                f.setTopBorder(0);
                f.setTopBorderStyle(QTextFrameFormat::BorderStyle_None);
                f.setTopPadding(0);
                f.setBackground(t->cellAt(first, column).format().background());
            }
            if (!bottom) {
                f.setBottomBorder(0);
                f.setBottomBorderStyle(QTextFrameFormat::BorderStyle_None);
                f.setBottomPadding(0);
            }
            c.setFormat(f);
        }
    }

    QTextBlockFormat blockFormat(Qt::Alignment align = Qt::AlignLeft, double above = 0, double below = 0) {
        QTextBlockFormat b;
        b.setAlignment(align);
        b.setTopMargin(above * dotsPerMm_);
        b.setBottomMargin(below * dotsPerMm_);
        return b;
    }

    void title() {
        QTextCharFormat f;
        f.setFont(kaiFont(int(kTitlePt)));
        f.setForeground(kInk);
        cursor_.setBlockFormat(blockFormat(Qt::AlignHCenter, 0, 4));
        cursor_.setCharFormat(f);
        cursor_.insertText(d_.title);
    }

    void heading(const QString& text) {
        cursor_.insertBlock(keptWithNext(blockFormat(Qt::AlignLeft, 5, 2)), charFormat(12, true));
        cursor_.insertText(text);
    }

    void paragraph(const QString& text, Qt::Alignment align = Qt::AlignLeft,
                   const QTextCharFormat& f = charFormat()) {
        cursor_.insertBlock(blockFormat(align, 0, 1), f);
        cursor_.insertText(text);
    }

    QTextTable* table(int rows, const QList<double>& percents, int headerRows) {
        QTextTableFormat t;
        t.setBorder(0.3 * dotsPerMm_);
        t.setBorderBrush(kRule);
        t.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        t.setBorderCollapse(true);
        t.setCellSpacing(0);
        t.setCellPadding(0.8 * dotsPerMm_);
        t.setHeaderRowCount(headerRows);
        QList<QTextLength> widths;
        if (asImages_) {
            // The OpenDocument writer takes every length as points, a
            // percentage too: the widths are given in points of the body.
            t.setWidth(QTextLength(QTextLength::FixedLength, kBodyPt));
            for (double p : percents) widths << QTextLength(QTextLength::FixedLength, kBodyPt * p / 100);
        } else {
            t.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            for (double p : percents) widths << QTextLength(QTextLength::PercentageLength, p);
        }
        t.setColumnWidthConstraints(widths);
        QTextTable* table = cursor_.insertTable(rows, int(percents.size()), t);
        return table;
    }

    static QTextBlockFormat keptWithNext(QTextBlockFormat b) {
        b.setProperty(kKeepWithNext, true);
        return b;
    }

    void cell(QTextTable* t, int row, int column, const QString& text, Qt::Alignment align = Qt::AlignLeft,
              const QTextCharFormat& f = charFormat(), const QColor& shade = QColor()) {
        QTextCursor cur = cellCursor(t, row, column, align, shade);
        cur.insertText(text, f);
    }

    // A cell of math markup: each run on the base line, lowered or raised
    // as a subscript or superscript (both writers keep the alignment: the
    // PDF sets the run smaller, the OpenDocument text marks its position).
    void mathCell(QTextTable* t, int row, int column, const QString& markup,
                  Qt::Alignment align = Qt::AlignLeft, const QTextCharFormat& f = charFormat()) {
        QTextCursor cur = cellCursor(t, row, column, align);
        math(cur, markup, f);
    }

    static void math(QTextCursor& cur, const QString& markup, const QTextCharFormat& f) {
        for (const MathRun& run : mathRuns(markup)) {
            QTextCharFormat rf = f;
            if (run.script == MathRun::Sub) rf.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            if (run.script == MathRun::Super) rf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            cur.insertText(run.text, rf);
        }
    }

    QTextCursor cellCursor(QTextTable* t, int row, int column, Qt::Alignment align,
                           const QColor& shade = QColor()) {
        QTextTableCell c = t->cellAt(row, column);
        if (shade.isValid()) {
            QTextTableCellFormat cf = c.format().toTableCellFormat();
            cf.setBackground(shade);
            c.setFormat(cf);
        }
        QTextCursor cur = c.firstCursorPosition();
        cur.setBlockFormat(cellBlockFormat(align));
        return cur;
    }

    // Every line of every cell is as high as a line of the CJK face: Latin
    // and Chinese text, raised and lowered runs stand on one baseline, and
    // the cells of a row end together.
    QTextBlockFormat cellBlockFormat(Qt::Alignment align = Qt::AlignLeft) {
        QTextBlockFormat b = blockFormat(align);
        b.setLineHeight(kCellLineMm * dotsPerMm_, QTextBlockFormat::FixedHeight);
        return b;
    }

    // A caption of the title block: on one line, never wrapped (the
    // layout widens its column rather than break it).
    void captionCell(QTextTable* t, int row, int column, const QString& text) {
        cell(t, row, column, text, Qt::AlignHCenter, charFormat(kTextPt, true), kHeadShade);
        oneLine(t->cellAt(row, column));
    }

    static void oneLine(const QTextTableCell& c) {
        QTextCursor cur = c.firstCursorPosition();
        QTextBlockFormat b = cur.blockFormat();
        b.setNonBreakableLines(true);
        cur.setBlockFormat(b);
    }

    void headerRow(QTextTable* t, const QStringList& captions) {
        for (int i = 0; i < captions.size(); ++i)
            cell(t, 0, i, captions[i], Qt::AlignHCenter, charFormat(kTextPt, true), kHeadShade);
    }

    void endTable() { cursor_.movePosition(QTextCursor::End); }

    // 工程名称 / 构件编号 / 计算日期, then the three signature cells the office
    // fills in by hand.
    void titleBlock() {
        cursor_.insertBlock(blockFormat(), charFormat());
        // The caption columns hold the longest caption ("简支梁名称") on
        // one line, the last column the date and time.
        QTextTable* t = table(3, {14, 20, 12, 14, 12, 28}, 0);
        captionCell(t, 0, 0, QStringLiteral("工程名称"));
        t->mergeCells(0, 1, 1, 3);
        cell(t, 0, 1, namesLater_ ? QString() : d_.project);
        captionCell(t, 0, 4, QStringLiteral("计算日期"));
        cell(t, 0, 5, d_.dateTime);
        oneLine(t->cellAt(0, 5));
        captionCell(t, 1, 0, d_.memberCaption.isEmpty() ? QStringLiteral("构件编号") : d_.memberCaption);
        t->mergeCells(1, 1, 1, 3);
        cell(t, 1, 1, namesLater_ ? QString() : d_.member);
        captionCell(t, 1, 4, QStringLiteral("程序"));
        cell(t, 1, 5, QStringLiteral("Vardel ") + d_.tool);
        const QString sign[] = {QStringLiteral("计算"), QStringLiteral("校对"), QStringLiteral("审核")};
        for (int i = 0; i < 3; ++i) {
            captionCell(t, 2, 2 * i, sign[i]);
            // Room for a signature.
            QTextCursor cur = t->cellAt(2, 2 * i + 1).firstCursorPosition();
            QTextBlockFormat b = blockFormat();
            b.setLineHeight(10 * dotsPerMm_, QTextBlockFormat::FixedHeight);
            cur.setBlockFormat(b);
        }
        endTable();
        titleBlock_ = t;
    }

    void picture(int i) {
        const Picture& p = d_.pictures[i];
        // About a third of the page, in the drawing's aspect.
        QSizeF mm = p.size.scaled(QSizeF(120, 88), Qt::KeepAspectRatio);
        cursor_.insertBlock(keptWithNext(blockFormat(Qt::AlignHCenter, 2, 1)), charFormat());
        if (asImages_) {
            // 300 dots per inch on paper.
            const QSize px = (mm * (300 / 25.4)).toSize();
            QImage image(px, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (p.paint) p.paint(painter, QRectF(QPointF(0, 0), px));
            painter.end();
            const QString name = QStringLiteral("picture%1.png").arg(i + 1);
            doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
            QTextImageFormat f;
            f.setName(name);
            // The writer takes a picture's size in pixels of 96 to the inch
            // (and writes it in points): at the drawing's size on paper,
            // the 300-dpi picture prints as in the PDF.
            f.setWidth(mm.width() * 96 / 25.4);
            f.setHeight(mm.height() * 96 / 25.4);
            cursor_.insertImage(f);
        } else {
            QTextCharFormat f;
            f.setObjectType(kPictureObject);
            f.setProperty(kPictureIndex, i);
            f.setProperty(QTextFormat::ImageWidth, mm.width() * pictureDotsPerMm_);
            f.setProperty(QTextFormat::ImageHeight, mm.height() * pictureDotsPerMm_);
            cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
        }
        paragraph(QStringLiteral("图 %1  ").arg(i + 1) + p.caption, Qt::AlignHCenter, charFormat(9));
    }

    // The inputs or the steps. Rows of an engine's calculation (math) are
    // set as markup: the inputs as 名称 | 符号 | 数值 | 单位, the steps as
    // what is computed, the whole step as a checker reads it (symbol =
    // formula = values substituted = result, wrapping inside its cell) and
    // its unit. Rows read from text report lines keep the columns of those
    // lines. A group row heads its rows in bold across the table and stays
    // on their page; a note runs across the table.
    void rows(const QList<Row>& rows, bool steps) {
        if (rows.isEmpty()) return;
        const bool math = std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.math; });
        const bool whole = math && steps;
        const QStringList captions = !steps  ? QStringList{QStringLiteral("名称"), QStringLiteral("符号"),
                                                          QStringLiteral("数值"), QStringLiteral("单位")}
                                     : whole ? QStringList{QStringLiteral("计算项目"),
                                                           QStringLiteral("计算式"), QStringLiteral("单位")}
                                             : QStringList{QStringLiteral("计算项目"), QStringLiteral("公式"),
                                                           QStringLiteral("数值"), QStringLiteral("单位")};
        const QList<double> percents = !steps  ? QList<double>{30, 30, 24, 16}
                                       : whole ? QList<double>{24, 64, 12}
                                               : QList<double>{28, 44, 16, 12};
        const int columns = int(percents.size());
        cursor_.insertBlock(keptWithNext(blockFormat()), charFormat());
        QTextTable* t = table(int(rows.size()) + 1, percents, 1);
        headerRow(t, captions);
        QStringList values;
        for (const Row& r : rows) values << r.value;
        values = alignedOnPoint(values);
        for (int i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const int row = i + 1;
            if (r.group || r.note) {
                t->mergeCells(row, 0, 1, columns);
                if (r.note && r.math)
                    mathCell(t, row, 0, r.label, Qt::AlignLeft, charFormat(9));
                else
                    cell(t, row, 0, r.label, Qt::AlignLeft,
                         r.group ? charFormat(kTextPt, true) : charFormat(9));
                if (r.group) {
                    QTextCursor cur = t->cellAt(row, 0).firstCursorPosition();
                    cur.setBlockFormat(keptWithNext(cur.blockFormat()));
                }
                continue;
            }
            if (whole) {
                cell(t, row, 0, r.label);
                if (r.math) {
                    mathCell(t, row, 1, stepMath(r));
                    mathCell(t, row, 2, r.unit);
                } else {
                    cell(t, row, 1, r.formula + QStringLiteral(" = ") + r.value);
                    cell(t, row, 2, unitText(r.unit));
                }
                continue;
            }
            cell(t, row, 0, r.label);
            if (r.math) {
                mathCell(t, row, 1, r.symbol);
                cell(t, row, 2, values[i], Qt::AlignRight);
                mathCell(t, row, 3, r.unit);
            } else {
                cell(t, row, 1, r.formula);
                cell(t, row, 2, values[i], Qt::AlignRight);
                cell(t, row, 3, unitText(r.unit));
            }
        }
        endTable();
    }

    // Each check with its verdict. Checks of an engine's calculation as
    // 验算项目 | 计算值 | 限值 | 应力比 | 结论: the computed value with its
    // symbol and unit, the limit with the relation the check requires (≤ an
    // upper limit, ≥ a lower one). A failing row in red and bold, its
    // verdict word 不满足 saying it without the colour.
    void checks() {
        const bool math =
            std::any_of(d_.checks.begin(), d_.checks.end(), [](const Check& c) { return c.math; });
        cursor_.insertBlock(keptWithNext(blockFormat()), charFormat());
        if (math) {
            QTextTable* t = table(int(d_.checks.size()) + 1, {22, 24, 32, 10, 12}, 1);
            headerRow(t, {QStringLiteral("验算项目"), QStringLiteral("计算值"), QStringLiteral("限值"),
                          QStringLiteral("应力比"), QStringLiteral("结论")});
            for (int i = 0; i < d_.checks.size(); ++i) {
                const Check& c = d_.checks[i];
                const QTextCharFormat f = charFormat(kTextPt, !c.pass, c.pass ? kInk : kFail);
                const int row = i + 1;
                cell(t, row, 0, c.label, Qt::AlignLeft, f);
                if (c.math) {
                    const QString unit = c.unit.isEmpty() ? QString() : QStringLiteral(" ") + c.unit;
                    const QString symbol = c.symbol.isEmpty() ? QString() : c.symbol + QStringLiteral(" = ");
                    mathCell(t, row, 1, symbol + c.value + unit, Qt::AlignLeft, f);
                    QString limit = (c.atMost ? QStringLiteral("≤ ") : QStringLiteral("≥ "));
                    if (!c.limitName.isEmpty()) limit += c.limitName + QStringLiteral(" = ");
                    mathCell(t, row, 2, limit + c.limit + unit, Qt::AlignLeft, f);
                    cell(t, row, 3, c.ratio, Qt::AlignRight, f);
                } else {
                    cell(t, row, 1, c.value, Qt::AlignRight, f);
                    cell(t, row, 2, c.limit, Qt::AlignLeft, f);
                    cell(t, row, 3, QString(), Qt::AlignRight, f);
                }
                cell(t, row, 4, verdictWord(c.pass), Qt::AlignHCenter, f);
            }
        } else {
            QTextTable* t = table(int(d_.checks.size()) + 1, {30, 20, 36, 14}, 1);
            headerRow(t, {QStringLiteral("验算项目"), QStringLiteral("计算值"), QStringLiteral("限值"),
                          QStringLiteral("结论")});
            for (int i = 0; i < d_.checks.size(); ++i) {
                const Check& c = d_.checks[i];
                const QTextCharFormat f = charFormat(kTextPt, !c.pass, c.pass ? kInk : kFail);
                cell(t, i + 1, 0, c.label, Qt::AlignLeft, f);
                cell(t, i + 1, 1, c.value, Qt::AlignRight, f);
                cell(t, i + 1, 2, c.limit, Qt::AlignLeft, f);
                cell(t, i + 1, 3, verdictWord(c.pass), Qt::AlignHCenter, f);
            }
        }
        endTable();
        cursor_.insertBlock(blockFormat(Qt::AlignLeft, 3, 0), charFormat(12, true, d_.passed ? kInk : kFail));
        cursor_.insertText(QStringLiteral("结论：") + d_.conclusion + QStringLiteral("（") +
                           verdictWord(d_.passed) + QStringLiteral("）"));
    }

    QTextDocument& doc_;
    const Document& d_;
    double dotsPerMm_;
    double pictureDotsPerMm_;
    bool asImages_;
    bool namesLater_;
    QTextCursor cursor_;
    QTextTable* titleBlock_ = nullptr;
};

}  // namespace

PdfLayout pdfLayout(const Document& d, QPaintDevice* device) {
    const double dpmm = kResolution / 25.4;
    PdfLayout out;
    out.document = std::make_unique<QTextDocument>();
    QTextDocument& doc = *out.document;
    // Lengths inside a document are in pixels of 96 to the inch, which the
    // layout scales to the writer's resolution; the width is in dots. The
    // document is built before its layout exists: a layout present while
    // the cells are filled would lay the document out again after every
    // insertion (each time the whole title block, long project name and
    // all). It is laid out once, as one long page, and cut
    // into pages afterwards (pageSpans): Qt's own pages would split a row
    // whose cells break at different lines.
    Builder builder(doc, d, 96 / 25.4, dpmm, false, true);
    builder.build();
    doc.documentLayout()->setPaintDevice(device);
    doc.documentLayout()->registerHandler(kPictureObject, new PictureHandler(d, &doc));
    // One page longer than any report (the largest record's name fills
    // less than a tenth of it): a document without a page height would be
    // laid out lazily, a piece at a time, as in an editor.
    doc.setPageSize(QSizeF((kPageWidth - kLeft - kRight) * dpmm, kLongPage));
    // Laid out whole before names() fills the title block: an edit lays
    // out again only what it changed, and blocks the layout had not reached
    // would stay without lines.
    doc.documentLayout()->documentSize();
    builder.names();
    out.pages = pageSpans(doc, (kPageHeight - kTop - kBottom) * dpmm);
    return out;
}

void setUpPdfWriter(QPdfWriter& writer, const QString& title) {
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vardel"));
}

PdfLayout pdfLayout(std::unique_ptr<QTextDocument> document, QPaintDevice* device) {
    const double dpmm = kResolution / 25.4;
    PdfLayout out;
    out.document = std::move(document);
    QTextDocument& doc = *out.document;
    doc.documentLayout()->setPaintDevice(device);
    doc.setPageSize(QSizeF((kPageWidth - kLeft - kRight) * dpmm, kLongPage));
    doc.documentLayout()->documentSize();
    out.pages = pageSpans(doc, (kPageHeight - kTop - kBottom) * dpmm);
    return out;
}

void paintPage(QPainter& p, const PdfLayout& laidOut, qsizetype page, const PageFurniture& f) {
    const double dpmm = kResolution / 25.4;
    const QRectF body(kLeft * dpmm, kTop * dpmm, (kPageWidth - kLeft - kRight) * dpmm,
                      (kPageHeight - kTop - kBottom) * dpmm);
    QTextDocument& doc = *laidOut.document;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Running header: the project on the left, the document on the right,
    // over a thin rule; the page count centred in the footer. The header
    // holds what fits beside the title: a longer name ends in an ellipsis
    // (the title block holds it whole), so a page draws a line of bounded
    // length rather than the whole name again.
    p.setPen(kInk);
    p.setFont(sans(9));
    const QFontMetricsF metrics = p.fontMetrics();
    const QString left =
        elided(metrics, f.left, body.width() - metrics.horizontalAdvance(f.right) - 4 * dpmm);
    const QRectF top(body.left(), (kTop - 14) * dpmm, body.width(), 8 * dpmm);
    p.drawText(top, Qt::AlignLeft | Qt::AlignBottom, left);
    p.drawText(top, Qt::AlignRight | Qt::AlignBottom, f.right);
    p.setPen(QPen(kRule, 0.25 * dpmm));
    p.drawLine(QPointF(body.left(), (kTop - 5) * dpmm), QPointF(body.right(), (kTop - 5) * dpmm));
    p.setPen(kInk);
    const QRectF bottom(body.left(), (kPageHeight - kBottom + 6) * dpmm, body.width(), 8 * dpmm);
    p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("第 %1 页 共 %2 页").arg(f.number).arg(f.total));
    // The page's span of the document, below the header row of the
    // table it continues. The clip reaches past the body's sides so
    // that the tables' outer rules are drawn whole.
    const PageSpan& span = laidOut.pages[page];
    qreal at = body.top();
    const auto draw = [&](qreal from, qreal to) {
        p.save();
        p.translate(body.left(), at - from);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(-dpmm, from, body.width() + 2 * dpmm, to - from);
        ctx.palette.setColor(QPalette::Text, kInk);
        p.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        at += to - from;
    };
    if (span.headerBottom > span.headerTop) draw(span.headerTop, span.headerBottom);
    draw(span.top, span.bottom);
    p.restore();
}

QByteArray pdf(const Document& d) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    setUpPdfWriter(writer, d.title);
    const PdfLayout laidOut = pdfLayout(d, &writer);
    const qsizetype pages = laidOut.pages.size();
    QPainter p;
    if (!p.begin(&writer)) return {};
    const QString header = d.project.isEmpty() ? d.member : d.project;
    for (qsizetype page = 0; page < pages; ++page) {
        if (page > 0) writer.newPage();
        paintPage(p, laidOut, page, {header, d.title, int(page + 1), int(pages)});
    }
    p.end();
    buffer.close();
    // Searching and copying give the ideographs the pages show, not the
    // radicals that share their glyphs (see text_layer.h).
    return withUnifiedIdeographs(bytes);
}

namespace {

QString faceDeclarations() {
    QString out = QStringLiteral("<office:font-face-decls>");
    for (const QString& face : {kLatinSans, kCjkSans, kLatinSerif, kKai})
        out += QStringLiteral("<style:font-face style:name=\"%1\" svg:font-family=\"&apos;%1&apos;\"/>")
                   .arg(face);
    return out + QStringLiteral("</office:font-face-decls>");
}

QString faces(const QString& latin, const QString& cjk) {
    return QStringLiteral(
               "style:font-name=\"%1\" fo:font-family=\"&apos;%1&apos;\" "
               "style:font-name-asian=\"%2\" style:font-family-asian=\"&apos;%2&apos;\"")
        .arg(latin, cjk);
}

// Qt's writer names one generic family for every text; each text style
// takes the faces the PDF uses instead, the title's size the title's faces.
QString namedFaces(QString content) {
    static const QRegularExpression properties(QStringLiteral("<style:text-properties [^>]*>"));
    static const QRegularExpression family(QStringLiteral("fo:font-family=\"[^\"]*\""));
    const QString titleSize = QStringLiteral("fo:font-size=\"%1pt\"").arg(kTitlePt);
    QString out;
    qsizetype at = 0;
    for (auto it = properties.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += content.mid(at, m.capturedStart() - at);
        QString element = m.captured();
        element.remove(family);
        // Chinese text takes its size and weight from the Asian properties.
        static const QRegularExpression western(
            QStringLiteral("fo:(font-size|font-weight|font-style)=\"([^\"]*)\""));
        QString asian;
        for (auto w = western.globalMatch(element); w.hasNext();) {
            const QRegularExpressionMatch a = w.next();
            asian += QStringLiteral(" style:%1-asian=\"%2\"").arg(a.captured(1), a.captured(2));
        }
        element.insert(element.size() - (element.endsWith(QStringLiteral("/>")) ? 2 : 1), asian);
        const bool title = element.contains(titleSize);
        element.insert(int(QStringLiteral("<style:text-properties ").size()),
                       (title ? faces(kLatinSerif, kKai) : faces(kLatinSans, kCjkSans)) + QLatin1Char(' '));
        out += element;
        at = m.capturedEnd();
    }
    out += content.mid(at);
    // The declarations of the faces come before the styles.
    const int styles = int(out.indexOf(QStringLiteral("<office:automatic-styles")));
    if (styles >= 0) out.insert(styles, faceDeclarations());
    return out;
}

// Qt's writer gives a table its rows and nothing more: a word processor
// would then split a row over two pages, never repeat a header and lose the
// shading of the captions (the writer leaves a cell's background out). Every
// row is kept whole on its page; the first row of every table after the
// title block is its header row, repeated on each page the table reaches;
// the caption cells (every header cell, every other cell of the title
// block) take a copy of their cell style with the shade. The writer also
// names a fixed line height with an attribute word processors do not read
// (style:line-height): as fo:line-height, the cells' lines keep their one
// height and baseline and the signature cells their room.
QString keptRows(const QString& content) {
    static const QString row = QStringLiteral("<table:table-row");
    static const QString rowEnd = QStringLiteral("</table:table-row>");
    static const QString tableStart = QStringLiteral("<table:table ");
    static const QRegularExpression cellStyle(
        QStringLiteral("<table:table-cell([^>]*) table:style-name=\"([^\"]*)\""));
    QString out;
    out.reserve(content.size() + content.size() / 8);
    QSet<QString> shaded;
    int tables = 0, rowOfTable = 0;
    qsizetype at = 0;
    for (;;) {
        const qsizetype t = content.indexOf(tableStart, at);
        const qsizetype r = content.indexOf(row, at);
        if (r < 0) break;
        if (t >= 0 && t < r) {
            out += content.mid(at, t + tableStart.size() - at);
            at = t + tableStart.size();
            ++tables;
            rowOfTable = 0;
            continue;
        }
        const qsizetype end = content.indexOf(rowEnd, r);
        if (end < 0) break;
        out += content.mid(at, r - at);
        const bool header = tables > 1 && rowOfTable == 0;
        QString cells = content.mid(r + row.size(), end - r - row.size());
        QString marked;
        qsizetype from = 0;
        int cell = 0;
        for (auto it = cellStyle.globalMatch(cells); it.hasNext(); ++cell) {
            const QRegularExpressionMatch m = it.next();
            marked += cells.mid(from, m.capturedStart() - from);
            QString style = m.captured(2);
            if (header || (tables == 1 && cell % 2 == 0)) {
                shaded.insert(style);
                style += QStringLiteral("Shade");
            }
            marked += QStringLiteral("<table:table-cell%1 table:style-name=\"%2\"").arg(m.captured(1), style);
            from = m.capturedEnd();
        }
        marked += cells.mid(from);
        if (header) out += QStringLiteral("<table:table-header-rows>");
        out += row + QStringLiteral(" table:style-name=\"KeptRow\"") + marked + rowEnd;
        if (header) out += QStringLiteral("</table:table-header-rows>");
        at = end + rowEnd.size();
        ++rowOfTable;
    }
    out += content.mid(at);
    QString styles = QStringLiteral(
        "<style:style style:name=\"KeptRow\" style:family=\"table-row\">"
        "<style:table-row-properties fo:keep-together=\"always\"/></style:style>");
    for (const QString& name : shaded) {
        static const QString properties = QStringLiteral("<style:table-cell-properties");
        const qsizetype s = out.indexOf(QStringLiteral("<style:style style:name=\"%1\"").arg(name));
        const qsizetype e = out.indexOf(QStringLiteral("</style:style>"), s);
        if (s < 0 || e < 0) continue;
        QString copy = out.mid(s, e - s + 14);
        copy.replace(QStringLiteral("style:name=\"%1\"").arg(name),
                     QStringLiteral("style:name=\"%1Shade\"").arg(name));
        copy.replace(properties,
                     properties + QStringLiteral(" fo:background-color=\"%1\"").arg(kHeadShade.name()));
        styles += copy;
    }
    static const QString automatic = QStringLiteral("<office:automatic-styles>");
    const qsizetype a = out.indexOf(automatic);
    if (a >= 0) out.insert(a + automatic.size(), styles);
    out.replace(QStringLiteral("style:line-height=\""), QStringLiteral("fo:line-height=\""));
    out.replace(QStringLiteral("fo:keep-together=\"true\""), QStringLiteral("fo:keep-together=\"always\""));
    return out;
}

// The document's own styles: the default faces and size, an A4 page with
// the margins of the PDF, the running header (project, title) and the
// footer with the page count.
QString stylesXml(const Document& d) {
    const QString header = (d.project.isEmpty() ? d.member : d.project).toHtmlEscaped();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
               "office:version=\"1.2\">") +
           faceDeclarations() +
           QStringLiteral(
               "<office:styles><style:default-style style:family=\"paragraph\">"
               "<style:paragraph-properties style:text-autospace=\"none\"/>"
               "<style:text-properties %1 fo:font-size=\"%2pt\" style:font-size-asian=\"%2pt\" "
               "fo:language=\"en\" fo:country=\"US\" style:language-asian=\"zh\" "
               "style:country-asian=\"CN\"/></style:default-style>"
               "<style:style style:name=\"Running\" style:family=\"paragraph\">"
               "<style:paragraph-properties><style:tab-stops>"
               "<style:tab-stop style:position=\"%3mm\" style:type=\"right\"/>"
               "</style:tab-stops></style:paragraph-properties>"
               "<style:text-properties fo:font-size=\"9pt\" style:font-size-asian=\"9pt\"/></style:style>"
               "<style:style style:name=\"PageCount\" style:family=\"paragraph\">"
               "<style:paragraph-properties fo:text-align=\"center\"/>"
               "<style:text-properties fo:font-size=\"9pt\" style:font-size-asian=\"9pt\"/></style:style>"
               "</office:styles>")
               .arg(faces(kLatinSans, kCjkSans))
               .arg(kTextPt)
               .arg(kPageWidth - kLeft - kRight) +
           QStringLiteral(
               "<office:automatic-styles><style:page-layout style:name=\"A4\">"
               "<style:page-layout-properties fo:page-width=\"%1mm\" fo:page-height=\"%2mm\" "
               "style:print-orientation=\"portrait\" fo:margin-left=\"%3mm\" fo:margin-right=\"%4mm\" "
               "fo:margin-top=\"%5mm\" fo:margin-bottom=\"%6mm\"/>"
               "<style:header-style><style:header-footer-properties fo:min-height=\"0mm\" "
               "fo:margin-bottom=\"4mm\" fo:border-bottom=\"0.25mm solid #5a5a5a\"/></style:header-style>"
               "<style:footer-style><style:header-footer-properties fo:min-height=\"0mm\" "
               "fo:margin-top=\"4mm\"/></style:footer-style>"
               "</style:page-layout></office:automatic-styles>")
               .arg(kPageWidth)
               .arg(kPageHeight)
               .arg(kLeft - 0)
               .arg(kRight)
               .arg(kTop - 12)
               .arg(kBottom - 10) +
           QStringLiteral(
               "<office:master-styles><style:master-page style:name=\"Standard\" "
               "style:page-layout-name=\"A4\"><style:header><text:p text:style-name=\"Running\">%1"
               "<text:tab/>%2</text:p></style:header><style:footer><text:p text:style-name=\"PageCount\">"
               "第 <text:page-number text:select-page=\"current\">1</text:page-number> 页 共 "
               "<text:page-count>1</text:page-count> 页</text:p></style:footer></style:master-page>"
               "</office:master-styles></office:document-styles>")
               .arg(header, d.title.toHtmlEscaped());
}

}  // namespace

QByteArray odt(const Document& d) {
    QTextDocument doc;
    // Layout units of a document without a device: 96 to the inch.
    Builder(doc, d, 96 / 25.4, 96 / 25.4, true).build();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc)) return {};
    buffer.close();

    // The package again, with the faces named and the document's styles.
    std::optional<QList<ZipEntry>> entries = readZip(bytes);
    if (!entries) return {};
    bool content = false, manifest = false;
    for (ZipEntry& e : *entries) {
        if (e.name == QLatin1String("content.xml")) {
            e.data = keptRows(namedFaces(QString::fromUtf8(e.data))).toUtf8();
            content = true;
        } else if (e.name == QLatin1String("META-INF/manifest.xml")) {
            const QByteArray end("</manifest:manifest>");
            if (!e.data.contains(end)) return {};
            e.data.replace(end,
                           "<manifest:file-entry manifest:media-type=\"text/xml\" "
                           "manifest:full-path=\"styles.xml\"/>\n" +
                               end);
            manifest = true;
        }
    }
    if (!content || !manifest) return {};
    *entries << ZipEntry{QStringLiteral("styles.xml"), stylesXml(d).toUtf8()};
    return writeZip(*entries);
}

QByteArray typeset(const Document& d, files::ReportFormat format) {
    switch (format) {
        case files::ReportFormat::Pdf:
            return pdf(d);
        case files::ReportFormat::Odt:
            return odt(d);
        case files::ReportFormat::Text:
            break;
    }
    return {};
}

}  // namespace vardel::report

#include "typeset.moc"
