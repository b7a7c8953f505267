// The work of vardel-report, apart from its command line: each project
// record is recognised by the tools' own record tests, checked as a freshly
// opened window of that tool checks it, and its report written.
#pragma once

#include "files/flows.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vardel::report {

void registerAllTools();  // generated

struct BatchOptions {
    files::ReportFormat format = files::ReportFormat::Pdf;
    QString folder;    // where the reports go; empty: beside each record
    QString dateTime;  // the date and time the reports print
};

// Writes one report per record. `progress` gets a line per written report,
// `error` a line per record that gave none. Returns how many gave none.
int writeReports(const QStringList& records, const BatchOptions& options,
                 const std::function<void(const QString&)>& progress,
                 const std::function<void(const QString&)>& error);

struct BookOptions {
    QString path;      // the book's file (PDF)
    QString project;   // 工程名称; empty: the first record's that has one
    QString dateTime;  // the date and time the book prints
};

struct BookOutcome {
    bool written = false;
    bool cancelled = false;
    QString error;          // why the book was not written
    QStringList unchecked;  // "PATH: reason" of each record that gave no chapter
};

// One calculation book of all the records, in the order given: a record
// that gives no report is listed in the summary as not checked, with its
// reason, and the book is still written (whole, or not at all).
// `progress(done, total)` returning false abandons the book: nothing is
// written.
BookOutcome writeBook(const QStringList& records, const BookOptions& options,
                      const std::function<bool(int done, int total)>& progress = {});

}  // namespace vardel::report
