// The process's allocator.
#pragma once

namespace engine {

/// Makes freed memory serve again or go back to the system. Call it before any thread is started.
void KeepHeapSmall();

}  // namespace engine
