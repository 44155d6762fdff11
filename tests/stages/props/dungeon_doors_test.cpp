// The dungeons' doors: a key door opens when the hero reaches its key (strictly within 1), a
// lever door once all three levers are pulled; a shut door says why when bumped into.
#include "stages/props/dungeon_doors.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "scenes/stage_traps.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

struct DungeonDoorsTest : testing::StageFixture {
    BoxCollider* heroBody = nullptr;
    DungeonDoorsTest() {
        AddHero({0, 0, -20});
        heroBody = &hero->AddComponent<BoxCollider>();
    }
    void HeroAt(Vector3 at) {
        hero->transform().SetPosition(at);
        engine.Step();
    }
};

TEST_F(DungeonDoorsTest, AKeyDoorOpensWhenTheHeroReachesItsKey) {
    GameObject& door = PlaceKeyDoor({0, 0, 0}, {10, 0, 0});
    auto& process = *door.GetComponent<DungeonDoorProcess>();
    engine.Step();
    for (int bump = 0; bump < 2; ++bump) {
        process.OnTriggerEnter(*heroBody);
        EXPECT_EQ(HeroBubble(), Description(296));
    }
    HeroAt({9, 0, 0});  // exactly 1 from the key
    EXPECT_FALSE(process.isCheck);
    HeroAt({9.01f, 0, 0});
    EXPECT_TRUE(process.isCheck);
    EXPECT_EQ(HeroBubble(), Description(295));
    EXPECT_FALSE(process.key->activeSelf());
    EXPECT_FALSE(process.door->activeSelf());
    EXPECT_FALSE(door.GetComponent<BoxCollider>()->enabled());
    HeroAt({10, 0, 0});
    EXPECT_EQ(HeroBubble(), Description(295));  // said once
}

TEST_F(DungeonDoorsTest, ALeverDoorOpensOnceAllThreeLeversArePulled) {
    const Vector3 levers[3] = {{-10, 0, 5}, {10, 0, 5}, {0, 0, 15}};
    GameObject& door = PlaceLeverDoor({0, 0, 0}, levers);
    auto& process = *door.GetComponent<DungeonDoorLeverProcess>();
    engine.Step();
    process.OnTriggerEnter(*heroBody);
    EXPECT_EQ(HeroBubble(), Description(301));
    HeroAt(levers[0] + Vector3(1.4f, 0, 0));
    HeroAt(levers[1] + Vector3(0, 0, 1.5f));  // 1.5 is not closer than 1.5
    EXPECT_EQ(process.isLock, (std::array<bool, 3>{true, false, false}));
    HeroAt(levers[1]);
    engine.RunSeconds(1);
    EXPECT_FALSE(process.isCheck);
    EXPECT_TRUE(process.doorMesh->activeSelf());

    HeroAt(levers[2]);
    engine.Step();
    EXPECT_TRUE(process.isCheck);  // the next frame, before the third lever shows "ON"
    EXPECT_FALSE(process.doorMesh->activeSelf());
    EXPECT_FALSE(door.GetComponent<BoxCollider>()->enabled());
    Text* third = engine.Find("Lever2")->transform().Find("LeverText")->gameObject().GetComponent<Text>();
    EXPECT_EQ(third->text, "OFF");
    engine.RunSeconds(2.1f);  // "Open" plays at half speed
    EXPECT_EQ(third->text, "ON");
}

}  // namespace
}  // namespace vrpg
