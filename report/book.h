// A project's calculation book (计算书): one document from the reports of
// many members, with a cover, a table of contents, a summary of every
// member checked (the first page a checker reads) and each member's report
// as a chapter, the pages numbered through the whole book.
#pragma once

#include "report/document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vardel::report {

// One record of the book: its report, or why it has none (a record its tool
// refuses to check, or one that cannot be read).
struct BookEntry {
    QString source;  // the record's file name, for an entry without a report
    QString tool;    // "简支梁设计"; empty when no tool recognised the record
    std::optional<Document> document;
    QString reason;  // why there is no report
};

struct Book {
    QString project;   // 工程名称 on the cover and in every header
    QString dateTime;  // "2026年12月14日 09:05"
    QList<BookEntry> entries;
};

// The check that governs a report: the one of the highest ratio (应力比),
// else its first failing check, else its last; none for a report without
// checks.
struct Governing {
    QString check;  // "弯曲正应力 σ"
    QString ratio;  // "0.935", empty when the check gives none
};
std::optional<Governing> governingCheck(const Document& d);

// The project a book names when none is given: the first report's project
// that is not empty.
QString bookProject(const QList<BookEntry>& entries);

// The book as a PDF. `progress(done, total)` is called as each chapter is
// laid out and painted; when it returns false the book is abandoned and
// nothing is returned. Empty also when the book could not be written.
QByteArray bookPdf(const Book& book, const std::function<bool(int done, int total)>& progress = {});

// The chapter captions of the contents and of the running headers:
// "简支梁设计计算书  LL1".
QString chapterTitle(const Document& d);

}  // namespace vardel::report
