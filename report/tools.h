// The tools whose project records `vardel-report` turns into reports. Each
// tool adds itself from one file of its ui library (declared to CMake with
// vardel_register_reports), so adding a tool touches nothing here.
#pragma once

#include "drawing/drawing.h"
#include "report/document.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace vardel::report {

// What a record gives: the lines of the text report and the document laid
// out from them.
// A record whose check refuses (inputs the tool cannot check) gives no
// report, only the refusal's message, as its window would show it.
struct Outcome {
    QStringList lines;
    Document document;
    QString refusal;
};

// The outcome of report lines, with the document `document` lays out of them;
// a non-empty `refusal` gives no report.
Outcome outcome(const std::vector<std::string>& lines, Document (*document)(const QStringList& lines),
                const std::string& refusal = {});

// The outcome of a calculation already rendered: its text report's lines
// and its typeset document (report/calculation.h), both made from the one
// calculation the engine returned.
Outcome outcome(const std::vector<std::string>& lines, Document document);

struct Tool {
    QString name;     // "简支梁设计"
    int recordSlots;  // the fields the tool's window reads when opening a record
    // Whether the fields (fields[0] is field 1) are a record of this tool, as
    // the tool's window decides when opening one.
    std::function<bool(const QStringList& fields)> identifies;
    // What a freshly opened window of the tool shows after opening the
    // record and pressing its compute button, with `dateTime` as the
    // window's date-and-time text.
    std::function<Outcome(const QStringList& fields, const QString& dateTime)> run;
};

void addTool(Tool tool);
const QList<Tool>& tools();

// Record fields and report lines between Qt and the engines' UTF-8 strings.
std::vector<std::string> stdStrings(const QStringList& list);
QStringList qStrings(const std::vector<std::string>& list);

// A drawing painted by the windows' one painter, at the size its window
// shows it (only the aspect counts): vectors on a PDF page.
Picture drawingPicture(const drawing::Drawing& d, QSizeF size, const QString& caption);

}  // namespace vardel::report
