// The opening tutorial from the first dialog to the gate.
#include "scenes/opening_scene.h"

#include <algorithm>
#include <filesystem>

#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "stages/quests/quest_check_process.h"
#include "stages/story/opening_manager.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

class OpeningSceneTest : public testing::GameFixture {
  protected:
    OpeningSceneTest() {
        engine.scenes().Register(1, "OpeningScene", BuildOpeningScene);
        engine.scenes().Register(-1, "LoadScene", [this] { ++loads; });
        engine.LoadSceneNow(1);
        engine.Step();
        opening = engine.Find("StageManager")->GetComponent<OpeningManager>();
        hero = FindWithTag("Player");
    }
    bool Shown(const char* name) const {
        GameObject* o = engine.Find(name);
        return o && o->activeInHierarchy();
    }
    Button& DialogButton() { return *opening->dialogButton; }
    std::string Speech() const { return opening->speechText->text; }
    // Runs until the dialog button can be pressed; the seconds it took.
    float TypeOut() {
        float waited = 0;
        while (!DialogButton().interactable && waited < 30) {
            engine.Step();
            waited += engine.frameStep();
        }
        return waited;
    }
    int Plays(const std::string& clip) {
        auto sounds = TakeSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }

    OpeningManager* opening = nullptr;
    GameObject* hero = nullptr;
    int loads = 0;
};

TEST_F(OpeningSceneTest, TheTutorialTeachesWalkingAndFightingAndLeavesThroughItsGate) {
    EXPECT_TRUE(Shown("BlockWindow"));
    EXPECT_FALSE(Shown("BattleStick"));
    EXPECT_EQ(hero->transform().position(), engine.Find("PlayerSpawnPoint")->transform().position());

    // The first dialog types itself out a letter each 0.1 s, from 1 s on.
    engine.RunSeconds(0.95f);
    EXPECT_FALSE(Shown("DialogWindow"));
    engine.RunSeconds(0.1f);
    ASSERT_TRUE(Shown("DialogWindow"));
    const std::string first = Description(351);
    float typing = TypeOut();
    // (n + 1) waits of 0.1 s for n letters (English: one byte a letter); a wait ends on a frame,
    // and the first one began before the window showed.
    const float letters = static_cast<float>(first.size() + 1);
    EXPECT_GE(typing, 0.1f * (letters - 1) - 0.02f);
    EXPECT_LE(typing, (0.1f + engine.frameStep()) * letters);
    EXPECT_EQ(Speech(), first);
    ASSERT_TRUE(DialogButton().Press());
    EXPECT_FALSE(Shown("DialogWindow"));
    EXPECT_FALSE(Shown("BlockWindow"));
    EXPECT_TRUE(Shown("BattleStick"));

    // Walking into the manager's box starts the second dialog, once.
    hero->transform().SetPosition(engine.Find("StageManager")->transform().position());
    engine.Step();
    EXPECT_TRUE(Shown("DialogWindow"));
    EXPECT_TRUE(Shown("BlockWindow"));
    EXPECT_TRUE(opening->joystick->isStop);
    EXPECT_FALSE(DialogButton().Press());  // still typing
    TypeOut();
    EXPECT_EQ(Speech(), Description(352));
    hero->transform().SetPosition({0, 0, -20});
    engine.Step();
    hero->transform().SetPosition(engine.Find("StageManager")->transform().position());
    engine.Step();
    EXPECT_EQ(Speech(), Description(352));  // not started again

    ASSERT_TRUE(DialogButton().Press());
    ASSERT_TRUE(Shown("TutorialWindow"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(opening->tutorialText[static_cast<size_t>(i)]->text, Description(353 + i));
    ASSERT_TRUE(engine.Find("TutorialButton")->GetComponent<Button>()->Press());
    EXPECT_FALSE(Shown("TutorialWindow"));
    EXPECT_FALSE(opening->joystick->isStop);

    // Three training monsters of level 1 that count for the tutorial.
    auto monsters = engine.FindObjectsOfType<EnemyDieResult>(true);
    ASSERT_EQ(monsters.size(), 3u);
    for (EnemyDieResult* m : monsters) {
        EXPECT_EQ(m->currentLevel, 1);
        EXPECT_EQ(m->hpValue, 1);
        EXPECT_EQ(m->GetComponent<QuestCheckProcess>()->questId, "Tutorial");
    }
    TakeSounds();
    monsters[0]->GetComponent<QuestCheckProcess>()->QuestCheck();
    monsters[1]->GetComponent<QuestCheckProcess>()->QuestCheck();
    engine.Step();
    EXPECT_FALSE(Shown("GateFx"));
    monsters[2]->GetComponent<QuestCheckProcess>()->QuestCheck();
    monsters[2]->GetComponent<QuestCheckProcess>()->QuestCheck();
    engine.RunFrames(3);
    EXPECT_TRUE(Shown("GateFx"));
    EXPECT_EQ(Plays("BattleSfx18"), 1);
    EXPECT_EQ(player().quest_ProcessCount, 0);

    // The gate leads to the loading scene once, for the village, without a save.
    player().quest_goVillageCheck = 0;
    hero->transform().SetPosition(engine.Find("GatePoint")->transform().position() + Vector3(0, 0, -2.6f));
    engine.Step();
    EXPECT_EQ(loads, 0);
    hero->transform().SetPosition(engine.Find("GatePoint")->transform().position() + Vector3(0, 0, -2.4f));
    engine.Step();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(player().quest_goVillageCheck, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "playersave.sav"));
}

}  // namespace
}  // namespace vrpg

namespace vrpg {
namespace {

TEST_F(OpeningSceneTest, KoreanDialogsAreTypedOutWholeLetterByWholeLetter) {
    player().selectLanguage = 1;
    const std::string first = Description(351);
    engine.RunSeconds(1.05f);
    std::string last;
    int shown = 0;
    while (!DialogButton().interactable && shown < 2000) {
        engine.Step();
        const std::string now = Speech();
        ASSERT_EQ(first.rfind(now, 0), 0u);
        // Never half a letter: what follows the shown part starts a new one.
        if (now.size() < first.size()) {
            ASSERT_NE(static_cast<unsigned char>(first[now.size()]) & 0xC0, 0x80);
        }
        shown += now != last;
        last = now;
    }
    EXPECT_EQ(last, first);
    EXPECT_LT(static_cast<size_t>(shown), first.size());  // several bytes a letter
}

}  // namespace
}  // namespace vrpg
