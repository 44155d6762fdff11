// The camera's occlusion check with see-through scenery: one obstacle at a time, turned
// see-through by the first blocked frame and back by the first clear one.
#include "core/scene/obstacle_check.h"

#include <gtest/gtest.h>

#include "core/scene/game_layers.h"
#include "core/scene/hide_obstacle.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vrpg {
namespace {

struct ObstacleCheckTest : ::testing::Test {
    Engine engine;
    std::shared_ptr<Material> solid = Material::Create("Wall");
    std::shared_ptr<Material> clear = Material::Create("WallSeeThrough");
    GameObject* hero = nullptr;
    ObstacleCheck* check = nullptr;

    ObstacleCheckTest() {
        DefineGameLayers();
        hero = engine.NewObject("Hero");
        hero->SetTag("Player");
        GameObject* camera = engine.NewObject("Camera");
        camera->transform().SetPosition({0, 0, -10});
        check = &camera->AddComponent<ObstacleCheck>();
    }

    // A wall across the view at depth z, with its renderer on a child as scenery has it.
    MeshRenderer& Wall(const char* name, float x, float z, const char* tag = nullptr) {
        GameObject* wall = engine.NewObject(name);
        wall->transform().SetPosition({x, 0, z});
        wall->layer = kExceptLayer;
        if (tag) wall->SetTag(tag);
        wall->AddComponent<BoxCollider>().size = {2, 2, 1};
        GameObject* mesh = engine.NewObject(std::string(name) + "Mesh", &wall->transform());
        auto& renderer = mesh->AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(solid);
        auto& hide = wall->AddComponent<HideObstacle>();
        hide.materials = {solid, clear};
        hide.childmaterials = {&renderer};
        return renderer;
    }
    void HeroAt(float x) { hero->transform().SetPosition({x, 0, 0}); }
    // The check asks in its step; the scenery swaps in its own, so the look shows after a frame.
    void Frame() { engine.Step(); }
};

TEST_F(ObstacleCheckTest, SceneryInTheWayTurnsSeeThroughAndBackWhenTheViewClears) {
    MeshRenderer& house = Wall("House", 0, -5);
    Frame();
    EXPECT_EQ(house.sharedMaterial(), clear);
    EXPECT_TRUE(check->isFirstColl);

    HeroAt(8);  // the ray now passes beside the house
    Frame();
    Frame();
    EXPECT_EQ(house.sharedMaterial(), solid);
    EXPECT_FALSE(check->isFirstColl);
    EXPECT_FALSE(check->isFinishColl);
}

TEST_F(ObstacleCheckTest, TheRayRunsItsFullLengthPastTheHero) {
    MeshRenderer& behind = Wall("HouseBehindHero", 0, 30);
    Frame();
    EXPECT_EQ(behind.sharedMaterial(), clear);
}

TEST_F(ObstacleCheckTest, SceneryOffTheLayerAndDoorsNeverTurnAndADoorCountsAsAClearView) {
    MeshRenderer& gate = Wall("Gate", 0, -5, "Door");
    Frame();
    Frame();
    EXPECT_EQ(gate.sharedMaterial(), solid);
    EXPECT_FALSE(check->isFirstColl);

    MeshRenderer& house = Wall("House", 4, -5);
    HeroAt(8);
    Frame();
    EXPECT_EQ(house.sharedMaterial(), clear);
    HeroAt(0);  // the gate blocks now: a clear view as far as the check is concerned
    Frame();
    Frame();
    EXPECT_EQ(house.sharedMaterial(), solid);
    EXPECT_EQ(gate.sharedMaterial(), solid);

    house.gameObject().transform().parent()->gameObject().layer = 0;
    HeroAt(8);
    Frame();
    EXPECT_EQ(house.sharedMaterial(), solid);
}

TEST_F(ObstacleCheckTest, ASecondObstacleWaitsUntilTheViewHasBeenClearForAFrame) {
    MeshRenderer& first = Wall("FirstHouse", 0, -5);
    MeshRenderer& second = Wall("SecondHouse", 3, -5);
    Frame();
    ASSERT_EQ(first.sharedMaterial(), clear);

    HeroAt(6);  // straight behind the second house
    Frame();
    Frame();
    EXPECT_EQ(first.sharedMaterial(), clear);
    EXPECT_EQ(second.sharedMaterial(), solid);

    HeroAt(20);
    Frame();
    HeroAt(6);
    Frame();
    Frame();
    EXPECT_EQ(first.sharedMaterial(), solid);
    EXPECT_EQ(second.sharedMaterial(), clear);
}

TEST_F(ObstacleCheckTest, TheRaceCopyFollowsOnlyTheTargetItIsGiven) {
    // Made as a scene makes it, so the editor flag is set before the camera wakes.
    GameObject* camera = engine.Instantiate(MakePrefab("RaceCamera", [](GameObject& root) {
        root.transform().SetPosition({0, 0, -10});
        root.AddComponent<ObstacleCheck>().isRacing = true;
    }));
    auto& race = *camera->GetComponent<ObstacleCheck>();
    EXPECT_FALSE(race._player);
    MeshRenderer& house = Wall("House", 0, -5);
    Frame();
    Frame();
    // The hero's own camera made the house see-through; the race copy asked nothing.
    EXPECT_FALSE(race.isFirstColl);
    EXPECT_EQ(house.sharedMaterial(), clear);

    GameObject* racer = engine.NewObject("Racer");
    racer->transform().SetPosition({0, 0, 0});
    race._player = racer;
    Frame();
    EXPECT_TRUE(race.isFirstColl);
}

}  // namespace
}  // namespace vrpg
