// Frame cost of a stage's worth of animated fighters: each enemy cross-fades every frame, as
// the enemy brains do, while swings with hit events play on layer 2; each pet's animator is
// given its integer state every frame.
#include <benchmark/benchmark.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace vrpg {
namespace {

constexpr int kFighters = 200;

class SwingBrain : public Component {
    VRPG_COMPONENT(SwingBrain)
    static void RegisterMethods(MethodTable& t) {
        t.Add("FrameEvent_Damage", &SwingBrain::FrameEvent_Damage);
    }
    Animation* ani = nullptr;
    Animator* pet = nullptr;
    int hits = 0;
    int frame = 0;
    void Update() override {
        ++frame;
        if (ani) {
            if (frame % 90 == 0) ani->CrossFade("Attack01");
            ani->CrossFade(frame % 120 < 60 ? "Run" : "Idle");
        }
        if (pet) pet->SetInteger("state", frame % 120 < 60 ? 2 : 0);
    }
    void FrameEvent_Damage() { ++hits; }
};

void BM_AnimationFrame_200Fighters(benchmark::State& state) {
    Engine engine;
    auto idle = MakeClip("Idle", 1.0f, AnimationWrapMode::Loop);
    auto run = MakeClip("Run", 0.6f, AnimationWrapMode::Loop);
    auto attack = MakeClip("Attack01", 1.0f, AnimationWrapMode::Once, {{0.4f, "FrameEvent_Damage", {}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "pet";
    controller->AddParameter("state", AnimatorParameterType::Int);
    auto& layer = controller->AddLayer("Base", "Idle");
    layer.AddState("Idle", idle);
    layer.AddState("Run", run);
    AddIntStateRules(layer, "state", {{0, "Idle"}, {2, "Run"}});
    for (int i = 0; i < kFighters; ++i) {
        GameObject* o = engine.NewObject("fighter");
        auto& brain = o->AddComponent<SwingBrain>();
        if (i % 2 == 0) {
            auto& ani = o->AddComponent<Animation>();
            ani.AddClips({idle, run, attack});
            ani["Attack01"]->layer = 2;
            brain.ani = &ani;
        } else {
            auto& pet = o->AddComponent<Animator>();
            pet.SetController(controller);
            brain.pet = &pet;
        }
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * kFighters);
}
BENCHMARK(BM_AnimationFrame_200Fighters);

// A crowd's worth of animation alone: each member has an animator that changes state now and
// then (as a villager's motion does) and a door whose clip plays now and then, between other
// components, so that the animation walk reaches scattered memory as it does in the village.
class Bystander : public Component {
    VRPG_COMPONENT(Bystander)
    unsigned char payload[240] = {};
};

class CrowdBrain : public Component {
    VRPG_COMPONENT(CrowdBrain)
    Animation* door = nullptr;
    Animator* body = nullptr;
    int phase = 0;
    int frame = 0;
    void Update() override {
        ++frame;
        if ((frame + phase) % 600 == 0) body->SetInteger("state", (frame / 600) % 2);
        if ((frame + phase) % 900 == 0) door->Play("Open");
    }
};

void BM_AnimationFrame_Crowd(benchmark::State& state) {
    Engine engine;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "villager";
    controller->AddParameter("state", AnimatorParameterType::Int);
    auto& layer = controller->AddLayer("Base", "Idle");
    layer.AddState("Idle", MakeClip("Idle", 1.5f, AnimationWrapMode::Loop));
    layer.AddState("Walk", MakeClip("Walk", 1.0f, AnimationWrapMode::Loop));
    layer.AddState("Run", MakeClip("Run", 0.6f, AnimationWrapMode::Loop));
    AddIntStateRules(layer, "state", {{0, "Idle"}, {1, "Walk"}, {2, "Run"}});
    auto open = MakeClip("Open", 1.2f);
    const auto members = static_cast<int>(state.range(0));
    for (int i = 0; i < members; ++i) {
        GameObject* body = engine.NewObject("villager");
        body->AddComponent<Bystander>();
        auto& brain = body->AddComponent<CrowdBrain>();
        brain.body = &body->AddComponent<Animator>();
        brain.body->SetController(controller);
        body->AddComponent<Bystander>();
        GameObject* door = engine.NewObject("door");
        door->AddComponent<Bystander>();
        brain.door = &door->AddComponent<Animation>();
        brain.door->playAutomatically = false;
        brain.door->AddClip(open);
        brain.phase = i * 7;
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_AnimationFrame_Crowd)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
