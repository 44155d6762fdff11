// Frame cost of the physics layer: 300 moving colliders of all three kinds, 50 of them
// triggers, on a 60 x 60 field, with and without the rest of the frame; one occlusion ray
// per frame through the same scene; and the trigger phase of a crowd as large as the
// village's biggest, where most colliders stand still in any one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace vrpg {
namespace {

constexpr int kColliders = 300, kTriggers = 50;

class Wanderer : public Component {
    VRPG_COMPONENT(Wanderer)
    Vector3 velocity;
    void Update() override {
        Vector3 p = transform().localPosition() + velocity * Time::deltaTime();
        // Bounce off the field's edges so the density stays the same.
        if (p.x < -30 || p.x > 30) velocity.x = -velocity.x;
        if (p.z < -30 || p.z > 30) velocity.z = -velocity.z;
        transform().SetLocalPosition(p);
    }
};

class ContactCounter : public Component {
    VRPG_COMPONENT(ContactCounter)
    int contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
    void OnTriggerExit(Collider&) override { ++contacts; }
};

void BuildField(Engine& engine) {
    RandomStream& rnd = engine.random();
    for (int i = 0; i < kColliders; ++i) {
        GameObject* o = engine.NewObject("thing");
        o->transform().SetLocalPosition({rnd.Range(-30.0f, 30.0f), 0, rnd.Range(-30.0f, 30.0f)});
        o->transform().SetLocalRotation(Quaternion::Euler(0, rnd.Range(0.0f, 360.0f), 0));
        Collider* c;
        switch (i % 3) {
            case 0:
                c = &o->AddComponent<BoxCollider>();
                break;
            case 1:
                c = &o->AddComponent<SphereCollider>();
                break;
            default:
                c = &o->AddComponent<CapsuleCollider>();
                break;
        }
        c->isTrigger = i < kTriggers;
        if (c->isTrigger) o->transform().SetLocalScale({3, 3, 3});  // trigger areas are larger
        o->AddComponent<Wanderer>().velocity = {rnd.Range(-3.0f, 3.0f), 0, rnd.Range(-3.0f, 3.0f)};
        o->AddComponent<ContactCounter>();
    }
    engine.RunFrames(2);
}

void BM_PhysicsFrame_300Colliders50Triggers(benchmark::State& state) {
    Engine engine;
    BuildField(engine);
    for (auto _ : state) engine.Step();
    state.counters["contacts"] = engine.Service<PhysicsWorld>().contactCount();
    state.SetLabel("one whole frame, movers included");
}
BENCHMARK(BM_PhysicsFrame_300Colliders50Triggers)->Unit(benchmark::kMicrosecond);

void BM_TriggerPhaseOnly_300Colliders50Triggers(benchmark::State& state) {
    Engine engine;
    BuildField(engine);
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    for (auto _ : state) world.UpdateTriggers();
    state.counters["contacts"] = world.contactCount();
}
BENCHMARK(BM_TriggerPhaseOnly_300Colliders50Triggers)->Unit(benchmark::kMicrosecond);

void BM_Raycast_300Colliders(benchmark::State& state) {
    Engine engine;
    BuildField(engine);
    for (auto _ : state) {
        auto hit = Physics::Raycast({0, 10, -40}, {0, -10, 40}, 100, Physics::AllLayers);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Raycast_300Colliders)->Unit(benchmark::kMicrosecond);

// A grid of houses 8 m apart, each a trigger with one walker inside; every frame an eighth of
// the walkers take a step round their house, the rest stand, as a village crowd does.
void BM_TriggerPhase_HousesAndWalkers(benchmark::State& state) {
    const auto houses = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(houses)));
    Engine engine;
    std::vector<Transform*> walkers;
    std::vector<Vector3> homes;
    for (int i = 0; i < houses; ++i) {
        const Vector3 at{8.0f * static_cast<float>(i % columns), 0, 8.0f * static_cast<float>(i / columns)};
        GameObject* house = engine.NewObject("house");
        house->transform().SetLocalPosition(at);
        auto& area = house->AddComponent<BoxCollider>();
        area.isTrigger = true;
        area.size = {6, 3, 6};
        GameObject* walker = engine.NewObject("walker");
        walker->transform().SetLocalPosition(at + Vector3(2.5f, 0, 0));
        walker->AddComponent<CapsuleCollider>();
        walkers.push_back(&walker->transform());
        homes.push_back(at);
    }
    engine.RunFrames(2);
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const float a = 0.05f * static_cast<float>(frame);
        for (size_t i = static_cast<size_t>(frame % 8); i < walkers.size(); i += 8)
            walkers[i]->SetLocalPosition(homes[i] + Vector3(2.5f * std::cos(a), 0, 2.5f * std::sin(a)));
        world.UpdateTriggers();
    }
    state.counters["contacts"] = world.contactCount();
    state.SetLabel("steps included");
}
BENCHMARK(BM_TriggerPhase_HousesAndWalkers)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
