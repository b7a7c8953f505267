// vardel-drive's engine: runs scenario lines against the real windows and
// writes the transcript. The contract is docs/drive.md.
#pragma once

#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardel::drive {

class Driver {
public:
    using Out = std::function<void(const QString& line)>;
    explicit Driver(Out out);

    // Starts as the program does with these records as its arguments:
    // the launcher, then each record in its tool.
    void start(const QStringList& records = {});

    // Runs the lines; returns the exit status (0 ran to the end or the
    // program ended, 2 a line could not run).
    int run(const QStringList& lines);

private:
    struct Failure {
        QString why;
    };
    void execute(const QString& line);
    QWidget* window(const QString& name) const;
    QObject* control(const QString& target, QWidget** windowOut = nullptr) const;
    void get(const QString& target);
    void count(const QString& target);
    void click(const QString& target, const QString& rest);
    void type(const QString& target, const QString& text);
    void pick(const QString& target, const QString& item);
    void focus(const QString& target, bool gain);
    void hover(const QString& target);
    void key(const QString& target, const QString& key);
    void settle();
    bool ended() const;

    Out out_;
    ScriptedSeam seam_;
    Registry registry_;
    QPointer<QWidget> hovered_;
};

}  // namespace vardel::drive
