// Every window of the program in a test's own process: a scripted seam, a
// registry with every window registered, and the data folder (where the
// interpolation window keeps its state) in a temporary folder.
#pragma once

#include "app/windows.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace vardel {

struct AllWindows {
    QTemporaryDir dir;
    ScriptedSeam seam;
    Registry registry{seam};

    AllWindows() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        QApplication::setQuitOnLastWindowClosed(false);
        registerAllWindows(registry);
    }
};

}  // namespace vardel
