// The villager windows: filled once per talk, chosen by npc id, withdrawn the frame after.
#include "village/ui_npc_state_window.h"

#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// A talk is simulated by calling the two show methods each frame and stepping, and ended by
// clearing the two show flags. Tests compare the names of the active facility windows and the
// texts of the two info windows.
struct NpcWindowsTest : testing::GameFixture {
    UI_NpcStateWindow* w = nullptr;
    std::vector<Ref<GameObject>*> facilityWindows;

    void SetUp() override {
        engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        GameObject* hub = engine.NewObject("UIManager");
        // The hub stays inactive while the fields are filled, so the component first wakes with
        // every window and text in place.
        hub->SetActive(false);
        w = &hub->AddComponent<UI_NpcStateWindow>();
        auto window = [&](Ref<GameObject>& field, const char* name) {
            field = engine.NewObject(name, &hub->transform());  // shown: the windows hide themselves
        };
        window(w->npcStateWindow, "npcStateWindow");
        window(w->npcStateWindow02, "npcStateWindow02");
        window(w->npcTrafficWindow, "npcTrafficWindow");
        // One table creates the windows and records them in facilityWindows, so the names returned
        // by Shown follow this order.
        struct Named {
            Ref<GameObject>* field;
            const char* name;
        } named[] = {
            {&w->npcTrainingWindow, "npcTrainingWindow"},
            {&w->npcFarmWindow, "npcFarmWindow"},
            {&w->npcRestaurantWindow, "npcRestaurantWindow"},
            {&w->npcMagicPotionWindow, "npcMagicPotionWindow"},
            {&w->npcMagicmonWindow, "npcMagicmonWindow"},
            {&w->npcGolemWindow, "npcGolemWindow"},
            {&w->npcSmithyWindow, "npcSmithyWindow"},
            {&w->npcSeaportWindow, "npcSeaportWindow"},
            {&w->npcMerchantWindow, "npcMerchantWindow"},
            {&w->npcRacingWindwow, "npcRacingWindwow"},
            {&w->npcCoalmineWindow, "npcCoalmineWindow"},
            {&w->npcQuestWindow, "npcQuestWindow"},
            {&w->npcShopWindow, "npcShopWindow"},
            {&w->npcDogWindwow, "npcDogWindwow"},
            {&w->npcCastleWindow, "npcCastleWindow"},
            {&w->npcTrafficWindow, "npcTrafficWindow"},
        };
        for (const Named& n : named) {
            // The traffic window was already made above. Making it again would point the field at
            // a second object, so here it is only recorded.
            if (n.field != &w->npcTrafficWindow) window(*n.field, n.name);
            facilityWindows.push_back(n.field);
        }
        GameObject* info = w->npcStateWindow.get();
        w->npcName = &MakeText("npcName", info);
        w->npcLevel = &MakeText("npcLevel", info);
        w->npcLimitMoney = &MakeText("npcLimitMoney", info);
        w->npcCurrentMoney = &MakeText("npcCurrentMoney", info);
        for (int i = 0; i < 3; ++i) w->npcText[i] = &MakeText("npcText" + std::to_string(i), info);
        w->npcName02 = &MakeText("npcName02", w->npcStateWindow02.get());
        w->npcExplan02 = &MakeText("npcExplan02", w->npcStateWindow02.get());
        hub->SetActive(true);
        // Tests run after the opening phase unless they set this back to 0.
        player().gameOpeningCheck = 1;
    }
    // One frame of a talk with the villager of `id`.
    void TalkFrame(int id) {
        // Both requests are made for any id, and the window component decides which of its windows
        // fits.
        w->ShowNpcStateWindow(id);
        w->ShowNpcTrafficWindow(id);
        engine.Step();
    }
    // What the avatar does when it walks away.
    void EndTalk() {
        // Clearing the flags closes nothing by itself: the windows go away in the next step, so
        // tests step once after this call.
        w->isStateShow = false;
        w->isTrafficShow = false;
    }
    // Only facility windows are listed; the two info windows are checked separately.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (Ref<GameObject>* f : facilityWindows)
            if ((*f)->activeSelf()) out.push_back((*f)->name());
        return out;
    }
};

TEST_F(NpcWindowsTest, EveryWindowStartsHidden) {
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(w->npcStateWindow->activeSelf());
    EXPECT_FALSE(w->npcStateWindow02->activeSelf());
}

TEST_F(NpcWindowsTest, TheFacilityWindowFollowsTheNpcId) {
    struct Case {
        int id;
        const char* window;
    } cases[] = {
        {2, "npcTrainingWindow"}, {8, "npcSmithyWindow"},    {9, "npcTrafficWindow"},
        {13, "npcTrafficWindow"}, {14, "npcCoalmineWindow"}, {20, "npcTrafficWindow"},
        {27, "npcQuestWindow"},   {29, "npcDogWindwow"},     {30, "npcCastleWindow"},
    };
    for (const Case& c : cases) {
        TalkFrame(c.id);
        // The second frame repeats the request as a running talk does, and must neither close the
        // window nor open another.
        TalkFrame(c.id);
        // Comparing the whole list also shows that no second facility window is open. Ids 9, 13
        // and 20 share the traffic window.
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.window})) << c.id;
        EndTalk();
        engine.Step();
        EXPECT_TRUE(Shown().empty()) << c.id;
        // All three flags must be down again before the next id starts its own talk.
        EXPECT_FALSE(w->isStop01 || w->isStop02 || w->isHideWindow);
    }
}

TEST_F(NpcWindowsTest, DuringTheOpeningPhaseOnlyTheInfoWindowOpens) {
    player().gameOpeningCheck = 0;
    TalkFrame(8);
    EXPECT_TRUE(w->npcStateWindow->activeSelf());
    EXPECT_TRUE(Shown().empty());
    // The traffic request made in the same frame must not leave its flag raised.
    EXPECT_FALSE(w->isTrafficShow);
    EndTalk();
    engine.Step();
    // The same villager now gets the smithy window, which shows that the phase alone held it back.
    player().gameOpeningCheck = 1;
    TalkFrame(8);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"npcSmithyWindow"}));
}

TEST_F(NpcWindowsTest, TheInfoWindowShowsTheVillagerAndKeepsItsContentsForTheTalk) {
    player().npcLevel[4] = 3;
    player().npcCurrentGold[4] = 120;
    const NpcDataList::Param& row = DataManager::Tables().npcValue.Row(2);
    TalkFrame(4);
    EXPECT_EQ(w->npcName->text, player().GetNpcName(4));
    EXPECT_EQ(w->npcLevel->text, "3 / 10");
    EXPECT_EQ(w->npcLimitMoney->text, std::to_string(row.LimitMoney));
    EXPECT_EQ(w->npcCurrentMoney->text, "120 / " + std::to_string(row.MaxMoney));
    EXPECT_EQ(w->npcText[1]->text, Description(428));
    // A purse that changes during the talk shows at the next talk.
    player().npcCurrentGold[4] = 150;
    // The texts are filled at the first frame of a talk, so the purse still reads 120 although the
    // player data says 150.
    TalkFrame(4);
    EXPECT_EQ(w->npcCurrentMoney->text, "120 / " + std::to_string(row.MaxMoney));
    EndTalk();
    // The step lets the window withdraw, which ends the talk; only then does the next frame fill
    // the texts again.
    engine.Step();
    EXPECT_FALSE(w->npcStateWindow->activeSelf());
    TalkFrame(4);
    EXPECT_EQ(w->npcCurrentMoney->text, "150 / " + std::to_string(row.MaxMoney));
}

TEST_F(NpcWindowsTest, SpecialPartnersShowTheirOwnInfoAndTheDogItsTypedName) {
    // The name contains a '<' that has to reach the text unchanged.
    player().dogName = "Rex <3";
    TalkFrame(29);
    EXPECT_TRUE(w->npcStateWindow02->activeSelf());
    EXPECT_FALSE(w->npcStateWindow->activeSelf());
    EXPECT_EQ(w->npcName02->text, "Rex <3");
    EXPECT_EQ(w->npcExplan02->text, Description(322));
    EndTalk();
    engine.Step();
    // Id 27 reuses the second info window, so both texts must be replaced and nothing of the dog's
    // may remain.
    TalkFrame(27);
    EXPECT_EQ(w->npcName02->text, player().GetNpcName(27));
    EXPECT_EQ(w->npcExplan02->text, Description(321));
}

}  // namespace
}  // namespace vrpg
