#include "engine/core/block_pool.h"

#include <algorithm>

namespace vrpg {

namespace {
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kMinBlocksPerSlab = 16;
}  // namespace

BlockPool::BlockPool(size_t size, size_t align)
    : stride_((std::max(size, sizeof(FreeBlock)) + align - 1) / align * align),
      align_(align),
      slabBytes_(std::max(kSlabBytes, stride_ * kMinBlocksPerSlab)) {}

void BlockPool::Grow() {
    void* slab = ::operator new (slabBytes_, std::align_val_t{align_});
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

void BlockPool::Release(void* block) {
    std::lock_guard lock(mutex_);
    auto* f = static_cast<FreeBlock*>(block);
    f->next = free_;
    free_ = f;
}

}  // namespace vrpg
