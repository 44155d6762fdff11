#pragma once
// Memory for routines: their coroutine frames, the engine's state for each, and the small
// lists and index nodes that come and go with them.
//
// A villager's walk starts a nested routine on every step, so routines are made and freed
// all frame long. Their blocks come from block pools by size class (16-byte steps under a
// cache line, whole lines from there up to 1 KB; larger ones from the heap), and a freed
// block is the next of its size handed out: the next routine takes the frame and state the
// last one left, still warm, with no trip to the general heap. Under the address sanitizer
// every block is the heap's, so it still sees every misuse.
#include <cstddef>
#include <new>

namespace vrpg {

// Any size, any alignment; a block is freed with the size and alignment it was asked for.
void* RoutineAllocate(size_t size, std::align_val_t align = std::align_val_t{16});
void RoutineFree(void* block, size_t size, std::align_val_t align = std::align_val_t{16}) noexcept;
// The size class a request is served from; 0 for one the heap serves.
size_t RoutineBlockSize(size_t size, std::align_val_t align = std::align_val_t{16});
// Slabs the routine pools have taken (0 under the address sanitizer).
size_t RoutineMemorySlabs();

// For the lists and index nodes that live and die with routines.
template <class T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <class U>
    RoutineAllocator(const RoutineAllocator<U>&) {}
    T* allocate(size_t n) {
        return static_cast<T*>(RoutineAllocate(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, size_t n) noexcept { RoutineFree(p, n * sizeof(T), std::align_val_t{alignof(T)}); }
    template <class U>
    bool operator==(const RoutineAllocator<U>&) const {
        return true;
    }
};

}  // namespace vrpg
