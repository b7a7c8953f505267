#pragma once

#include <cstdint>

namespace vardel {

// Sets the allocator up so that the heap the tool windows draw into is
// backed by large pages where the system offers them (see heap.cpp).

// A stretch of the heap's address space.
struct LargePageReserve {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// Grows the heap by a reserve of address space and keeps large blocks in
// the heap. Called first thing in main, before Qt starts and before any
// thread exists. Returns what the heap grew by (empty when it could not).
LargePageReserve growHeapReserve();

// Marks the rest of the reserve for large pages, from the next large-page
// boundary on; once, when the first tool window is made. Returns the part
// marked (empty when nothing was: called before, no reserve, no large pages).
LargePageReserve markHeapReserveForLargePages();

}  // namespace vardel
