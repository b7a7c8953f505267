#include "anchor/ui/anchor_main.h"
#include "shell/registry.h"

void registerAnchorWindows(vardel::Registry& r) {
    r.add(QStringLiteral("Anchor_Main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::anchor::AnchorMain(c); });
    r.addRecordWindow<vardel::anchor::AnchorMain>(QStringLiteral("Anchor_Main"));
}
