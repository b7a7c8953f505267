#include "seam/scripted_seam.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

namespace vardel {

namespace {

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

}  // namespace

ScriptedSeam::ScriptedSeam(Sink sink) : sink_(std::move(sink)) {}

QString ScriptedSeam::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += c;
        }
    }
    return out;
}

void ScriptedSeam::emitLine(const QString& line) {
    log_ << line;
    if (sink_) sink_(line);
}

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
    if (chosenFilter) *chosenFilter = filterOf(filter, path);
    return path;
}

int ScriptedSeam::filterOf(const QString& filter, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QStringList parts = filter.split(QLatin1Char('|'));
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
    emitLine(QStringLiteral("print\t") + (window ? window->window()->objectName() : QString()));
}

QDateTime ScriptedSeam::now() {
    return clock_ ? *clock_ : QDateTime::currentDateTime();
}

}  // namespace vardel
