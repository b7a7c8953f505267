// Furniture of the tool windows: status bar, hidden date-and-time label,
// printing after a confirmation question.
#pragma once

#include <QLabel>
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

}  // namespace vardel
