// The seam as vardel-drive and the tests use it: answers come from queues,
// the clock can be fixed and moved on at once, and every interaction is
// written to the transcript.
#pragma once

#include "seam/seam.h"

#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vardel {

class ScriptedSeam : public Seam {
public:
    using Sink = std::function<void(const QString& line)>;
    explicit ScriptedSeam(Sink sink = {});

    // Queued answers: the next question box takes the first queued answer;
    // without one it takes its default button.
    void queueAnswer(Answer a) { answers_.enqueue(a); }
    // The next file dialog returns this path ("" = cancelled); an unqueued
    // dialog is cancelled. A save dialog reports as chosen the first filter
    // pair whose pattern matches the path's file name (the first pair when
    // none does), as a person picks the type that goes with the name.
    void queueFile(const QString& path) { files_.enqueue(path); }
    // A dialog that takes several files takes the next queued entry as its
    // paths, one a line. Cancels the next progress box when its work
    // reaches `step` of its steps (0: at once).
    void queueCancel(int step) { cancels_.enqueue(step); }
    // The seam's time is scripted: its timers run only when the session
    // moves time on, so a session never sleeps and never races a timer.
    //
    // From now on the clock reads `t`, moving on only with advance() and
    // waited() (by the milliseconds they are given, not by the real time
    // the session takes).
    void setClock(const QDateTime& t);
    // Moves the clock on by `ms` at once, fixed or live. The timers that
    // come due meanwhile run in the order they are due, each seeing the
    // clock at its own time (a timer set by one of them runs too when it
    // comes due within the step).
    void advance(qint64 ms);
    // `ms` of real time have passed (the session ran its event loop): as
    // advance(), except that a live clock has already moved by itself.
    void waited(qint64 ms);

    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   Answer defaultButton) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) override;
    QStringList openFileNames(QWidget* parent, const QString& filter) override;
    bool progress(QWidget* parent, const QString& text, int done, int total) override;
    void print(QWidget* window) override;
    QDateTime now() override;
    void after(QObject* owner, int ms, std::function<void()> task) override;

    // Everything written so far, a line each (also sent to the sink).
    const QStringList& log() const { return log_; }

    // The escaping of texts in transcripts: \ \r \n \t.
    static QString escape(const QString& text);
    // Undoes it, for the texts of scenario lines, which may also write a
    // blank as \s.
    static QString unescape(const QString& text);

    // The pair of a "desc|pattern|..." filter whose pattern matches the
    // file name of `path`, ignoring case; 0 when none does.
    static int filterOf(const QString& filter, const QString& path);

private:
    void emitLine(const QString& line);
    QString fileDialog(const QString& kind, const QString& filter);

    void moveOn(qint64 ms, bool liveClockMoves);

    struct Pending {
        qint64 due;  // on the timeline
        quint64 order;
        QPointer<QObject> owner;
        std::function<void()> task;
    };

    Sink sink_;
    QQueue<Answer> answers_;
    QQueue<QString> files_;
    QQueue<int> cancels_;
    bool progressOpen_ = false;
    std::optional<int> cancelAt_;  // the open progress box's cancel step
    bool cancelled_ = false;
    std::optional<QDateTime> clock_;
    qint64 timeline_ = 0;    // scripted milliseconds since the seam was made
    qint64 clockSetAt_ = 0;  // timeline_ when the fixed clock was set
    qint64 liveSkew_ = 0;    // how far a live clock was moved on
    std::vector<Pending> pending_;
    quint64 nextOrder_ = 0;
    QStringList log_;
};

}  // namespace vardel
