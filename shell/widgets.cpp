#include "shell/widgets.h"

#include "common/number.h"
#include "drawing/faces.h"
#include "shell/icons.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPointer>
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
// The platform's style, drawn without reading an image file the ordinary
// way: the first such read loads every image-format plugin the system has
// (and the libraries they need) into a program that reads no image of its
// own. The "more" buttons of menu bars and toolbars are painted from data;
// the frame of a group box is the style's own picture, read as the PNG it is.
//
// Tall or long translucent parts (group-box frames, toolbars) are painted
// in narrow stripes. Qt's raster engine hands any blend of more
// than about a hundred spans to helper threads; for a frame those are a few
// microseconds of work each, and starting the threads and handing the work
// over and back costs far more than it saves, at every window's first
// paint. A stripe is clipped, never redrawn, so every pixel is the one the
// style paints in one go.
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
            drawFusionGroupBoxFrame(option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ToolBar) {
            inStripes(painter, option->rect, Cut::AcrossLongSide,
                      [&] { QProxyStyle::drawControl(element, option, painter, widget); });
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The fusion style fills a scroll bar's groove with a gradient as one
    // blend over its whole length, and sets clips of its own, so clipping
    // it to bands does not hold. A tall scroll bar is drawn band by
    // band into a picture that starts as a copy of what lies under the band
    // and is then copied back: every blend is bounded by the band, and
    // meets the very pixels it would have met drawn in place.
    // Lines (or columns) a stripe or band spans: under the threads'
    // threshold even where a clip or an outline makes several spans a line.
    static constexpr int kStripe = 16;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const QRect area = option->rect;
        QImage* under = nullptr;
        // A blend has a span a line: only a tall scroll bar has many. (A long
        // horizontal one draws its edges in lines of a span a pixel; cut
        // across, a few of its pixels come out different, so it is left to
        // the style: no window has one.)
        if (control == CC_ScrollBar && area.height() > kStripe && area.height() >= area.width() &&
            painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
            painter->deviceTransform().type() <= QTransform::TxTranslate)
            under = dynamic_cast<QImage*>(painter->paintEngine()->paintDevice());
        if (!under || under->devicePixelRatio() != 1.0 ||
            (under->format() != QImage::Format_ARGB32_Premultiplied &&
             under->format() != QImage::Format_RGB32)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QPoint offset = painter->deviceTransform().map(QPoint(0, 0));
        for (int at = 0; at < area.height(); at += kStripe) {
            const QRect band(area.left(), area.top() + at, area.width(), qMin(kStripe, area.height() - at));
            QImage picture = under->copy(band.translated(offset));
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
            p.end();
            painter->save();
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(band.topLeft(), picture);
            painter->restore();
        }
    }

private:
    // Paints the area in stripes few enough lines (or columns) wide that no
    // blend reaches the engine's threshold for threads, even where a clip
    // cuts every line into several spans. A fill or a picture is one span a
    // line, so it is cut into rows; a long line is a span a pixel, so a part
    // drawn in lines is cut across its long side.
    enum class Cut { Rows, AcrossLongSide };
    template <class Paint>
    static void inStripes(QPainter* painter, const QRect& area, Cut cut, Paint paint) {
        const bool rows = cut == Cut::Rows || area.height() >= area.width();
        const int extent = rows ? area.height() : area.width();
        if (extent <= kStripe) {
            paint();
            return;
        }
        for (int at = 0; at < extent; at += kStripe) {
            const int size = qMin(kStripe, extent - at);
            const QRect stripe = rows ? QRect(area.left(), area.top() + at, area.width(), size)
                                      : QRect(area.left() + at, area.top(), size, area.height());
            painter->save();
            painter->setClipRect(stripe, Qt::IntersectClip);
            paint();
            painter->restore();
        }
    }

    // As the fusion style draws it: its frame picture stretched over the
    // box below the title line (the whole box for an untitled one). The
    // picture's middle rows are all alike, and so are its middle columns, so
    // a stretched middle part repeats one line whatever the size: the frame
    // is drawn piece by piece, the sides and the faint inside in bands of a
    // few lines, every pixel as the whole stretched picture gives it, and no
    // blend large enough to go to the helper threads. A picture that is not
    // so made is stretched whole, in stripes.
    void drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        constexpr int kMargin = 6;  // the picture's corners
        if (frame_.isNull()) {
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage picture = reader.read();
            frame_ = QPixmap::fromImage(picture);
            frameRepeats_ = middleRepeats(picture, kMargin);
            frameInside_ = picture.pixelColor(kMargin, kMargin);
        }
        constexpr int kTopMargin = 3;
        int top = kTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(0, top, 0, 0);
        const int pw = frame_.width();
        const int ph = frame_.height();
        if (!frameRepeats_ || frame.width() <= 2 * kMargin || frame.height() <= 2 * kMargin) {
            inStripes(painter, frame, Cut::Rows, [&] {
                qDrawBorderPixmap(painter, frame, QMargins(kMargin, kMargin, kMargin, kMargin), frame_);
            });
            return;
        }
        const int left = frame.left();
        const int right = frame.right() - kMargin + 1;
        const int upper = frame.top();
        const int lower = frame.bottom() - kMargin + 1;
        const int across = frame.width() - 2 * kMargin;
        auto piece = [&](const QRect& target, int sx, int sy, int sw, int sh) {
            painter->drawPixmap(target, frame_, QRect(sx, sy, sw, sh));
        };
        const int midW = pw - 2 * kMargin;
        const int midH = ph - 2 * kMargin;
        piece(QRect(left, upper, kMargin, kMargin), 0, 0, kMargin, kMargin);
        piece(QRect(right, upper, kMargin, kMargin), pw - kMargin, 0, kMargin, kMargin);
        piece(QRect(left, lower, kMargin, kMargin), 0, ph - kMargin, kMargin, kMargin);
        piece(QRect(right, lower, kMargin, kMargin), pw - kMargin, ph - kMargin, kMargin, kMargin);
        piece(QRect(left + kMargin, upper, across, kMargin), kMargin, 0, midW, kMargin);
        piece(QRect(left + kMargin, lower, across, kMargin), kMargin, ph - kMargin, midW, kMargin);
        // The sides: a few pixels wide, so a line of a band is one span
        // (two where a box on top reaches over the frame), and a stripe of
        // lines stays well under the threads' threshold. Every middle row of the
        // picture is alike, so a band of any height stretched from them
        // gives the same pixels, but for a band exactly as tall as the
        // picture's middle: that one is copied unstretched, and comes out
        // different in a column. Bands are shorter than it, and a middle of
        // just that height is drawn whole, as the style draws it.
        const int middle = lower - (upper + kMargin);
        const int sideBand = middle == midH ? midH : qMin(kStripe, midH - 1);
        for (int y = upper + kMargin; y < lower; y += sideBand) {
            const int h = qMin(sideBand, lower - y);
            piece(QRect(left, y, kMargin, h), 0, kMargin, kMargin, midH);
            piece(QRect(right, y, kMargin, h), pw - kMargin, kMargin, kMargin, midH);
        }
        // The inside is one faint colour, filled as a colour (blending a
        // colour is several times cheaper than blending a stretched picture,
        // and gives the same pixels). A band's lines may each be cut in
        // several spans by the boxes on top of the frame; eight lines stay
        // under the threads' threshold.
        constexpr int kBand = 8;
        for (int y = upper + kMargin; y < lower; y += kBand)
            painter->fillRect(QRect(left + kMargin, y, across, qMin(kBand, lower - y)), frameInside_);
    }

    // Whether the picture's rows between the top and bottom margins are all
    // alike, and its columns between the side margins too.
    static bool middleRepeats(const QImage& picture, int margin) {
        const QImage p = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = p.width();
        const int h = p.height();
        if (w <= 2 * margin || h <= 2 * margin) return false;
        auto row = [&p](int y) { return reinterpret_cast<const QRgb*>(p.constScanLine(y)); };
        for (int y = margin; y < h - margin; ++y)
            if (!std::equal(row(y), row(y) + w, row(margin))) return false;
        for (int y = 0; y < h; ++y) {
            const QRgb* line = row(y);
            if (std::any_of(line + margin, line + w - margin, [&](QRgb c) { return c != line[margin]; }))
                return false;
        }
        return true;
    }

    mutable QPixmap frame_;
    mutable bool frameRepeats_ = false;
    mutable QColor frameInside_;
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

bool Label::sizedAsOneLayout() const {
    // An empty label (with or without a text ever set) is cheap to size.
    if (text().isEmpty() || !pixmap().isNull() || !picture().isNull() || movie()) return false;
    if (wordWrap() || buddy()) return false;  // a buddy's shortcut changes the text drawn
    // A label with selectable text, or with rich text, sizes a text document.
    if (textInteractionFlags() &
        (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    const Qt::TextFormat format = textFormat();
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text()));
}

// What a plain label computes for an unwrapped text, for any width it is
// asked about: the text's bounding box in the label's font, its margin on
// each side, its indent (when a frame gives it one) on the side it is
// aligned to, its contents margins (which include the frame), and never
// less than its minimum size.
QSize Label::layoutSize() const {
    const QFontMetrics fm = fontMetrics();
    const QString shown = text();
    const int align =
        QStyle::visualAlignment(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    int hextra = 2 * margin();
    int vextra = hextra;
    int m = indent();
    if (m < 0 && frameWidth()) m = fm.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (m > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += m;
        if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += m;
    }
    // Centring is left out, as the plain label leaves it out: the size is
    // the same and no half pixels round into it.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);

    if (flags != boxFlags_ || shown != boxText_ || font() != boxFont_) {
        static QHash<QString, QSize> boxes;
        const QString key = layoutKey(font()) + QChar(0x1f) + QString::number(flags) + QChar(0x1f) + shown;
        auto known = boxes.constFind(key);
        if (known == boxes.constEnd())
            known = boxes.insert(key, fm.boundingRect(0, 0, 2000, 2000, flags, shown).size());
        box_ = *known;
        boxText_ = shown;
        boxFont_ = font();
        boxFlags_ = flags;
    }

    const QMargins cm = contentsMargins();
    const QSize size(box_.width() + hextra + cm.left() + cm.right(),
                     box_.height() + vextra + cm.top() + cm.bottom());
    return size.expandedTo(minimumSize());
}

QSize Label::sizeHint() const {
    if (!sizedAsOneLayout()) return QLabel::sizeHint();
    ensurePolished();
    return layoutSize();
}

QSize Label::minimumSizeHint() const {
    if (!sizedAsOneLayout()) return QLabel::minimumSizeHint();
    ensurePolished();
    return layoutSize();
}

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
    // A line edit that comes with a completer keeps the list from making
    // its default one. One stand-in serves every list: the program owns it,
    // and a line edit lets go of a completer it does not own without
    // deleting it. The popup is made when first needed, already as an
    // editable list's (rows, scroll bar and frame as making the list
    // editable leaves them).
    static QPointer<QCompleter> standIn;
    if (!standIn) standIn = new QCompleter(QCoreApplication::instance());
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(standIn);
    setLineEdit(edit);
    setCompleter(nullptr);
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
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
