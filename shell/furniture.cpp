#include "shell/furniture.h"

#include "seam/seam.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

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

QRect framedGeometry(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect framed = window->frameGeometry();
    return framed.united(inner.marginsAdded(kWindowDecoration));
}

void placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect inner = window->geometry();
    const QRect framed = framedGeometry(window);
    QPoint corner = area.center() - QPoint(framed.width() / 2, framed.height() / 2);
    corner.setX(std::max(corner.x(), area.left()));
    corner.setY(std::max(corner.y(), area.top()));
    // The window itself stands inside its frame by the frame's left side and
    // the title bar; placed by its own rectangle, it lands the same on every
    // platform, whether or not the window system has framed it yet.
    window->setGeometry(QRect(corner + (inner.topLeft() - framed.topLeft()), inner.size()));
}

void settleOnScreen(QMainWindow* window, const QSize& natural) {
    QSize size = natural;
    if (const QScreen* screen = window->screen()) {
        const QSize room = screen->availableGeometry().size().shrunkBy(kWindowDecoration);
        if (natural.width() > room.width() || natural.height() > room.height()) {
            // The contents keep the size they were laid out at and scroll.
            QWidget* contents = window->takeCentralWidget();
            contents->setMinimumSize(contents->size());
            auto* scroll = new QScrollArea;
            scroll->setObjectName(QStringLiteral("contentsScroll"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            // Each scroll bar is there from the start or never, so none
            // appears (and repaints the window) while it first lays out.
            const bool wide = natural.width() > room.width(), tall = natural.height() > room.height();
            scroll->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            scroll->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            scroll->setWidget(contents);
            window->setCentralWidget(scroll);
            // A scroll bar takes its width (or height) from the other side.
            const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
            if (natural.height() > room.height()) size.rwidth() += bar;
            if (natural.width() > room.width()) size.rheight() += bar;
            size = size.boundedTo(room);
        }
    }
    window->setFixedSize(size);
    placeOnScreen(window);
}

}  // namespace vardel
