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

}  // namespace vardel::report
