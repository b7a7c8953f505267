#include "section/ui/table_windows.h"

#include "section/ui/table_picture.h"
#include "shell/note_label.h"
#include "shell/furniture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vardel::section {

namespace {

// A note under the table whose runs of three or more blanks start new
// lines, wrapped to the table's width.
NoteLabel* runningNote(const QString& text, QWidget* parent) {
    auto* note = new NoteLabel(text, parent);
    note->setBreakingRun(3);
    note->setWordWrap(true);
    note->setFillsWidth(true);
    return note;
}

QString pageText(int index, int count) {
    return count > 1 ? QStringLiteral("第 %1 页  共 %2 页").arg(index + 1).arg(count) : QString();
}

QString pageName(const QString& prefix, int index, int count) {
    return count > 1 ? QStringLiteral("%1-page-%2").arg(prefix).arg(index + 1) : prefix;
}

// Room the window manager takes round a window (borders and title bar),
// which is only known once the window is shown.
const QSize kDecoration(16, 40);
// Pages never shrink below this scale: smaller type no longer reads.
constexpr double kSmallestScale = 0.4;

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Three pages of 55 rows: the common rectangular and square tube sizes are too
// many for one legible picture, so this table pages like the other long ones.
SizeTableSetup rectTubeTableSetup() {
    SizeTableSetup s;
    s.caption = QStringLiteral("矩形管规格表");
    s.pictureName = QStringLiteral("rect-tubes");
    s.table = rectTubeSizeTable();
    s.pages = 3;
    s.bands = 2;
    s.display = QStringLiteral("Picture1");
    s.backName = QStringLiteral("Command2");
    s.nextName = QStringLiteral("Command3");
    s.exitName = QStringLiteral("Command1");
    s.exitCaption = QStringLiteral("退  出 &E");
    s.exitTip = QStringLiteral("退出");
    s.exitIsDefault = true;
    s.exitIsCancel = true;
    return s;
}

SizeTableSetup roundTubeTableSetup() {
    SizeTableSetup s;
    s.caption = QStringLiteral("圆钢管通用规格表");
    s.pictureName = QStringLiteral("round-tubes");
    s.table = roundTubeSizeTable();
    s.pages = 3;
    s.bands = 4;
    s.display = QStringLiteral("Image1");
    s.stored = {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")};
    s.backName = QStringLiteral("Command2");
    s.nextName = QStringLiteral("Command1");
    s.exitName = QStringLiteral("Command3");
    s.exitCaption = QStringLiteral("退   出 &E");
    s.exitIsDefault = true;
    s.exitIsCancel = true;
    s.notesFrame = QStringLiteral("Frame1");
    s.notes = {QStringLiteral("注：钢管的通常长度：热轧钢管为3-12.5M；"),
               QStringLiteral("焊接钢管：当30mm≤D≤70mm时为3-10M；"), QStringLiteral("当D＞70mm时为4-10M。")};
    return s;
}

SizeTableSetup weldedHTableSetup() {
    SizeTableSetup s;
    s.caption = QStringLiteral("高频H型钢规格表");
    s.pictureName = QStringLiteral("welded-h");
    s.table = weldedHSizeTable();
    s.pages = 1;
    s.bands = 2;
    s.display = QStringLiteral("Picture1");
    s.exitName = QStringLiteral("Command1");
    s.exitCaption = QStringLiteral("退  出 &E");
    s.exitIsDefault = true;
    return s;
}

SizeTableSetup hotRolledHTableSetup() {
    SizeTableSetup s;
    s.caption = QStringLiteral("热轧H型钢和剖分T型钢规格");
    s.pictureName = QStringLiteral("hot-rolled-h");
    s.table = hotRolledHSizeTable();
    s.pages = 3;
    s.bands = 1;
    s.display = QStringLiteral("Picture1");
    s.stored = {QStringLiteral("Picture2"), QStringLiteral("Picture3"), QStringLiteral("Picture4")};
    s.backName = QStringLiteral("Command2");
    s.nextName = QStringLiteral("Command1");
    s.exitName = QStringLiteral("Command3");
    s.exitCaption = QStringLiteral("退 出 &E");
    s.notes = {QStringLiteral(
        "注：1、“#”表示的规格为非常用规格。              2、“*”表示的规格，目前国内尚未生产。        "
        "3、型号属同一范围的产品，其内侧尺寸高度是一致的。                                          "
        "4、以上数据均取自《热轧H型钢和剖分T型钢》GB/T 11263-1998。")};
    return s;
}

SizeTableWindow::SizeTableWindow(const SizeTableSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup) {
    setWindowTitle(setup.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    for (int i = 0; i < setup.pages; ++i) pages_.push_back(tablePage(setup.table, i, setup.pages));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    display_ = new TablePicture(this);
    display_->setObjectName(setup.display);
    layout->addWidget(display_);
    for (int i = 0; i < setup.stored.size() && i < pageCount(); ++i) {
        auto* stored = new TablePicture(this);
        stored->setObjectName(setup.stored[i]);
        stored->setPage(pages_[i], setup.bands, pageName(setup.pictureName, i, pageCount()),
                        pageText(i, pageCount()));
        stored->hide();
    }

    if (!setup.notes.isEmpty()) {
        QWidget* holder = this;
        QVBoxLayout* notes = layout;
        if (!setup.notesFrame.isEmpty()) {
            auto* frame = new QFrame(this);
            frame->setObjectName(setup.notesFrame);
            frame->setFrameShape(QFrame::NoFrame);
            notes = new QVBoxLayout(frame);
            notes->setContentsMargins(0, 0, 0, 0);
            notes->setSpacing(2);
            layout->addWidget(frame);
            holder = frame;
        }
        for (int i = 0; i < setup.notes.size(); ++i) {
            QLabel* note = setup.notesFrame.isEmpty() ? runningNote(setup.notes[i], holder)
                                                      : new QLabel(setup.notes[i], holder);
            note->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            notes->addWidget(note);
        }
    }

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    if (pageCount() > 1) {
        back_ = button(this, setup.backName, QStringLiteral("<<上一页"));
        next_ = button(this, setup.nextName, QStringLiteral("下一页>>"));
        buttons->addWidget(back_);
        buttons->addWidget(next_);
        connect(back_, &QPushButton::clicked, this, &SizeTableWindow::previousPage);
        connect(next_, &QPushButton::clicked, this, &SizeTableWindow::nextPage);
    }
    auto* exit = button(this, setup.exitName, setup.exitCaption);
    exit->setToolTip(setup.exitTip);
    if (setup.exitIsDefault) {
        exit->setAutoDefault(true);
        exit->setDefault(true);
    }
    buttons->addWidget(exit);
    buttons->addStretch(1);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    showPage(0);
    fitToScreen();
}

QSize SizeTableWindow::boxAtCurrentScale() const {
    QSize box;
    for (const SizeTable& page : pages_) box = box.expandedTo(display_->sizeFor(page, setup_.bands));
    return box;
}

void SizeTableWindow::fitTo(const QSize& area) {
    const QSize room = area - kDecoration;
    double scale = 1;
    for (int attempt = 0; attempt < 12; ++attempt) {
        display_->setScale(scale);
        display_->setFixedSize(boxAtCurrentScale());
        layout()->activate();
        const QSize need = sizeHint();
        if ((need.width() <= room.width() && need.height() <= room.height()) || scale <= kSmallestScale)
            break;
        // Shrink by what the picture must give up; the notes and buttons
        // keep their size, and fonts scale in steps, so check again.
        const QSize box = display_->size();
        const double sx = double(box.width() - (need.width() - room.width())) / box.width();
        const double sy = double(box.height() - (need.height() - room.height())) / box.height();
        scale = std::max(kSmallestScale, std::min(scale * std::min(sx, sy), scale * 0.98));
    }
    adjustSize();
}

void SizeTableWindow::fitToScreen() {
    const QScreen* screen = windowHandle() ? windowHandle()->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    fitTo(screen ? screen->availableGeometry().size() : QSize(800, 600));
    placeOnScreen(this);
}

// Once shown, the window follows the screen it stands on.
void SizeTableWindow::showEvent(QShowEvent* e) {
    if (!followsScreen_ && windowHandle()) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &SizeTableWindow::fitToScreen);
        fitToScreen();
    }
    QDialog::showEvent(e);
}

void SizeTableWindow::showPage(int index) {
    page_ = index;
    display_->setPage(pages_[index], setup_.bands, pageName(setup_.pictureName, index, pageCount()),
                      pageText(index, pageCount()));
    if (back_) back_->setEnabled(index > 0);
    if (next_) next_->setEnabled(index + 1 < pageCount());
}

void SizeTableWindow::nextPage() {
    if (page_ + 1 < pageCount()) showPage(page_ + 1);
}

void SizeTableWindow::previousPage() {
    if (page_ > 0) showPage(page_ - 1);
}

// Esc closes only the windows whose exit button is also the cancel button.
void SizeTableWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !setup_.exitIsCancel) return;
    QDialog::keyPressEvent(e);
}

}  // namespace vardel::section
