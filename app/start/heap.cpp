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
// memory is used until touched), and blocks up to 32 MiB come from the heap
// rather than from mappings of their own (which could not be so backed).
// The launcher alone needs little, and a large page would only make it
// bigger: the reserve is marked for large pages when the first tool window
// is made. The heap is not given back to the system while the program runs,
// which suits a program with a handful of windows. Where the system has no
// large pages, or the heap cannot grow, nothing changes but where large
// blocks come from.

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The allocator keeps blocks up to this size in the heap (its largest).
constexpr int kLargestHeapBlock = 32 << 20;
// Address space the heap grows by at start; one block must span it, so it
// stays under the largest heap block.
constexpr std::size_t kReserve = std::size_t{30} << 20;
// What the heap grows by beyond a request, as the allocator has it unset.
constexpr int kDefaultTopPad = 128 << 10;

std::uintptr_t reserveEnd = 0;  // the heap's end once grown; 0 when it was not
bool marked = false;
void* keptFiller = nullptr;  // held for the program's life

std::uintptr_t roundUpToLargePage(std::uintptr_t a) {
    return (a + kLargePage - 1) & ~(kLargePage - 1);
}

}  // namespace

LargePageReserve growHeapReserve() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // The free space at the top of the heap, and where the heap ends: what
    // is taken next comes from there.
    const std::size_t top = mallinfo2().keepcost;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (before == static_cast<std::uintptr_t>(-1) || top > before) return {};
    // One block the size of that free space and the reserve makes the heap
    // grow now by the reserve; the block goes back at once. The allocator
    // writes a word just past the block, so the block reaches the end of
    // what the heap grows by: a page written before the marking would keep
    // its whole large page from ever being one (the kernel gives a large
    // page only where no small one is in place yet), and the last one is
    // the large page the program is least likely to reach.
    mallopt(M_TOP_PAD, 0);
    void* volatile block = std::malloc(top + kReserve);
    std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= before || end - before < kReserve) return {};
    reserveEnd = end;
    return {before, end};
#else
    return {};
#endif
}

LargePageReserve markHeapReserveForLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (marked || reserveEnd == 0) return {};
    marked = true;
    // Where the heap's free space starts now: the next block comes from
    // there, in a large page already partly taken, which stays made of
    // small ones. A filler block up to the next large page boundary (at
    // least 64 KiB, so that no small free block serves it instead) is
    // never touched past its first words and costs no memory: what comes
    // after it starts on a fresh large page. The filler is taken after the
    // marking, since the allocator writes a word just past it.
    const std::uintptr_t freeStart = reserveEnd - mallinfo2().keepcost;
    const std::uintptr_t start = roundUpToLargePage(freeStart + (64 << 10));
    if (start >= reserveEnd) return {};
    if (madvise(reinterpret_cast<void*>(start), reserveEnd - start, MADV_HUGEPAGE) != 0) return {};
    void* filler = std::malloc(start - freeStart - sizeof(std::size_t));
    if (reinterpret_cast<std::uintptr_t>(filler) == freeStart + 2 * sizeof(std::size_t)) {
        keptFiller = filler;
    } else {
        // Served from a free block elsewhere, it goes back: the heap then
        // fills its partly taken large page first.
        std::free(filler);
    }
    return {start, reserveEnd};
#else
    return {};
#endif
}

}  // namespace vardel
