// The pad foundation window: inputs, the typed/computed switch of the
// bearing capacity, the check and its stage-by-stage results and messages.
#pragma once

#include "foundation/engine/foundation.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Foundation_Main;
}

namespace vardel {
struct Context;
}

namespace vardel::foundation {

class FoundationMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FoundationMain(Context& ctx, QWidget* parent = nullptr);
    ~FoundationMain() override;

protected:
private:
    void wire();
    void setMode(Mode mode);
    void check();
    void showResults(const Results& r);
    void showStage(const Results& r, Stage stage);

    Context& ctx_;
    std::unique_ptr<Ui::Foundation_Main> ui_;
    Inputs in_;
};

}  // namespace vardel::foundation
