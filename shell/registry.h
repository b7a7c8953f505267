// One instance per window class. A window is made by its factory the first
// time it is shown, kept while it is open, and forgotten when it closes
// (every registered window is deleted on close), so the next showing starts
// again from its load defaults.
#pragma once

#include "files/flows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace vardel {

class Seam;
class Registry;

// What a window needs from the program: the seam and the registry.
struct Context {
    Seam& seam;
    Registry& registry;
};

class Registry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(Context&)>;

    explicit Registry(Seam& seam);
    ~Registry() override;

    Seam& seam() { return context_.seam; }
    Context& context() { return context_; }

    // Declares how the window `name` (its objectName, e.g. "beam_Form1") is made.
    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const;
    // Every declared window name, in name order.
    QStringList names() const;

    // A window that opens project records: `kind` tells its records apart,
    // `open` runs its open-record flow on a chosen file. A record handed to
    // the program by name opens in the first such window that recognises it.
    // A tool adds its window with one line: addRecordWindow<Window>(name),
    // where Window has `static files::RecordKind recordKind()` and
    // `void openRecordFile(const QString&)`.
    struct RecordWindow {
        QString name;
        files::RecordKind kind;
        std::function<void(QWidget*, const QString& path)> open;
    };
    void addRecordWindow(RecordWindow window);
    template <class W>
    void addRecordWindow(const QString& name) {
        addRecordWindow({name, W::recordKind(),
                         [](QWidget* w, const QString& path) { static_cast<W*>(w)->openRecordFile(path); }});
    }
    const QList<RecordWindow>& recordWindows() const { return recordWindows_; }

    // Shows the window, creating it first if it is not open; an open window
    // comes to the front with the values the user last entered. Returns it,
    // or nullptr for an unknown name.
    QWidget* show(const QString& name);

    // The open window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    template <class T>
    T* find(const QString& name) const {
        return qobject_cast<T*>(find(name));
    }

    // Open windows in the order they were opened.
    QList<QWidget*> openWindows() const;

    // Closes every window at once, without asking, and ends the program.
    void endProgram();
    bool ended() const { return ended_; }

signals:
    void programEnded();

private:
    Context context_;
    std::map<QString, Factory> factories_;
    QList<RecordWindow> recordWindows_;
    QList<QPointer<QWidget>> open_;
    bool ended_ = false;
};

}  // namespace vardel
