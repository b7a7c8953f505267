#include "app/shell/furniture.h"

#include "app/seam/seam.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

namespace vardel {

QStatusBar* addStatusBar(QMainWindow* window, const QString& edition, const QString& second) {
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    auto* first = new QLabel(edition, bar);
    first->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    first->setFrameShape(QFrame::Panel);
    first->setFrameShadow(QFrame::Sunken);
    bar->addWidget(first);
    auto* other = new QLabel(second, bar);
    other->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    other->setFrameShape(QFrame::Panel);
    other->setFrameShadow(QFrame::Sunken);
    bar->addWidget(other, 1);
    window->setStatusBar(bar);
    return bar;
}

ClockLabel::ClockLabel(Seam& seam, int intervalMs, QWidget* parent)
    : QLabel(parent), seam_(seam), timer_(new QTimer(this)) {
    setVisible(false);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ClockLabel::tick);
    timer_->start(qMax(1, intervalMs));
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
    timer_->start(1000 - t.time().msec() + 1);
}

bool confirmAndPrint(Seam& seam, QWidget* window, const QString& question) {
    const Answer a = seam.message(window, question, QStringLiteral("提示"), Icon::Question, Buttons::YesNo,
                                  Answer::No);
    if (a != Answer::Yes) return false;
    seam.print(window->window());
    return true;
}

}  // namespace vardel
