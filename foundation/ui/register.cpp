#include "shell/registry.h"
#include "foundation/ui/foundation_main.h"

void registerFoundationWindows(vardel::Registry& r) {
    r.add(QStringLiteral("Foundation_Main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::foundation::FoundationMain(c); });
}
