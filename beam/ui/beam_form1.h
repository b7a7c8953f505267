// The simply supported beam window: inputs as texts, the width-thickness
// ratings kept live while the section is typed, the member check on demand,
// the calculation report, the project record, the connection dialog and
// printing.
#pragma once

#include "beam/engine/check.h"
#include "beam/engine/documents.h"
#include "files/flows.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace Ui {
class beam_Form1;
}

namespace vardel {
struct Context;
}

namespace vardel::beam {

class BeamForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit BeamForm1(Context& ctx, QWidget* parent = nullptr);
    ~BeamForm1() override;

    // What the connection dialog reads when it loads: the support shear of
    // the last check (kN; 0 before any) and the section depth text.
    float lastShear() const;
    QString depthText() const;

    // The open-record button's flow for a record already chosen (an empty
    // path does nothing), and how this window tells its records.
    void openRecordFile(const QString& path);
    static files::RecordKind recordKind();

private:
    void wire();
    void loadDefaults();
    void placeSizeBoxes();
    void sectionTyped(SectionSize size, const QString& text);
    void chooseGrade(Grade grade);
    void showRatings();
    void check();
    void showResults(const CheckResult& r);
    void openConnection();
    void saveReport();
    void saveRecord();
    void openRecord();
    calc::Calculation reportCalculation() const;  // of the last check; needs one
    QList<QWidget*> recordControls() const;
    RecordTexts boxTexts() const;

    std::unique_ptr<Ui::beam_Form1> ui_;
    Context& ctx_;
    // The section the ratings see. The thicknesses start at their guard
    // value so that no rating divides by zero while the defaults are typed in.
    Section section_{0, 0, 0.0001, 0.0001f};
    Grade grade_ = Grade::Q235;
    Ratings ratings_;
    int limit_ = 0;  // [v] of the last check
    std::optional<CheckResult> last_;
    QString dateTime_;  // copy of the hidden date-and-time label
};

}  // namespace vardel::beam
