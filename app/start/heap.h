#pragma once

namespace vardel {

// Sets the allocator up so that the heap the windows draw into is backed by
// large pages where the system offers them (see heap.cpp). Called first
// thing in main, before Qt starts and before any thread exists.
void useLargePagesForTheHeap();

}  // namespace vardel
