#include "shell/note_label.h"

#include <QPainter>
#include <QRegularExpression>

namespace vardel {

NoteLabel::NoteLabel(QWidget* parent) : QLabel(parent) {}
NoteLabel::NoteLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QStringList NoteLabel::linesOf(const QString& text, int breakingRun) {
    const QRegularExpression padding(QStringLiteral(" {%1,}").arg(breakingRun));
    QStringList lines = text.split(padding, Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    return lines;
}

void NoteLabel::setBreakingRun(int blanks) {
    breakingRun_ = qMax(blanks, 1);
    updateGeometry();
    update();
}

int NoteLabel::flags() const {
    return Qt::AlignLeft | Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0);
}

int NoteLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right() - 2 * margin();
    const QRect box = fontMetrics().boundingRect(QRect(0, 0, qMax(inner, 1), 100000), flags(),
                                                 lines().join(QLatin1Char('\n')));
    return box.height() + m.top() + m.bottom() + 2 * margin();
}

QSize NoteLabel::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const QStringList shown = lines();
    int width = 0;
    for (const QString& l : shown) width = qMax(width, fm.horizontalAdvance(l));
    const QMargins m = contentsMargins();
    width += m.left() + m.right() + 2 * margin();
    // A wrapping note asks for no more width than it was given.
    if (wordWrap() && maximumWidth() < width) width = maximumWidth();
    if (wordWrap()) return {width, heightForWidth(width)};
    // Measured as painted: a line holding Chinese takes the taller line of
    // the fallback face, so counting line spacings would cut the last line's
    // descenders.
    const QRect box = fm.boundingRect(QRect(0, 0, 100000, 100000), flags(), shown.join(QLatin1Char('\n')));
    return {width, box.height() + m.top() + m.bottom() + 2 * margin()};
}

QSize NoteLabel::minimumSizeHint() const {
    return sizeHint();
}

void NoteLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    p.drawText(area, flags(), lines().join(QLatin1Char('\n')));
}

}  // namespace vardel
