// The size-table windows: every page together shows the whole table once and
// in order, each page names how its values were obtained, and each window at
// its natural (legible, unscaled) size fits a 1600 x 1000 screen, so nothing
// is clipped on screen or in the printed window image.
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

TEST(SizeTableWindows, EachFitsTheScreenAtItsNaturalSize) {
    for (const WindowCase& c : kWindows) {
        const SizeTableSetup setup = c.setup();
        SizeTableWindow w(setup);
        for (int i = 0; i < w.pageCount(); ++i) {
            if (i > 0) w.nextPage();
            w.show();
            w.adjustSize();
            const QSize size = w.sizeHint();
            // Room for the title bar and the desktop's panels.
            EXPECT_LE(size.width(), 1560) << c.name << " page " << i + 1;
            EXPECT_LE(size.height(), 920) << c.name << " page " << i + 1;
            auto* display = w.findChild<TablePicture*>(setup.display);
            EXPECT_GE(display->width(), display->sizeHint().width()) << c.name;
            EXPECT_GE(display->height(), display->sizeHint().height()) << c.name;
        }
    }
}
