// vardel-report: turns project records into calculation reports without
// showing a window.
//
//   vardel-report [--format txt|pdf|odt] [-o FOLDER] RECORD.vdl...
//
// Each record is recognised by its tool's own record test and checked as
// that tool's window checks it after opening the record and pressing its
// compute button; the report goes beside the record (or into FOLDER) under
// the record's name with the format's suffix. A line per file tells what
// was written, or why nothing was; the exit status is 0 only when every
// file gave a report (1 otherwise, 2 for a malformed command line).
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
    "  -o        报告写入该文件夹 (默认: 与各工程记录同一文件夹)\n";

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
    vardel::applyDefaultFont();  // the drawings' text as in the windows
    vardel::files::ignoreFileSizeSignal();

    using vardel::files::ReportFormat;
    vardel::report::BatchOptions options;
    QStringList records;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--format") || a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                say(stderr, QStringLiteral("vardel-report: %1 缺少参数").arg(a));
                std::fputs(kUsage, stderr);
                return 2;
            }
            const QString value = args[++i];
            if (a == QLatin1String("-o")) {
                options.folder = value;
            } else if (value == QLatin1String("txt")) {
                options.format = ReportFormat::Text;
            } else if (value == QLatin1String("pdf")) {
                options.format = ReportFormat::Pdf;
            } else if (value == QLatin1String("odt")) {
                options.format = ReportFormat::Odt;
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
    if (!options.folder.isEmpty() && !QDir().mkpath(options.folder)) {
        say(stderr, QStringLiteral("vardel-report: 无法建立文件夹 %1").arg(options.folder));
        return 2;
    }

    vardel::report::registerAllTools();
    // The reports print the date and time the windows' hidden label would.
    vardel::DesktopSeam seam;
    options.dateTime = vardel::ClockLabel::format(seam.now());

    const int failed = vardel::report::writeReports(
        records, options, [](const QString& line) { say(stdout, line); },
        [](const QString& line) { say(stderr, QStringLiteral("vardel-report: ") + line); });
    return failed == 0 ? 0 : 1;
}
