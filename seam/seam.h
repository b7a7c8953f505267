// The seam: every modal or outside-world interaction of a window goes through
// here - message boxes, questions, file dialogs, printing and the clock. The
// desktop program uses DesktopSeam (real dialogs and printer); vardel-drive
// and the tests use ScriptedSeam, which answers from queues and writes a
// transcript line for each interaction.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace vardel {

enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Seam {
public:
    virtual ~Seam() = default;

    // Shows a message box. An empty title shows the program title "Vardel".
    // `defaultButton` is the answer when the user just presses Enter.
    virtual Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                           Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) = 0;

    // File dialogs. `filter` is written as description|pattern pairs,
    // "Vardel_Files(*.vdl)|*.vdl|". An empty result means cancelled. A save
    // dialog also tells which pair the user left chosen (0 for the first)
    // through `chosenFilter` when that is not null.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) = 0;
    // An open dialog that takes several files at once, in the order the
    // user picked them; empty when cancelled.
    virtual QStringList openFileNames(QWidget* parent, const QString& filter) = 0;

    // A long piece of work's progress: `done` of `total` steps. The first
    // call (done 0) shows a progress box with `text` and a cancel button; a
    // call with done == total closes it. Returns false once the user has
    // cancelled: the work stops and leaves nothing behind, then calls once
    // more with done == total to close the box.
    virtual bool progress(QWidget* parent, const QString& text, int done, int total) = 0;

    // Sends the window's current image to the printer.
    virtual void print(QWidget* window) = 0;

    // The clock every window reads.
    virtual QDateTime now() = 0;

    // Runs `task` once, `ms` milliseconds from now by this seam's clock,
    // unless `owner` (the object the task belongs to, never null) has been
    // deleted by then. Whatever waits on the wall
    // clock (a label that shows the time) waits through here, so that a
    // scripted session can move the clock on at once instead of sleeping.
    virtual void after(QObject* owner, int ms, std::function<void()> task) = 0;

    // Convenience for the common "OK only" box.
    void inform(QWidget* parent, const QString& text, const QString& title, Icon icon) {
        message(parent, text, title, icon, Buttons::Ok, Answer::Ok);
    }
};

}  // namespace vardel
