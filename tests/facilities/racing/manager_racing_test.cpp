// The animal race screen: prizes drawn before the race, the ticket at ready, the race view,
// a whole race to its result, payment by place and the race level.
#include "facilities/racing/manager_racing.h"

#include <array>
#include <set>

#include "core/scene/camera_move_smooth.h"
#include "core/scene/obstacle_check.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/racing/race_parts.h"
#include "facilities/racing/racing_animals.h"
#include "tests/facilities/racing/race_world.h"
#include "village/economy/money_ui_animation.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

// Runs the animal race screen from the opening of its window through ready and start to the result
// and the payment. Two tests run whole races on the course; the payment and level tests skip the
// running, and FinishWithPlayerAt writes a finishing order and presses the end button at once.
// Ready spends the ticket and switches to the race view, and the end pays by the player's place,
// counts the race and restores the village. Prizes outlast the closing of the window, so a test
// that needs certain prizes overwrites them before the end is pressed.
struct RaceTest : testing::RaceWorld {
    std::string SetText(int i) { return race->setText[static_cast<size_t>(i)]->text; }
    // Puts the player's animal at a place counted from 1. For place 2 the order becomes 0, player,
    // 2, 3, and the other numbers merely fill the remaining places.
    void FinishWithPlayerAt(int place) {
        std::vector<int> order{0, 1, 2, 3};
        order[static_cast<size_t>(place - 1)] = Manager_Racing::kPlayerAnimal;
        race->rGoal->rankingNumber = order;
        race->ButtonEvent_End();
        engine.Step();
    }
};

TEST_F(RaceTest, FirstPrizesAtLevelOneAndTheirTexts) {
    ASSERT_EQ(player().racingLevel, 1);
    ASSERT_EQ(player().currentLevel, 1);
    EXPECT_FALSE(race->prizesDrawn);
    Open(*race);
    EXPECT_EQ(race->rewardGold, (std::array<int, 4>{30, 21, 15, 9}));
    EXPECT_EQ(race->rewardExp, (std::array<int, 4>{30, 21, 15, 9}));
    Close(*race);

    // Written while the window is closed, after the first opening has drawn the prizes. The next
    // opening must keep them, so the texts below show these two kinds and not a new draw.
    race->selectItemNumber = {6, 2};
    Open(*race);
    EXPECT_EQ(SetText(0), Description(258));
    EXPECT_EQ(SetText(1), Description(260) + " X 5");
    // The first place wins three of its item and the second place one; the third place gets gold
    // and exp alone.
    EXPECT_EQ(SetText(6), Description(260) + "  X 3\r\n" + Description(261) + "  30\r\nEXP  30");
    EXPECT_EQ(SetText(7), Description(226) + "  X 1\r\n" + Description(261) + "  21\r\nEXP  21");
    EXPECT_EQ(SetText(8), Description(261) + "  15\r\nEXP  15");
    EXPECT_EQ(race->explanText[0]->text, Description(256) + " 1 / 20");
    // The second number is twice the race level, so level 1 needs two races.
    EXPECT_EQ(race->expText->text, "0/2");
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(SetText(2 + lane), Description(265 + race->racingLine[static_cast<size_t>(lane)]));
}

TEST_F(RaceTest, EachOpeningDrawsThreeDistinctAnimalsAndPutsThePlayersOnEveryLane) {
    std::set<int> playerLanes;
    // The lanes are drawn at random, so many visits are needed to see the player on all four. If
    // the lanes are equally likely, 40 visits miss one of them about 4 times in 100,000.
    for (int visit = 0; visit < 40; ++visit) {
        Open(*race);
        std::set<int> others;
        int players = 0;
        for (int lane = 0; lane < 4; ++lane) {
            const int animal = race->racingLine[static_cast<size_t>(lane)];
            if (animal == Manager_Racing::kPlayerAnimal) {
                ++players;
                playerLanes.insert(lane);
            } else {
                EXPECT_GE(animal, 0);
                EXPECT_LT(animal, 6);
                others.insert(animal);
            }
        }
        EXPECT_EQ(players, 1);
        // The set drops repeats, so a size of 3 means that the three other animals are all
        // different.
        EXPECT_EQ(others.size(), 3u);
        EXPECT_EQ(ModelsOnCourse(), 4);
        EXPECT_EQ(BarrelsOnCourse(), static_cast<int>(race->obstaclePoints.size()));
        // Closed without ready: no ticket is spent and nothing stays on the course.
        Close(*race);
        EXPECT_EQ(ModelsOnCourse(), 0);
        EXPECT_EQ(BarrelsOnCourse(), 0);
        EXPECT_TRUE(race->numbers.empty());
        EXPECT_FALSE(race->buttons[1]->activeInHierarchy());
    }
    EXPECT_EQ(playerLanes.size(), 4u);
    EXPECT_EQ(player().racingTicket, 5);
}

TEST_F(RaceTest, ReadyWithoutATicketIsRefusedAndTheRefusalHoldsOffTheNextPress) {
    player().racingTicket = 0;
    Open(*race);
    race->ButtonEvent_Ready();
    EXPECT_EQ(Caution(*race), Description(274));
    EXPECT_FALSE(race->isReady);
    // Tickets are given back here so that the window still on screen is the only thing left to
    // hold the press off.
    player().racingTicket = 2;
    race->ButtonEvent_Ready();  // the caution window is still up
    EXPECT_EQ(player().racingTicket, 2);
    EXPECT_FALSE(race->isReady);
    Close(*race);
    EXPECT_FALSE(CautionShown(*race));
}

TEST_F(RaceTest, ReadySpendsATicketAndSwitchesToTheRaceView) {
    // The money display is linked to the race by hand, so that its busy state can be checked
    // before and after ready.
    money->mRacing = race;
    Open(*race);
    EXPECT_FALSE(money->VillageBusy());
    race->ButtonEvent_Ready();
    EXPECT_TRUE(money->VillageBusy());  // the event clock counts nothing while the race runs
    engine.Step();
    EXPECT_EQ(player().racingTicket, 4);
    EXPECT_TRUE(race->isReady);
    EXPECT_FALSE(avatar->gameObject().activeSelf());
    EXPECT_FALSE(race->racingWindow->activeSelf());
    EXPECT_TRUE(IsShown(race->runnerRoot));
    EXPECT_TRUE(IsShown(race->buttons[0]));
    EXPECT_TRUE(IsShown(race->buttons[1]));
    EXPECT_FALSE(villageCamera->activeSelf());
    ASSERT_TRUE(IsShown(race->cameras[1]));
    GameObject* alter = FindWithTag("Alter");
    ASSERT_NE(alter, nullptr);
    EXPECT_EQ(race->cameras[1]->GetComponent<CameraMoveSmooth>()->target.get(), alter);
    EXPECT_EQ(race->cameras[1]->GetComponent<ObstacleCheck>()->_player.get(), alter);
    // The window's close edge during a race keeps the course.
    EXPECT_EQ(ModelsOnCourse(), 4);
    // The keeper's window button is still up: opening the screen mid-race changes nothing.
    const int barrels = BarrelsOnCourse();
    const std::array<int, 4> lanes = race->racingLine;
    race->racingWindow->SetActive(true);
    // Two steps pass before the checks, so a rebuild or a closing that comes one step late is
    // covered as well.
    engine.Step();
    engine.Step();
    EXPECT_FALSE(race->racingWindow->activeSelf());
    EXPECT_EQ(ModelsOnCourse(), 4);
    EXPECT_EQ(BarrelsOnCourse(), barrels);
    EXPECT_EQ(race->racingLine, lanes);
    EXPECT_EQ(player().racingTicket, 4);
}

TEST_F(RaceTest, AWholeRaceEndsWithFourArrivalsAndTheEndPaysAndRestoresTheVillage) {
    Open(*race);
    ASSERT_TRUE(ReadyAndStart());
    EXPECT_FALSE(IsShown(race->buttons[1]));
    EXPECT_TRUE(IsShown(race->buttons[2]));
    // Fetched once before the race, so that the later comparison would notice a camera moved to
    // another target during the run.
    GameObject* alter = FindWithTag("Alter");
    ASSERT_TRUE(RunToResult());
    // The race camera follows the player's animal the whole race, the hero being hidden.
    EXPECT_EQ(race->cameras[1]->GetComponent<CameraMoveSmooth>()->target.get(), alter);
    ASSERT_EQ(race->rGoal->rankingNumber.size(), 4u);
    const int place = race->PlayerPlace();
    // The place is used as an index after subtracting 1, so anything below 1 has to stop the test
    // here.
    ASSERT_GE(place, 1);
    EXPECT_FALSE(IsShown(race->buttons[2]));
    EXPECT_EQ(race->resultText[1]->text, Description(273));
    EXPECT_EQ(race->resultItemText[3]->text, Description(261) + "  9\r\nEXP  9");

    // Read after the result is up but before the end is pressed: the differences checked below are
    // the payment itself.
    const int gold = player().currentGold, exp = player().currentSpiritExp;
    const int prize = race->rewardGold[static_cast<size_t>(place - 1)];
    race->ButtonEvent_End();
    engine.Step();
    EXPECT_EQ(player().currentGold, gold + prize);
    EXPECT_EQ(player().currentSpiritExp, exp + race->rewardExp[static_cast<size_t>(place - 1)]);
    EXPECT_EQ(player().racingExp, 1);
    EXPECT_FALSE(race->isReady);
    EXPECT_TRUE(avatar->gameObject().activeSelf());
    EXPECT_TRUE(villageCamera->activeSelf());
    EXPECT_FALSE(IsShown(race->cameras[1]));
    EXPECT_FALSE(IsShown(race->runnerRoot));
    // Ready for the next race, yet out of sight in the village.
    EXPECT_TRUE(race->buttons[1]->activeSelf());
    EXPECT_FALSE(race->buttons[1]->activeInHierarchy());
    EXPECT_EQ(ModelsOnCourse(), 0);
    EXPECT_TRUE(race->rGoal->rankingNumber.empty());
    EXPECT_FALSE(race->rGoal->bColl->enabled());
    EXPECT_FALSE(avatar->isTalk);
    EXPECT_FALSE(avatar->target);
    EXPECT_FALSE(keeper->isTalkToPlayer);
    for (const auto& r : race->runnerPosition) {
        EXPECT_FALSE(r->isStart);
        EXPECT_FALSE(r->isFinish);
        EXPECT_FALSE(r->isPlayer);
    }

    // The next race starts where this one ended, also for a runner the end stopped on its way.
    for (int race2 = 0; race2 < 3; ++race2) {
        // The player starts with 5 tickets, and these three races and the one above spend four, so
        // ready is not refused for want of a ticket.
        Open(*race);
        ASSERT_TRUE(ReadyAndStart());
        ASSERT_TRUE(RunToResult()) << race2;
        race->ButtonEvent_End();
        engine.Step();
    }
}

TEST_F(RaceTest, EachPlacePaysItsPrize) {
    struct Case {
        int place;
        std::array<int, 2> items;
        int tickets, bait, gold;
    } cases[] = {
        {1, {6, 2}, 4 + 3, 10, 30},  // a ticket prize wins back the spent ticket and more
        {2, {6, 2}, 4, 11, 21},      // bait goes straight to the state
        {3, {6, 2}, 4, 10, 15},
        {4, {6, 2}, 4, 10, 9},
    };
    for (const Case& c : cases) {
        // The earlier cases have paid into these counters, so they are set again each time. Ready
        // then takes one ticket, which leaves the 4 seen in every expected count.
        player().racingTicket = 5;
        player().fishBait = 10;
        player().currentGold = 0;
        Open(*race);
        race->selectItemNumber = c.items;
        // Fixed by hand because the race level rises after two finished races, and a first prize
        // drawn at level 2 would be 50 instead of 30.
        race->rewardGold = {30, 21, 15, 9};
        race->ButtonEvent_Ready();
        FinishWithPlayerAt(c.place);
        EXPECT_EQ(player().racingTicket, c.tickets) << c.place;
        EXPECT_EQ(player().fishBait, c.bait) << c.place;
        EXPECT_EQ(player().currentGold, c.gold) << c.place;
        EXPECT_EQ(GoldPopup(), "+" + std::to_string(c.gold)) << c.place;
    }

    struct ItemCase {
        int kind;
        int PlayerState::*field;
    } items[] = {{1, &PlayerState::mine_Powder},
                 {3, &PlayerState::leather},
                 {4, &PlayerState::wood},
                 {5, &PlayerState::mine_Tool}};
    for (const ItemCase& c : items) {
        // The counters are not reset in this loop, so each check is a difference: a first place
        // adds three of the item.
        const int before = player().*c.field;
        Open(*race);
        race->selectItemNumber = {c.kind, 0};
        race->ButtonEvent_Ready();
        FinishWithPlayerAt(1);
        EXPECT_EQ(player().*c.field, before + 3) << c.kind;
    }
    const int seeds = player().seeds[7];
    Open(*race);
    race->selectItemNumber = {0, 0};
    // Kind 0 is a seed, and this second number tells which one: index 7 for the first place.
    race->selectSeedIndex = {7, 0};
    EXPECT_EQ(race->PrizeName(0), player().GetSeedName(7));
    race->ButtonEvent_Ready();
    FinishWithPlayerAt(1);
    EXPECT_EQ(player().seeds[7], seeds + 3);
}

TEST_F(RaceTest, TheRaceLevelRisesAfterTwiceItsLevelInRacesAndStopsAt20) {
    // This test runs seven races, more than the starting 5 tickets allow.
    player().racingTicket = 100;
    auto runOne = [this](int place) {
        Open(*race);
        race->ButtonEvent_Ready();
        FinishWithPlayerAt(place);
    };
    // A last place still counts as a race: exp goes to 1 whatever the result.
    runOne(4);
    EXPECT_EQ(player().racingLevel, 1);
    EXPECT_EQ(player().racingExp, 1);
    // The second race reaches 2 x 1, so the level becomes 2 and exp starts again from 0.
    runOne(1);
    EXPECT_EQ(player().racingLevel, 2);
    EXPECT_EQ(player().racingExp, 0);
    // Drawn before the level rose: the prizes of the next race are still level 1's.
    EXPECT_EQ(race->rewardGold[0], 30);
    // Level 2 needs 2 x 2 races, hence four more.
    for (int i = 0; i < 4; ++i) runOne(2);
    EXPECT_EQ(player().racingLevel, 3);
    // The level is already 3, yet the first prize still follows level 2: 10 + 2 x 20 = 50.
    EXPECT_EQ(race->rewardGold[0], 10 + 2 * 20);

    player().racingLevel = 20;
    player().racingExp = 0;
    // At level 20 a race adds no exp and no level, and the opening after it shows a full gauge
    // with zeros in place of the count.
    runOne(3);
    EXPECT_EQ(player().racingLevel, 20);
    EXPECT_EQ(player().racingExp, 0);
    Open(*race);
    EXPECT_EQ(race->expText->text, "00/00");
    EXPECT_FLOAT_EQ(race->explGauge->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace vrpg
