// A stage driven the way the front ends drive it: the battle stick walks the hero, and a
// goto is a walk that lets go of the foe the hero was locked on.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "combat/party/battle_player.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

struct StageSessionTest : ::testing::Test {
    testing::TempFolder folder;
    std::unique_ptr<GameSession> session;

    StageSessionTest() {
        GameOptions options;
        options.dataDir = folder.path().string();
        options.contentDir = VRPG_CONTENT_DIR;
        options.systemLanguage = "en";
        options.reachability = "none";
        options.seed = 1;
        session = std::make_unique<GameSession>(options);
        EXPECT_EQ(session->Start(), "");
        session->RunFrames(2);
        PlayerBaseData& p = *DataManager::Instance()->_playerData;
        p.quest_SelectNumber = 0;
        p.quest_ProgressCheck = 1;
        session->engine().LoadSceneNow(p.GetQuestData(0).StageNumber);
        session->RunSeconds(2.5f);
    }
    GameObject& Hero() { return *session->engine().FindWithTag("Player"); }
};

TEST_F(StageSessionTest, TheBattleStickWalksTheHeroTheWayItIsPushed) {
    Vector3 start = Hero().transform().position();
    ASSERT_EQ(session->HoldStick({-1, 0}), "");
    session->RunSeconds(0.5f);
    session->ReleaseStick();
    session->RunFrames(2);
    Vector3 moved = Hero().transform().position() - start;
    EXPECT_LT(moved.x, -2);  // the stage camera looks along +z: screen left is world -x
    EXPECT_NEAR(moved.z, 0, 0.5f);
}

TEST_F(StageSessionTest, AGotoLetsGoOfTheFoeTheHeroWasLockedOn) {
    auto& hero = *Hero().GetComponent<BattlePlayer>();
    ASSERT_EQ(session->Goto("Enemy"), "");
    session->RunSeconds(0.5f);
    ASSERT_TRUE(hero.targetEnemy);
    ASSERT_EQ(session->Goto("PlayerSpawnPoint0"), "");
    EXPECT_FALSE(hero.targetEnemy);
    EXPECT_FALSE(hero.isMove);
}

}  // namespace
}  // namespace vrpg
