#include "app/start/heap.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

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

bool systemOffersLargePages() {
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return thp.open(QIODevice::ReadOnly) && !thp.readAll().contains("[never]");
}

// Whether any page of [start, end) is in memory.
bool anyPageInMemory(std::uintptr_t start, std::uintptr_t end, std::vector<unsigned char>& scratch) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    scratch.assign((end - start + page - 1) / page, 0);
    if (mincore(reinterpret_cast<void*>(start), end - start, scratch.data()) != 0) return true;
    for (unsigned char c : scratch)
        if (c & 1) return true;
    return false;
}

}  // namespace

// The set-up: the heap grows by its reserve at start; when the first tool
// window is made, the rest of the reserve is marked for large pages. A large
// page written into before the marking would stay made of small ones (the
// kernel gives a large page only where no small one is in place), so growing
// leaves every page of the reserve untouched but the last. Then a picture
// the size of a large window's backing store lies in the marked memory
// ("hg"): its first bytes may share a page with what the heap held before,
// so its last byte is the one looked at.
TEST(Heap, ToolWindowMemoryComesFromUntouchedLargePages) {
    if (!systemOffersLargePages()) GTEST_SKIP() << "this system offers no large pages";
    // Taken before the set-up: nothing else may use the heap in between.
    std::vector<unsigned char> scratch((std::size_t{32} << 20) / 4096 + 1);
    // At a program's start the heap's free space is small; after other
    // tests in this process it may be too large to grow by one heap block.
    if (mallinfo2().keepcost > (std::size_t{1} << 20))
        GTEST_SKIP() << "the heap is not as at a program's start";
    const vardel::LargePageReserve grown = vardel::growHeapReserve();
    ASSERT_LT(grown.start, grown.end);
    EXPECT_FALSE(anyPageInMemory(grown.start, grown.end - 4096, scratch));

    const vardel::LargePageReserve marked = vardel::markHeapReserveForLargePages();
    ASSERT_LT(marked.start, marked.end);
    EXPECT_EQ(marked.start % (std::uintptr_t{2} << 20), 0u);
    EXPECT_EQ(marked.end, grown.end);
    // Marking happens once.
    EXPECT_EQ(vardel::markHeapReserveForLargePages().start, 0u);

    QImage backingStore(1200, 900, QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(backingStore.isNull());
    const auto last = reinterpret_cast<quintptr>(backingStore.constBits()) + backingStore.sizeInBytes() - 1;
    EXPECT_TRUE(flagsOfMappingHolding(last).contains(" hg"));
}
