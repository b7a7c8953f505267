// SingleBeam_main, the single-span beam window: catalogue lists and case
// diagram, dimensions, the three load groups with their totals, the section
// (typed, or chosen in the section window's called mode), material and
// limits, the calculation with its results and marks, report and record.
#pragma once

#include "files/flows.h"
#include "section/ui/called_mode.h"
#include "singlebeam/engine/calculation.h"
#include "singlebeam/engine/documents.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class SingleBeam_main;
}

class QComboBox;
class QLineEdit;
class QListWidget;

namespace vardel {
struct Context;
}

namespace vardel::singlebeam {

class SingleBeamMain : public QMainWindow, public section::SectionReceiver {
    Q_OBJECT
public:
    explicit SingleBeamMain(Context& ctx, QWidget* parent = nullptr);
    ~SingleBeamMain() override;

    // The section window's exit in the called mode writes the chosen section
    // into the section boxes, through their change handling.
    void receiveSection(const section::ChosenSection& s) override;

    // The open-record button's flow for a record already chosen (an empty
    // path does nothing), and how this window tells its records.
    void openRecordFile(const QString& path);
    static files::RecordKind recordKind();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void nameControlArrays();
    void fillLists();
    void wire();
    void loadDefaults();

    // Catalogue.
    void chooseType(int type);
    void showListView();
    // The four lists of load cases, one a type of beam.
    std::array<QListWidget*, 4> caseLists() const;
    void chooseCase(const LoadCase* lc);
    void selectLoadCase();
    void enableDimensions();
    void checkGeometry();

    // Loads and section.
    void totalLoad();
    void chooseFamily(const QString& family);
    void setSectionLocked(bool locked);
    void setSectionKind(const QString& kind);  // the kind and its picture
    void setSectionKindText(const QString& kind);
    void setSectionCaption(const QString& caption);
    void lookUpBending();
    void lookUpShear();

    // Calculation and documents.
    void calculate();
    void showResults(const Results& r);
    QString composeReport() const;
    calc::Calculation lastCalculation() const;
    // Shows the range refusal and says so while a numeric box holds an
    // infinity or NaN, which no report or record may hold.
    bool refuseUnsavable();
    void saveReport();
    void saveRecord();
    void openRecord();
    QList<QWidget*> recordControls() const;
    RecordTexts recordTexts() const;
    void exitWindow();

    Context& ctx_;
    std::unique_ptr<Ui::SingleBeam_main> ui_;

    int type_ = 1;                    // support type of the type list
    const LoadCase* case_ = nullptr;  // the current case
    Dimensions dims_;
    LoadComponents loads_;
    LoadTotals totals_;
    double Ix_ = 0.0001, Wx_ = 0, Sx_ = 0, tw_ = 0;
    float G_ = 0, tf_ = 0, gammaX_ = 0;
    Grade grade_ = Grade::Q235;
    int f_ = 215, fv_ = 125;
    QString dateTime_;
    // The section as the window shows it: its caption (Label25) and its
    // kind (the hidden Label34), which also tells how tw is held.
    QString sectionCaption_, sectionKind_;

    // The last calculation: its results and the case it was made for.
    std::optional<Results> last_;
};

}  // namespace vardel::singlebeam
