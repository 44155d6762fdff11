#pragma once
// Asking for memory a few entries ahead of a walk over scattered objects, so that a crowd of
// thousands, whose objects no longer fit in the caches, does not wait for each one in turn.
#include <cstddef>

namespace vrpg {

// How far ahead the frame's walks ask: far enough to cover a fetch from memory, near
// enough that what was fetched is still there when it is reached.
inline constexpr size_t kPrefetchAhead = 8;

// A hint only: harmless for any address, null included.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

}  // namespace vrpg
