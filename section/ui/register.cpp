/*
 * Registers the section windows with the shell registry by name: the properties window is built
 * with the shell context, and each of the four size-table windows is built from its own table
 * setup.
 */
#include "section/ui/section_main.h"
#include "section/ui/table_windows.h"
#include "shell/registry.h"

using vardel::section::SizeTableWindow;

void registerSectionWindows(vardel::Registry& r) {
    r.add(QStringLiteral("Section_Main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::section::SectionMain(c); });
    // The table factories ignore the context, and each call builds a new window.
    r.add(QStringLiteral("Section_Tabel"), [](vardel::Context&) -> QWidget* {
        return new SizeTableWindow(vardel::section::rectTubeTableSetup());
    });
    r.add(QStringLiteral("Section_Tabel2"), [](vardel::Context&) -> QWidget* {
        return new SizeTableWindow(vardel::section::roundTubeTableSetup());
    });
    r.add(QStringLiteral("Section_Tabel3"), [](vardel::Context&) -> QWidget* {
        return new SizeTableWindow(vardel::section::weldedHTableSetup());
    });
    r.add(QStringLiteral("Section_热轧H型钢"), [](vardel::Context&) -> QWidget* {
        return new SizeTableWindow(vardel::section::hotRolledHTableSetup());
    });
}
