// vardel-report: turns project records into calculation reports without
// showing a window.
//
//   vardel-report [--format txt|pdf|odt] [-o FOLDER] RECORD.vdl...
//   vardel-report --book BOOK.pdf [--project NAME] RECORD.vdl...
//
// Each record is recognised by its tool's own record test and checked as
// that tool's window checks it after opening the record and pressing its
// compute button; the report goes beside the record (or into FOLDER) under
// the record's name with the format's suffix. A line per file tells what
// was written, or why nothing was; the exit status is 0 only when every
// file gave a report (1 otherwise, 2 for a malformed command line).
//
// With --book, the records make one calculation book instead: a cover, the
// contents, a summary of every member and each record's report as a
// chapter. A record that gives no report is listed in the summary as not
// checked; the book is written all the same, and the status is 1.
#include "app/report/batch.h"
#include "files/record.h"
#include "seam/desktop_seam.h"
#include "shell/furniture.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr const char* kUsage =
    "用法: vardel-report [--format txt|pdf|odt] [-o 文件夹] 工程记录.vdl...\n"
    "  --format  报告格式: txt 文本计算书, pdf (默认), odt OpenDocument 文本\n"
    "  -o        报告写入该文件夹 (默认: 与各工程记录同一文件夹)\n"
    "       vardel-report --book 计算书.pdf [--project 工程名称] 工程记录.vdl...\n"
    "  --book    各工程记录合成一本计算书 (封面、目录、验算汇总、各构件计算书)\n"
    "  --project 计算书的工程名称 (默认: 取自工程记录)\n";

void say(FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    // No window is ever shown: the drawings are painted off screen, so no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vardel-report"));
    vardel::applyDefaultLook();  // the drawings' text as in the windows
    vardel::files::ignoreFileSizeSignal();

    using vardel::files::ReportFormat;
    vardel::report::BatchOptions options;
    QStringList records;
    QString book, project;
    bool formatGiven = false, folderGiven = false;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--format") || a == QLatin1String("-o") || a == QLatin1String("--book") ||
            a == QLatin1String("--project")) {
            if (i + 1 >= args.size()) {
                say(stderr, QStringLiteral("vardel-report: %1 缺少参数").arg(a));
                std::fputs(kUsage, stderr);
                return 2;
            }
            const QString value = args[++i];
            if (a == QLatin1String("--book")) {
                book = value;
            } else if (a == QLatin1String("--project")) {
                project = value;
            } else if (a == QLatin1String("-o")) {
                folderGiven = true;
                options.folder = value;
            } else if (value == QLatin1String("txt") || value == QLatin1String("pdf") ||
                       value == QLatin1String("odt")) {
                formatGiven = true;
                options.format = value == QLatin1String("txt")   ? ReportFormat::Text
                                 : value == QLatin1String("pdf") ? ReportFormat::Pdf
                                                                 : ReportFormat::Odt;
            } else {
                say(stderr, QStringLiteral("vardel-report: 未知的格式 %1").arg(value));
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            say(stderr, QStringLiteral("vardel-report: 未知的选项 %1").arg(a));
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            records << a;
        }
    }
    if (records.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!book.isEmpty() && (formatGiven || folderGiven)) {
        say(stderr, QStringLiteral("vardel-report: --book 不能与 --format 或 -o 同用"));
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!book.isEmpty() && !book.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        say(stderr, QStringLiteral("vardel-report: 计算书文件名应以 .pdf 结尾：%1").arg(book));
        return 2;
    }
    if (book.isEmpty() && !project.isEmpty()) {
        say(stderr, QStringLiteral("vardel-report: --project 只用于 --book"));
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!options.folder.isEmpty() && !QDir().mkpath(options.folder)) {
        say(stderr, QStringLiteral("vardel-report: 无法建立文件夹 %1").arg(options.folder));
        return 2;
    }

    vardel::report::registerAllTools();
    // The reports print the date and time the windows' hidden label would.
    vardel::DesktopSeam seam;
    options.dateTime = vardel::ClockLabel::format(seam.now());

    if (!book.isEmpty()) {
        vardel::report::BookOptions bookOptions{book, project, options.dateTime};
        const vardel::report::BookOutcome out = vardel::report::writeBook(records, bookOptions);
        for (const QString& line : out.unchecked)
            say(stderr, QStringLiteral("vardel-report: 未验算 ") + line);
        if (!out.written) {
            say(stderr, QStringLiteral("vardel-report: ") + out.error);
            return 1;
        }
        say(stdout, QStringLiteral("计算书 -> %1（%2 个工程记录，%3 个未验算）")
                        .arg(book)
                        .arg(records.size())
                        .arg(out.unchecked.size()));
        return out.unchecked.isEmpty() ? 0 : 1;
    }

    const int failed = vardel::report::writeReports(
        records, options, [](const QString& line) { say(stdout, line); },
        [](const QString& line) { say(stderr, QStringLiteral("vardel-report: ") + line); });
    return failed == 0 ? 0 : 1;
}
