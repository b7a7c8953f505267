// vardel-drive: runs a scenario of the real windows and prints a transcript.
//   vardel-drive [SCENARIO [RECORD...]]    (standard input when no file is named)
// The records are handed to the start-up as the program's arguments are.
#include "app/drive/driver.h"
#include "app/start/start.h"
#include "files/record.h"
#include "shell/widgets.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vardel::files::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("vardel"));
    vardel::applyDefaultLook();
    // The session ends by the scenario, not by the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    QFile in;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        in.setFileName(args[1]);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vardel-drive: cannot read %s\n", qPrintable(args[1]));
            return 2;
        }
    } else if (!in.open(stdin, QIODevice::ReadOnly)) {
        return 2;
    }
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    vardel::drive::Driver driver([](const QString& line) {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
    });
    // After the scenario come the records, as after the program name.
    driver.start(vardel::recordArguments(args.mid(1)));
    const int status = driver.run(lines);
    // All the session wrote is written by now: files are written whole when
    // saved, the transcript line by line. The process ends here rather than
    // take every window and the application down piece by piece first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
