#pragma once

#include "interpolation/engine/interpolation.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Evaluation_Main;
}
namespace vardel {
struct Context;
}

namespace vardel::interpolation {

// Two-way interpolation in a table with two entries. Its inputs and last
// results are kept between runs in the state file, read when the window opens
// and written when it is left by its exit button.
class EvaluationMain : public QMainWindow {
    Q_OBJECT
public:
    explicit EvaluationMain(vardel::Context& ctx, QWidget* parent = nullptr);
    ~EvaluationMain() override;

    // Where the state is kept: "evaluation.txt" in the program's data folder.
    static QString stateFilePath();

protected:
    // Enter computes and Escape leaves, from any box of the window.

private:
    void restore();
    void compute();
    void clear();
    void leave();
    void showResults();

    std::unique_ptr<Ui::Evaluation_Main> ui_;
    vardel::Context& ctx_;
    TwoWayInputs inputs_;
    TwoWayValues results_;  // of the last computation in this showing, 0 before one
};

}  // namespace vardel::interpolation
