// Promoted widgets that carry the behaviour every tool window shares.
// Use them from Designer forms (header "shell/widgets.h").
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QStyle;

namespace vardel {

// A text box that selects its whole text when it gains the focus, so typing
// replaces it (for texts that are not numbers, such as a beam's name).
class SelectAllEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectAllEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* e) override;
};

// A numeric text box: selects all on focus, and parses its text by the
// leading-number rule on every change (typed or set from code).
class NumEdit : public SelectAllEdit {
    Q_OBJECT
public:
    explicit NumEdit(QWidget* parent = nullptr);
    double value() const;  // leading-number value of the current text

signals:
    void valueChanged(double value);
};

// Every form's label: the one place for behaviour all labels of the program
// share (the click and link labels build on it).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, Qt::WindowFlags f = {});
    explicit Label(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = {});
};

// A list that takes typing, whose typed text is taken whole and exactly: no
// completion to an entry (a typed "1/2" stays "1/2", not "1/200"). Editable
// from the start, with no completer.
class TypedCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TypedCombo(QWidget* parent = nullptr);
};

// A label that reports clicks.
class ClickLabel : public Label {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A heading row over a row of boxes: its text keeps the blanks it was written
// with (readers and records see it unchanged), but each word is painted
// centred over its box, so the headings stay over their values whatever
// width the boxes take. Without boxes (or with a different number of words)
// it paints as a plain label.
class ColumnHeadings : public QLabel {
    Q_OBJECT
public:
    explicit ColumnHeadings(QWidget* parent = nullptr);
    void setColumns(const QList<QWidget*>& columns);
    // Where each word is painted, in this label's coordinates (empty when
    // it paints as a plain label).
    QList<QRect> wordRects() const;
    QStringList words() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<QWidget*> columns_;
};

// An "about" link: italic; blue on light grey while the mouse is over it,
// button-text colour on mid grey otherwise; clicking emits clicked().
class LinkLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void setHovered(bool on);
};

// The widest number a value box is made to show whole: what a real check
// shows (ten significant digits, sign, three-digit exponent; a double's text
// may run to 15 digits, but no engineering result carries them, and a box
// sized for them widens every window past a small screen). A longer text in
// a value box is shown elided, whole in its tooltip. The second is a
// single-precision value's longest text.
inline const QString kLongestNumberText = QStringLiteral("-1.797693135E+308");
inline const QString kLongestSingleText = QStringLiteral("-3.402823E+38");

// Shapes a read-only value box so that its row never moves: one height
// whether it is empty or filled (a line of its font inside its frame), and
// wide enough to show `longest` whole. A text wider than the box is painted
// elided in the middle, and the box's tooltip then holds the whole text
// (after the box's own tooltip, when it has one). Call it once the box has
// its font. The box keeps `longest` in the property kValueBoxProperty.
void shapeValueBox(QLabel* box, const QString& longest = kLongestNumberText);
inline constexpr char kValueBoxProperty[] = "longestText";

// Makes a text box wide enough to show `longest` whole, for boxes that show
// numbers the program wrote (a restored state, a computed entry).
void fitEditToText(QLineEdit* edit, const QString& longest = kLongestNumberText);

// The width a label needs to show `text` on one line inside its frame,
// margins and indent.
int widthToShow(const QLabel* label, const QString& text);

// The colours of a passed and a failed check.
inline const QColor kPassColour{0, 0, 255};
inline const QColor kFailColour{255, 0, 0};

// The two greys of the tool windows. Light grey is the background of a
// result label and of an about link under the mouse. Mid grey is the
// background of a value box that takes no typing (a locked or mirrored box,
// an inserted value), of the beam's section-property labels and of an about
// link at rest.
inline const QColor kLightGrey{224, 224, 224};
inline const QColor kMidGrey{192, 192, 192};

// Sets a widget's text and background colours through its palette, in the
// roles vardel-drive reads back (`fg`, `bg`).
void setColors(QWidget* w, const QColor& fg, const QColor& bg);
void setForeground(QWidget* w, const QColor& fg);
void setBackground(QWidget* w, const QColor& bg);

// A window's title: large Kai script in blue.
void setTitleLook(QLabel* title, int pointSize);

// The program's style: the platform's, drawn without reading an image file
// (the toolbar and menu bar "more" buttons are painted from data; over the
// fusion style, group-box frames are drawn as a plain outline).
QStyle* newProgramStyle();

// Makes the program's style and the CJK sans face the defaults, so Chinese captions never
// fall back to whatever face the system happens to list first, and keeps
// the text of disabled edit boxes readable.
void applyDefaultLook();

// The Kai face for titles in large script type, falling back to the CJK sans face.
QFont kaiFont(int pointSize);

}  // namespace vardel
