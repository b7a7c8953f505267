#include "section/ui/table_picture.h"

#include <QPainter>

#include <algorithm>

namespace vardel::section {

namespace {

constexpr int kPad = 10;      // left and right padding of a cell (px, both sides together)
constexpr int kBandGap = 14;  // space between side-by-side bands
constexpr int kMargin = 12;   // page margin
constexpr int kBodyPoints = 9;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont bodyFont(const QFont& base) {
    QFont f = base;
    f.setPointSize(kBodyPoints);
    return f;
}

QFont titleFont(const QFont& base) {
    QFont f = base;
    f.setPointSize(kBodyPoints + 4);
    f.setBold(true);
    return f;
}

}  // namespace

struct TablePicture::Geometry {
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

TablePicture::Geometry TablePicture::measure() const {
    Geometry g;
    const QFontMetrics body(bodyFont(font()));
    const QFontMetrics title(titleFont(font()));
    const std::size_t n = page_.columns.size();
    g.widths.assign(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        g.widths[c] = std::max(body.horizontalAdvance(qs(page_.columns[c].caption)),
                               body.horizontalAdvance(qs(page_.columns[c].unit)));
        for (const auto& row : page_.rows)
            if (c < row.size()) g.widths[c] = std::max(g.widths[c], body.horizontalAdvance(qs(row[c])));
        g.widths[c] += kPad;
    }
    g.rowHeight = body.height() + 4;
    g.headHeight = 2 * body.height() + 6;
    g.titleHeight = title.height() + 10;
    for (int w : g.widths) g.bandWidth += w;
    const int rows = static_cast<int>(page_.rows.size());
    g.rowsPerBand = (rows + bands_ - 1) / bands_;
    const int tableWidth = bands_ * g.bandWidth + (bands_ - 1) * kBandGap;
    const int tableTop = kMargin + g.titleHeight;
    const int tableBottom = tableTop + g.headHeight + g.rowsPerBand * g.rowHeight;
    const QRect noteBox = body.boundingRect(QRect(0, 0, tableWidth, 10000), Qt::TextWordWrap, qs(page_.note));
    g.noteRect = QRect(kMargin, tableBottom + 8, tableWidth, noteBox.height());
    g.size = QSize(tableWidth + 2 * kMargin, g.noteRect.bottom() + kMargin);
    return g;
}

QSize TablePicture::sizeHint() const {
    const int f = 2 * frameWidth();
    return measure().size + QSize(f, f);
}

void TablePicture::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    const Geometry g = measure();
    QPainter p(this);
    const QRect area = contentsRect();
    p.fillRect(area, Qt::white);
    p.save();
    p.translate(area.topLeft());

    p.setFont(titleFont(font()));
    p.setPen(Qt::black);
    const int width = g.size.width();
    p.drawText(QRect(0, kMargin, width, g.titleHeight), Qt::AlignHCenter | Qt::AlignTop, qs(page_.title));
    p.setFont(bodyFont(font()));
    if (!pageText_.isEmpty())
        p.drawText(QRect(0, kMargin, width - kMargin, g.titleHeight), Qt::AlignRight | Qt::AlignTop,
                   pageText_);

    const int top = kMargin + g.titleHeight;
    const int rows = static_cast<int>(page_.rows.size());
    for (int band = 0; band < bands_; ++band) {
        const int left = kMargin + band * (g.bandWidth + kBandGap);
        const int first = band * g.rowsPerBand;
        const int count = std::clamp(rows - first, 0, g.rowsPerBand);
        const int bottom = top + g.headHeight + count * g.rowHeight;

        // Column heads: the symbol over its unit.
        p.fillRect(QRect(left, top, g.bandWidth, g.headHeight), QColor(225, 225, 225));
        int x = left;
        for (std::size_t c = 0; c < page_.columns.size(); ++c) {
            const QRect cell(x, top + 2, g.widths[c], g.headHeight - 4);
            p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, qs(page_.columns[c].caption));
            p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, qs(page_.columns[c].unit));
            x += g.widths[c];
        }

        for (int r = 0; r < count; ++r) {
            const int y = top + g.headHeight + r * g.rowHeight;
            if (r % 2 == 1) p.fillRect(QRect(left, y, g.bandWidth, g.rowHeight), QColor(242, 242, 242));
            const auto& row = page_.rows[static_cast<std::size_t>(first + r)];
            x = left;
            for (std::size_t c = 0; c < page_.columns.size(); ++c) {
                if (c < row.size()) {
                    const QString text = qs(row[c]);
                    const bool number =
                        !text.isEmpty() && (text[0].isDigit() || text[0] == '-' || text[0] == '.');
                    p.drawText(QRect(x + kPad / 2, y, g.widths[c] - kPad, g.rowHeight),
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

    p.drawText(g.noteRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, qs(page_.note));
    p.restore();
}

}  // namespace vardel::section
