#include "section/ui/table_picture.h"
#include "shell/controls.h"

#include <QPainter>

#include <algorithm>

namespace vardel::section {

namespace {

// Lengths at scale 1, in pixels.
constexpr int kPad = 10;      // left and right padding of a cell (both sides together)
constexpr int kBandGap = 14;  // space between side-by-side bands
constexpr int kMargin = 12;   // page margin
constexpr double kBodyPoints = 9;

int scaled(int px, double scale) {
    return std::max(1, qRound(px * scale));
}

QFont bodyFont(const QFont& base, double scale) {
    QFont f = base;
    f.setPointSizeF(kBodyPoints * scale);
    return f;
}

QFont titleFont(const QFont& base, double scale) {
    QFont f = base;
    f.setPointSizeF((kBodyPoints + 4) * scale);
    f.setBold(true);
    return f;
}

}  // namespace

struct TablePicture::Geometry {
    int pad = kPad, bandGap = kBandGap, margin = kMargin;
    std::vector<int> widths;  // per column
    int rowHeight = 0;
    int headHeight = 0;
    int titleHeight = 0;
    int bandWidth = 0;
    int rowsPerBand = 0;
    QRect noteRect;  // relative to the page origin
    QSize size;
};

TablePicture::TablePicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TablePicture::setPage(const SizeTable& page, int bands, const QString& name, const QString& pageText) {
    page_ = page;
    bands_ = std::max(1, bands);
    pageText_ = pageText;
    setProperty("picture", name);
    updateGeometry();
    update();
}

void TablePicture::setScale(double scale) {
    scale_ = scale > 0 ? scale : 1;
    updateGeometry();
    update();
}

TablePicture::Geometry TablePicture::measure(const SizeTable& page, int bands) const {
    Geometry g;
    g.pad = scaled(kPad, scale_);
    g.bandGap = scaled(kBandGap, scale_);
    g.margin = scaled(kMargin, scale_);
    const QFontMetrics body(bodyFont(font(), scale_));
    const QFontMetrics title(titleFont(font(), scale_));
    const std::size_t n = page.columns.size();
    g.widths.assign(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        g.widths[c] = std::max(body.horizontalAdvance(q(page.columns[c].caption)),
                               body.horizontalAdvance(q(page.columns[c].unit)));
        for (const auto& row : page.rows)
            if (c < row.size()) g.widths[c] = std::max(g.widths[c], body.horizontalAdvance(q(row[c])));
        g.widths[c] += g.pad;
    }
    g.rowHeight = body.height() + scaled(4, scale_);
    g.headHeight = 2 * body.height() + scaled(6, scale_);
    g.titleHeight = title.height() + scaled(10, scale_);
    for (int w : g.widths) g.bandWidth += w;
    const int rows = static_cast<int>(page.rows.size());
    g.rowsPerBand = (rows + bands - 1) / bands;
    const int tableWidth = bands * g.bandWidth + (bands - 1) * g.bandGap;
    const int tableTop = g.margin + g.titleHeight;
    const int tableBottom = tableTop + g.headHeight + g.rowsPerBand * g.rowHeight;
    const QRect noteBox = body.boundingRect(QRect(0, 0, tableWidth, 10000), Qt::TextWordWrap, q(page.note));
    g.noteRect = QRect(g.margin, tableBottom + scaled(8, scale_), tableWidth, noteBox.height());
    g.size = QSize(tableWidth + 2 * g.margin, g.noteRect.bottom() + g.margin);
    return g;
}

QSize TablePicture::sizeFor(const SizeTable& page, int bands) const {
    const int f = 2 * frameWidth();
    return measure(page, std::max(1, bands)).size + QSize(f, f);
}

QSize TablePicture::sizeHint() const {
    return pageSize();
}

void TablePicture::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    const Geometry g = measure(page_, bands_);
    QPainter p(this);
    const QRect area = contentsRect();
    p.fillRect(area, Qt::white);
    p.save();
    // A page narrower than the box (a fixed box fits the widest page)
    // stands centred across it, at the top.
    p.translate(area.topLeft() + QPoint(std::max(0, (area.width() - g.size.width()) / 2), 0));

    p.setFont(titleFont(font(), scale_));
    p.setPen(Qt::black);
    const int width = g.size.width();
    p.drawText(QRect(0, g.margin, width, g.titleHeight), Qt::AlignHCenter | Qt::AlignTop, q(page_.title));
    p.setFont(bodyFont(font(), scale_));
    if (!pageText_.isEmpty())
        p.drawText(QRect(0, g.margin, width - g.margin, g.titleHeight), Qt::AlignRight | Qt::AlignTop,
                   pageText_);

    const int top = g.margin + g.titleHeight;
    const int rows = static_cast<int>(page_.rows.size());
    for (int band = 0; band < bands_; ++band) {
        const int left = g.margin + band * (g.bandWidth + g.bandGap);
        const int first = band * g.rowsPerBand;
        const int count = std::clamp(rows - first, 0, g.rowsPerBand);
        const int bottom = top + g.headHeight + count * g.rowHeight;

        // Column heads: the symbol over its unit.
        p.fillRect(QRect(left, top, g.bandWidth, g.headHeight), QColor(225, 225, 225));
        int x = left;
        for (std::size_t c = 0; c < page_.columns.size(); ++c) {
            const QRect cell(x, top + 2, g.widths[c], g.headHeight - 4);
            p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, q(page_.columns[c].caption));
            p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, q(page_.columns[c].unit));
            x += g.widths[c];
        }

        for (int r = 0; r < count; ++r) {
            const int y = top + g.headHeight + r * g.rowHeight;
            if (r % 2 == 1) p.fillRect(QRect(left, y, g.bandWidth, g.rowHeight), QColor(242, 242, 242));
            const auto& row = page_.rows[static_cast<std::size_t>(first + r)];
            x = left;
            for (std::size_t c = 0; c < page_.columns.size(); ++c) {
                if (c < row.size()) {
                    const QString text = q(row[c]);
                    const bool number =
                        !text.isEmpty() && (text[0].isDigit() || text[0] == '-' || text[0] == '.');
                    p.drawText(QRect(x + g.pad / 2, y, g.widths[c] - g.pad, g.rowHeight),
                               (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
                }
                x += g.widths[c];
            }
        }

        // Rules: a frame round the band, the head rule, column rules, and a
        // light rule every fifth row to guide the eye along a line.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(QRect(left, top, g.bandWidth, bottom - top));
        p.drawLine(left, top + g.headHeight, left + g.bandWidth, top + g.headHeight);
        x = left;
        for (std::size_t c = 0; c + 1 < page_.columns.size(); ++c) {
            x += g.widths[c];
            p.drawLine(x, top, x, bottom);
        }
        p.setPen(QPen(QColor(170, 170, 170), 1));
        for (int r = 5; r < count; r += 5) {
            const int y = top + g.headHeight + r * g.rowHeight;
            p.drawLine(left, y, left + g.bandWidth, y);
        }
        p.setPen(Qt::black);
    }

    p.drawText(g.noteRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, q(page_.note));
    p.restore();
}

}  // namespace vardel::section
