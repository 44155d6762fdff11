// The stage scenes: every quest's stage exists; a stage places the party and, 2 s later, the
// quest's group, whose enemies sleep until the hero comes near; every stage stands its props,
// traps and doors and plays its music.
#include "scenes/stage_scene.h"

#include <map>

#include "combat/health/enemy_die_result.h"
#include "core/scene/hide_obstacle.h"
#include "core/shell/bgm_manager.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "scenes/game_scenes.h"
#include "scenes/stage_catalogue.h"
#include "stages/item_manager.h"
#include "stages/props/coffin_process.h"
#include "stages/props/dungeon_doors.h"
#include "stages/props/prap_process.h"
#include "stages/props/traps.h"
#include "stages/props/tree_process.h"
#include "stages/quests/quest_check_process.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Loads stages from the real catalogue and compares what stands in them with the quest table and
// the stage's own catalogue row. Enter selects a quest, loads its stage and runs a single frame,
// which leaves the test at a point before the quest's group has arrived; tests then run 2.1 s to
// get past that set-up. The counting helpers include inactive objects, so sleeping enemies still
// count, and GroupEnemies narrows Enemies to those that are neither boss nor middle boss.
class StageSceneTest : public testing::GameFixture {
  protected:
    StageSceneTest() { RegisterGameScenes(engine.scenes()); }
    // The quest fields are written before the load so that the stage opens with them in place. The
    // one frame afterwards lets the new scene start without reaching the delayed set-up.
    void Enter(int quest) {
        player().quest_SelectNumber = quest;
        player().quest_ProgressCheck = 1;
        engine.LoadSceneNow(player().GetQuestData(quest).StageNumber);
        engine.Step();
    }
    // Dereferences the lookup unchecked, so it may be called only once a scene with a hero is
    // loaded.
    GameObject& Hero() { return *FindWithTag("Player"); }
    template <class T>
    int Count() {
        return static_cast<int>(engine.FindObjectsOfType<T>(true).size());
    }
    // The fighters: props and traps carry a health record too, but no agent.
    std::vector<EnemyDieResult*> Enemies() {
        std::vector<EnemyDieResult*> out;
        for (EnemyDieResult* e : engine.FindObjectsOfType<EnemyDieResult>(true))
            if (e->GetComponent<NavMeshAgent>()) out.push_back(e);
        return out;
    }
    // The enemies of the quest's group: every stage also has its boss.
    std::vector<EnemyDieResult*> GroupEnemies() {
        std::vector<EnemyDieResult*> out;
        for (EnemyDieResult* e : Enemies())
            if (!e->isBoss && !e->isMiddleBoss) out.push_back(e);
        return out;
    }
};

TEST_F(StageSceneTest, EveryQuestLeadsToAStageSceneWithItsSpawnPoint) {
    const auto& quests = DataManager::Instance()->questData.sheets.front().list;
    for (size_t q = 0; q < quests.size(); ++q) {
        const StageInfo* stage = FindStage(quests[q].StageNumber);
        ASSERT_NE(stage, nullptr) << "quest " << q;
        EXPECT_NE(engine.scenes().ByIndex(stage->number), nullptr) << "quest " << q;
        // Spawn points are numbered 0 to 2, and the number becomes the suffix of a
        // PlayerSpawnPoint object's name, as in PlayerSpawnPoint1 below.
        EXPECT_GE(quests[q].SpawnPoint, 0);
        EXPECT_LT(quests[q].SpawnPoint, 3) << "quest " << q;
    }
}

TEST_F(StageSceneTest, TheQuestsGroupArrivesAfterTwoSecondsAndSleepsWhileTheHeroIsFar) {
    Enter(1);  // eight wild hares, spawn point 1
    const auto& quest = player().GetQuestData(1);
    EXPECT_EQ(Hero().transform().position(), engine.Find("PlayerSpawnPoint1")->transform().position());
    // The expected length is read from stage 3's row, so this also relies on quest 1 being played
    // there.
    EXPECT_EQ(FindWithTag("UIManager")->GetComponent<Item_Manager>()->itemLength, FindStage(3)->itemLength);
    // One frame in, not even the stage's boss is present: it comes with the same delayed set-up as
    // the group.
    EXPECT_TRUE(Enemies().empty());
    engine.RunSeconds(2.1f);
    auto enemies = GroupEnemies();
    // Two more than the quest needs: eight hares to hunt give ten placed. The assertion also keeps
    // the loops below from passing on an empty list.
    ASSERT_EQ(static_cast<int>(enemies.size()), quest.TargetAmount + 2);
    for (EnemyDieResult* e : enemies) {
        EXPECT_EQ(e->GetComponent<QuestCheckProcess>()->questId, quest.TargetID);
        EXPECT_GE(e->currentLevel, 1);
        // Levels run from 1 to two above the hero's, so a hero of level 5 could meet levels 1 to
        // 7.
        EXPECT_LE(e->currentLevel, player().currentLevel + 2);
        EXPECT_TRUE(e->gameObject().activeSelf()) << "the quest point is in sight of the spawn points";
    }
    // Far from the hero they sleep where they stand, and wake when the hero comes back.
    std::vector<Vector3> at;
    // Positions are recorded while the enemies are awake, to be compared exactly after two seconds
    // of sleep; an enemy still walking while hidden would show up as a difference.
    for (EnemyDieResult* e : enemies) at.push_back(e->transform().position());
    Hero().transform().SetPosition({0, 0, -60});
    // A single frame is enough for the distance check to put the whole group to sleep, and
    // likewise to wake it further down.
    engine.Step();
    for (EnemyDieResult* e : enemies) EXPECT_FALSE(e->gameObject().activeSelf());
    engine.RunSeconds(2);
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->transform().position(), at[i]);
    Hero().transform().SetPosition(engine.Find("QuestPoint")->transform().position());
    engine.Step();
    for (EnemyDieResult* e : enemies) EXPECT_TRUE(e->gameObject().activeSelf());
}

TEST_F(StageSceneTest, AMonsterGroupPlacesItsMonstersWhenTheHeroComesNear) {
    Enter(0);
    engine.RunSeconds(2.1f);
    // The baseline already holds the quest's group and the boss, so any later rise comes from the
    // monster group alone.
    const size_t questEnemies = Enemies().size();
    GameObject* group = engine.Find("MonsterGroup0");
    // The two distances bracket the group's trigger: at 13 units nothing is placed, at 11 its
    // three monsters are. Since Enemies counts sleepers too, this proves they are placed on
    // approach and not merely woken.
    Hero().transform().SetPosition(group->transform().position() + Vector3(0, 0, 13));
    engine.Step();
    EXPECT_EQ(Enemies().size(), questEnemies);
    Hero().transform().SetPosition(group->transform().position() + Vector3(0, 0, 11));
    engine.RunFrames(2);
    EXPECT_EQ(Enemies().size(), questEnemies + 3);
}

TEST_F(StageSceneTest, ASupplyQuestScattersItsCratesAndABossQuestFindsOnlyTheStagesBoss) {
    Enter(2);  // five supplies
    engine.RunSeconds(2.1f);
    // Each comparison adds 1 or 0. With five supplies to find, six crates are expected, one to
    // spare.
    int crates = 0;
    for (QuestCheckProcess* q : engine.FindObjectsOfType<QuestCheckProcess>(true))
        crates += q->questId == "Supply3";
    EXPECT_EQ(crates, player().GetQuestData(2).TargetAmount + 1);

    engine.LoadSceneNow(3);
    // The selection changes after the load but before the clock runs, which still works because
    // the quest's targets are set up only 2 s in.
    player().quest_SelectNumber = 5;  // the King Slime
    engine.RunSeconds(2.1f);
    // Enemies, not GroupEnemies, is used here because the latter leaves bosses out and would be
    // empty.
    ASSERT_EQ(Enemies().size(), 1u) << "no group: the stage's boss is the target";
    EXPECT_EQ(Enemies()[0]->GetComponent<QuestCheckProcess>()->questId, "KingSlime");
}

TEST_F(StageSceneTest, EveryStageStandsItsPropsTrapsAndDoorsAndPlaysItsMusic) {
    // Trees and boxes that each stage has on top of the fixtures in its catalogue row.
    constexpr int kTrees = 6, kBoxes = 3;
    for (const StageInfo& stage : StageCatalogue()) {
        SCOPED_TRACE(stage.name);
        std::map<StageFixture, int> placed;
        // Tallies the row's fixtures by kind. Looking up a kind the stage lacks yields 0, so the
        // checks below also prove that no stray fixture of that kind was placed.
        for (const FixturePlace& f : stage.fixtures) ++placed[f.kind];
        engine.LoadSceneNow(stage.number);
        engine.RunSeconds(2.1f);
        // Stones and oasis doors carry the tree component as well: two stones and one oasis door
        // would make 6 + 2 + 1 = 9.
        EXPECT_EQ(Count<TreeProcess>(),
                  kTrees + placed[StageFixture::Stone] + placed[StageFixture::OasisDoor]);
        // Quest crates and the final box are boxes too.
        EXPECT_GE(Count<PrapProcess>(), kBoxes + placed[StageFixture::StoneBox]);
        EXPECT_EQ(Count<CoffinProcess>(), placed[StageFixture::Coffin]);
        EXPECT_EQ(Count<GravestoneProccess>(), placed[StageFixture::Gravestone]);
        EXPECT_EQ(Count<TrapCannon>(), placed[StageFixture::Cannon]);
        EXPECT_EQ(Count<TrapGear>(), placed[StageFixture::Gear]);
        EXPECT_EQ(Count<TrapRolling>(), placed[StageFixture::RollingLog]);
        EXPECT_EQ(Count<TrapLava>(), placed[StageFixture::Lava]);
        EXPECT_EQ(Count<TrapStone>(), placed[StageFixture::StoneThrower]);
        EXPECT_EQ(Count<DungeonDoorProcess>(), placed[StageFixture::KeyDoor]);
        EXPECT_EQ(Count<DungeonDoorLeverProcess>(), placed[StageFixture::LeverDoor]);
        // A lever door comes with three levers, so two such doors would need six.
        EXPECT_EQ(Count<LeverProcess>(), 3 * placed[StageFixture::LeverDoor]);

        // The music player the final boss's fall switches to its clip 1.
        GameObject* music = engine.Find("BGMManager");
        ASSERT_NE(music, nullptr);
        auto* bgm = music->GetComponent<BGMManager>();
        ASSERT_NE(bgm, nullptr);
        // Guards the index below and makes sure clip 1 exists for the later switch.
        ASSERT_GE(bgm->aClips.size(), 2u);
        EXPECT_EQ(bgm->aSource->clip, bgm->aClips[0]);
        EXPECT_TRUE(bgm->aSource->clipPlaying());
    }
}

TEST_F(StageSceneTest, ADungeonDoorsWallTurnsSeeThroughWhileItHidesTheHero) {
    engine.LoadSceneNow(7);  // the spider cave's key door
    engine.Step();
    GameObject* wall = engine.Find("DoorWallRightBody");
    ASSERT_NE(wall, nullptr);
    auto* hide = wall->GetComponent<HideObstacle>();
    auto* look = wall->GetComponent<MeshRenderer>();
    auto hero = [&](Vector3 at) {
        Hero().GetComponent<NavMeshAgent>()->Warp(at);
        engine.RunSeconds(2);  // the camera catches up
    };
    // The camera looks from the +z side's opposite end of this line, so the wall must swap to its
    // second material while it covers the hero.
    hero(wall->transform().position() + Vector3(0, 0, 2));  // just beyond it, seen from behind
    EXPECT_EQ(look->sharedMaterial(), hide->materials[1]);
    // Well away from the wall the view is clear, and the first material has to come back.
    hero({20, 0, 20});
    EXPECT_EQ(look->sharedMaterial(), hide->materials[0]);
}

}  // namespace
}  // namespace vrpg
