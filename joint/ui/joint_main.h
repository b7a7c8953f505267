// The splice joint window: the bolt row layout and its rules, the joint's
// inputs, the check with its results and verdict box, the report, the
// project record, printing and the two reference windows.
#pragma once

#include "files/flows.h"
#include "joint/engine/check.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class Joint_Main;
}

class QLineEdit;

namespace vardel {
struct Context;
}  // namespace vardel

namespace vardel::joint {

struct RestoreStep;

class JointMain : public QMainWindow {
    Q_OBJECT
public:
    explicit JointMain(Context& ctx, QWidget* parent = nullptr);
    ~JointMain() override;

    // The open-record button's flow for a record already chosen (an empty
    // path does nothing), and how this window tells its records.
    void openRecordFile(const QString& path);
    static files::RecordKind recordKind();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void loadDefaults();

    // Layout (bolt rows).
    void selectRows(int position);
    void chooseArrangement(bool symmetric);
    void spacingTyped(int k, const QString& text);
    void showLayout();
    QLineEdit* spacingBox(int k) const;

    void chooseConnection(Connection c);
    void warnOnLeaving(QObject* box);

    void check();
    void showResults(const CheckResult& r);

    void saveReport();
    void saveRecord();
    void openRecord();
    void restore(const RestoreStep& step);

    Context& ctx_;
    std::unique_ptr<Ui::Joint_Main> ui_;
    QString dateTime_;  // the hidden date-and-time label's (Label4) last tick
    CheckInput in_;     // inputs as the boxes and lists last set them
    Joint_Layout& layout_ = in_.layout;
    std::optional<CheckResult> last_;  // the last computed check, none before the first
    // The three list texts the last computed check was run with, for its report.
    std::string lastRows_, lastBoltSize_, lastFriction_;
    bool showingLayout_ = false;  // the layout is being copied into the boxes
};

}  // namespace vardel::joint
