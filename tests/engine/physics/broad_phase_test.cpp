// The contacts the physics phase finds are exactly the overlapping pairs a test of every pair
// finds, frame after frame, while a crowd walks across the ground grid's cells, grows, turns,
// switches off and on, is destroyed and replaced, and wide areas come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace vrpg {
namespace {

struct Crowd {
    Engine engine{EngineConfig{1.0f / 60.0f, 17}};
    std::vector<Collider*> colliders;

    Collider& Add(int i) {
        RandomStream& rnd = engine.random();
        GameObject* o = engine.NewObject("c" + std::to_string(i));
        o->transform().SetLocalPosition(
            {rnd.Range(-20.0f, 20.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-20.0f, 20.0f)});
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
        c->isTrigger = i % 4 == 0;
        return *c;
    }

    // Every pair of live colliders on different objects, one of them a trigger, whose shapes
    // overlap: what the physics phase must have found.
    void ExpectContactsAsEveryPairTested(const std::string& when) {
        PhysicsWorld& world = engine.Service<PhysicsWorld>();
        int expected = 0;
        for (size_t a = 0; a < colliders.size(); ++a)
            for (size_t b = a + 1; b < colliders.size(); ++b) {
                Collider *ca = colliders[a], *cb = colliders[b];
                bool live = ca->isActiveAndEnabled() && cb->isActiveAndEnabled();
                bool want = live && (ca->isTrigger || cb->isTrigger) &&
                            &ca->gameObject() != &cb->gameObject() && CollidersOverlap(*ca, *cb);
                expected += want;
                ASSERT_EQ(world.InContact(*ca, *cb), want)
                    << when << ": " << ca->name() << " and " << cb->name();
            }
        EXPECT_EQ(world.contactCount(), expected) << when;
    }
};

TEST(BroadPhase, FindsExactlyTheOverlappingPairsWhileACrowdMovesAcrossTheGrid) {
    Crowd crowd;
    constexpr int kCount = 120;
    for (int i = 0; i < kCount; ++i) crowd.colliders.push_back(&crowd.Add(i));
    // A wide area and a shape far out, both tested against everything.
    GameObject* field = crowd.engine.NewObject("field");
    auto& area = field->AddComponent<BoxCollider>();
    area.isTrigger = true;
    area.size = {60, 2, 60};
    crowd.colliders.push_back(&area);
    GameObject* far = crowd.engine.NewObject("far");
    far->transform().SetLocalPosition({5.0e6f, 0, 0});
    crowd.colliders.push_back(&far->AddComponent<SphereCollider>());

    RandomStream& rnd = crowd.engine.random();
    int next = kCount;
    for (int frame = 0; frame < 240; ++frame) {
        for (size_t k = 0; k < crowd.colliders.size(); ++k) {
            Collider* c = crowd.colliders[k];
            Transform& t = c->transform();
            switch (rnd.Range(0, 12)) {
                case 0:
                case 1:
                case 2:  // walks, often across a cell's edge
                    t.SetLocalPosition(t.localPosition() +
                                       Vector3(rnd.Range(-1.5f, 1.5f), 0, rnd.Range(-1.5f, 1.5f)));
                    break;
                case 3:
                    t.SetLocalRotation(Quaternion::Euler(0, rnd.Range(0.0f, 360.0f), 0));
                    break;
                case 4:
                    t.SetLocalScale(Vector3::one() * rnd.Range(0.5f, 3.0f));
                    break;
                case 5:
                    c->SetEnabled(!c->enabled());
                    break;
                case 6:
                    if (c == &area) area.size = rnd.Range(0, 2) ? Vector3(60, 2, 60) : Vector3(2, 2, 2);
                    break;
                case 7:
                    if (rnd.Range(0, 8) == 0 && c != &area) {  // destroyed; a newcomer takes its place
                        crowd.engine.Destroy(&c->gameObject());
                        crowd.colliders[k] = &crowd.Add(next++);
                    }
                    break;
                default:
                    break;
            }
        }
        crowd.engine.Step();
        // What was destroyed this frame is gone now; only the live crowd is compared.
        crowd.ExpectContactsAsEveryPairTested("frame " + std::to_string(frame));
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(BroadPhase, APhaseThatLooksOnlyAtWhatChangedFindsTheSamePairs) {
    // Most of the crowd stands still between frames, the few that change do so in every way
    // a collider can: pairs of two still shapes keep their contact, the rest are tested again.
    Crowd crowd;
    constexpr int kCount = 150;
    for (int i = 0; i < kCount; ++i) crowd.colliders.push_back(&crowd.Add(i));
    GameObject* field = crowd.engine.NewObject("field");  // wide: tested against every shape
    auto& area = field->AddComponent<BoxCollider>();
    area.isTrigger = true;
    area.size = {50, 2, 50};
    crowd.colliders.push_back(&area);
    GameObject* holder = crowd.engine.NewObject("holder");
    for (int i = 0; i < 10; ++i)
        crowd.colliders[static_cast<size_t>(i)]->transform().SetParent(&holder->transform());
    RandomStream& rnd = crowd.engine.random();
    int next = kCount;
    for (int frame = 0; frame < 300; ++frame) {
        for (int n = 0; n < 3; ++n) {
            size_t k = static_cast<size_t>(rnd.Range(0, static_cast<int>(crowd.colliders.size())));
            Collider* c = crowd.colliders[k];
            Transform& t = c->transform();
            switch (rnd.Range(0, 9)) {
                case 0:
                case 1:
                    t.SetLocalPosition(t.localPosition() +
                                       Vector3(rnd.Range(-3.0f, 3.0f), 0, rnd.Range(-3.0f, 3.0f)));
                    break;
                case 2:
                    t.SetLocalScale(Vector3::one() * rnd.Range(0.5f, 3.0f));
                    break;
                case 3:
                    c->SetEnabled(!c->enabled());
                    break;
                case 4:
                    c->gameObject().SetActive(!c->gameObject().activeSelf());
                    break;
                case 5:  // the ten under the holder move together
                    holder->transform().SetLocalPosition(
                        {rnd.Range(-10.0f, 10.0f), 0, rnd.Range(-10.0f, 10.0f)});
                    break;
                case 6:
                    if (frame % 25 == 0) c->isTrigger = !c->isTrigger;
                    break;
                case 7:
                    if (c->transform().parent() == nullptr) {  // destroyed; a newcomer takes its place
                        crowd.engine.Destroy(&c->gameObject());
                        crowd.colliders[k] = &crowd.Add(next++);
                    }
                    break;
                default:
                    break;
            }
        }
        crowd.engine.Step();
        crowd.ExpectContactsAsEveryPairTested("frame " + std::to_string(frame));
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace vrpg
