#include "engine/core/routine_memory.h"

#include <cstddef>

#include "engine/core/block_pool.h"

namespace vrpg {

namespace {

// Off under the address sanitizer, as every pool is.
constexpr bool kOn = Pooled<std::max_align_t>::kOn;

constexpr size_t kLine = 64;
constexpr size_t kMaxBlock = 1024;
constexpr size_t kClasses = kLine / 16 - 1 + kMaxBlock / kLine;  // 16, 32, 48, then 64 to 1024

size_t ClassSize(size_t size, size_t align) {
    if (size == 0) size = 1;
    if (align > 16 && size < kLine) size = kLine;  // over-aligned: a whole line, which starts on one
    return size < kLine ? (size + 15) / 16 * 16 : (size + kLine - 1) / kLine * kLine;
}

size_t ClassOf(size_t classSize) {
    return classSize < kLine ? classSize / 16 - 1 : kLine / 16 - 1 + classSize / kLine - 1;
}

BlockPool& PoolOf(size_t classSize) {
    // Never destroyed: a routine of a static owner may be freed after static teardown.
    static BlockPool* const* pools = [] {
        auto** all = new BlockPool*[kClasses];
        for (size_t c = 0; c < kClasses; ++c) {
            const size_t bytes = c < kLine / 16 - 1 ? (c + 1) * 16 : (c - (kLine / 16 - 1) + 1) * kLine;
            all[c] = new BlockPool(bytes, bytes < kLine ? 16 : kLine);
        }
        return all;
    }();
    return *pools[ClassOf(classSize)];
}

bool FromPools(size_t size, size_t align) { return kOn && align <= kLine && size <= kMaxBlock; }

}  // namespace

size_t RoutineBlockSize(size_t size, std::align_val_t align) {
    const auto a = static_cast<size_t>(align);
    return FromPools(size, a) ? ClassSize(size, a) : 0;
}

void* RoutineAllocate(size_t size, std::align_val_t align) {
    const auto a = static_cast<size_t>(align);
    if (!FromPools(size, a)) return ::operator new(size, align);
    return PoolOf(ClassSize(size, a)).Allocate();
}

void RoutineFree(void* block, size_t size, std::align_val_t align) noexcept {
    if (!block) return;
    const auto a = static_cast<size_t>(align);
    if (!FromPools(size, a)) {
        ::operator delete(block, align);  // unsized: clang leaves the sized one undeclared
        return;
    }
    PoolOf(ClassSize(size, a)).Release(block);
}

size_t RoutineMemorySlabs() {
    if (!kOn) return 0;
    size_t slabs = 0;
    for (size_t c = 0; c < kClasses; ++c)
        slabs += PoolOf(c < kLine / 16 - 1 ? (c + 1) * 16 : (c - (kLine / 16 - 1) + 1) * kLine).slabCount();
    return slabs;
}

}  // namespace vrpg
