// Vardel: the desktop program. Shows the launcher and opens the project
// records named on its command line (`vardel [RECORD.vdl...]`); when the
// user's program is already running, hands the records to it instead and
// ends. The process ends when the last window closes or the launcher's exit
// ends it.
#include "app/start/instance.h"
#include "app/start/start.h"
#include "app/windows.h"
#include "files/record.h"
#include "seam/desktop_seam.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vardel::files::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("vardel"));
    const QStringList records = vardel::recordArguments(QApplication::arguments());
    if (vardel::handToRunningInstance(records)) return 0;

    vardel::applyDefaultLook();
    vardel::DesktopSeam seam;
    vardel::Registry registry(seam);
    vardel::registerAllWindows(registry);
    vardel::InstanceServer server;
    QObject::connect(&server, &vardel::InstanceServer::handed, &registry,
                     [&registry](const QStringList& handed) { vardel::takeHandedRecords(registry, handed); });
    server.listen();
    vardel::startProgram(registry, records);
    return app.exec();
}
