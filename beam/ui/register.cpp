#include "beam/ui/beam_form1.h"
#include "beam/ui/beam_form2.h"
#include "shell/registry.h"

void registerBeamWindows(vardel::Registry& r) {
    r.add(QStringLiteral("beam_Form1"),
          [](vardel::Context& c) -> QWidget* { return new vardel::beam::BeamForm1(c); });
    r.add(QStringLiteral("beam_Form2"),
          [](vardel::Context& c) -> QWidget* { return new vardel::beam::BeamForm2(c); });
    r.addRecordWindow<vardel::beam::BeamForm1>(QStringLiteral("beam_Form1"));
}
