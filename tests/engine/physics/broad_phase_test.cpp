// The contacts the physics phase finds are exactly the overlapping pairs a test of every pair
// finds, frame after frame, while a crowd walks across the ground grid's cells, grows, turns,
// switches off and on, is destroyed and replaced, and wide areas come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "tests/support/collider_crowd.h"

namespace vrpg {
namespace {

using testing::Crowd;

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
                    crowd.Walk(t, 1.5f);
                    break;
                case 3:
                    t.SetLocalRotation(Quaternion::Euler(0, rnd.Range(0.0f, 360.0f), 0));
                    break;
                case 4:
                    crowd.Grow(t);
                    break;
                case 5:
                    c->SetEnabled(!c->enabled());
                    break;
                case 6:
                    if (c == &area) area.size = rnd.Range(0, 2) ? Vector3(60, 2, 60) : Vector3(2, 2, 2);
                    break;
                case 7:
                    if (rnd.Range(0, 8) == 0 && c != &area) crowd.Replace(k, next);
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
                    crowd.Walk(t, 3.0f);
                    break;
                case 2:
                    crowd.Grow(t);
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
                    if (c->transform().parent() == nullptr) crowd.Replace(k, next);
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
