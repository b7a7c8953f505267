#include "foundation/ui/foundation_main.h"
#include "shell/registry.h"

void registerFoundationWindows(vardel::Registry& r) {
    r.add(QStringLiteral("Foundation_Main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::foundation::FoundationMain(c); });
}
