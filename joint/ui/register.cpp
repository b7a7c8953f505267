/*
 * Registers the splice joint's two windows by name, each with a factory that builds it; the
 * standard window ignores the context.
 */
#include "joint/ui/joint_main.h"
#include "joint/ui/joint_standard.h"
#include "shell/registry.h"

void registerJointWindows(vardel::Registry& r) {
    r.add(QStringLiteral("Joint_Main"),
          [](vardel::Context& c) -> QWidget* { return new vardel::joint::JointMain(c); });
    r.add(QStringLiteral("Joint_Standard0"),
          [](vardel::Context&) -> QWidget* { return new vardel::joint::JointStandard; });
    r.addRecordWindow<vardel::joint::JointMain>(QStringLiteral("Joint_Main"));
}
