// Frame cost of a busy scene: 1,000 objects whose components move their transform and
// look a tag up every frame, next to a hand-written loop doing the same on plain structs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

constexpr int kObjects = 1000;

class Mover : public Component {
    VRPG_COMPONENT(Mover)
    Vector3 velocity{1, 0, 0.5f};
    GameObject* seen = nullptr;
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() + velocity * Time::deltaTime());
        seen = FindWithTag("Player");
    }
};

void BM_EngineFrame_1000Movers(benchmark::State& state) {
    Engine engine;
    engine.NewObject("hero")->SetTag("Player");
    for (int i = 0; i < kObjects; ++i) engine.NewObject("mover")->AddComponent<Mover>();
    // One untimed step first, so work that only the first frame does stays out of the measurement.
    engine.Step();
    for (auto _ : state) engine.Step();
    // Counts movers, not frames: 10 iterations report 10,000 items, and the plain loop counts the
    // same way, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame_1000Movers);

struct PlainMover {
    Vector3 position, velocity{1, 0, 0.5f};
    const void* seen = nullptr;
};

void BM_PlainLoop_1000Movers(benchmark::State& state) {
    std::vector<PlainMover> movers(kObjects);
    struct Tagged {
        std::string tag;
        bool active;
    };
    // The lone entry matches at once, so a frame costs 1,000 string comparisons; the vector never
    // grows, which keeps the addresses stored in seen valid.
    std::vector<Tagged> objects{{"Player", true}};
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (auto& m : movers) {
            m.position += m.velocity * dt;
            for (auto& o : objects)
                if (o.active && o.tag == "Player") {
                    m.seen = &o;
                    break;
                }
        }
        // Nothing reads the movers afterwards, so without these two calls the compiler could drop
        // the stores the loop is meant to time.
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainLoop_1000Movers);

}  // namespace
}  // namespace vrpg
