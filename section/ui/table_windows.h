// The size-table windows of the section tool: Section_Tabel (rectangular and
// square tubes), Section_Tabel2 (round steel tubes), Section_Tabel3
// (high-frequency welded H) and Section_热轧H型钢 (hot-rolled H-beams and split
// T). Each shows a painted table from the data the program carries; the long
// ones are paged with "<<上一页" / "下一页>>".
//
// Controls (per window):
//   Picture1 / Image1      the page on display
//   Picture2-4 / Image2-4  the stored pages (never shown), where the window has them
//   Command1-3             paging and exit buttons, named as each window has them
//   Frame1, Label1-3       note labels under the table
#pragma once

#include "section/engine/size_tables.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QPushButton;
class QSize;

namespace vardel {
struct Context;
}

namespace vardel::section {

class TablePicture;

struct SizeTableSetup {
    QString caption;      // window title
    QString pictureName;  // stable picture name; pages add "-page-N"
    SizeTable table;
    int pages = 1;
    int bands = 1;               // side-by-side bands per page
    QString display;             // objectName of the shown picture
    QStringList stored;          // objectNames of the stored pages (hidden)
    QString backName, nextName;  // paging buttons (paged windows only)
    QString exitName, exitCaption;
    QString exitTip;
    bool exitIsDefault = false;  // Enter presses it
    bool exitIsCancel = false;   // Esc presses it
    QString notesFrame;          // borderless frame holding the note labels
    QStringList notes;           // note labels Label1, Label2, ...
};

// The four windows' setups.
SizeTableSetup rectTubeTableSetup();
SizeTableSetup roundTubeTableSetup();
SizeTableSetup weldedHTableSetup();
SizeTableSetup hotRolledHTableSetup();

// A size-table window keeps one size whatever page it shows: its picture box
// holds the largest page, and the whole window is fitted to the available
// area of its screen, the pages scaled down together when they are too big.
class SizeTableWindow : public QDialog {
    Q_OBJECT
public:
    SizeTableWindow(const SizeTableSetup& setup, QWidget* parent = nullptr);

    // Fits the window to `area` (a screen's available geometry): the pages at
    // their natural size when they fit, else at the largest scale that fits.
    void fitTo(const QSize& area);

    int page() const { return page_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

public slots:
    void nextPage();
    void previousPage();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showPage(int index);
    void fitToScreen();
    QSize boxAtCurrentScale() const;

    SizeTableSetup setup_;
    std::vector<SizeTable> pages_;
    TablePicture* display_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    int page_ = 0;
    bool followsScreen_ = false;
};

}  // namespace vardel::section
