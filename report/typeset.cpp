#include "report/typeset.h"

#include "drawing/faces.h"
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
        rows(d_.inputs,
             {QStringLiteral("名称"), QStringLiteral("符号"), QStringLiteral("数值"), QStringLiteral("单位")},
             {30, 30, 24, 16});
        next(QStringLiteral("计算过程"));
        rows(d_.steps,
             {QStringLiteral("计算项目"), QStringLiteral("公式"), QStringLiteral("数值"),
              QStringLiteral("单位")},
             {28, 44, 16, 12});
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
        cursor_.insertBlock(blockFormat(Qt::AlignLeft, 5, 2), charFormat(12, true));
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

    void cell(QTextTable* t, int row, int column, const QString& text, Qt::Alignment align = Qt::AlignLeft,
              const QTextCharFormat& f = charFormat(), const QColor& shade = QColor()) {
        QTextTableCell c = t->cellAt(row, column);
        if (shade.isValid()) {
            QTextTableCellFormat cf = c.format().toTableCellFormat();
            cf.setBackground(shade);
            c.setFormat(cf);
        }
        QTextCursor cur = c.firstCursorPosition();
        cur.setBlockFormat(cellBlockFormat(align));
        cur.insertText(text, f);
    }

    // Every line of every cell is as high as a line of the CJK face: the
    // cells of a row then end together, so a row that meets the foot of a
    // page moves to the next page whole rather than leave a caption behind.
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
        cursor_.insertBlock(blockFormat(Qt::AlignHCenter, 2, 1), charFormat());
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
            // Lengths of an OpenDocument picture are written in points.
            f.setWidth(mm.width() * 72 / 25.4);
            f.setHeight(mm.height() * 72 / 25.4);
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

    void rows(const QList<Row>& rows, const QStringList& captions, const QList<double>& percents) {
        if (rows.isEmpty()) return;
        cursor_.insertBlock(blockFormat(), charFormat());
        QTextTable* t = table(int(rows.size()) + 1, percents, 1);
        headerRow(t, captions);
        QStringList values;
        for (const Row& r : rows) values << r.value;
        values = alignedOnPoint(values);
        for (int i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            if (r.group || r.note) {
                t->mergeCells(i + 1, 0, 1, 4);
                cell(t, i + 1, 0, r.label, Qt::AlignLeft,
                     r.group ? charFormat(kTextPt, true) : charFormat(9));
                continue;
            }
            cell(t, i + 1, 0, r.label);
            cell(t, i + 1, 1, r.formula);
            cell(t, i + 1, 2, values[i], Qt::AlignRight);
            cell(t, i + 1, 3, unitText(r.unit));
        }
        endTable();
    }

    void checks() {
        cursor_.insertBlock(blockFormat(), charFormat());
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

std::unique_ptr<QTextDocument> pdfDocument(const Document& d, QPaintDevice* device) {
    const double dpmm = kResolution / 25.4;
    auto doc = std::make_unique<QTextDocument>();
    // Lengths inside a document are in pixels of 96 to the inch, which the
    // layout scales to the writer's resolution; the page size is in dots.
    // The document is built before its layout exists: a layout present
    // while the cells are filled would lay the document out again after
    // every insertion (each time the whole title block, long project name
    // and all), and the page size below lays it out anew anyway.
    Builder builder(*doc, d, 96 / 25.4, dpmm, false, true);
    builder.build();
    doc->documentLayout()->registerHandler(kPictureObject, new PictureHandler(d, doc.get()));
    layOutOnPages(*doc, device);
    builder.names();
    return doc;
}

void setUpPdfWriter(QPdfWriter& writer, const QString& title) {
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vardel"));
}

void layOutOnPages(QTextDocument& doc, QPaintDevice* device) {
    const double dpmm = kResolution / 25.4;
    doc.documentLayout()->setPaintDevice(device);
    doc.setPageSize(QSizeF(kPageWidth - kLeft - kRight, kPageHeight - kTop - kBottom) * dpmm);
}

void paintPage(QPainter& p, QTextDocument& doc, int page, const PageFurniture& f) {
    const double dpmm = kResolution / 25.4;
    const QRectF body(kLeft * dpmm, kTop * dpmm, (kPageWidth - kLeft - kRight) * dpmm,
                      (kPageHeight - kTop - kBottom) * dpmm);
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

    p.translate(body.left(), body.top() - page * body.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, page * body.height(), body.width(), body.height());
    ctx.palette.setColor(QPalette::Text, kInk);
    p.setClipRect(ctx.clip);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

QByteArray pdf(const Document& d) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    setUpPdfWriter(writer, d.title);
    const std::unique_ptr<QTextDocument> laidOut = pdfDocument(d, &writer);
    QTextDocument& doc = *laidOut;
    const int pages = doc.pageCount();

    QPainter p;
    if (!p.begin(&writer)) return {};
    const QString header = d.project.isEmpty() ? d.member : d.project;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) writer.newPage();
        paintPage(p, doc, page, {header, d.title, page + 1, pages});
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
            e.data = namedFaces(QString::fromUtf8(e.data)).toUtf8();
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
