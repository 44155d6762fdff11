// Crop plots: growth by frame time in each crop state, the stage models and the ripe model,
// the trouble roll and its markers, the death of an uncured crop in state 2, the avatar's
// talk with a plot, the hints when the avatar steps onto a plot, and the pet farm's areas.
#include "village/farm/grow_crops_process.h"

#include <map>
#include <vector>

#include "core/scene/child_objects.h"
#include "facilities/manager_pet.h"
#include "prefabs/crop_field.h"
#include "prefabs/magicmon_shop_screen.h"
#include "prefabs/village_characters.h"
#include "tests/facilities/farm_world.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

struct CropPlotTest : testing::FarmWorld {
    void SetUp() override { BuildFarm(); }
    // Plants seed kind 7 on plot 0 and walks away, the crop put in `state` at `progress`.
    GrowCropsProcess& Growing(int state, float progress) {
        Plant(0, 7);
        StepOff();
        GrowCropsProcess& p = Plot(0);
        p.cropsStateNumber = state;
        p.progressTime = progress;
        return p;
    }
};

TEST_F(CropPlotTest, EachCropStateGrowsAtItsOwnSpeed) {
    struct Case {
        int state;
        float perSecond;
    };
    for (Case c :
         {Case{CropState::kHealthy, 1}, Case{CropState::kStopped, 0}, Case{CropState::kDiesWhenRipe, 1},
          Case{CropState::kSlowed, 0.1f}, Case{CropState::kBoosted, 2.5f}}) {
        GrowCropsProcess& p = Growing(c.state, 10);
        engine.RunSeconds(10);
        EXPECT_NEAR(p.progressTime, 10 + 10 * c.perSecond, 0.1f) << "state " << c.state;
        EXPECT_EQ(p.cropsStateNumber, c.state);
        p.progressTime = 0;  // back to an empty plot for the next case
        StepOnto(0);
        Plot(0).isFinish = true;
        farm->ButtonEvent_UseItem();
        StepOff();
    }
}

TEST_F(CropPlotTest, AHealthyCropRipensAt200AndWithTheGrowthItemAt80) {
    GrowCropsProcess& p = Growing(CropState::kBoosted, 0);  // the growth item at once
    engine.RunSeconds(79.9f);
    EXPECT_FALSE(p.isFinish);
    EXPECT_EQ(Model(0), "CropStage3");
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(p.isFinish);
    EXPECT_FALSE(p.isSeedOn);
    EXPECT_EQ(Model(0), "RipeCrop7");
    EXPECT_EQ(Markers(0), "");  // the growth marker goes with ripeness

    // Healthy from the start: the stage 3 roll is forced healthy by a healthy state after it.
    GrowCropsProcess& q = Plot(1);
    Plant(1, 3);
    StepOff();
    engine.RunSeconds(150.1f);
    q.cropsStateNumber = CropState::kHealthy;
    DestroyMarkers(1);
    engine.RunSeconds(49.8f);
    EXPECT_FALSE(q.isFinish);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(q.isFinish);
    EXPECT_EQ(Model(1), "RipeCrop3");
}

TEST_F(CropPlotTest, TheStageModelChangesJustPastEachBand) {
    struct Case {
        float progress;
        const char* model;
    };
    for (Case c : {Case{50, "CropSeed"}, Case{50.01f, "CropStage1"}, Case{100, "CropStage1"},
                   Case{100.01f, "CropStage2"}, Case{150.01f, "CropStage3"}}) {
        GrowCropsProcess& p = Growing(CropState::kStopped, c.progress);
        // A stopped crop does not grow; the band checks still run every frame.
        engine.Step();
        EXPECT_EQ(Model(0), c.model) << c.progress;
        p.progressTime = 0;
        p.isSeedOn = p.isChange01 = p.isChange02 = p.isChange03 = false;
        p.cropsStateNumber = CropState::kHealthy;
        DestroyChildren(&p.transform());
        DestroyMarkers(0);
        engine.Step();
    }
}

TEST_F(CropPlotTest, AnUncuredCropInState2DiesWhenRipeAndWaterSavesIt) {
    GrowCropsProcess& p = Growing(CropState::kDiesWhenRipe, 199.9f);
    p.CreateFx(1);
    const auto plants = player().plants;
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Model(0), "");
    EXPECT_EQ(Markers(0), "");
    EXPECT_FALSE(p.isSeedOn);
    EXPECT_FALSE(p.isFinish);
    EXPECT_EQ(p.progressTime, 0);
    EXPECT_EQ(player().plants, plants);

    GrowCropsProcess& q = Growing(CropState::kDiesWhenRipe, 199.9f);
    q.CreateFx(1);
    StepOnto(0);
    farm->ButtonEvent_UseItem();  // water
    StepOff();
    EXPECT_EQ(q.cropsStateNumber, CropState::kHealthy);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(q.isFinish);
    EXPECT_EQ(Model(0), "RipeCrop7");
}

TEST_F(CropPlotTest, OnlyAHealthyCropIsRolledOnceAtStage3) {
    // A crop already in trouble or speeded crosses into stage 3 unrolled.
    for (int state : {CropState::kSlowed, CropState::kBoosted, CropState::kDiesWhenRipe}) {
        GrowCropsProcess& p = Growing(state, 150 - engine.frameStep() * 0.05f);
        const std::string before = Markers(0);
        engine.RunSeconds(1);
        EXPECT_EQ(p.cropsStateNumber, state);
        EXPECT_EQ(Markers(0), before);
        p.progressTime = 0;
        p.isSeedOn = p.isChange01 = p.isChange02 = p.isChange03 = false;
        DestroyChildren(&p.transform());
        engine.Step();
    }
    // Cured after the roll, it is not rolled again.
    GrowCropsProcess& q = Growing(CropState::kHealthy, 160);
    q.isChange01 = q.isChange02 = q.isChange03 = true;
    engine.RunSeconds(20);
    EXPECT_EQ(q.cropsStateNumber, CropState::kHealthy);
}

TEST_F(CropPlotTest, TheRollGivesEachTroubleOneTimeInElevenWithItsMarker) {
    GrowCropsProcess& p = Plot(2);
    const std::map<int, std::string> markerOf{{CropState::kStopped, "FxStopped"},
                                              {CropState::kDiesWhenRipe, "FxDiesWhenRipe"},
                                              {CropState::kSlowed, "FxSlowed"},
                                              {CropState::kHealthy, ""}};
    std::map<int, int> seen;
    for (int i = 0; i < 1100; ++i) {
        p.cropsStateNumber = CropState::kHealthy;
        p.CropsState();
        ++seen[p.cropsStateNumber];
        ASSERT_EQ(Markers(2), markerOf.at(p.cropsStateNumber));
        DestroyMarkers(2);
        engine.Step();
    }
    for (int trouble : {CropState::kStopped, CropState::kDiesWhenRipe, CropState::kSlowed})
        EXPECT_NEAR(seen[trouble], 100, 35) << trouble;
    EXPECT_NEAR(seen[CropState::kHealthy], 800, 60);
}

TEST_F(CropPlotTest, AFreeAvatarNearAPlotStopsButATalkingOneKeepsItsPartner) {
    GrowCropsProcess& p = Plot(4);
    avatar->isMove = true;
    MoveAvatarTo(p.transform().position() + Vector3(1.4f, 0, 0));
    engine.Step();
    ASSERT_EQ(avatar->Crops.size(), 1u);
    EXPECT_EQ(avatar->Crops[0].component(), &p);
    EXPECT_TRUE(p.isTalkToPlayer);
    EXPECT_TRUE(avatar->isTalk);
    EXPECT_TRUE(avatar->isArrive);
    EXPECT_FALSE(avatar->isMove);

    // Walking away ends the talk.
    MoveAvatarTo(kFarAway);
    engine.Step();
    EXPECT_TRUE(avatar->Crops.empty());
    EXPECT_FALSE(p.isTalkToPlayer);

    // Talking to a villager beside the plot, the avatar comes within reach of the plot: the
    // villager keeps the talk, and the plot's crop grows on.
    Plant(4, 1);
    StepOff();
    // North of the field, away from every other plot.
    const Vector3 beside = p.transform().position() + Vector3(0, 0, 2.5f);
    NPCFSM* villager = nullptr;
    Build([&] {
        VillagerLayout l{"Tom", 0, 0, 1, false, false, std::vector<Vector3>(10, beside)};
        villager = &BuildVillager(nullptr, l);
    });
    engine.Step();
    MoveAvatarTo(beside + Vector3(0, 0, 1));
    engine.Step();
    ASSERT_TRUE(villager->isTalkToPlayer);
    MoveAvatarTo(p.transform().position() + Vector3(0, 0, 1.4f));
    const float progress = p.progressTime;
    engine.Step();
    EXPECT_TRUE(avatar->Crops.empty());
    EXPECT_TRUE(villager->isTalkToPlayer);
    ASSERT_EQ(avatar->DialogNPC.size(), 1u);
    EXPECT_GT(p.progressTime, progress);
}

TEST_F(CropPlotTest, SteppingOntoAPlotShowsTheSeedListOrTheHintOfWhatTheCropNeeds) {
    GrowCropsProcess& p = Plot(0);
    player().seeds.fill(0);
    StepOnto(0);
    EXPECT_TRUE(Shown(farm->noneSeedWindow));
    EXPECT_EQ(farm->nomeSeedText->text, Description(15));
    StepOff();
    EXPECT_FALSE(Shown(farm->noneSeedWindow));

    player().seeds[2] = 1;
    StepOnto(0);
    EXPECT_TRUE(Shown(farm->panal_ScrollSelectSeed));
    StepOff();
    EXPECT_FALSE(Shown(farm->panal_ScrollSelectSeed));

    Plant(0, 2);
    struct Case {
        int state;
        int hint;  // -1: no button
        int PlayerState::*stock;
    };
    player().farm_Water = 4, player().farm_Manure = 5, player().farm_Pesticide = 6, player().farm_Growth = 7;
    for (Case c : {Case{CropState::kHealthy, GrowCropsProcess::kGrowthHint, &PlayerState::farm_Growth},
                   Case{CropState::kStopped, GrowCropsProcess::kPesticideHint, &PlayerState::farm_Pesticide},
                   Case{CropState::kDiesWhenRipe, GrowCropsProcess::kWaterHint, &PlayerState::farm_Water},
                   Case{CropState::kSlowed, GrowCropsProcess::kManureHint, &PlayerState::farm_Manure},
                   Case{CropState::kBoosted, -1, nullptr}}) {
        StepOff();
        p.cropsStateNumber = c.state;
        StepOnto(0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown(p.itemImages[static_cast<size_t>(i)]), i == c.hint) << c.state;
        EXPECT_EQ(Shown(p.button_UseItem), c.hint >= 0) << c.state;
        if (c.stock) {
            EXPECT_EQ(p.itemCount->text, std::to_string(player().*c.stock));
        }
        EXPECT_FALSE(Shown(farm->panal_ScrollSelectSeed));
    }
    StepOff();
    for (const auto& image : p.itemImages) EXPECT_FALSE(Shown(image));
    EXPECT_FALSE(Shown(p.button_UseItem));

    // A ripe crop: the harvest hint with an empty count, and its trouble forgotten.
    p.isFinish = true;
    p.cropsStateNumber = CropState::kSlowed;
    StepOnto(0);
    EXPECT_TRUE(Shown(p.itemImages[GrowCropsProcess::kHarvestHint]));
    EXPECT_EQ(p.itemCount->text, "");
    EXPECT_TRUE(Shown(p.button_UseItem));
    EXPECT_EQ(p.cropsStateNumber, CropState::kHealthy);
}

TEST_F(CropPlotTest, ThePetFarmsInnerAreaShowsTheFoodButtonAndTheOuterHidesIt) {
    Manager_Pet* pet = nullptr;
    constexpr Vector3 kPetFarm{40, 0, 0};
    Build([&] {
        pet = &BuildMagicmonShopScreen(*canvas, *money);
        BuildPetFarmAreas(*pet, kPetFarm, 3);
    });
    engine.Step();
    player().magicmon_GrowthItem = 6;
    ASSERT_FALSE(Shown(pet->button_MagicmonFood));
    MoveAvatarTo(kPetFarm);
    engine.Step();
    EXPECT_TRUE(Shown(pet->button_MagicmonFood));
    EXPECT_NE(pet->itemButtonText->text.find('6'), std::string::npos);
    MoveAvatarTo(kFarAway);  // leaving changes nothing
    engine.Step();
    EXPECT_TRUE(Shown(pet->button_MagicmonFood));
    MoveAvatarTo(kPetFarm - Vector3(0, 0, 3.7f));
    engine.Step();
    EXPECT_FALSE(Shown(pet->button_MagicmonFood));
}

}  // namespace
}  // namespace vrpg
