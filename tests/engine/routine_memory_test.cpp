// Routine memory (coroutine frames, routine states and their lists) comes from pools by size
// class: blocks never overlap, keep their alignment and are handed out again once freed, so a
// routine that starts a nested one on every step stops asking for new memory after a while.
#include "engine/core/routine_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

// A block size of 0 means the pools do not serve the request. Sixteen bytes is a size they serve
// whenever they are on, so 0 here means they are off altogether.
bool PoolsOn() { return RoutineBlockSize(16) != 0; }

TEST(RoutineMemory, SizesRoundToSixteenThenToLines) {
    if (!PoolsOn()) GTEST_SKIP() << "routine memory is the heap's under the address sanitizer";
    struct Case {
        size_t asked, align, served;
    };
    // Sizes round up to a multiple of 16 as far as 64, then to a multiple of 64 as far as 1024: 17
    // gives 32, 65 gives 128. An alignment of 64 rounds to 64 from the start, so 24 gives 64. Past
    // 1024 bytes or an alignment of 64 the answer is 0.
    for (Case c : {Case{0, 16, 16}, Case{1, 16, 16}, Case{17, 16, 32}, Case{48, 16, 48}, Case{49, 16, 64},
                   Case{65, 16, 128}, Case{1024, 16, 1024}, Case{1025, 16, 0}, Case{24, 64, 64},
                   Case{200, 64, 256}, Case{64, 128, 0}})
        EXPECT_EQ(RoutineBlockSize(c.asked, std::align_val_t{c.align}), c.served)
            << c.asked << "/" << c.align;
}

TEST(RoutineMemory, BlocksOfMixedSizesNeverOverlapAndKeepTheirAlignment) {
    struct Block {
        unsigned char* p;
        size_t size, align;
    };
    std::vector<Block> blocks;
    const size_t sizes[] = {16, 200, 24, 64, 40, 1024, 8, 130, 48, 96, 2000};
    // Eleven sizes and a three-step alignment cycle share no factor, so all 33 pairings come up.
    // The 2000-byte blocks are larger than the pools serve and check that such requests work as
    // well.
    for (size_t i = 0; blocks.size() < 20000; ++i) {
        const size_t size = sizes[i % std::size(sizes)];
        const size_t align = i % 3 == 0 ? 64 : 16;
        auto* p = static_cast<unsigned char*>(RoutineAllocate(size, std::align_val_t{align}));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u) << size;
        // The fill is the block's index modulo 251. It is read back only once all blocks exist, so
        // a later block that overwrites an earlier one is noticed.
        std::memset(p, static_cast<int>(blocks.size() % 251), size);
        blocks.push_back({p, size, align});
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t b = 0; b < blocks[i].size; ++b)
            ASSERT_EQ(blocks[i].p[b], i % 251) << "block " << i << " was overwritten";
    // Blocks 251 apart carry the same fill, which could hide an overlap between them. Comparing
    // neighbours in address order catches that too.
    std::vector<Block> sorted = blocks;
    std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return a.p < b.p; });
    for (size_t i = 1; i < sorted.size(); ++i) ASSERT_LE(sorted[i - 1].p + sorted[i - 1].size, sorted[i].p);
    for (const Block& b : blocks) RoutineFree(b.p, b.size, std::align_val_t{b.align});
}

TEST(RoutineMemory, AFreedBlockIsTheNextOfItsSizeAndOnlyOfItsSize) {
    if (!PoolsOn()) GTEST_SKIP() << "routine memory is the heap's under the address sanitizer";
    void* a = RoutineAllocate(100);
    void* b = RoutineAllocate(100);
    // Requests for 100, 120 and 128 bytes all fall in the 128-byte class. The block freed last is
    // handed out first, so b returns before a.
    RoutineFree(a, 100);
    RoutineFree(b, 100);
    void* other = RoutineAllocate(64);  // another size
    EXPECT_NE(other, b);
    void* again = RoutineAllocate(120);  // the same size class, the last freed first
    EXPECT_EQ(again, b);
    void* first = RoutineAllocate(128);
    EXPECT_EQ(first, a);
    RoutineFree(other, 64);
    RoutineFree(again, 120);
    RoutineFree(first, 128);
}

class Stepper : public Component {
    VRPG_COMPONENT(Stepper)
    int steps = 0;
    Routine Step() {
        ++steps;
        co_await NextFrame();
    }
    Routine Walk() {
        // Each turn creates a new Step routine that ends one frame later, so a walker keeps
        // allocating and freeing routine memory as long as it runs.
        for (;;) co_await Step();
    }
};

TEST(RoutineMemory, ANestedRoutineOnEveryStepReusesFreedMemory) {
    Engine engine;
    GameObject* o = engine.NewObject("walker");
    auto& s = o->AddComponent<Stepper>();
    s.StartRoutine(s.Walk());
    // These frames let the pools reach their steady size before the slabs are counted.
    engine.RunFrames(10);
    const size_t slabs = RoutineMemorySlabs();
    engine.RunFrames(1000);
    // StartRoutine runs the first step at once, then each frame adds one: 1 + 10 + 1000.
    EXPECT_EQ(s.steps, 1011);
    EXPECT_EQ(RoutineMemorySlabs(), slabs);
}

TEST(RoutineMemory, RoutinesOfDestroyedObjectsGoBackToThePools) {
    // A crowd with routines built and destroyed again takes no new slab the second time.
    Engine engine;
    auto crowd = [&engine] {
        std::vector<GameObject*> all;
        for (int i = 0; i < 500; ++i) {
            GameObject* o = engine.NewObject("member");
            auto& s = o->AddComponent<Stepper>();
            s.StartRoutine(s.Walk());
            all.push_back(o);
        }
        engine.RunFrames(3);
        for (GameObject* o : all) engine.Destroy(o);
        // The slabs are counted only after these frames, so memory given back later than the
        // Destroy call itself is included.
        engine.RunFrames(2);
    };
    crowd();
    const size_t slabs = RoutineMemorySlabs();
    crowd();
    EXPECT_EQ(RoutineMemorySlabs(), slabs);
}

}  // namespace
}  // namespace vrpg
