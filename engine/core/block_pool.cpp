#include "engine/core/block_pool.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vrpg {

namespace {
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kMinBlocksPerSlab = 16;
// Slabs are cut from chunks of one huge page each: a crowd's pools then cost a TLB entry
// per 2 MB instead of one per 4 KB page.
constexpr size_t kChunkBytes = size_t{2} << 20;

#if defined(__linux__)
char* NewChunk() {
    // Twice the size, trimmed to a chunk on a chunk boundary, which a huge page can back.
    void* raw = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(raw);
    char* end = start + 2 * kChunkBytes;
    const auto at = reinterpret_cast<uintptr_t>(start);
    char* chunk = start + (kChunkBytes - at % kChunkBytes) % kChunkBytes;
    if (chunk > start) munmap(start, static_cast<size_t>(chunk - start));
    if (chunk + kChunkBytes < end)
        munmap(chunk + kChunkBytes, static_cast<size_t>(end - chunk - kChunkBytes));
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: refused, the chunk is plain pages
    return chunk;
}
#endif

// Slabs for every pool, cut one after another from the current chunk; never freed.
void* NewSlab(size_t bytes, size_t align) {
#if defined(__linux__)
    if (align <= 4096 && bytes <= kChunkBytes) {
        static std::mutex mutex;
        static char* next = nullptr;
        static char* end = nullptr;
        std::lock_guard lock(mutex);
        char* at = next ? next + (align - reinterpret_cast<uintptr_t>(next) % align) % align : nullptr;
        if (!at || static_cast<size_t>(end - at) < bytes) {
            at = NewChunk();
            end = at + kChunkBytes;
        }
        next = at + bytes;
        return at;
    }
#endif
    return ::operator new (bytes, std::align_val_t{align});
}
}  // namespace

BlockPool::BlockPool(size_t size, size_t align)
    : stride_((std::max(size, sizeof(FreeBlock)) + align - 1) / align * align),
      align_(align),
      slabBytes_(std::max(kSlabBytes, stride_ * kMinBlocksPerSlab)) {}

void BlockPool::Grow() {
    void* slab = NewSlab(slabBytes_, align_);
    slabs_.push_back(slab);
    next_ = static_cast<std::byte*>(slab);
    end_ = next_ + slabBytes_ / stride_ * stride_;
}

void* BlockPool::Allocate() {
    std::lock_guard lock(mutex_);
    if (FreeBlock* f = free_) {
        free_ = f->next;
        return f;
    }
    if (next_ == end_) Grow();
    void* block = next_;
    next_ += stride_;
    return block;
}

size_t BlockPool::slabCount() {
    std::lock_guard lock(mutex_);
    return slabs_.size();
}

void BlockPool::Release(void* block) {
    std::lock_guard lock(mutex_);
    auto* f = static_cast<FreeBlock*>(block);
    f->next = free_;
    free_ = f;
}

}  // namespace vrpg
