#include "engine/core/heap.h"

#include <malloc.h>

namespace engine {

void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  // What a frame takes and gives back is kept for the next one.
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
