// A stage played to its end: the quest's targets fall, each kill counts once, the loot they
// leave reaches the live state, and the paid quest returns to the village with a save.
#include <filesystem>

#include "combat/health/enemy_die_result.h"
#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "scenes/game_scenes.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/item_drap_process.h"
#include "stages/quests/quest_check_process.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

class StagePlayTest : public testing::GameFixture {
  protected:
    StagePlayTest() {
        RegisterGameScenes(engine.scenes());
        engine.scenes().Register(-1, "LoadScene", [this] { ++loads; });
    }
    GameObject& Hero() { return *FindWithTag("Player"); }
    // Awake quest targets still standing.
    std::vector<EnemyDieResult*> Standing(const std::string& id) {
        std::vector<EnemyDieResult*> out;
        for (EnemyDieResult* e : engine.FindObjectsOfType<EnemyDieResult>())
            if (auto* q = e->GetComponent<QuestCheckProcess>(); !e->isDie && q && q->questId == id)
                out.push_back(e);
        return out;
    }
    int loads = 0;
};

TEST_F(StagePlayTest, KillingTheQuestsTargetsPaysTheQuestAndReturnsWithASave) {
    PlayerBaseData& p = player();
    p.quest_SelectNumber = 0;
    p.quest_ProgressCheck = 1;
    const auto quest = p.GetQuestData(0);
    const int gold = p.currentGold, spirit = p.currentSpiritExp;
    engine.LoadSceneNow(quest.StageNumber);
    engine.RunSeconds(2.1f);
    Hero().transform().SetPosition(engine.Find("QuestPoint")->transform().position());
    engine.Step();

    int gemsTaken = 0;
    for (int kill = 1; kill <= quest.TargetAmount; ++kill) {
        auto standing = Standing(quest.TargetID);
        ASSERT_FALSE(standing.empty());
        standing.front()->currentHp = 0;
        engine.RunSeconds(1.2f);  // the death clip's event counts the kill and drops the loot
        EXPECT_EQ(p.quest_ProcessCount, kill == quest.TargetAmount ? 0 : kill);
        // The hero walks over what the kill left.
        std::vector<Ref<GameObject>> loots;
        for (GameObject* loot : engine.FindGameObjectsWithTag("Item")) loots.push_back(loot);
        for (const Ref<GameObject>& loot : loots) {
            ItemDrapProcess* drop = loot ? loot->GetComponent<ItemDrapProcess>() : nullptr;
            if (!drop || !drop->isExp) continue;
            Vector3 at = loot->transform().position();
            Hero().transform().SetPosition(at + Vector3(3, 0, 0));
            engine.Step();
            Hero().transform().SetPosition(at);
            engine.Step();
            ++gemsTaken;
        }
        if (p.quest_SelectNumber != 0) break;
    }
    EXPECT_GT(gemsTaken, 0);
    EXPECT_GT(p.currentSpiritExp, spirit + quest.Exp);  // the quest's pay and the gems
    EXPECT_EQ(p.currentGold, gold + quest.Cost);
    EXPECT_EQ(p.quest_SelectNumber, 1);
    ASSERT_TRUE(engine.scenes().ByIndex(quest.StageNumber));
    engine.RunSeconds(15);  // the result gauge
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(p.quest_goVillageCheck, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "playersave.sav"));
}

// The full bag's window: hidden until the bag fills, then its "Back to Village" button goes
// there and its "OK" keeps the hero on the stage.
TEST_F(StagePlayTest, TheFullBagsWindowGoesBackByTheButtonThatSaysSo) {
    player().quest_SelectNumber = 0;
    player().quest_ProgressCheck = 1;
    engine.LoadSceneNow(player().GetQuestData(0).StageNumber);
    ASSERT_EQ(FindButton(engine, method::kButtonEvent_GoVillage), nullptr);  // not even for a frame
    engine.RunSeconds(0.5f);
    auto* hud = engine.FindObjectsOfType<UI_InterFaceManager>().front();
    player().currentWeight = 999;
    hud->UIUpdateView();
    auto captionOf = [&](const char* handler) {
        Button* b = FindButton(engine, handler);
        return b ? b->GetComponentInChildren<Text>()->text : std::string("(none)");
    };
    EXPECT_EQ(captionOf(method::kButtonEvent_GoVillage), Description(desc::kBackToVillageButton));
    EXPECT_EQ(captionOf(method::kButtonEvent_Cancel), Description(desc::kNoticeOkButton));
    ASSERT_EQ(PressButton(engine, method::kButtonEvent_Cancel), UiPressResult::Pressed);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(hud->wtWindow->activeSelf());
}

TEST_F(StagePlayTest, TheHeroDressedForTheStageSwingsAtAnEnemyInReach) {
    player().quest_SelectNumber = 0;
    engine.LoadSceneNow(player().GetQuestData(0).StageNumber);
    engine.RunSeconds(2.1f);
    Hero().transform().SetPosition(engine.Find("QuestPoint")->transform().position());
    engine.Step();
    auto standing = Standing("Slime");
    ASSERT_FALSE(standing.empty());
    EnemyDieResult& slime = *standing.front();
    const int full = slime.currentHp;
    Hero().transform().SetPosition(slime.transform().position() + Vector3(1.5f, 0, 0));
    engine.RunSeconds(3);
    EXPECT_LT(slime.currentHp, full);
}

}  // namespace
}  // namespace vrpg
