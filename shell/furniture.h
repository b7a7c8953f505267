// Furniture of the tool windows: status bar, hidden date-and-time label,
// printing after a confirmation question.
#pragma once

#include <QLabel>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class QMainWindow;
class QStatusBar;
class QPushButton;

namespace vardel {

class Seam;

// Gives a main window its status bar: the edition text (trailing blanks kept)
// in the first panel and a short fixed label in the second.
QStatusBar* addStatusBar(QMainWindow* window, const QString& edition,
                         const QString& second = QStringLiteral("Vardel"));

// The hidden date-and-time label. Its first tick comes `intervalMs` after it
// is made; from then on it refreshes at each new second of the seam's clock,
// so its text is always current to the second without waking the processor
// a thousand times a second. Until the first tick it holds no text.
class ClockLabel : public QLabel {
    Q_OBJECT
public:
    ClockLabel(Seam& seam, int intervalMs, QWidget* parent = nullptr);
    static QString format(const QDateTime& t);  // "2026/12/13 9:05:07"

signals:
    void ticked(const QString& text);

private:
    void tick();
    Seam& seam_;
};

// Gives a window the keys of a dialog: Enter presses the focused push
// button, or else `defaultButton` (when enabled); Escape presses
// `cancelButton` when there is one.
void setDialogKeys(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton = nullptr);

// Asks `question` (title "提示", question icon, Yes/No, No default) and on Yes
// sends the window's image to the printer. Returns whether it printed.
bool confirmAndPrint(Seam& seam, QWidget* window,
                     const QString& question = QStringLiteral("你确定要打印此界面吗？"));

// The refusal of a check whose inputs overflow the arithmetic: `text` (one
// of the range rule's refusals, such as "输入数值过大，无法验算！") with
// title "验算结果" and the stop icon. The window keeps its last results.
void tellOutOfRange(Seam& seam, QWidget* window, const std::string& text);

// What the desktop adds around a window before it is shown and framed: a
// title bar of about 30 px and a frame of a few px on the other sides.
inline constexpr QMargins kWindowDecoration{4, 30, 4, 4};

// The desktop rectangle a window takes with its title bar and frame: its
// frame geometry once the window system has framed it, and at least its
// geometry grown by kWindowDecoration (a platform without a title bar, or a
// window not yet shown, still needs room for one on a real desktop).
QRect framedGeometry(const QWidget* window);

// Places a window of settled size on its screen: its frame, title bar
// included, centred in the screen's available area (the desktop less the
// task bar) and never past the area's top or left edge, so that a window as
// large as the area keeps its title bar and its first controls on it.
void placeOnScreen(QWidget* window);

// Fixes a tool window at the size its layout asks for (`natural`) and places
// it on its screen. On a screen whose available area is smaller than the
// window with its title bar and frame (a small screen at a large scaling),
// the window takes the area's size instead and its contents scroll inside it,
// so that no control lies off the screen; the contents keep their layout.
void settleOnScreen(QMainWindow* window, const QSize& natural);

}  // namespace vardel
