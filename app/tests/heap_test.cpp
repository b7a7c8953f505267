#include "app/start/heap.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The VmFlags line of the mapping that holds the address, from the kernel's
// account of this process's memory.
QByteArray flagsOfMappingHolding(quintptr address) {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A mapping's first line is "start-end perms offset dev inode path";
        // its field lines are "Name: value".
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.left(space).contains(':')) {
            bool ok1 = false;
            bool ok2 = false;
            const quintptr start = line.left(dash).toULongLong(&ok1, 16);
            const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            inside = ok1 && ok2 && start <= address && address < end;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line;
        }
    }
    return {};
}

}  // namespace

// After the start-up's set-up, a picture the size of a large window's
// backing store lies in memory marked for large pages ("hg"): its first
// bytes may share a page with what the heap held before, so its last byte
// is the one looked at.
TEST(Heap, WindowSizedPicturesComeFromLargePages) {
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!thp.open(QIODevice::ReadOnly) || thp.readAll().contains("[never]"))
        GTEST_SKIP() << "this system offers no large pages";
    vardel::useLargePagesForTheHeap();
    QImage backingStore(1200, 900, QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(backingStore.isNull());
    const auto last = reinterpret_cast<quintptr>(backingStore.constBits()) + backingStore.sizeInBytes() - 1;
    EXPECT_TRUE(flagsOfMappingHolding(last).contains(" hg"));
}
