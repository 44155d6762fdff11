// House doors open for villagers only; the gate's clip clears the way, sounds and shows its
// effect, each at its event.
#include "engine/animation/animation.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "prefabs/village_gate.h"
#include "prefabs/village_house.h"
#include "tests/village/village_world.h"
#include "village/door_ani_control.h"
#include "village/door_event.h"

namespace vrpg {
namespace {

struct DoorsTest : testing::VillageWorld {
    GameObject* MakeWalker(const std::string& name, const std::string& tag) {
        GameObject* o = engine.NewObject(name);
        o->SetTag(tag);
        o->transform().SetPosition({0, 0, 10});
        o->AddComponent<CapsuleCollider>().center = {0, 1, 0};
        return o;
    }
};

TEST_F(DoorsTest, AHouseDoorSwingsOpenForVillagersOnly) {
    Animation* door = nullptr;
    Build([&] {
        GameObject& house = BuildHouse("House", {0, 0, 3}, {0, 0, 0}, 5);
        door = house.transform().Find("HouseDoor")->gameObject().GetComponent<Animation>();
    });
    GameObject* hero = MakeWalker("Walker", "Player");
    GameObject* villager = MakeWalker("Villager", "NPC");
    engine.Step();
    hero->transform().SetPosition({0, 0, 0});
    engine.RunFrames(3);
    EXPECT_FALSE(door->isPlaying());

    villager->transform().SetPosition({0, 0, 0.3f});
    engine.Step();
    ASSERT_TRUE(door->IsPlaying("DoorAni"));
    engine.RunSeconds(0.5f);
    // Walking in again while the door swings asks again; the swing goes on, not from the start.
    villager->transform().SetPosition({0, 0, 10});
    engine.Step();
    villager->transform().SetPosition({0, 0, 0});
    engine.Step();
    EXPECT_GT((*door)["DoorAni"]->time(), 0.5f);
}

TEST_F(DoorsTest, TheGateClipsEventsClearTheWaySoundAndShowTheEffect) {
    VillageGate gate;
    Build([&] { gate = BuildVillageGate({0, 0, -20}); });
    engine.Step();
    auto* obstacle = gate.gate->GetComponent<NavMeshObstacle>();
    gate.gateFx->SetActive(false);  // as the quest board starts it
    TakeSounds();
    gate.ani->Play(DoorEvent::kOpenClip);
    engine.RunSeconds(0.25f);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect16"}));
    EXPECT_TRUE(obstacle->isBlocking());
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(obstacle->isBlocking());
    EXPECT_FALSE(gate.gateFx->activeSelf());
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(gate.gateFx->activeSelf());
    // Nothing closes it again.
    engine.RunSeconds(3);
    EXPECT_FALSE(obstacle->isBlocking());
    EXPECT_TRUE(gate.gateFx->activeSelf());
}

}  // namespace
}  // namespace vrpg
