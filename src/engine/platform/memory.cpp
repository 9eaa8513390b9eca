#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

void KeepHeapSmall() {
#ifdef __GLIBC__
  // What a loading thread frees would otherwise lie idle in a heap of that thread's own.
  mallopt(M_ARENA_MAX, 1);
  // Pictures and soundfonts leave no holes in the heap when they are mapped by themselves.
  constexpr int largeBytes = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, largeBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * largeBytes);
#endif
}

}  // namespace engine
