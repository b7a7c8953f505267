/*
 * ScriptedSeam answers each seam call from queues filled beforehand and writes one tab-separated
 * transcript line per interaction through emitLine, which keeps the line in log_ and also passes
 * it to the sink when one is set. Texts inside those lines go through escape, so a tab or line
 * break in them cannot split a field or a line. Time is a scripted timeline: after() only records
 * a Pending entry, and entries run only inside advance() or waited(), both of which go through
 * moveOn. moveOn also moves the fixed or live clock that now() reads.
 */
#include "seam/scripted_seam.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace vardel {

namespace {

// Icon::None, and any value the switch does not name, falls through to "none".
QString iconName(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QStringLiteral("information");
        case Icon::Exclamation:
            return QStringLiteral("exclamation");
        case Icon::Question:
            return QStringLiteral("question");
        case Icon::Stop:
            return QStringLiteral("stop");
        case Icon::None:
            break;
    }
    return QStringLiteral("none");
}

// Answer::Ok, and any value the switch does not name, gives "ok".
QString answerName(Answer a) {
    switch (a) {
        case Answer::Yes:
            return QStringLiteral("yes");
        case Answer::No:
            return QStringLiteral("no");
        case Answer::Ok:
            break;
    }
    return QStringLiteral("ok");
}

// The characters a transcript or scenario line writes escaped, and the
// letter after the backslash that stands for each.
struct Escape {
    char16_t plain;
    char16_t letter;
};
// escape looks this table up by plain character and unescape by letter, so each letter decodes
// back to the character it was written for.
constexpr Escape kEscapes[] = {{u'\\', u'\\'}, {u'\r', u'r'}, {u'\n', u'n'}, {u'\t', u't'}};
}  // namespace

ScriptedSeam::ScriptedSeam(Sink sink) : sink_(std::move(sink)) {}

// A tab becomes a backslash followed by t, and a backslash is doubled, so escaped text holds no
// tab, CR or LF.
QString ScriptedSeam::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [c](const Escape& k) { return k.plain == c.unicode(); });
        if (e != std::end(kEscapes))
            out += QLatin1Char('\\') + QChar(e->letter);
        else
            out += c;
    }
    return out;
}

QString ScriptedSeam::unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that ends the text has no letter after it and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text[++i];
        // An unknown letter keeps its backslash: a backslash followed by q stays as those two
        // characters.
        const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [n](const Escape& k) { return k.letter == n.unicode(); });
        if (e != std::end(kEscapes))
            out += QChar(e->plain);
        else if (n == QLatin1Char('s'))
            out += QLatin1Char(' ');  // a trailing blank an editor could strip
        else
            out += c + QString(n);
    }
    return out;
}

void ScriptedSeam::emitLine(const QString& line) {
    log_ << line;
    if (sink_) sink_(line);
}

// An OK-only box always answers Ok. A yes/no box takes the next queued answer, where a queued Ok
// stands for the default button. With the queue empty it answers No only when No is the default,
// and Yes otherwise, logging for example "default-yes".
Answer ScriptedSeam::message(QWidget*, const QString& text, const QString& title, Icon icon, Buttons buttons,
                             Answer defaultButton) {
    Answer answer = Answer::Ok;
    QString answerText;
    if (buttons == Buttons::YesNo) {
        if (!answers_.isEmpty()) {
            answer = answers_.dequeue();
            if (answer == Answer::Ok) answer = defaultButton;
            answerText = answerName(answer);
        } else {
            answer = defaultButton == Answer::No ? Answer::No : Answer::Yes;
            answerText = QStringLiteral("default-") + answerName(answer);
        }
    } else {
        answerText = answerName(Answer::Ok);
    }
    emitLine(QStringList{
        QStringLiteral("message"), escape(title.isEmpty() ? QStringLiteral("Vardel") : title), iconName(icon),
        buttons == Buttons::YesNo ? QStringLiteral("yesno") : QStringLiteral("ok"), escape(text), answerText}
                 .join(QLatin1Char('\t')));
    return answer;
}

// An empty queue gives an empty path, which callers read as cancelled.
QString ScriptedSeam::fileDialog(const QString& kind, const QString& filter) {
    const QString path = files_.isEmpty() ? QString() : files_.dequeue();
    emitLine(
        QStringList{QStringLiteral("dialog"), kind, escape(filter), escape(path)}.join(QLatin1Char('\t')));
    return path;
}

QString ScriptedSeam::openFileName(QWidget*, const QString& filter) {
    return fileDialog(QStringLiteral("open"), filter);
}

QString ScriptedSeam::saveFileName(QWidget*, const QString& filter, int* chosenFilter) {
    const QString path = fileDialog(QStringLiteral("save"), filter);
    // A cancelled, empty path has no file name, so filterOf reports pair 0.
    if (chosenFilter) *chosenFilter = filterOf(filter, path);
    return path;
}

QStringList ScriptedSeam::openFileNames(QWidget*, const QString& filter) {
    const QString paths = fileDialog(QStringLiteral("open-many"), filter);
    // One queued entry carries every path. Its empty pieces are dropped, so a cancelled dialog
    // gives an empty list.
    return paths.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ScriptedSeam::progress(QWidget*, const QString& text, int done, int total) {
    // A line when the box opens and one when it closes, not one per step:
    // a transcript says what the user saw, not how often it repainted.
    if (!progressOpen_) {
        progressOpen_ = true;
        cancelled_ = false;
        // The cancel step is taken from the queue only when a box opens, so each box uses up at
        // most one queued cancel.
        cancelAt_ = cancels_.isEmpty() ? std::nullopt : std::optional<int>(cancels_.dequeue());
        emitLine(QStringLiteral("progress\t") + escape(text));
    }
    // Closing always returns true, and the log tells whether the box was cancelled.
    if (done >= total) {
        emitLine(QStringLiteral("progress\t") +
                 (cancelled_ ? QStringLiteral("cancelled") : QStringLiteral("done")));
        progressOpen_ = false;
        return true;
    }
    // With queueCancel(3) and total 10, the calls for done 0 to 2 return true, and done 3 and
    // every call after it return false until done reaches 10.
    if (cancelAt_ && done >= *cancelAt_) cancelled_ = true;
    return !cancelled_;
}

int ScriptedSeam::filterOf(const QString& filter, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Patterns sit at the odd indices. "A|*.a|B|*.b" puts "*.b" at index 3, which gives pair 3/2 =
    // 1.
    for (int i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                        QRegularExpression::CaseInsensitiveOption);
            if (!name.isEmpty() && re.match(name).hasMatch()) return i / 2;
        }
    }
    return 0;
}

void ScriptedSeam::print(QWidget* window) {
    // The top-level window's object name is logged, and it is empty for a null window.
    emitLine(QStringLiteral("print\t") + (window ? window->window()->objectName() : QString()));
}

void ScriptedSeam::setClock(const QDateTime& t) {
    clock_ = t;
    clockSetAt_ = timeline_;
}

QDateTime ScriptedSeam::now() {
    // A clock set at timeline 5000 and then advanced 1500 ms reads t plus 1500 ms.
    if (clock_) return clock_->addMSecs(timeline_ - clockSetAt_);
    return QDateTime::currentDateTime().addMSecs(liveSkew_);
}

void ScriptedSeam::after(QObject* owner, int ms, std::function<void()> task) {
    // A negative delay counts as 0, and order breaks ties between equal due times.
    pending_.push_back({timeline_ + qMax(0, ms), nextOrder_++, owner, std::move(task)});
}

void ScriptedSeam::advance(qint64 ms) {
    moveOn(ms, true);
}

// The live clock is left alone here, because real time has already moved it.
void ScriptedSeam::waited(qint64 ms) {
    moveOn(ms, false);
}

void ScriptedSeam::moveOn(qint64 ms, bool liveClockMoves) {
    const qint64 start = timeline_;
    const qint64 skewBefore = liveSkew_;
    const qint64 target = timeline_ + qMax<qint64>(0, ms);
    for (;;) {
        // The earliest timer due by the target, first set first among equals.
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->due > target) continue;
            if (next == pending_.end() || std::tie(it->due, it->order) < std::tie(next->due, next->order))
                next = it;
        }
        if (next == pending_.end()) break;
        // The entry leaves the vector before it runs, because the task may call after(), whose
        // push_back would invalidate `next`.
        Pending p = std::move(*next);
        pending_.erase(next);
        // The clock stands at the timer's time while it runs.
        timeline_ = std::max(timeline_, p.due);
        // The live skew grows by the scripted time passed since this step began.
        if (liveClockMoves) liveSkew_ = skewBefore + (timeline_ - start);
        // A task whose owner has been deleted is dropped without running.
        if (p.owner) p.task();
    }
    timeline_ = target;
    if (liveClockMoves) liveSkew_ = skewBefore + (timeline_ - start);
    // Entries not yet due whose owner is gone are discarded too.
    std::erase_if(pending_, [](const Pending& p) { return p.owner.isNull(); });
}

}  // namespace vardel
