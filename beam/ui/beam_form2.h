// The bolted connection dialog of the beam tool: checks the friction
// resistance of the bolt row and the shear in the connection plate's net
// section under the support shear of the last beam check.
#pragma once

#include "beam/engine/connection.h"

#include <QDialog>

#include <memory>

namespace Ui {
class beam_Form2;
}

namespace vardel {
struct Context;
}

namespace vardel::beam {

class BeamForm2 : public QDialog {
    Q_OBJECT
public:
    explicit BeamForm2(Context& ctx, QWidget* parent = nullptr);
    ~BeamForm2() override;

private:
    void wire();
    void loadDefaults();
    void countTyped(const QString& text);
    void chooseGrade(Grade grade);
    void check();

    std::unique_ptr<Ui::beam_Form2> ui_;
    Context& ctx_;
    ConnectionInput in_;
};

}  // namespace vardel::beam
