#include "app/report/batch.h"

#include "files/record.h"
#include "report/book.h"
#include "report/builder.h"
#include "report/tools.h"
#include "report/typeset.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

namespace vardel::report {
namespace {

QString suffixOf(files::ReportFormat format) {
    switch (format) {
        case files::ReportFormat::Pdf:
            return QStringLiteral("pdf");
        case files::ReportFormat::Odt:
            return QStringLiteral("odt");
        case files::ReportFormat::Text:
            break;
    }
    return QStringLiteral("txt");
}

struct Recognised {
    const Tool* tool = nullptr;
    QStringList fields;
};

// The tool whose window would accept the record, read as that window reads
// it: split into at most its number of fields, then its own record test.
std::optional<Recognised> recognise(const QString& text) {
    for (const Tool& tool : tools()) {
        files::SplitRecord split = files::splitRecord(text, tool.recordSlots);
        if (split.overflow) continue;
        while (split.fields.size() < tool.recordSlots) split.fields << QString();
        if (tool.identifies(split.fields)) return Recognised{&tool, split.fields};
    }
    return std::nullopt;
}

// What a record gives: its tool and outcome, or why it gives nothing.
struct RecordRun {
    const Tool* tool = nullptr;
    Outcome outcome;
    QString reason;  // empty when the outcome is a report
};

RecordRun runRecord(const QString& path, const QString& dateTime) {
    RecordRun run;
    const files::ReadOutcome read = files::readRecordFile(path);
    if (read.kind == files::ReadOutcome::Failed) {
        run.reason = QStringLiteral("无法读取该文件：") + read.reason;
        return run;
    }
    if (read.kind == files::ReadOutcome::NotARecord) {
        run.reason = QStringLiteral("不是工程记录文件");
        return run;
    }
    if (read.bytes.isEmpty()) {
        run.reason = QStringLiteral("文件为空，不是工程记录");
        return run;
    }
    const std::optional<Recognised> found = recognise(files::fromGbk(read.bytes));
    if (!found) {
        run.reason = QStringLiteral("不是已知工具的工程记录");
        return run;
    }
    run.tool = found->tool;
    run.outcome = found->tool->run(found->fields, dateTime);
    if (!run.outcome.refusal.isEmpty())
        run.reason = found->tool->name + QStringLiteral("无法验算该记录：") + run.outcome.refusal;
    return run;
}

}  // namespace

int writeReports(const QStringList& records, const BatchOptions& options,
                 const std::function<void(const QString&)>& progress,
                 const std::function<void(const QString&)>& error) {
    int failed = 0;
    QSet<QString> written;
    const int total = int(records.size());
    for (int i = 0; i < total; ++i) {
        const QString& path = records[i];
        const QString counter = QStringLiteral("[%1/%2] ").arg(i + 1).arg(total);
        const auto fail = [&](const QString& why) {
            error(counter + path + QStringLiteral(": ") + why);
            ++failed;
        };
        const RecordRun run = runRecord(path, options.dateTime);
        if (!run.reason.isEmpty()) {
            fail(run.reason);
            continue;
        }
        const Outcome& outcome = run.outcome;
        const QFileInfo record(path);
        const QString folder = options.folder.isEmpty() ? record.absolutePath() : options.folder;
        const QString out = QDir(folder).absoluteFilePath(record.completeBaseName() + QLatin1Char('.') +
                                                          suffixOf(options.format));
        // Two records of the same name would give one report: the second
        // would silently replace the first. Nor may a report replace a record.
        if (written.contains(out) || QFileInfo(out) == record) {
            fail(QStringLiteral("报告文件与本次已写的报告或记录同名：") + out);
            continue;
        }
        const QByteArray report = options.format == files::ReportFormat::Text
                                      ? files::reportBytes(files::joinReport(outcome.lines))
                                      : typeset(outcome.document, options.format);
        QString reason = QStringLiteral("计算书排版失败");
        if (report.isEmpty() || !files::writeFileSafely(out, report, &reason)) {
            fail(QStringLiteral("无法写入报告 ") + out + QStringLiteral("：") + reason);
            continue;
        }
        written.insert(out);
        progress(counter + path + QStringLiteral(" -> ") + out + QStringLiteral("（") + run.tool->name +
                 QStringLiteral("）"));
    }
    return failed;
}

BookOutcome writeBook(const QStringList& records, const BookOptions& options,
                      const std::function<bool(int done, int total)>& progress) {
    BookOutcome out;
    Book book;
    book.dateTime = dateTimeWords(options.dateTime);
    const int total = int(records.size());
    // Reading and checking the records is a third of the work, laying out
    // and painting the chapters the rest.
    const auto step = [&](int done, int of) { return !progress || progress(done, of); };
    for (int i = 0; i < total; ++i) {
        const QString& path = records[i];
        RecordRun run = runRecord(path, options.dateTime);
        BookEntry e;
        e.source = QFileInfo(path).fileName();
        if (run.tool) e.tool = run.tool->name;
        if (run.reason.isEmpty()) {
            e.document = std::move(run.outcome.document);
        } else {
            e.reason = run.reason;
            out.unchecked << path + QStringLiteral(": ") + run.reason;
        }
        book.entries << std::move(e);
        if (!step(i + 1, 3 * total)) {
            out.cancelled = true;
            return out;
        }
    }
    book.project = options.project.isEmpty() ? bookProject(book.entries) : options.project;
    const QByteArray bytes = bookPdf(book, [&](int done, int of) {
        return step(total + (2 * total) * done / std::max(of, 1), 3 * total);
    });
    if (bytes.isEmpty()) {
        out.cancelled = progress != nullptr;
        if (!out.cancelled) out.error = QStringLiteral("计算书排版失败");
        return out;
    }
    QString reason;
    if (!files::writeFileSafely(options.path, bytes, &reason)) {
        out.error = QStringLiteral("无法写入计算书 ") + options.path + QStringLiteral("：") + reason;
        return out;
    }
    out.written = true;
    return out;
}

}  // namespace vardel::report
