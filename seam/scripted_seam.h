// The seam as vardel-drive and the tests use it: answers come from queues,
// the clock can be fixed, and every interaction is written to the transcript.
#pragma once

#include "seam/seam.h"

#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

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
    void setClock(const QDateTime& t) { clock_ = t; }

    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   Answer defaultButton) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) override;
    void print(QWidget* window) override;
    QDateTime now() override;

    // Everything written so far, a line each (also sent to the sink).
    const QStringList& log() const { return log_; }

    // The escaping of texts in transcripts: \ \r \n \t.
    static QString escape(const QString& text);

    // The pair of a "desc|pattern|..." filter whose pattern matches the
    // file name of `path`, ignoring case; 0 when none does.
    static int filterOf(const QString& filter, const QString& path);

private:
    void emitLine(const QString& line);
    QString fileDialog(const QString& kind, const QString& filter);

    Sink sink_;
    QQueue<Answer> answers_;
    QQueue<QString> files_;
    std::optional<QDateTime> clock_;
    QStringList log_;
};

}  // namespace vardel
