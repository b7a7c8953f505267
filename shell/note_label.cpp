/*
 * Lays a padded note or clause out line by line instead of leaving the layout to QLabel, so that a
 * run of blanks breaks the line whatever the width and font. NoteLabel joins its lines with
 * newlines and measures them with the same flags it paints with, so its size hints and its
 * painting agree. ClauseLabel wraps each piece in its own box and indents every piece after the
 * first, and one routine both measures and paints it, so the height it reports is the height it
 * draws.
 */
#include "shell/note_label.h"

#include <QPainter>
#include <QRegularExpression>

namespace vardel {

NoteLabel::NoteLabel(QWidget* parent) : QLabel(parent) {}
NoteLabel::NoteLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QStringList NoteLabel::linesOf(const QString& text, int breakingRun) {
    // Only runs of at least breakingRun blanks break a line: with 6, the four blanks inside "1.2
    // 03.09.21" stay within their line.
    const QRegularExpression padding(QStringLiteral(" {%1,}").arg(breakingRun));
    // A leading or trailing run would leave an empty piece, which SkipEmptyParts drops.
    QStringList lines = text.split(padding, Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    return lines;
}

void NoteLabel::setFillsWidth(bool fills) {
    fillsWidth_ = fills;
    updateGeometry();
}

void NoteLabel::setBreakingRun(int blanks) {
    // At zero the pattern " {0,}" would match the empty string and split the text between every
    // pair of characters.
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
    // The box is at least one pixel wide even when the margins eat the whole width, and it is tall
    // enough that its height never cuts the text.
    const QRect box = fontMetrics().boundingRect(QRect(0, 0, qMax(inner, 1), 100000), flags(),
                                                 lines().join(QLatin1Char('\n')));
    return box.height() + m.top() + m.bottom() + 2 * margin();
}

QSize NoteLabel::sizeHint() const {
    // A note that fills its width can be asked before it is laid out, while its width is still 0;
    // it is then measured at 600 pixels.
    if (fillsWidth_) return {width(), heightForWidth(width() > 0 ? width() : 600)};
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
    if (fillsWidth_) return {200, heightForWidth(600)};
    return sizeHint();
}

void NoteLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    p.drawText(area, flags(), lines().join(QLatin1Char('\n')));
}

ClauseLabel::ClauseLabel(const QString& text, int width, QWidget* parent) : QLabel(text, parent) {
    setFixedWidth(width);
}

QList<ClauseLabel::Piece> ClauseLabel::pieces() const {
    static const QRegularExpression run(QStringLiteral(" {4,}"));
    const QString t = text();
    const QStringList parts = t.split(run);
    // Wrapped lines start under the first word after the clause number.
    const int numberEnd = t.indexOf(QStringLiteral("  "));
    const double indent = numberEnd > 0 ? fontMetrics().horizontalAdvance(t.left(numberEnd + 2)) : 0;
    QList<Piece> out;
    for (int i = 0; i < parts.size(); ++i) out.append({parts[i], i == 0 ? 0 : indent});
    return out;
}

// With a null painter this only measures, so sizeHint and paintEvent go through the same layout.
int ClauseLabel::layoutHeight(QPainter* painter) const {
    const QFontMetrics fm = fontMetrics();
    int y = 0;
    for (const Piece& p : pieces()) {
        // Each piece runs from its indent to the label's right edge, starting where the previous
        // piece's wrapped text ended.
        const QRect box(qRound(p.indent), y, width() - qRound(p.indent), 10000);
        const QRect used = fm.boundingRect(box, Qt::TextWordWrap, p.text);
        if (painter) painter->drawText(box, Qt::TextWordWrap, p.text);
        y += used.height();
    }
    return y;
}

QSize ClauseLabel::sizeHint() const {
    return {width(), layoutHeight(nullptr)};
}

void ClauseLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    layoutHeight(&p);
}

}  // namespace vardel
