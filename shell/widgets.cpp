#include "shell/widgets.h"

#include "common/number.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QTimer>

namespace vardel {

namespace {
// A focus that arrives by mouse would place the cursor after selecting;
// selecting once the event is handled keeps the whole text selected.
void selectAllSoon(QLineEdit* edit) {
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    edit->selectAll();
}
}  // namespace

NumEdit::NumEdit(QWidget* parent) : SelectAllEdit(parent) {
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& t) { emit valueChanged(num::leading(t.toStdString())); });
}

double NumEdit::value() const {
    return num::leading(text().toStdString());
}

SelectAllEdit::SelectAllEdit(QWidget* parent) : QLineEdit(parent) {}

void SelectAllEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    selectAllSoon(this);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

LinkLabel::LinkLabel(QWidget* parent) : ClickLabel(parent) {
    QFont f = font();
    f.setItalic(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setHovered(false);
}

void LinkLabel::enterEvent(QEnterEvent* e) {
    ClickLabel::enterEvent(e);
    setHovered(true);
}

void LinkLabel::leaveEvent(QEvent* e) {
    ClickLabel::leaveEvent(e);
    setHovered(false);
}

void LinkLabel::setHovered(bool on) {
    if (on)
        setColors(this, QColor(0, 0, 255), kLightGrey);
    else
        setColors(this, QApplication::palette().color(QPalette::ButtonText), kMidGrey);
}

void setForeground(QWidget* w, const QColor& fg) {
    QPalette p = w->palette();
    p.setColor(w->foregroundRole(), fg);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& bg) {
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), bg);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setColors(QWidget* w, const QColor& fg, const QColor& bg) {
    setForeground(w, fg);
    setBackground(w, bg);
}

void setTitleLook(QLabel* title, int pointSize) {
    title->setFont(kaiFont(pointSize));
    setForeground(title, QColor(0, 0, 255));
}

void applyDefaultLook() {
    // A disabled edit box keeps its value readable on whatever grey its
    // window gives it; the greyed frame still says it takes no typing.
    QPalette edits = QApplication::palette("QLineEdit");
    edits.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    QApplication::setPalette(edits, "QLineEdit");

    QFont f = QApplication::font();
    f.setFamilies(
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    if (f.pointSize() < 9) f.setPointSize(9);
    QApplication::setFont(f);
}

QFont kaiFont(int pointSize) {
    QFont f;
    const QStringList families = QFontDatabase::families();
    for (const QString& name : {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                                QStringLiteral("AR PL UKai"), QStringLiteral("KaiTi")}) {
        if (families.contains(name)) {
            // The Kai face's own Latin letters are typewriter-like: Latin
            // text in a Kai title takes a proper serif face, the Chinese
            // falls through to the Kai face.
            f.setFamilies({QStringLiteral("DejaVu Serif"), name, QStringLiteral("Noto Sans CJK SC")});
            f.setPointSize(pointSize);
            return f;
        }
    }
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")});
    f.setPointSize(pointSize);
    return f;
}

}  // namespace vardel
