// The column-base anchor bolt window: inputs, the bolt and concrete checks,
// the results with their mark, the drawing, report, record and printing.
#pragma once

#include "anchor/engine/anchor.h"
#include "files/flows.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Anchor_Main;
}

namespace vardel {
struct Context;
}  // namespace vardel

namespace vardel::anchor {

class AnchorMain : public QMainWindow {
    Q_OBJECT
public:
    explicit AnchorMain(vardel::Context& ctx, QWidget* parent = nullptr);
    ~AnchorMain() override;

    // The open-record button's flow for a record already chosen (an empty
    // path does nothing), and how this window tells its records.
    void openRecordFile(const QString& path);
    static files::RecordKind recordKind();

private:
    void wire();
    void loadDefaults();
    void checkBolts();
    void checkConcrete();
    void showBoltResults(const BoltResult& r);
    void showVerdict(const std::string& text, bool pass);
    void saveReport();
    void saveRecord();
    void openRecord();
    void showDrawingOfEntry(int index);

    vardel::Context& ctx_;
    std::unique_ptr<Ui::Anchor_Main> ui_;
    QString dateTime_;  // the hidden date-and-time label's (Label33) last tick
    Inputs in_;
    State state_;
};

}  // namespace vardel::anchor
