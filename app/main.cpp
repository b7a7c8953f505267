// Vardel: the desktop program. Shows the launcher; the process ends when the
// last window closes or the launcher's exit ends it.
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
    vardel::applyDefaultFont();
    vardel::DesktopSeam seam;
    vardel::Registry registry(seam);
    vardel::registerAllWindows(registry);
    registry.show(QStringLiteral("collect_Form1"));
    return app.exec();
}
