// Section_Main: the section properties window. Eight pages, one per family:
// welded H, cold-formed C and Z (typed or from their tables), hot-rolled
// I-beams, channels and angles (tables), round tube or bar and rectangular
// tube (typed). The typed families are computed by section_engine; each page
// shows the label texts the engine returns. The window also serves the
// single-span beam window as its section picker (called_mode.h).
#pragma once

#include "section/engine/section.h"
#include "section/ui/called_mode.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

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
    // 0 free-standing, else the LockedFamily the window is locked to.
    int calledMode() const { return calledMode_; }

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
    void showFrame(const char* frame);

    void compute();
    void computeRound();
    void clearWeldedH();
    void exitWindow();
    void handBack();
    void requireResultLabels();
    QLabel* resultLabel(Shown name) const;
    void showLabels(const Labels& labels);
    void showFor(LockedFamily family, const Labels& labels);
    void refuse(const std::string& message);

    Context& ctx_;
    std::unique_ptr<Ui::Section_Main> ui_;
    ClickLabel* link117_ = nullptr;  // opens the high-frequency welded H table
    ClickLabel* link118_ = nullptr;  // opens the hot-rolled H table
    Family family_ = Family::WeldedH;
    int calledMode_ = 0;
    bool symmetric_ = true;
    bool tube_ = true;
    RectTubeInput rect_{};
    QString lastWxmin_ = QStringLiteral("0");
    // What each called-mode family last showed, by family (index = family - 1):
    // the label texts of its last computation or table row.
    std::array<Labels, 4> shown_{};
    // The window's labels by name, gathered in one walk of the window: the
    // result labels are looked up on every computation and table row, and a
    // name lookup walks the whole window (several hundred controls) each time.
    QHash<QString, QLabel*> labels_;
    SectionReceiver* receiver_ = nullptr;
    QPointer<QObject> receiverAlive_;  // set when the receiver is a QObject
    bool receiverIsObject_ = false;
};

}  // namespace vardel::section
