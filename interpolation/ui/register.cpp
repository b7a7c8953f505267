#include "interpolation/ui/evaluation_main.h"
#include "interpolation/ui/insert_main.h"
#include "shell/registry.h"

void registerInterpolationWindows(vardel::Registry& r) {
    using namespace vardel::interpolation;
    r.add(QStringLiteral("Insert_Main"), [](vardel::Context& c) -> QWidget* { return new InsertMain(c); });
    r.add(QStringLiteral("Evaluation_Main"),
          [](vardel::Context& c) -> QWidget* { return new EvaluationMain(c); });
}
