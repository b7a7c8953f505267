/*
 * Turns the program's arguments into absolute record paths and sends each record to the registered
 * tool whose kind `files::recordKindOf` picks: that tool's window is shown, then given the path. A
 * path no kind matches is refused over the launcher. A fresh start always shows the launcher
 * first; an empty handed list only shows the launcher.
 */
#include "app/start/start.h"

#include "files/flows.h"
#include "shell/registry.h"

#include <QFileInfo>

namespace vardel {

namespace {
const QString kLauncher = QStringLiteral("collect_Form1");
}

QStringList recordArguments(const QStringList& arguments) {
    QStringList records;
    // Starts at 1 to skip the program itself; empty arguments are dropped.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].isEmpty()) records << QFileInfo(arguments[i]).absoluteFilePath();
    return records;
}

void startProgram(Registry& registry, const QStringList& records) {
    registry.show(kLauncher);
    openRecords(registry, records);
}

void openRecords(Registry& registry, const QStringList& records) {
    const QList<Registry::RecordWindow>& windows = registry.recordWindows();
    QList<const files::RecordKind*> kinds;
    // `kinds` follows the order of `windows`, so the index `recordKindOf` returns selects the
    // window too.
    for (const Registry::RecordWindow& w : windows) kinds << &w.kind;
    for (const QString& path : records) {
        const int k = files::recordKindOf(path, kinds);
        if (k < 0) {
            files::refuseRecordFile(registry.seam(), registry.find(kLauncher), path);
        } else if (QWidget* window = registry.show(windows[k].name)) {
            windows[k].open(window, path);
        }
    }
}

void takeHandedRecords(Registry& registry, const QStringList& records) {
    if (records.isEmpty())
        registry.show(kLauncher);
    else
        openRecords(registry, records);
}

}  // namespace vardel
