/*
 * Maps window names to factories and keeps guarded pointers to the windows it made, so show()
 * reuses an open window and builds a fresh one once the old one has been deleted on close. A
 * deleted window leaves a null entry, which is pruned when a window is destroyed and on each
 * show(), and skipped by find() and openWindows(). Once endProgram() has run, show() makes
 * nothing.
 */
#include "shell/registry.h"

#include <QApplication>
#include <QWidget>

namespace vardel {

Registry::Registry(Seam& seam) : context_{seam, *this} {}

Registry::~Registry() {
    // Working on a copy keeps the destroyed handlers, which prune open_, from changing the list
    // being walked.
    const QList<QPointer<QWidget>> windows = open_;
    open_.clear();
    for (const QPointer<QWidget>& w : windows)
        if (w) delete w.data();
}

void Registry::add(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

void Registry::addRecordWindow(RecordWindow window) {
    recordWindows_.append(std::move(window));
}

bool Registry::knows(const QString& name) const {
    return factories_.count(name) != 0;
}

QStringList Registry::names() const {
    QStringList out;
    for (const auto& [name, factory] : factories_) out << name;
    return out;
}

QWidget* Registry::find(const QString& name) const {
    for (const QPointer<QWidget>& w : open_)
        if (w && w->objectName() == name) return w.data();
    return nullptr;
}

QWidget* Registry::show(const QString& name) {
    if (ended_) return nullptr;
    QWidget* w = find(name);
    if (!w) {
        const auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        w = it->second(context_);
        // A factory that returns null leaves nothing recorded, and show() returns null.
        if (!w) return nullptr;
        w->setObjectName(name);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Every window of the program keeps it running, tool-style windows
        // kept off the task bar (about boxes) included: the program ends
        // when its last window closes.
        w->setAttribute(Qt::WA_QuitOnClose, true);
        open_.removeAll(nullptr);
        open_.append(w);
        // The guarded pointer is already null when destroyed is emitted, so this removal drops the
        // closed window.
        connect(w, &QObject::destroyed, this, [this] { open_.removeAll(nullptr); });
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QList<QWidget*> Registry::openWindows() const {
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : open_)
        if (w && w->isVisible()) out.append(w.data());
    return out;
}

void Registry::endProgram() {
    if (ended_) return;
    ended_ = true;
    // Newest first, so that a window never outlives one it depends on.
    const QList<QPointer<QWidget>> windows = open_;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it) delete it->data();
    open_.clear();
    emit programEnded();
    // The loop ends even if a window outside the registry is still open.
    QCoreApplication::exit(0);
}

}  // namespace vardel
