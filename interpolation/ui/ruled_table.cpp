#include "interpolation/ui/ruled_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace vardel::interpolation {

namespace {
constexpr qreal kUnderlineGap = 3;  // between the title text and its first line, and between the lines
const QColor kRuleColor(0x40, 0x40, 0x40);
const QColor kAccentColor(0, 0, 255);
}  // namespace

TableShapes tableShapes(const QList<qreal>& xs, const QList<qreal>& ys, const QRectF& title,
                        const TableStyle& style) {
    TableShapes s;
    if (xs.size() < 2 || ys.size() < 2) return s;
    const qreal left = xs.front(), right = xs.back(), top = ys.front(), bottom = ys.back();
    for (qreal y : ys) s.rules << QLineF(left, y, right, y);
    for (qreal x : xs) s.rules << QLineF(x, top, x, bottom);

    if (!style.cornerAcross.isEmpty() || !style.cornerDown.isEmpty()) {
        // The corner cell is split from its top-left to its bottom-right corner:
        // the entries across the top are named in the upper triangle, those down
        // the first column in the lower one.
        const QRectF corner(QPointF(xs[0], ys[0]), QPointF(xs[1], ys[1]));
        s.rules << QLineF(corner.topLeft(), corner.bottomRight());
        const QRectF inner = corner.adjusted(4, 2, -4, -2);
        s.letters << TableShapes::Letter{inner, Qt::AlignTop | Qt::AlignRight, style.cornerAcross};
        s.letters << TableShapes::Letter{inner, Qt::AlignBottom | Qt::AlignLeft, style.cornerDown};
    }

    const QSizeF box = style.captionBox;
    for (int c = 1; c < xs.size() - 1 && c - 1 < style.acrossCaptions.size(); ++c) {
        const QRectF over((xs[c] + xs[c + 1] - box.width()) / 2, top - kCaptionGap - box.height(),
                          box.width(), box.height());
        s.captions << TableShapes::Letter{over, Qt::AlignHCenter | Qt::AlignBottom,
                                          style.acrossCaptions[c - 1]};
    }
    for (int r = 1; r < ys.size() - 1 && r - 1 < style.downCaptions.size(); ++r) {
        const QRectF beside(left - kCaptionGap - box.width(), (ys[r] + ys[r + 1] - box.height()) / 2,
                            box.width(), box.height());
        s.captions << TableShapes::Letter{beside, Qt::AlignRight | Qt::AlignVCenter,
                                          style.downCaptions[r - 1]};
    }

    for (int i = 0; i < style.titleUnderlines && title.isValid(); ++i) {
        const qreal y = title.bottom() + kUnderlineGap * (i + 1);
        s.accents << QLineF(title.left(), y, title.right(), y);
    }
    return s;
}

RuledTable::RuledTable(QWidget* parent) : QWidget(parent) {}

void RuledTable::setTableStyle(const TableStyle& style, QLabel* title) {
    style_ = style;
    title_ = title;
    update();
}

TableShapes RuledTable::shapes() const {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return {};
    grid->activate();
    const int firstRow = style_.ruledFromRow;
    const int rows = grid->rowCount();
    const int cols = grid->columnCount();
    if (firstRow >= rows || cols == 0) return {};

    // Lines run through the middle of the spacing between cells, and as far
    // outside the outer cells.
    const qreal hs = grid->horizontalSpacing() / 2.0;
    const qreal vs = grid->verticalSpacing() / 2.0;
    QList<qreal> xs, ys;
    for (int c = 0; c < cols; ++c) {
        const QRectF cell = grid->cellRect(firstRow, c);
        xs << (c == 0 ? cell.left() - hs : (grid->cellRect(firstRow, c - 1).right() + 1 + cell.left()) / 2.0);
    }
    xs << grid->cellRect(firstRow, cols - 1).right() + 1 + hs;
    for (int r = firstRow; r < rows; ++r) {
        const QRectF cell = grid->cellRect(r, 0);
        ys << (r == firstRow ? cell.top() - vs : (grid->cellRect(r - 1, 0).bottom() + 1 + cell.top()) / 2.0);
    }
    ys << grid->cellRect(rows - 1, 0).bottom() + 1 + vs;

    QRectF title;
    if (title_) {
        // The underlines span the title's text, not the whole width of its label.
        // The text stands centred in the label's contents.
        const int w = title_->fontMetrics().horizontalAdvance(title_->text());
        const QRect g = title_->contentsRect().translated(title_->pos());
        title = QRectF(g.center().x() - w / 2.0, g.top(), w, g.height());
        title.setBottom(g.top() + (g.height() + title_->fontMetrics().height()) / 2.0);
    }
    return tableShapes(xs, ys, title, style_);
}

void RuledTable::paintEvent(QPaintEvent*) {
    const TableShapes s = shapes();
    QPainter p(this);
    p.save();
    if (style_.paper) p.fillRect(rect(), Qt::white);
    p.setPen(QPen(kRuleColor, 1));
    p.drawLines(s.rules);
    p.setPen(QPen(kAccentColor, 1));
    p.drawLines(s.accents);
    p.setPen(kRuleColor);
    for (const auto& l : s.letters) p.drawText(l.box, static_cast<int>(l.align), l.text);
    for (const auto& l : s.captions) p.drawText(l.box, static_cast<int>(l.align), l.text);
    p.restore();
}

}  // namespace vardel::interpolation
