#pragma once
// Memory for one class of engine objects, kept together. The frame walks the objects of a
// class together (every villager's state machine, then every house's timer...), so keeping
// them side by side in pages of their own, instead of between every other block the heap
// hands out, saves the cache and page-table misses that dominate a crowd of thousands.
// Slabs are cut from chunks the system is asked to back with huge pages, so a crowd's
// pools take few TLB entries too.
// Freed blocks are handed out again before new ones, so a class that comes and goes (shots,
// damage numbers) keeps reusing the same warm memory.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace vrpg {

class BlockPool {
  public:
    BlockPool(size_t size, size_t align);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate();
    void Release(void* block);
    // Slabs taken so far: steady once every block in use has a freed one to reuse.
    size_t slabCount();

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    void Grow();

    size_t stride_;
    size_t align_;
    size_t slabBytes_;
    FreeBlock* free_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<void*> slabs_;  // kept for the life of the program
    std::mutex mutex_;          // a service thread may make or free objects
};

// Where `new` and `delete` of a class T (components, objects) get their memory. A class
// derived from T without its own pool has another size and goes to the heap. Under the
// address sanitizer everything goes to the heap, so it still sees every misuse.
template <class T>
struct Pooled {
    static constexpr std::align_val_t kAlign{
        alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? alignof(T) : __STDCPP_DEFAULT_NEW_ALIGNMENT__};
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kOn = false;
#else
    static constexpr bool kOn = true;
#endif
    static BlockPool& Pool() {
        // Never destroyed: objects of a static owner may be freed after static teardown.
        static BlockPool* pool = new BlockPool(sizeof(T), static_cast<size_t>(kAlign));
        return *pool;
    }
    static void* New(size_t n) {
        if (kOn && n == sizeof(T)) return Pool().Allocate();
        return ::operator new(n, kAlign);
    }
    static void Delete(void* p, size_t n) {
        if (!p) return;
        if (kOn && n == sizeof(T)) return Pool().Release(p);
        // The unsized form: clang leaves the sized global one undeclared by default.
        ::operator delete(p, kAlign);
    }
};

}  // namespace vrpg

// Inside a class: its objects come from the class's own pool.
#define VRPG_POOLED(Type)                                                             \
    static void* operator new(std::size_t n) { return ::vrpg::Pooled<Type>::New(n); } \
    static void operator delete(void* p, std::size_t n) { ::vrpg::Pooled<Type>::Delete(p, n); }
