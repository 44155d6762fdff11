// The quest progress counter: matching kills count up to the target, others never.
#include "stages/quests/quest_check_process.h"

#include "stages/story/opening_manager.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

// The tests call QuestCheck on bare objects and read the outcome from the shared state:
// pdata->quest_ProcessCount for quest kills, OpeningManager::monsterDieCount for tutorial kills. A
// kill is matched against the quest that quest_SelectNumber names, so each test that expects a
// quest kill to count selects its quest first. Thing builds such an object with its id set before
// anything runs on it. Marker choice and pickups also need engine steps, since they are not driven
// by a direct call.
class QuestCheckTest : public testing::StageFixture {
  protected:
    QuestCheckProcess& Thing(const std::string& questId) {
        GameObject* o = engine.NewObject("Enemy");
        auto& q = o->AddComponent<QuestCheckProcess>();
        q.questId = questId;
        return q;
    }
};

TEST_F(QuestCheckTest, KillsOfTheQuestsTargetCountAndTheCounterStopsAtTheTarget) {
    pdata->quest_SelectNumber = 0;
    const auto& quest = pdata->GetQuestData(0);
    // The test stops here if the quest table changes: the ids below are written for Slime, and an
    // amount of 1 would not show the counter climbing.
    ASSERT_EQ(quest.TargetID, "Slime");
    ASSERT_GT(quest.TargetAmount, 1);
    QuestCheckProcess& slime = Thing("Slime");
    // Other kinds, and ids that differ only in case, count nothing.
    for (const char* other : {"Wolf", "slime", "Slime ", "", "Tutorial", "Opening"}) {
        Thing(other).QuestCheck();
        EXPECT_EQ(pdata->quest_ProcessCount, 0) << other;
    }
    for (int kill = 1; kill <= quest.TargetAmount; ++kill) {
        // One object may report again and again: QuestCheck adds one per call and does not
        // remember that this object has already counted.
        slime.QuestCheck();
        EXPECT_EQ(pdata->quest_ProcessCount, kill);
    }
    slime.QuestCheck();
    // A fresh object past the target shows that the stop lies in the shared counter, not in the
    // object that did the counting.
    Thing("Slime").QuestCheck();
    EXPECT_EQ(pdata->quest_ProcessCount, quest.TargetAmount);
}

TEST_F(QuestCheckTest, TheCounterFollowsTheSelectedQuest) {
    pdata->quest_SelectNumber = 6;
    const auto& quest = pdata->GetQuestData(6);
    Thing("Slime").QuestCheck();
    EXPECT_EQ(pdata->quest_ProcessCount, 0);
    Thing(quest.TargetID).QuestCheck();
    EXPECT_EQ(pdata->quest_ProcessCount, 1);
}

TEST_F(QuestCheckTest, TutorialKillsRaiseTheOpeningsCount) {
    GameObject* stage = engine.NewObject("StageManager");
    auto& opening = stage->AddComponent<OpeningManager>();
    for (int i = 0; i < 4; ++i) Thing("Tutorial").QuestCheck();
    EXPECT_EQ(opening.monsterDieCount, 4);
    EXPECT_EQ(pdata->quest_ProcessCount, 0);
}

TEST_F(QuestCheckTest, AKillWithoutTheStateObjectCountsNothingAndDoesNotFail) {
    QuestCheckProcess& slime = Thing("Slime");
    // The destruction is carried out by the step, so the tag lookup is checked before QuestCheck
    // runs. One object was made while the state existed, the other after it was gone.
    Destroy(&DataManager::Instance()->gameObject());
    engine.Step();
    ASSERT_EQ(FindWithTag("DataManager"), nullptr);
    slime.QuestCheck();
    Thing("Tutorial").QuestCheck();  // no tutorial in this scene either
}

TEST_F(QuestCheckTest, TheMarkerShowsQuestTargetsAndIsChosenAgainWhenSwitchedOff) {
    pdata->quest_SelectNumber = 0;
    auto markers = [&](QuestCheckProcess& q) {
        std::vector<GameObject*> m;
        for (const char* name : {"Marker", "QuestMarker", "NpcMarker"}) {
            m.push_back(engine.NewObject(name, &q.transform()));
            q.minimapImages.push_back(m.back());
        }
        // The third marker starts switched off, so finding it on later proves that the choice
        // turned it on.
        m[2]->SetActive(false);
        return m;
    };
    QuestCheckProcess& target = Thing("Slime");
    QuestCheckProcess& other = Thing("Wolf");
    QuestCheckProcess& npc = Thing("Wolf");
    npc.isNpcQuest = true;
    auto t = markers(target), o = markers(other), n = markers(npc);
    engine.Step();
    auto shown = [](const std::vector<GameObject*>& m) {
        return std::vector<bool>{m[0]->activeSelf(), m[1]->activeSelf(), m[2]->activeSelf()};
    };
    EXPECT_EQ(shown(t), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown(o), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(shown(n), (std::vector<bool>{false, false, true}));

    // A body switched off by a spawner picks its marker anew.
    pdata->quest_SelectNumber = 6;  // a Wolf quest
    // No engine step follows, so the new choice must happen during the switch-off itself.
    // activeSelf reads a marker's own flag, which stays readable under an inactive parent.
    other.gameObject().SetActive(false);
    target.gameObject().SetActive(false);
    EXPECT_EQ(shown(o), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown(t), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace vrpg

#include "stages/quests/normal_quest_item_process.h"

namespace vrpg {
namespace {

TEST_F(QuestCheckTest, AQuestPickupIsTakenOnceWithinOneUnitAndCountsForTheQuest) {
    AddItemManager();
    AddHero({0, 0, 0});
    pdata->quest_SelectNumber = 2;
    const std::string supply = pdata->GetQuestData(2).TargetID;
    GameObject* root = engine.NewObject("SupplyCrate");
    GameObject* item = engine.NewObject("Item", &root->transform());
    item->AddComponent<QuestCheckProcess>().questId = supply;
    item->AddComponent<NormalQuestItemProcess>();
    root->transform().SetPosition({5, 0, 0});
    // The Ref tests false once the crate is destroyed, where the raw pointer root would still look
    // valid.
    Ref<GameObject> crate = root;
    engine.Step();
    // The crate stands at x = 5. At 4.0 the hero is exactly 1 away and takes nothing, at 4.01 it
    // is 0.99 away and takes it, and at 5.0 the count stays 1.
    struct Step {
        float heroX;
        int count;
    } steps[] = {{3.5f, 0}, {4.0f, 0}, {4.01f, 1}, {5.0f, 1}};
    for (const Step& s : steps) {
        hero->transform().SetPosition({s.heroX, 0, 0});
        engine.Step();
        EXPECT_EQ(pdata->quest_ProcessCount, s.count) << s.heroX;
    }
    EXPECT_FALSE(crate);              // the whole crate is gone
    EXPECT_GE(Pickups().size(), 1u);  // and left its loot
}

}  // namespace
}  // namespace vrpg
