// The facility screen pattern, shown on a small workshop that exists only here: window
// edges, the request guard, checks in order with one refusal, the job under the block
// window, charges through the currency display.
#include "facilities/facility_screen.h"

#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/sound_manager_prefab.h"
#include "tests/support/game_fixture.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {
namespace {

// Levels something up to 3: 100 gold, 20 spirit exp, 2 leather; a 2 s job.
class TestWorkshop : public FacilityScreen {
    VRPG_COMPONENT(TestWorkshop)
    static void RegisterMethods(MethodTable& t) {
        t.Add("ButtonEvent_Make", &TestWorkshop::ButtonEvent_Make);
        t.Add("ButtonEvent_Select", &TestWorkshop::ButtonEvent_Select);
    }
    Ref<GameObject> workshopWindow;
    int level = 1;
    int selectItem = 0;
    int redraws = 0;
    bool keepCaution = false;

    GameObject* screenWindow() const override { return workshopWindow.get(); }
    void UIUpdateView() override { ++redraws; }
    void ButtonEvent_Select(int n) {
        if (RequestGuard()) return;
        selectItem = n;
        UIUpdateView();
    }
    void ButtonEvent_Make() {
        if (RequestGuard()) return;
        PlayerBaseData& p = *pdata;
        if (!Passes(FacilityChecks{}
                        .LevelCap(level, 3)
                        .Gold(p.currentGold, 100)
                        .SpiritExp(p.currentSpiritExp, 20)
                        .Material(p.leather, 2)))
            return;
        StartJob(110);
        sManager->SFXPlayer(8);
        ChargeGold(100);
        ChargeSpiritExp(20);
        p.leather -= 2;
        ++level;
    }

  protected:
    void OnOpenEdge() override { selectItem = 1; }
    bool keepsCautionAtClose() const override { return keepCaution; }
};

struct FacilityPatternTest : testing::GameFixture {
    TestWorkshop* screen = nullptr;
    GameObject* window = nullptr;
    GameObject* caution = nullptr;
    GameObject* block = nullptr;
    Text* cautionText = nullptr;
    Image* gauge = nullptr;
    MoneyUIAnimation* money = nullptr;
    Text* goldPopup = nullptr;

    void SetUp() override {
        BuildSoundManager();
        GameObject* hub = engine.NewObject("UIManager");
        hub->SetTag("UIManager");
        GameObject* hud = engine.NewObject("Image_Gold", &hub->transform());
        hud->SetActive(false);
        money = &hud->AddComponent<MoneyUIAnimation>();
        goldPopup = &MakeText("GoldPopup", hud);
        money->aniText[0] = goldPopup;
        hud->SetActive(true);

        window = engine.NewObject("workshopWindow", &hub->transform());
        window->SetActive(false);
        caution = engine.NewObject("cautionWindow", &hub->transform());
        caution->SetActive(false);
        cautionText = &MakeText("cautionText", caution);
        block = engine.NewObject("blockWindow", &hub->transform());
        block->SetActive(false);
        gauge = &engine.NewObject("workshopGauge", &window->transform())->AddComponent<Image>();
        gauge->SetFillAmount(0);

        hub->SetActive(false);
        screen = &hub->AddComponent<TestWorkshop>();
        screen->workshopWindow = window;
        screen->cautionWindow = caution;
        screen->cautionText = cautionText;
        screen->blockWindow = block;
        screen->jobGauge = gauge;
        screen->mAni = money;
        hub->SetActive(true);

        player().currentGold = 100;
        player().currentSpiritExp = 20;
        player().leather = 2;
        engine.Step();
        window->SetActive(true);  // the villager window's button
        engine.Step();
        TakeSounds();
    }
    std::string Description(int n) { return player().GetDescription(n); }
};

TEST_F(FacilityPatternTest, ChecksRunInOrderAndOnlyTheFirstFailureIsShown) {
    struct Case {
        int level, gold, exp, leather;
        int refusal;
    } cases[] = {
        {3, 0, 0, 0, 41},
        {2, 99, 0, 0, 16},
        {2, 100, 19, 0, 50},
        {2, 100, 20, 1, 17},
    };
    for (const Case& c : cases) {
        screen->level = c.level;
        player().currentGold = c.gold;
        player().currentSpiritExp = c.exp;
        player().leather = c.leather;
        screen->ButtonEvent_Make();
        EXPECT_TRUE(caution->activeSelf());
        EXPECT_EQ(cautionText->text, Description(c.refusal)) << c.refusal;
        // Nothing charged, nothing animated, nothing heard.
        EXPECT_EQ(player().currentGold, c.gold);
        EXPECT_EQ(player().currentSpiritExp, c.exp);
        EXPECT_EQ(player().leather, c.leather);
        EXPECT_EQ(screen->level, c.level);
        EXPECT_EQ(goldPopup->text, "");
        EXPECT_TRUE(TakeSounds().empty());
        EXPECT_FALSE(screen->isJobRunning);
        caution->SetActive(false);  // its close button
    }
}

TEST_F(FacilityPatternTest, AnAcceptedJobChargesAtOnceAndShowsItsTextWhenTheGaugeIsFull) {
    screen->ButtonEvent_Make();  // exactly enough of everything
    EXPECT_TRUE(screen->isJobRunning);
    EXPECT_TRUE(block->activeSelf());
    EXPECT_FALSE(caution->activeSelf());
    EXPECT_EQ(cautionText->text, Description(110));  // written, not yet shown
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().currentSpiritExp, 0);
    EXPECT_EQ(player().leather, 0);
    EXPECT_EQ(goldPopup->text, "-100");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect08", "effect10"}));

    const int redraws = screen->redraws;
    engine.RunSeconds(1.95f);
    EXPECT_TRUE(screen->isJobRunning);
    EXPECT_GT(gauge->fillAmount(), 0.95f);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(screen->isJobRunning);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_TRUE(caution->activeSelf());
    EXPECT_EQ(gauge->fillAmount(), 0);
    EXPECT_EQ(screen->redraws, redraws + 1);
}

TEST_F(FacilityPatternTest, RequestsAreIgnoredUnderTheCautionWindowAndDuringAJob) {
    screen->ButtonEvent_Make();
    TakeSounds();
    player().currentGold = 500;
    player().currentSpiritExp = 500;
    player().leather = 9;
    screen->ButtonEvent_Make();  // the job still runs
    screen->ButtonEvent_Select(4);
    EXPECT_EQ(player().currentGold, 500);
    EXPECT_EQ(screen->selectItem, 1);
    engine.RunSeconds(2.1f);
    ASSERT_TRUE(caution->activeSelf());
    screen->ButtonEvent_Make();  // the caution window is up
    EXPECT_EQ(player().currentGold, 500);
    EXPECT_EQ(screen->level, 2);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(FacilityPatternTest, ReopeningResetsTheSelectionAndClosingHidesTheCaution) {
    screen->ButtonEvent_Select(3);
    player().currentGold = 0;
    screen->ButtonEvent_Make();
    ASSERT_TRUE(caution->activeSelf());
    window->SetActive(false);
    engine.Step();
    EXPECT_FALSE(caution->activeSelf());
    window->SetActive(true);
    engine.Step();
    EXPECT_EQ(screen->selectItem, 1);

    // A screen that keeps its caution window at close.
    screen->keepCaution = true;
    screen->ButtonEvent_Make();
    window->SetActive(false);
    engine.Step();
    EXPECT_TRUE(caution->activeSelf());
}

TEST_F(FacilityPatternTest, AJobFinishedAfterTheWindowClosedStillShowsTheCaution) {
    screen->ButtonEvent_Make();
    window->SetActive(false);
    engine.Step();
    EXPECT_TRUE(screen->isJobRunning);  // closing does not stop it
    engine.RunSeconds(2.1f);
    EXPECT_TRUE(caution->activeSelf());
    EXPECT_EQ(cautionText->text, Description(110));
    player().currentGold = 100;
    player().currentSpiritExp = 20;
    player().leather = 2;
    screen->ButtonEvent_Make();
    EXPECT_EQ(screen->level, 2);  // ignored until the caution window is closed
    // Time scale 0 stands the gauge still.
    caution->SetActive(false);
    screen->ButtonEvent_Make();
    engine.SetTimeScale(0);
    engine.RunSeconds(5);
    EXPECT_TRUE(screen->isJobRunning);
}

}  // namespace
}  // namespace vrpg
