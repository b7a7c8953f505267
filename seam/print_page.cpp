#include "seam/print_page.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace vardel {
namespace {

// While the page is painted, every line edit shows neither its cursor nor a
// selection; afterwards each gets back exactly what it had. Nothing here
// moves the focus, so no focus-loss handling of a window runs.
class EditingHidden {
public:
    explicit EditingHidden(QWidget* window) {
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            Saved s{e, e->isReadOnly(), e->cursorPosition(), e->selectionStart(),
                    static_cast<int>(e->selectedText().size())};
            const QSignalBlocker block(e);
            e->deselect();
            // A read-only edit draws no cursor; its look is otherwise unchanged.
            e->setReadOnly(true);
            saved_.push_back(s);
        }
    }
    ~EditingHidden() {
        for (const Saved& s : saved_) {
            const QSignalBlocker block(s.edit);
            s.edit->setReadOnly(s.readOnly);
            if (s.selectionStart >= 0 && s.selectionLength > 0) {
                // setSelection leaves the cursor at the end it moved to; put
                // it back where it stood.
                if (s.cursor == s.selectionStart)
                    s.edit->setSelection(s.selectionStart + s.selectionLength, -s.selectionLength);
                else
                    s.edit->setSelection(s.selectionStart, s.selectionLength);
            } else {
                s.edit->setCursorPosition(s.cursor);
            }
        }
    }

private:
    struct Saved {
        QLineEdit* edit;
        bool readOnly;
        int cursor;
        int selectionStart;
        int selectionLength;
    };
    std::vector<Saved> saved_;
};

// The parts of a window as paper shows them, top to bottom. A window on a
// screen too small for it scrolls its contents; on paper the contents are
// whole, between the window's menu bar and status bar.
std::vector<QWidget*> printedParts(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* scroll = main ? qobject_cast<QScrollArea*>(main->centralWidget()) : nullptr;
    if (!scroll || !scroll->widget()) return {window};
    std::vector<QWidget*> parts;
    if (main->menuWidget() && main->menuWidget()->isVisible()) parts.push_back(main->menuWidget());
    parts.push_back(scroll->widget());
    if (QStatusBar* bar = main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        bar && bar->isVisible())
        parts.push_back(bar);
    return parts;
}

}  // namespace

bool printWidgetPage(QWidget* window, QPagedPaintDevice& device) {
    if (!window) return false;
    const std::vector<QWidget*> parts = printedParts(window);
    QSize size(0, 0);
    for (QWidget* part : parts)
        size = QSize(std::max(size.width(), part->width()), size.height() + part->height());
    if (size.isEmpty()) return false;
    // Widgets rendered straight into a printer go through a screen-sized
    // pixmap; recorded into a picture first, they replay as text and vectors.
    QPicture picture;
    {
        const EditingHidden hidden(window);
        QPainter recorder(&picture);
        int y = 0;
        for (QWidget* part : parts) {
            part->render(&recorder, QPoint(0, y), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
            y += part->height();
        }
    }
    // A wide window goes on a landscape page, a tall one on a portrait page.
    device.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect page = painter.viewport();
    // The window is laid out in logical pixels of its screen; map them onto
    // the printable area at the device's resolution.
    const double scale = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
    painter.translate(page.x() + (page.width() - size.width() * scale) / 2.0, page.y());
    painter.scale(scale, scale);
    // A picture replays in its own resolution (the screen's), scaled to the
    // device's; undo that so the page scale above is the only one.
    painter.scale(double(picture.logicalDpiX()) / device.logicalDpiX(),
                  double(picture.logicalDpiY()) / device.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.end();
    return true;
}

}  // namespace vardel
