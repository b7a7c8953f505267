// The size-table windows: every page together shows the whole table once and
// in order, each page names how its values were obtained, and each window
// keeps one size on every page and fits its screen, so the paging buttons
// stay put and nothing is clipped on screen or in the printed window image.
#include "section/ui/table_windows.h"
#include "section/engine/size_tables.h"
#include "section/ui/table_picture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vardel::section;

namespace {

struct WindowCase {
    const char* name;
    SizeTableSetup (*setup)();
};

const WindowCase kWindows[] = {
    {"Section_Tabel", rectTubeTableSetup},
    {"Section_Tabel2", roundTubeTableSetup},
    {"Section_Tabel3", weldedHTableSetup},
    {"Section_热轧H型钢", hotRolledHTableSetup},
};

}  // namespace

TEST(SizeTableWindows, PagesShowTheWholeTableInOrder) {
    for (const WindowCase& c : kWindows) {
        const SizeTableSetup setup = c.setup();
        SizeTableWindow w(setup);
        auto* display = w.findChild<TablePicture*>(setup.display);
        ASSERT_NE(display, nullptr) << c.name;
        std::vector<std::vector<std::string>> seen;
        for (int i = 0; i < w.pageCount(); ++i) {
            if (i > 0) w.nextPage();
            EXPECT_EQ(w.page(), i) << c.name;
            EXPECT_FALSE(display->page().note.empty()) << c.name;
            EXPECT_FALSE(display->page().rows.empty()) << c.name;
            seen.insert(seen.end(), display->page().rows.begin(), display->page().rows.end());
        }
        EXPECT_EQ(seen, setup.table.rows) << c.name;
        // Paging stops at both ends.
        w.nextPage();
        EXPECT_EQ(w.page(), w.pageCount() - 1) << c.name;
        for (int i = 0; i < 5; ++i) w.previousPage();
        EXPECT_EQ(w.page(), 0) << c.name;
    }
}

// One size per window, whatever page it shows, fitted with its title bar to
// the screen: the pages at their natural size where they fit, scaled down
// together on a small screen, and every page whole in the picture box.
TEST(SizeTableWindows, OneSizeThatFitsTheScreenOnEveryPage) {
    const QSize screens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}, {4000, 3000}};
    for (const WindowCase& c : kWindows) {
        const SizeTableSetup setup = c.setup();
        SizeTableWindow w(setup);
        auto* display = w.findChild<TablePicture*>(setup.display);
        ASSERT_NE(display, nullptr) << c.name;
        for (const QSize& screen : screens) {
            w.fitTo(screen);
            w.show();
            const QSize size = w.size();
            // Room for the title bar and the borders.
            EXPECT_LE(size.width(), screen.width() - 16) << c.name << " on " << screen.width();
            EXPECT_LE(size.height(), screen.height() - 40) << c.name << " on " << screen.width();
            if (screen.width() >= 4000) {
                EXPECT_EQ(display->scale(), 1.0) << c.name;
            }
            for (int i = 0; i < w.pageCount(); ++i) {
                if (i > 0) w.nextPage();
                QApplication::processEvents();
                EXPECT_EQ(w.size(), size) << c.name << " page " << i + 1;
                const QSize page = display->pageSize();
                EXPECT_LE(page.width(), display->width()) << c.name << " page " << i + 1;
                EXPECT_LE(page.height(), display->height()) << c.name << " page " << i + 1;
            }
            for (int i = 0; i < w.pageCount(); ++i) w.previousPage();
            w.hide();
        }
    }
}
