#include "interpolation/ui/note_label.h"

#include <QPainter>
#include <QRegularExpression>

namespace vardel::interpolation {

NoteLabel::NoteLabel(QWidget* parent) : QLabel(parent) {}

QStringList NoteLabel::linesOf(const QString& text) {
    static const QRegularExpression padding(QStringLiteral(" {2,}"));
    QStringList lines = text.split(padding, Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    return lines;
}

QSize NoteLabel::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const QStringList lines = linesOf(text());
    int width = 0;
    for (const QString& l : lines) width = qMax(width, fm.horizontalAdvance(l));
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right() + 2 * margin(),
            int(lines.size()) * fm.lineSpacing() + m.top() + m.bottom() + 2 * margin()};
}

QSize NoteLabel::minimumSizeHint() const {
    return sizeHint();
}

void NoteLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics fm = fontMetrics();
    int y = area.top();
    for (const QString& line : linesOf(text())) {
        p.drawText(QRect(area.left(), y, area.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                   line);
        y += fm.lineSpacing();
    }
}

}  // namespace vardel::interpolation
