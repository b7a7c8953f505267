#include "shell/furniture.h"

#include "seam/seam.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace vardel {

QStatusBar* addStatusBar(QMainWindow* window, const QString& edition, const QString& second) {
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    auto* first = new Label(edition, bar);
    first->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    first->setFrameShape(QFrame::Panel);
    first->setFrameShadow(QFrame::Sunken);
    bar->addWidget(first);
    auto* other = new Label(second, bar);
    other->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    other->setFrameShape(QFrame::Panel);
    other->setFrameShadow(QFrame::Sunken);
    bar->addWidget(other, 1);
    window->setStatusBar(bar);
    return bar;
}

ClockLabel::ClockLabel(Seam& seam, int intervalMs, QWidget* parent) : QLabel(parent), seam_(seam) {
    setVisible(false);
    // The seam keeps the time, so a scripted session moves it on at once.
    seam_.after(this, qMax(1, intervalMs), [this] { tick(); });
}

QString ClockLabel::format(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy/M/d H:mm:ss"));
}

void ClockLabel::tick() {
    const QDateTime t = seam_.now();
    const QString text = format(t);
    if (text != this->text()) {
        setText(text);
        emit ticked(text);
    }
    // Wake again just after the next second begins.
    seam_.after(this, 1000 - t.time().msec() + 1, [this] { tick(); });
}

namespace {

class DialogKeys : public QObject {
public:
    DialogKeys(QWidget* window, QPushButton* def, QPushButton* cancel)
        : QObject(window), window_(window), default_(def), cancel_(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_ || e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (focused && focused->window() == window_) {
                focused->click();
                return true;
            }
            if (default_ && default_->isEnabled()) default_->click();
            return true;
        }
        if (key == Qt::Key_Escape && cancel_) {
            cancel_->click();
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<QPushButton> default_;
    QPointer<QPushButton> cancel_;
};

}  // namespace

void setDialogKeys(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton) {
    window->installEventFilter(new DialogKeys(window, defaultButton, cancelButton));
}

bool confirmAndPrint(Seam& seam, QWidget* window, const QString& question) {
    const Answer a =
        seam.message(window, question, QStringLiteral("提示"), Icon::Question, Buttons::YesNo, Answer::No);
    if (a != Answer::Yes) return false;
    seam.print(window->window());
    return true;
}

void tellOutOfRange(Seam& seam, QWidget* window, const std::string& text) {
    seam.inform(window, QString::fromStdString(text), QStringLiteral("验算结果"), Icon::Stop);
}

}  // namespace vardel
