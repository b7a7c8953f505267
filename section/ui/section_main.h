// Section_Main: the section properties window. Eight pages, one per family:
// welded H, cold-formed C and Z (typed or from their tables), hot-rolled
// I-beams, channels and angles (tables), round tube or bar and rectangular
// tube (typed). The typed families are computed by section_engine; each page
// binds the texts the engine returns, field by field, to its result labels. The window also serves the
// single-span beam window as its section picker (called_mode.h).
#pragma once

#include "section/engine/section.h"
#include "section/engine/tables.h"
#include "section/ui/called_mode.h"
#include "section/ui/section_main_rows.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class Section_Main;
}

namespace vardel {
struct Context;
class ClickLabel;
}  // namespace vardel

namespace vardel::section {

class SectionMain : public QMainWindow {
    Q_OBJECT
public:
    explicit SectionMain(Context& ctx, QWidget* parent = nullptr);
    ~SectionMain() override;

    // The typed family the compute button computes.
    enum class Family { WeldedH = 0, RectTube = 1, ColdC = 2, ColdZ = 3 };
    Family family() const { return family_; }
    // The family the window is locked to; none when it stands free.
    std::optional<LockedFamily> calledMode() const { return calledMode_; }

    // The called-mode entry (see called_mode.h): shows the family's page
    // alone with its lock caption, disables the page tabs and remembers the
    // receiver of the hand-back.
    void enterCalledMode(LockedFamily family, SectionReceiver* receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildRows();
    void fillLists();
    void wire();

    void switchPage(const QString& key);
    void setSymmetric(bool symmetric);
    void setEqualAngles(bool equal);
    void setTube(bool tube, bool recompute);
    void showFrame(const QWidget* frame);

    void compute();
    void computeRound();
    void clearWeldedH();
    void exitWindow();
    void handBack();
    void requireResultLabels();
    void refuse(const std::string& message, bool outOfRange);

    Context& ctx_;
    std::unique_ptr<Ui::Section_Main> ui_;
    ClickLabel* link117_ = nullptr;  // opens the high-frequency welded H table
    ClickLabel* link118_ = nullptr;  // opens the hot-rolled H table
    Family family_ = Family::WeldedH;
    std::optional<LockedFamily> calledMode_;
    bool symmetric_ = true;
    bool tube_ = true;
    RectTubeInput rect_{};
    QString lastWxmin_ = QStringLiteral("0");
    ResultLabels rows_;
    // What each called-mode family last showed: the texts of its last
    // computation or table row, handed back on exit.
    WeldedHTexts lastWeldedH_;
    RectTubeTexts lastRectTube_;
    std::optional<IBeamTexts> lastIBeam_;
    std::optional<ChannelTexts> lastChannel_;
    SectionReceiver* receiver_ = nullptr;
    QPointer<QObject> receiverAlive_;  // set when the receiver is a QObject
    bool receiverIsObject_ = false;
};

}  // namespace vardel::section
