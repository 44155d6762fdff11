// The ranked lobby as a player uses it: the first visit, the shop, the army sockets,
// matching an opponent, starting a battle, the reward ads, the figures and the class help.
#include "scenes/ranked_lobby_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/equipment/equipment_manager.h"
#include "engine/ads/rewarded_ads.h"
#include "engine/ads/stand_in_ad_provider.h"
#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_ads.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_equipment.h"
#include "ranked/hexagon_info.h"
#include "ranked/hexagon_ui_manager.h"
#include "tests/support/game_fixture.h"
#include "tests/support/local_service.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

// The constructor prepares only the player, the settings and the scene entries. No scene is loaded
// until a test calls Open or OpenSetUp, so lobby and list are null before that. hexagon refers to
// the data manager's own record, not a copy, so what a test writes there before opening is what
// the lobby starts from.
struct LobbyTest : testing::GameFixture {
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;
    HexagonUIManager* lobby = nullptr;
    HexagonDataProcess* list = nullptr;
    bool battleLoaded = false;

    LobbyTest() {
        // No service: the lobby ranks and matches its own rows.
        auto& app = engine.Service<Application>();
        // Has to be set before the lobby loads, because its download starts then. Nothing listens
        // on the port, so the request fails without leaving the machine.
        app.SetSetting(std::string(AppSettingKeys::ServiceHost),
                       "http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort()));
        player().playerName = "Hong";
        // The matching test's bounds of 21 to 23 for the opponent's level are relative to this 20.
        player().currentLevel = 20;
        player().currentGold = 5000;
        player().currentSpiritExp = 1000;
        engine.scenes().Register(kRankedLobbySceneIndex, kRankedLobbySceneName, BuildRankedLobbyScene);
        // The battle's entry is a callback that only raises a flag, so a test can see that the
        // battle was started without running one.
        engine.scenes().Register(kRankedBattleScene, "HexagonBattle", [this] { battleLoaded = true; });
    }
    // The lobby opened, its download refused and its ranking computed on the scene's rows.
    void Open() {
        engine.LoadSceneNow(kRankedLobbySceneIndex);
        engine.Step();
        // The components are looked up only after the refused reply is handled. A failed ASSERT
        // leaves this function alone, not the calling test, and lobby and list then keep their
        // former values.
        ASSERT_TRUE(testing::StepUntilRepliesDelivered(engine));
        lobby = engine.Find("UIManager")->GetComponent<HexagonUIManager>();
        list = engine.Find("UIManager")->GetComponent<HexagonDataProcess>();
    }
    // A lobby whose ranked mode was set up on an earlier visit.
    void OpenSetUp(int points = 0) {
        // The flag and the defaults must be in place before Open, or the lobby would treat this as
        // a first visit. The points are written after the defaults so that they stand whatever the
        // defaults set.
        hexagon.hexagonFirstStartCheck = 1;
        ApplyHexagonDefaults(hexagon);
        hexagon.hexagonWinPoint = points;
        Open();
    }
    // A hidden window gives an empty string, so comparing with "" checks that nothing was refused,
    // even if an old text is still in the window.
    std::string Caution() { return lobby->cautionWindow->activeSelf() ? lobby->cautionText->text : ""; }
    void CloseCaution() { lobby->cautionWindow->SetActive(false); }
    // The draft chooses the item and the second call pays for it. The choice outlasts the
    // purchase, so tests repeat ButtonEvent_BuySoldier alone to buy the same item again.
    void Buy(int item) {
        lobby->ButtonEvent_Draft(item);
        lobby->ButtonEvent_BuySoldier();
    }
    // The match is not complete when the button call returns; the half second lets it finish
    // before a test reads the opponent.
    void Match() {
        lobby->ButtonEvent_Matching();
        engine.RunSeconds(0.5f);
    }
};

TEST_F(LobbyTest, TheFirstVisitSetsTheRankedModeUpAndWritesItsFile) {
    Open();
    EXPECT_EQ(hexagon.hexagonFirstStartCheck, 1);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 5);
    EXPECT_EQ(hexagon.hexagonSoldierAmount, (std::array<int, 5>{10, 10, 10, 5, 5}));
    // Soldier classes run from 0 to 4, so eleven fives are an army without soldiers.
    EXPECT_EQ(hexagon.hexagonFriendlySockets, (std::array<int, 11>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "hexagonsave.sav"));
    EXPECT_EQ(lobby->currentText[2]->text, "5");
    EXPECT_TRUE(lobby->matchButton->activeSelf());
    EXPECT_FALSE(lobby->versus_Window->activeSelf());
    // The scene's rows stand in for the service: a new player ranks at the bottom.
    EXPECT_EQ(hexagon.hexagonClassIndex, 10);
    // Row 69 is the last of the list, which is where a player without points lands.
    EXPECT_EQ(list->userData[69].userName, "Hong");
}

TEST_F(LobbyTest, PurchasesCheckGoldThenSpiritExpThenTheStock) {
    OpenSetUp();
    // The gold of 5000 is enough here, so only the spirit exp can cause the refusal. The unchanged
    // gold below shows that both prices are checked before either is taken.
    player().currentSpiritExp = 10;
    Buy(kWizard);
    EXPECT_EQ(Caution(), Description(50));
    EXPECT_EQ(player().currentGold, 5000);
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kWizard], 5);
    lobby->ButtonEvent_BuySoldier();  // refused while the caution window is up
    CloseCaution();

    player().currentGold = 100;
    Buy(kWorrior);
    EXPECT_EQ(Caution(), Description(16));
    CloseCaution();

    player().currentGold = 100000;
    // One below the cap of 99: this purchase fills the stock, and the same press afterwards is
    // refused with the stock message and leaves the amount alone.
    hexagon.hexagonSoldierAmount[kArcher] = 98;
    Buy(kArcher);
    EXPECT_EQ(Caution(), "");
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kArcher], 99);
    EXPECT_EQ(player().currentGold, 100000 - lobby->archerPayment[0]);
    EXPECT_EQ(lobby->soldierAmountText[kArcher]->text, "99");
    EXPECT_EQ(lobby->aniText[0]->text, "-" + std::to_string(lobby->archerPayment[0]));
    lobby->ButtonEvent_BuySoldier();
    EXPECT_EQ(Caution(), Description(389));
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kArcher], 99);
    CloseCaution();

    Buy(kEntryTicketItem);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 6);
    EXPECT_EQ(lobby->buttonText[2]->text, Description(349));
    // The ticket is still the chosen item, so the buy button alone tries for a hundredth one.
    // Tickets have the same cap as soldiers but their own message.
    hexagon.hexagonEntryAmount = 99;
    lobby->ButtonEvent_BuySoldier();
    EXPECT_EQ(Caution(), Description(391));
    EXPECT_EQ(hexagon.hexagonEntryAmount, 99);
}

TEST_F(LobbyTest, SocketsTakeSoldiersFromTheStockAndGiveThemBack) {
    OpenSetUp();
    hexagon.hexagonSoldierAmount = {0, 10, 10, 5, 5};
    // Opening a socket also selects it: the Depoly and Empty calls that follow take no socket
    // number and act on this one.
    lobby->ButtonEvent_SocketFriendly(3);
    EXPECT_TRUE(lobby->selectSoldierWindow->activeSelf());
    EXPECT_FALSE(lobby->socketButtons[3]->interactable);
    // The stock is the same for socket 3 and for socket 6 below, yet mark 0 is up only here, so
    // the marks depend on the chosen socket as well.
    for (int m = 0; m < 4; ++m) EXPECT_TRUE(lobby->blockMarks[static_cast<size_t>(m)]->activeSelf()) << m;
    lobby->ButtonEvent_Depoly(kWorrior);  // none in stock
    EXPECT_EQ(hexagon.hexagonFriendlySockets[3], kEmptySocket);

    lobby->ButtonEvent_SocketFriendly(6);
    EXPECT_FALSE(lobby->blockMarks[0]->activeSelf());  // Archer and Bomber uncovered
    EXPECT_TRUE(lobby->blockMarks[2]->activeSelf());
    lobby->ButtonEvent_Depoly(kBomber);
    EXPECT_EQ(hexagon.hexagonFriendlySockets[6], kBomber);
    EXPECT_EQ(hexagon.hexagonFriendlyProperty[6], lobby->propertyTemps[6]);
    // Deploying into a filled socket is a swap: the Bomber's stock is back at 10 and the Archer's
    // falls from 10 to 9.
    lobby->ButtonEvent_Depoly(kArcher);
    EXPECT_EQ(hexagon.hexagonFriendlySockets[6], kArcher);
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kBomber], 10);  // the Bomber went back
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kArcher], 9);

    // The stock is filled while one Archer still stands in the socket, so giving that one back
    // would make 100.
    hexagon.hexagonSoldierAmount[kArcher] = 99;
    lobby->ButtonEvent_Empty();
    EXPECT_EQ(hexagon.hexagonFriendlySockets[6], kEmptySocket);
    // The element is cleared together with the soldier and uses the same empty value.
    EXPECT_EQ(hexagon.hexagonFriendlyProperty[6], kEmptySocket);
    EXPECT_EQ(hexagon.hexagonSoldierAmount[kArcher], 99);  // no room: that soldier is lost

    lobby->ButtonEvent_SelectSoldierCancel();
    EXPECT_FALSE(lobby->selectSoldierWindow->activeSelf());
    EXPECT_TRUE(lobby->matchButton->activeSelf());
    EXPECT_TRUE(lobby->socketButtons[6]->interactable);
}

TEST_F(LobbyTest, MatchingDrawsTheClassesRowsInTurnAndSkipsThePlayersOwn) {
    OpenSetUp(345);  // the player's own row is row 35, out of the way
    hexagon.hexagonClassIndex = 10;
    hexagon.hexagonLowRandomCount = 51;
    // The player's own row is recognised by its name, so writing the name here makes the row under
    // the counter one that must be skipped.
    list->userData[51].userName = "Hong";
    // Ten levels above the player's 20, so that the limit on the opponent's level has something to
    // cut.
    list->userData[52].userLevel = 30;
    Match();
    EXPECT_EQ(lobby->randomNumberTemp, 52);
    // The counter held 51, the match used row 52, and the counter now stands at 69, the last row,
    // for the next draw.
    EXPECT_EQ(hexagon.hexagonLowRandomCount, 69);
    EXPECT_EQ(hexagon.hexagonUserName, list->userData[52].userName);
    // A class-10 player meets no one far above their own level.
    EXPECT_GE(hexagon.hexagonUserLevel, 21);
    EXPECT_LE(hexagon.hexagonUserLevel, 23);
    EXPECT_TRUE(lobby->versus_Window->activeSelf());
    EXPECT_EQ(lobby->versusText[1]->text,
              "Lv " + std::to_string(hexagon.hexagonUserLevel) + "\r\n" + hexagon.hexagonUserName);
    for (size_t s = 0; s < 11; ++s) EXPECT_EQ(hexagon.hexagonUserSockets[s], list->userData[52].sockets[s]);
    // The sockets above must equal the row's, while the elements are only held to the three valid
    // values 0 to 2.
    for (size_t s = 0; s < 11; ++s)
        EXPECT_TRUE(hexagon.hexagonUserProperty[s] >= 0 && hexagon.hexagonUserProperty[s] <= 2);
}

TEST_F(LobbyTest, MatchingStaysInsideTheList) {
    // Each case gives the two counters different values, so reading the wrong one shows: class 3
    // with 30 and 69 must give row 30, not 69. Counters outside the list are pulled to its ends,
    // -5 to row 0 and 500 to row 69. An ownRow of -1 leaves the names as they are.
    struct Case {
        int classIndex, highCount, lowCount, ownRow, expectedRow;
    } cases[] = {
        {3, 30, 69, -1, 30},    // a ranked class draws by the high counter
        {3, -5, 69, -1, 0},     // a negative counter reads row 0
        {10, 49, 69, 69, 68},   // the player's own last row: the row above it
        {10, 49, 500, -1, 69},  // a counter from a damaged save
    };
    for (const Case& c : cases) {
        // Loads the lobby afresh for each case, which renews lobby and list and drops the name an
        // earlier case wrote. The class and counters are set after it so that neither the defaults
        // nor the loading replaces them.
        OpenSetUp(345);
        hexagon.hexagonClassIndex = c.classIndex;
        hexagon.hexagonHighRandomCount = c.highCount;
        hexagon.hexagonLowRandomCount = c.lowCount;
        if (c.ownRow >= 0) list->userData[static_cast<size_t>(c.ownRow)].userName = "Hong";
        Match();
        EXPECT_EQ(lobby->randomNumberTemp, c.expectedRow) << "class " << c.classIndex;
    }
}

TEST_F(LobbyTest, ABattleNeedsAMatchAndATicket) {
    OpenSetUp();
    // Level 0 stands for no opponent matched yet. The start is then ignored and costs no ticket.
    hexagon.hexagonUserLevel = 0;
    lobby->ButtonEvent_StartBattle();
    // A scene change takes effect on a step, so without this one the check that no battle was
    // loaded would prove nothing.
    engine.Step();
    EXPECT_FALSE(battleLoaded);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 5);

    // With an opponent matched, the missing ticket is the only thing left that can stop the start.
    Match();
    hexagon.hexagonEntryAmount = 0;
    lobby->ButtonEvent_StartBattle();
    engine.Step();
    EXPECT_EQ(Caution(), Description(393));
    EXPECT_FALSE(battleLoaded);
    CloseCaution();

    hexagon.hexagonEntryAmount = 2;
    lobby->ButtonEvent_StartBattle();
    engine.Step();
    EXPECT_TRUE(battleLoaded);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 1);
}

TEST_F(LobbyTest, AnEmptyOpponentListRefusesMatching) {
    OpenSetUp();
    // An empty name in the last row alone is enough for the list to count as not filled, though
    // the other rows are untouched.
    list->userData[69].userName.clear();
    lobby->ButtonEvent_Matching();
    EXPECT_EQ(Caution(), Description(502));
    EXPECT_FALSE(lobby->isMatching);
}

TEST_F(LobbyTest, LeavingSavesBothRecordsAndGoesToTheVillage) {
    bool village = false;
    engine.scenes().Register(2, "Village", [&] { village = true; });
    OpenSetUp();
    // Opening the lobby may already have written these files, so they are removed here; finding
    // them later proves that leaving wrote them.
    std::filesystem::remove(folder.path() / "playersave.sav");
    std::filesystem::remove(folder.path() / "hexagonsave.sav");
    lobby->ButtonEvent_OpenGoHomeWindow();
    EXPECT_TRUE(lobby->goToVillageWindow->activeSelf());
    lobby->ButtonEvent_GoToVillage();
    engine.Step();
    EXPECT_TRUE(village);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "playersave.sav"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "hexagonsave.sav"));
}

// ---- Ads ----

struct LobbyAdsTest : LobbyTest {
    // Belongs to the loaded scene, so it has to be fetched again after every load of the lobby.
    HexagonAds* ads = nullptr;
    // Its settings decide how the next ad ends, so a test changes them before the click.
    StandInAdProvider& provider = *engine.Service<RewardedAds>().standIn();
    void OpenAds() {
        OpenSetUp();
        ads = engine.Find("UIManager")->GetComponent<HexagonAds>();
    }
    std::string Offer() { return ads->adsItemTexts[0]->text; }
    // Seven seconds cover the ad, its reward and the reload. Only ads is renewed afterwards; lobby
    // and list still point into the scene that was left.
    void Watch() {
        ads->OnGetMorePointsClicked();
        engine.RunSeconds(7);
        ads = engine.Find("UIManager")->GetComponent<HexagonAds>();  // the lobby was loaded again
    }
};

TEST_F(LobbyAdsTest, RewardsComeInTurnAndReloadTheLobby) {
    OpenAds();
    EXPECT_EQ(Offer(), Description(392) + " X 2");
    EXPECT_EQ(ads->adsInfoTexts[1]->text, Description(495));
    Watch();
    EXPECT_EQ(hexagon.hexagonEntryAmount, 7);
    EXPECT_EQ(hexagon.hexagonAdsitemIndex, 1);
    // rfind from position 0 is a prefix test: the amount behind the X is drawn at random, so only
    // the item's name is fixed.
    ASSERT_EQ(Offer().rfind(Description(225) + " X ", 0), 0u);
    const int wood = player().wood;
    // Read before watching, because the reload draws the next offer and replaces the component
    // that holds this amount.
    const int amount = ads->itemValueTemp;
    EXPECT_TRUE(amount >= 3 && amount <= 5);
    Watch();
    EXPECT_EQ(player().wood, wood + amount);

    // Jumps to the last reward of the turn. The offer is made when the lobby loads, so the scene
    // is loaded again for the new index to show; after that reward the index goes back to 0.
    hexagon.hexagonAdsitemIndex = 6;
    const int races = player().racingTicket;
    engine.LoadSceneNow(kRankedLobbySceneIndex);
    engine.Step();
    ads = engine.Find("UIManager")->GetComponent<HexagonAds>();
    const int raceAmount = ads->itemValueTemp;
    Watch();
    EXPECT_EQ(player().racingTicket, races + raceAmount);
    EXPECT_EQ(hexagon.hexagonAdsitemIndex, 0);
    EXPECT_EQ(Offer(), Description(392) + " X 2");
}

TEST_F(LobbyAdsTest, TicketRewardsKeepTheCap) {
    OpenAds();
    // The reward of two would make 100, so one ticket is cut off at the cap of 99.
    hexagon.hexagonEntryAmount = 98;
    Watch();
    EXPECT_EQ(hexagon.hexagonEntryAmount, 99);
}

TEST_F(LobbyAdsTest, AnAdClosedEarlyPaysNothingAndHidesTheOffers) {
    OpenAds();
    // The ad closes after one second, before it has earned its reward. The tickets stay at 5 and
    // the index at 0, so the same reward is still next in turn.
    provider.settings.closeEarlyAfter = 1;
    ads->OnGetMorePointsClicked();
    // Checked before any step: the click itself sets the loading text and locks the button.
    EXPECT_EQ(ads->adsInfoTexts[0]->text, "ADS Loading......");
    EXPECT_FALSE(ads->adsButtons[0]->interactable);
    engine.RunSeconds(3);
    EXPECT_EQ(hexagon.hexagonEntryAmount, 5);
    EXPECT_EQ(hexagon.hexagonAdsitemIndex, 0);
    EXPECT_FALSE(ads->adsButtons[0]->gameObject().activeSelf());
    EXPECT_FALSE(ads->adsButtons[1]->gameObject().activeSelf());
}

TEST_F(LobbyAdsTest, AFailedLoadBringsTheOfferBack) {
    OpenAds();
    // Unlike an ad closed early, a failed load leaves the buttons usable, and the watch below
    // earns the full two tickets, 5 to 7.
    provider.settings.failToLoad = true;
    ads->OnGetMorePointsClicked();
    engine.RunSeconds(1);
    EXPECT_TRUE(ads->adsButtons[0]->interactable);
    EXPECT_FALSE(ads->loadingCircles[0]->activeSelf());
    EXPECT_EQ(ads->adsInfoTexts[0]->text, Description(448));
    provider.settings.failToLoad = false;
    Watch();
    EXPECT_EQ(hexagon.hexagonEntryAmount, 7);
}

// ---- Figures and class help ----

std::vector<std::string> Hanging(GameObject* point) {
    std::vector<std::string> names;
    if (!point) return names;
    // A destroyed object keeps hanging on its parent until the step ends. Skipping those marked
    // for destruction lets the names be read right after a figure is replaced.
    for (Transform* c : point->transform().children())
        if (!c->gameObject().destroyPending()) names.push_back(c->gameObject().name());
    return names;
}

TEST_F(LobbyTest, FiguresWearTheirWeaponsAndShields) {
    OpenSetUp();
    HexagonEquipment& equip = *engine.Find("UIManager")->GetComponent<HexagonEquipment>();
    // Ordinary indices give numbered names: kind 1 with weapon 3 wears Axe03, and shield 2 is
    // Shield02. Weapon 10 and shield 13 are the starting gear. Kind 3 hangs no weapon at the point
    // but still carries its shield.
    struct Case {
        int type, weapon, shield;
        std::vector<std::string> weapons, shields;
    } cases[] = {
        {2, 10, 13, {"StartingSword"}, {"StartingShield"}},
        {0, 10, 4, {"StartingSword"}, {"Shield04"}},
        {1, 3, 2, {"Axe03"}, {"Shield02"}},
        {3, 5, 1, {}, {"Shield01"}},
    };
    for (const Case& c : cases) {
        equip.MountingCharacter(2, &equip.userPosition->transform(), HexagonEquipment::kUserDisplay, c.type,
                                c.weapon, c.shield);
        EXPECT_EQ(Hanging(equip.UserWeaponPoint.get()), c.weapons)
            << "kind " << c.type << " index " << c.weapon;
        EXPECT_EQ(Hanging(equip.UserShieldPoint.get()), c.shields) << "shield " << c.shield;
        // Lets the replaced body really go; the child count after the loop does not skip objects
        // marked for destruction as Hanging does.
        engine.Step();
    }
    EXPECT_EQ(equip.userPosition->transform().childCount(), 1);  // one body, the earlier ones gone
    EXPECT_EQ(equip.userPosition->transform().GetChild(0)->gameObject().name(), kPlayerMeshName);
    // The four mountings went to the opponent's side, so the player's own figure must still be the
    // single one from opening.
    EXPECT_EQ(equip.playerPosition->transform().childCount(), 1);
}

TEST_F(LobbyTest, TheClassHelpListsEveryClassesBonus) {
    OpenSetUp();
    hexagonInfo& info = *engine.Find("UIManager")->GetComponent<hexagonInfo>();
    EXPECT_FALSE(info.infoWindow->activeSelf());
    const std::string gold = Description(453);
    // Index 0 is the best class and 10 the lowest. The last entries, 10% gold and 5% exp, are what
    // the ranked battle pays a class 10 winner: 50 on 500 gold and 15 on 300 spirit exp.
    const char* golds[11] = {"200", "180", "160", "140", "120", "100", "80", "60", "40", "20", "10"};
    const char* exps[11] = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "5"};
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(info.classGoldText[i]->text, gold + " + " + golds[i] + "%") << i;
        EXPECT_EQ(info.classExpText[i]->text, std::string("EXP + ") + exps[i] + "%") << i;
        EXPECT_EQ(info.classText[i]->text, player().GethaxagonClassName(static_cast<int>(i)));
    }
    // The texts were already checked with the window closed, so they are filled on loading and
    // opening only shows them.
    info.ButtonEvent_OpenInfoWindow();
    EXPECT_TRUE(info.infoWindow->activeSelf());
}

}  // namespace
}  // namespace vrpg
