#include "app/start/heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vardel {

// A window's first paint writes its whole backing store (several megabytes)
// and its glyph caches into fresh memory, and the heap grows by the same
// while its controls are made. Fresh memory comes page by page: one page
// fault per 4 KiB, a thousand and more for a large window, and on a virtual
// machine a fault costs microseconds, a third of a window's opening time.
// Memory the kernel may back with 2 MiB pages faults once per 2 MiB.
//
// So the heap grows once, at start, by a reserve of address space (no
// memory is used until touched), that reserve is marked for large pages,
// and blocks up to 32 MiB come from the heap rather than from mappings of
// their own (which would not be so marked). The heap is not given back to
// the system while the program runs, which suits a program with a handful
// of windows. Where the system has no large pages, or the heap cannot grow,
// nothing changes but where large blocks come from.
void useLargePagesForTheHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    constexpr std::size_t kReserve = std::size_t{64} << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // The free space at the top of the heap, and where it starts: what is
    // taken next comes from there.
    const std::size_t top = mallinfo2().keepcost;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (before == static_cast<std::uintptr_t>(-1) || top > before) return;
    // One block larger than that free space makes the heap grow now, by
    // the block and the reserve; the block goes back at once.
    mallopt(M_TOP_PAD, static_cast<int>(kReserve));
    void* volatile block = std::malloc(top + kLargePage);
    std::free(block);
    mallopt(M_TOP_PAD, 0);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= before || end - before < kReserve) return;
    const std::uintptr_t start = (before - top + kLargePage - 1) & ~(kLargePage - 1);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace vardel
