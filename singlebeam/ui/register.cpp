/*
 * Registers SingleBeamMain under SingleBeam_main, both as a window factory and as that name's
 * record window.
 */
#include "shell/registry.h"
#include "singlebeam/ui/singlebeam_main.h"

void registerSingleBeamWindows(vardel::Registry& r) {
    r.add(QStringLiteral("SingleBeam_main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::singlebeam::SingleBeamMain(c); });
    r.addRecordWindow<vardel::singlebeam::SingleBeamMain>(QStringLiteral("SingleBeam_main"));
}
