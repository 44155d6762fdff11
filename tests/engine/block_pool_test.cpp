// Objects and components come from their class's pool: blocks are aligned for the class,
// freed blocks are handed out again, and a class derived without a pool of its own (another
// size) still gets and returns heap memory of its own size.
#include "engine/core/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

class Small : public Component {
    VRPG_COMPONENT(Small)
    int value = 7;
};

// No pool of its own: its size is not its base's, so it must not share the base's blocks.
class SmallWithMore : public Small {
  public:
    char more[512] = {};
};

struct alignas(128) Wide {
    VRPG_POOLED(Wide)
    char bytes[200] = {};
};

TEST(BlockPool, BlocksAreAlignedAndReusedAfterFree) {
    std::vector<std::unique_ptr<Wide>> wide;
    for (int i = 0; i < 100; ++i) wide.push_back(std::make_unique<Wide>());
    std::set<const void*> seen;
    for (auto& w : wide) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(w.get()) % 128, 0u);
        EXPECT_TRUE(seen.insert(w.get()).second);  // no block handed out twice
    }
    Engine engine;
    GameObject* o = engine.NewObject("aligned");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(o) % alignof(GameObject), 0u);

    if (!Pooled<Wide>::kOn) GTEST_SKIP() << "pools hand over to the heap under the address sanitizer";
    const void* freed = wide[40].get();
    wide[40].reset();
    auto again = std::make_unique<Wide>();
    EXPECT_EQ(again.get(), freed);
}

TEST(BlockPool, DerivedClassWithoutItsOwnPoolGetsItsWholeSize) {
    Engine engine;
    GameObject* o = engine.NewObject("holder");
    std::vector<SmallWithMore*> big;
    std::vector<Small*> small;
    for (int i = 0; i < 50; ++i) {
        small.push_back(&o->AddComponent<Small>());
        big.push_back(&o->AddComponent<SmallWithMore>());
        std::fill(std::begin(big.back()->more), std::end(big.back()->more), static_cast<char>(i));
    }
    for (size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i]->value, 7) << i;  // not overwritten by a neighbour's extra bytes
        EXPECT_EQ(big[i]->more[511], static_cast<char>(i)) << i;
    }
    engine.Destroy(o);
    engine.Step();  // frees both kinds through their base; sized deletes must match
    SUCCEED();
}

}  // namespace
}  // namespace vrpg
