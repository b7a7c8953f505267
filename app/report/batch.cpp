#include "app/report/batch.h"

#include "files/record.h"
#include "report/tools.h"
#include "report/typeset.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
        const files::ReadOutcome read = files::readRecordFile(path);
        if (read.kind == files::ReadOutcome::Failed) {
            fail(QStringLiteral("无法读取该文件：") + read.reason);
            continue;
        }
        if (read.kind == files::ReadOutcome::NotARecord) {
            fail(QStringLiteral("不是工程记录文件"));
            continue;
        }
        const QByteArray& bytes = read.bytes;
        if (bytes.isEmpty()) {
            fail(QStringLiteral("文件为空，不是工程记录"));
            continue;
        }
        const std::optional<Recognised> found = recognise(files::fromGbk(bytes));
        if (!found) {
            fail(QStringLiteral("不是已知工具的工程记录"));
            continue;
        }
        const Outcome outcome = found->tool->run(found->fields, options.dateTime);
        if (!outcome.refusal.isEmpty()) {
            fail(found->tool->name + QStringLiteral("无法验算该记录：") + outcome.refusal);
            continue;
        }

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
        progress(counter + path + QStringLiteral(" -> ") + out + QStringLiteral("（") + found->tool->name +
                 QStringLiteral("）"));
    }
    return failed;
}

}  // namespace vardel::report
