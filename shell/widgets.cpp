#include "shell/widgets.h"

#include "common/number.h"
#include "drawing/faces.h"
#include "shell/icons.h"

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace vardel {

namespace {
// A font's identity for texts laid out in it: QFont::key() leaves out the
// faces named after the first, kerning and the hinting preference, and each
// of them changes where glyphs fall.
QString layoutKey(const QFont& font) {
    return font.key() + QChar(0x1f) + font.families().join(QChar(0x1e)) + QChar(0x1f) +
           QString::number(int(font.kerning())) + QString::number(int(font.hintingPreference()));
}

// A focus that arrives by mouse would place the cursor after selecting;
// selecting once the event is handled keeps the whole text selected.
void selectAllSoon(QLineEdit* edit) {
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    edit->selectAll();
}

// The platform's style, drawn without reading an image file: Qt reads its
// own pictures through the image reader, whose first use looks through every
// image-format plugin and loads them with their libraries, in a program that
// shows no image of its own. The "more" buttons of menu bars and toolbars are
// painted from data; the fusion style's group-box frame, a picture, is drawn
// as a plain outline of the same colours.
class Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return extensionIcon(Qt::Horizontal);
        if (icon == SP_ToolBarVerticalExtensionButton) return extensionIcon(Qt::Vertical);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")) {
            drawGroupBoxFrame(option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // A frame below the box's title line (the taller of a line of its font
    // and a check box, and a gap), or round the whole box when it has
    // neither title nor check box: a grey edge with its corners left open, a
    // faint shade inside it and a fainter fill. The colours are translucent,
    // so the frame darkens whatever background the window gives it.
    void drawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        constexpr int kGap = 3;
        int top = kGap;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top +=
                qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(1, top + 1, 0, 0);
        if (frame.width() < 4 || frame.height() < 4) return;
        // The four sides of a rectangle one pixel wide, with or without the
        // corner pixels.
        auto outline = [painter](const QRect& r, const QColor& colour, bool corners) {
            const int cut = corners ? 0 : 1;
            painter->fillRect(QRect(r.left() + cut, r.top(), r.width() - 2 * cut, 1), colour);
            painter->fillRect(QRect(r.left() + cut, r.bottom(), r.width() - 2 * cut, 1), colour);
            painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
            painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
        };
        painter->fillRect(frame.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 3));
        outline(frame.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 7), true);
        outline(frame, QColor(0x75, 0x75, 0x75, 0x32), false);
    }
};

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

Label::Label(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f) {}
Label::Label(const QString& text, QWidget* parent, Qt::WindowFlags f) : QLabel(text, parent, f) {}

ClickLabel::ClickLabel(QWidget* parent) : Label(parent) {}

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

ColumnHeadings::ColumnHeadings(QWidget* parent) : QLabel(parent) {}

void ColumnHeadings::setColumns(const QList<QWidget*>& columns) {
    columns_ = columns;
    updateGeometry();
    update();
}

QStringList ColumnHeadings::words() const {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text().split(blanks, Qt::SkipEmptyParts);
}

QList<QRect> ColumnHeadings::wordRects() const {
    const QStringList w = words();
    if (columns_.isEmpty() || w.size() != columns_.size()) return {};
    QList<QRect> rects;
    const QRect area = contentsRect();
    for (int i = 0; i < w.size(); ++i) {
        const QWidget* column = columns_[i];
        const QWidget* top = window();
        const int left = mapFrom(top, column->mapTo(top, QPoint(0, 0))).x();
        const int width = fontMetrics().horizontalAdvance(w[i]);
        rects << QRect(left + (column->width() - width) / 2, area.top(), width, area.height());
    }
    return rects;
}

QSize ColumnHeadings::sizeHint() const {
    const QSize plain = QLabel::sizeHint();
    const QStringList w = words();
    if (columns_.isEmpty() || w.size() != columns_.size()) return plain;
    // The words stand over their boxes; the row itself asks for no width.
    return {0, plain.height()};
}

void ColumnHeadings::paintEvent(QPaintEvent* e) {
    const QList<QRect> rects = wordRects();
    if (rects.isEmpty()) return QLabel::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QStringList w = words();
    for (int i = 0; i < w.size(); ++i) p.drawText(rects[i], Qt::AlignCenter | Qt::TextSingleLine, w[i]);
}

namespace {
// The indent QLabel gives its text: its own when set, else half an 'x' in a
// framed label.
int labelIndent(const QLabel* label, const QFontMetrics& fm) {
    if (label->indent() >= 0) return label->indent();
    return label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// The advance of a text in a font, laid out once per process: a window
// sizes scores of value boxes for the same longest number in the same
// font, and each layout shapes the text anew.
int textAdvance(const QFontMetrics& fm, const QFont& font, const QString& text) {
    static QHash<QString, int> advances;
    const QString key = layoutKey(font) + QChar(0x1f) + text;
    const auto known = advances.constFind(key);
    if (known != advances.constEnd()) return *known;
    const int advance = fm.horizontalAdvance(text);
    advances.insert(key, advance);
    return advance;
}
}  // namespace

int widthToShow(const QLabel* label, const QString& text) {
    const QFont font = label->font();
    const QFontMetrics fm(font);
    // The contents margins include the frame.
    const QMargins m = label->contentsMargins();
    return textAdvance(fm, font, text) + m.left() + m.right() + 2 * label->margin() +
           2 * labelIndent(label, fm) + 2;
}

TypedCombo::TypedCombo(QWidget* parent) : QComboBox(parent) {
    // Given its line edit, the list is editable; made so, rather than through
    // setEditable(), Qt leaves the drop-down's popup to be built when it
    // first opens instead of while the window is made.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    // Typed text is taken as typed: no completion, and no popup of matches.
    setCompleter(nullptr);
}

void fitEditToText(QLineEdit* edit, const QString& longest) {
    // The edit's own frame and text margins, and the two pixels of room
    // QLineEdit keeps each side of its text.
    const QMargins m = edit->textMargins() + edit->contentsMargins();
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int width =
        textAdvance(edit->fontMetrics(), edit->font(), longest) + m.left() + m.right() + frame + 2 * 2 + 2;
    edit->setMinimumWidth(std::max(edit->minimumWidth(), width));
}

namespace {
// The room a label gives its text: the contents rectangle less its margin
// and indent, as QLabel lays a plain text out.
QRect textRoom(const QLabel* label) {
    const int indent = labelIndent(label, label->fontMetrics());
    return label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                          -(label->margin() + indent), -label->margin());
}

// Watches the value boxes. A text wider than its box would be cut at the
// box's edge with nothing to say so; it is painted elided in the middle
// instead ("-1.79769…E+308": the sign, the leading digits and the exponent
// stay, so the magnitude is never misread), and the box's tooltip holds the
// whole text. A text that fits is painted by the label itself.
class ValueBoxElider : public QObject {
public:
    using QObject::QObject;

    static ValueBoxElider* instance() {
        static QPointer<ValueBoxElider> one;
        if (!one) one = new ValueBoxElider(QCoreApplication::instance());
        return one;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* box = qobject_cast<QLabel*>(watched);
        if (!box) return false;
        const QString text = box->text();
        const QRect room = textRoom(box);
        const bool fits =
            text.contains(QLatin1Char('\n')) || box->fontMetrics().horizontalAdvance(text) <= room.width();
        // The whole text joins the box's own tooltip (a value's name, say)
        // while the text is elided, and leaves it once the text fits.
        const QString given = box->property(kGivenTip).toString();
        const QString own =
            box->toolTip() == given && !given.isEmpty() ? box->property(kOwnTip).toString() : box->toolTip();
        if (fits) {
            if (!given.isEmpty() && box->toolTip() == given) box->setToolTip(own);
            box->setProperty(kGivenTip, QVariant());
            box->setProperty(kOwnTip, QVariant());
            return false;
        }
        const QString tip = own.isEmpty() ? text : own + QLatin1Char('\n') + text;
        if (box->toolTip() != tip) box->setToolTip(tip);
        box->setProperty(kGivenTip, tip);
        box->setProperty(kOwnTip, own);
        QPainter p(box);
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.rect = box->frameRect();
        frame.frameShape = QFrame::Shape(box->frameShape());
        frame.lineWidth = box->lineWidth();
        frame.midLineWidth = box->midLineWidth();
        if (box->frameShadow() == QFrame::Sunken) frame.state |= QStyle::State_Sunken;
        if (box->frameShadow() == QFrame::Raised) frame.state |= QStyle::State_Raised;
        box->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, box);
        const QString shown = box->fontMetrics().elidedText(text, Qt::ElideMiddle, room.width());
        box->style()->drawItemText(&p, room, int(box->alignment()) | Qt::TextSingleLine, box->palette(),
                                   box->isEnabled(), shown, box->foregroundRole());
        return true;
    }

private:
    static constexpr char kGivenTip[] = "elidedTextTip";
    static constexpr char kOwnTip[] = "ownTip";
};
}  // namespace

void shapeValueBox(QLabel* box, const QString& longest) {
    const QFontMetrics fm(box->font());
    const QMargins m = box->contentsMargins();
    const int height = fm.height() + m.top() + m.bottom() + 2 * box->margin() + 2;
    box->setFixedHeight(std::max(height, box->minimumHeight()));
    box->setMinimumWidth(std::max(box->minimumWidth(), widthToShow(box, longest)));
    // Tests find the value boxes, and the text each must show, by these.
    box->setProperty(kValueBoxProperty, longest);
    box->installEventFilter(ValueBoxElider::instance());
}

void setTitleLook(QLabel* title, int pointSize) {
    title->setFont(kaiFont(pointSize));
    setForeground(title, QColor(0, 0, 255));
}

QStyle* newProgramStyle() {
    return new Style;
}

void applyDefaultLook() {
    QApplication::setStyle(newProgramStyle());  // the application owns it

    // A disabled edit box keeps its value readable on whatever grey its
    // window gives it; the greyed frame still says it takes no typing.
    QPalette edits = QApplication::palette("QLineEdit");
    edits.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    QApplication::setPalette(edits, "QLineEdit");

    QFont f = QApplication::font();
    f.setFamilies(faces::interfaceFamilies());
    if (f.pointSize() < 9) f.setPointSize(9);
    QApplication::setFont(f);
}

QFont kaiFont(int pointSize) {
    QFont f;
    const QStringList families = QFontDatabase::families();
    for (const QString& name : faces::kKaiNames) {
        if (families.contains(name)) {
            // The Kai face's own Latin letters are typewriter-like: Latin
            // text in a Kai title takes a proper serif face, the Chinese
            // falls through to the Kai face.
            f.setFamilies({faces::kLatinSerif, name, faces::kCjkSans});
            f.setPointSize(pointSize);
            // Unhinted: the Kai face has no hints of its own, and the
            // autohinter's first use analyses the whole face; at title size
            // the brush strokes need no snapping.
            f.setHintingPreference(QFont::PreferNoHinting);
            return f;
        }
    }
    f.setFamilies({faces::kCjkSans, faces::kCjkSerif});
    f.setPointSize(pointSize);
    return f;
}

}  // namespace vardel
