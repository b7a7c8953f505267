/*
 * Holds the process-wide list of report tools, plus helpers that build a tool's outcome and
 * pictures. addTool appends to a function-local static list, and tools() returns that list by
 * reference, in registration order. The outcome overloads convert the engines' UTF-8 lines to Qt
 * strings and pair them with a document. drawingPicture wraps a drawing in a paint callback.
 */
#include "report/tools.h"

#include "drawing/painter.h"

#include <QPainter>

namespace vardel::report {
namespace {
QList<Tool>& registered() {
    // As a function-local static, the list is created on its first use, whichever file's
    // registration comes first.
    static QList<Tool> list;
    return list;
}
}  // namespace

void addTool(Tool tool) {
    registered().append(std::move(tool));
}

const QList<Tool>& tools() {
    return registered();
}

std::vector<std::string> stdStrings(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(size_t(list.size()));
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

QStringList qStrings(const std::vector<std::string>& list) {
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const std::string& s : list) out << QString::fromStdString(s);
    return out;
}

Outcome outcome(const std::vector<std::string>& lines, Document (*document)(const QStringList& lines),
                const std::string& refusal) {
    Outcome out;
    // A refusal short-circuits: lines and document keep their defaults, and `document` is never
    // called.
    if (!refusal.empty()) {
        out.refusal = QString::fromStdString(refusal);
        return out;
    }
    out.lines = qStrings(lines);
    out.document = document(out.lines);
    return out;
}

Outcome outcome(const std::vector<std::string>& lines, Document document) {
    Outcome out;
    out.lines = qStrings(lines);
    out.document = std::move(document);
    return out;
}

Picture drawingPicture(const drawing::Drawing& d, QSizeF size, const QString& caption) {
    Picture p;
    p.size = size;
    p.caption = caption;
    // Laid out at the window's size and scaled to the target, so the texts
    // stand to the drawing as they do on the screen.
    p.paint = [d, size](QPainter& painter, const QRectF& target) {
        painter.fillRect(target, Qt::white);
        // For example, a drawing laid out 800 wide and painted into a 400-wide target gets k = 0.5
        // and is painted into an 800-wide logical rectangle at half scale.
        const double k = target.width() / size.width();
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(k, k);
        drawing::paint(painter, d, QRectF(QPointF(0, 0), target.size() / k));
        painter.restore();
    };
    return p;
}

}  // namespace vardel::report
