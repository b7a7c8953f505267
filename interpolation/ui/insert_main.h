#pragma once

#include "interpolation/engine/interpolation.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Insert_Main;
}
namespace vardel {
struct Context;
}

namespace vardel::interpolation {

// One-way interpolation: the value y between two rows of a design table.
class InsertMain : public QDialog {
    Q_OBJECT
public:
    explicit InsertMain(vardel::Context& ctx, QWidget* parent = nullptr);
    ~InsertMain() override;

private:
    void compute();
    void clear();

    std::unique_ptr<Ui::Insert_Main> ui_;
    vardel::Context& ctx_;
    OneWayInputs in_;  // parsed from the boxes on every change
};

}  // namespace vardel::interpolation
