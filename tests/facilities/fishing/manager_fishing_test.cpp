// The fishing spot: entering and leaving fishing mode, the cast and its bait, the bite and the
// hook, the tension gauge, the landed catch with its pay and record, and the ranking window.
#include "facilities/fishing/manager_fishing.h"

#include <set>

#include "core/scene/hide_object.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/fishing/angler_fsm.h"
#include "facilities/fishing/bobber_process.h"
#include "tests/facilities/fishing/fishing_world.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {
namespace {

struct FishingTest : testing::FishingWorld {
    // Reels a hooked fish in with the reel held all the way.
    bool LandHeld() {
        // The result window coming up is the sign that the fish is in. Call Hook first, as it
        // leaves the reel held; the wait gives up after 10 s.
        return RunUntil([this] { return Shown(spot->window_Result); }, 10);
    }
};

// The button depends on contact with the spot's area, so each move is followed by two frames.
// Entering and leaving fishing mode is checked with no step in between, so both swaps have to
// happen inside the button events themselves.
TEST_F(FishingTest, TheSpotsAreaShowsTheButtonAndFishingModeSwapsTheAvatarAndCamera) {
    EXPECT_FALSE(Shown(spot->button_Fishing));
    EXPECT_FALSE(angler->gameObject().activeSelf());
    MoveAvatarTo(spot->transform().position());
    engine.Step();
    engine.Step();
    EXPECT_TRUE(Shown(spot->button_Fishing));
    MoveAvatarTo(kFarAway);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(Shown(spot->button_Fishing));

    spot->ButtonEvent_FishingModeStart();
    EXPECT_TRUE(Shown(spot->fishingUIRoot));
    EXPECT_FALSE(avatar->gameObject().activeSelf());
    EXPECT_TRUE(angler->gameObject().activeSelf());
    EXPECT_FALSE(villageCamera->activeSelf());
    EXPECT_TRUE(Shown(spot->cameras[1]));
    spot->ButtonEvent_FishingModeEnd();
    EXPECT_FALSE(Shown(spot->fishingUIRoot));
    EXPECT_TRUE(avatar->gameObject().activeSelf());
    EXPECT_FALSE(angler->gameObject().activeSelf());
    EXPECT_TRUE(villageCamera->activeSelf());
}

// The price is taken at the cast and shown in the bait slot of the currency display. The casting
// and end buttons stay hidden while the line is out.
TEST_F(FishingTest, ACastTakesOneBaitAndWithoutBaitNothingIsSpent) {
    ASSERT_EQ(player().fishBait, 10);
    ASSERT_TRUE(CastAndLand());
    EXPECT_EQ(player().fishBait, 9);
    EXPECT_EQ(money->aniText[MoneyUIAnimation::kBaitSlot]->text, "-1");
    EXPECT_FALSE(Shown(spot->button_Casting));
    EXPECT_FALSE(Shown(spot->button_FishingEnd));
    EXPECT_TRUE(Shown(spot->button_Reel));  // only once the bobber has landed
    EXPECT_EQ(angler->state, CharacterMotion::FishingIdle);

    // The event is called directly, although its button is hidden at this point. With no bait left
    // it must show the caution and leave the count at 0, not take it to -1.
    player().fishBait = 0;
    spot->ButtonEvent_Casting();
    EXPECT_TRUE(Shown(spot->cautionWindow));
    EXPECT_EQ(spot->cautionText->text, Description(436));
    EXPECT_EQ(player().fishBait, 0);
}

// Draws 400 catches per level and collects the kinds. Four different kinds with 3 as the highest
// means exactly kinds 0 to 3, and 23 with 22 as the highest means the whole list. The draws are
// random, so the high count is what makes a missing kind very unlikely.
TEST_F(FishingTest, AtLevelOneOnlyTheFirstFourKindsBiteAndAtTwentyAllOfThem) {
    for (int level : {1, 20}) {
        player().fishLevel = level;
        std::set<int> kinds;
        for (int i = 0; i < 400; ++i) {
            spot->FishRankSetting();
            kinds.insert(spot->fishTypeNumber);
            if (spot->fishRank == "E") {
                EXPECT_EQ(spot->fishLength, 0);
            }
        }
        EXPECT_EQ(static_cast<int>(kinds.size()), level == 1 ? 4 : 23) << level;
        EXPECT_EQ(*kinds.rbegin(), level == 1 ? 3 : 22) << level;
        // The exp needed for the next fishing level is twice the level: 2 at level 1 and 40 at
        // level 20. FishRankSetting refreshes it along with the catch.
        EXPECT_EQ(spot->maxFishExp, 2 * level);
    }
}

TEST_F(FishingTest, ReelingWithoutABiteLosesTheCastAndTheButtonsComeBackAfterTheFailClip) {
    ASSERT_TRUE(CastAndLand());
    // Had a bite already begun, the reel would hook it and the test would follow the wrong path.
    ASSERT_FALSE(bobber->isHooking);
    const int gold = player().currentGold;
    spot->ButtonEvent_Reel();
    EXPECT_FALSE(spot->isFish);
    EXPECT_EQ(angler->state, CharacterMotion::FishingFail);
    EXPECT_FALSE(bobber->gameObject().activeSelf());
    EXPECT_FALSE(Shown(spot->button_Reel));
    // Brackets the moment of the caution: it is still hidden 0.5 s after the reel and is up by 1.1
    // s. The buttons wait longer, until the angler is back in Idle.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(Shown(spot->button_Casting));
    EXPECT_FALSE(Shown(spot->cautionWindow));
    engine.RunSeconds(0.6f);
    EXPECT_EQ(spot->cautionText->text, Description(441));
    EXPECT_TRUE(Shown(spot->cautionWindow));
    ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::Idle; }, 2));
    EXPECT_TRUE(Shown(spot->button_Casting));
    EXPECT_TRUE(Shown(spot->button_FishingEnd));
    EXPECT_EQ(player().fishBait, 9);  // the bait stays spent
    EXPECT_EQ(player().currentGold, gold);
    EXPECT_EQ(player().fishExp, 0);
}

// The "Fail_Down" clip marks a nibble that is not a bite. isHooking stays false during it, so
// reeling then ends the cast just as it does with no nibble at all.
TEST_F(FishingTest, AFalseNibbleCannotBeHooked) {
    ASSERT_TRUE(CastAndLand());
    ASSERT_TRUE(RunUntil([this] { return bobber->_ani->IsPlaying("Fail_Down"); }, 40));
    EXPECT_FALSE(bobber->isHooking);
    spot->ButtonEvent_Reel();
    EXPECT_FALSE(spot->isFish);
    EXPECT_EQ(angler->state, CharacterMotion::FishingFail);
}

// The catch's tention of 0.2 is the gauge's rise per second while the reel is held, so the way
// from 0.4 to 1 takes 0.6 / 0.2 = 3 s. Let go, the gauge falls from 0.4 to 0 in 0.8 s, which is
// 0.5 per second.
TEST_F(FishingTest, TheTensionGaugeBreaksTheLineAtEitherEnd) {
    struct Case {
        bool held;
        float breaksAfter;
    } cases[] = {{true, 3.0f}, {false, 0.8f}};  // a rank "C" fish from the hook's 0.4
    for (const Case& c : cases) {
        // The second case starts while the angler is still in the fail clip of the first, and a
        // new cast has to wait for Idle.
        ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::Idle; }, 3));
        ASSERT_TRUE(CastAndLand());
        SetCatch("C", 40, 45, 8, 0.2f);
        ASSERT_TRUE(WaitForBite());
        ASSERT_TRUE(Hook());
        EXPECT_FLOAT_EQ(spot->gauge(), 0.4f);
        spot->fishDragSpeed = 0;  // the fish stays out, so only the gauge ends the fight
        // The reel button is a toggle. Hook already pressed it once, so this second press lets go.
        if (!c.held) spot->ButtonEvent_Reel();
        EXPECT_EQ(spot->isTentionPlus, c.held);
        // Checks 0.1 s before the expected break and again 0.1 s after it, so the line may neither
        // hold too long nor snap too early.
        engine.RunSeconds(c.breaksAfter - 0.1f);
        EXPECT_TRUE(spot->isFish) << c.held;
        engine.RunSeconds(0.2f);
        EXPECT_FALSE(spot->isFish) << c.held;
        EXPECT_EQ(angler->state, CharacterMotion::FishingFail);
        EXPECT_FLOAT_EQ(spot->gauge(), 0);
        EXPECT_FALSE(Shown(spot->window_Result));
    }
}

// Each case lands a real catch against a stored length and follows it through the result window,
// the record fields and the pay.
TEST_F(FishingTest, ALandedCatchAtLeastAsLongAsTheRecordBecomesTheRecord) {
    struct Case {
        const char* rank;
        int length;
        const char* stored;
        bool record;
    } cases[] = {
        {"A", 60, "60", true},  // a tie counts
        {"A", 60, "61", false},
        {"A", 60, "xx", true},  // an unreadable stored length counts as 0
        {"E", 0, "0", false},   // junk is never a record
    };
    player().playerName = "Hong";
    for (const Case& c : cases) {
        ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::Idle; }, 3));
        // The record and the purse are set anew for each case, because the case before may have
        // replaced the record and has paid out. Bait and fishing exp are left to run on, and the
        // level check after the loop counts on that.
        player().fishLength[0] = c.stored;
        player().fishUser[0] = "Guest0";
        player().currentGold = 0;
        player().currentSpiritExp = 0;
        ASSERT_TRUE(CastAndLand());
        // The same pay is set for each rank, junk too, so the expected sums differ only by whether
        // a record was made.
        SetCatch(c.rank, c.length, 85, 16, 0.3f);
        ASSERT_TRUE(WaitForBite());
        ASSERT_TRUE(Hook());
        ASSERT_TRUE(LandHeld()) << c.stored;
        EXPECT_EQ(spot->isNewRecord, c.record) << c.stored;
        EXPECT_EQ(Shown(spot->newRecordWindow), c.record) << c.stored;
        EXPECT_EQ(player().fishLength[0], c.record ? std::to_string(c.length) : c.stored);
        EXPECT_EQ(player().fishUser[0], c.record ? "Hong" : "Guest0");
        // Junk shows a fixed text in place of a fish name and leaves the rank and length fields
        // empty.
        if (c.rank[0] == 'E') {
            EXPECT_EQ(spot->fishTexts[0]->text, Description(364));
            EXPECT_EQ(spot->fishTexts[3]->text, "");
            EXPECT_EQ(spot->fishTexts[4]->text, "");
        } else {
            EXPECT_EQ(spot->fishTexts[3]->text, c.rank);
            EXPECT_EQ(spot->fishTexts[4]->text, std::to_string(c.length) + "<size=15> Cm</size>");
        }
        EXPECT_FALSE(bobber->gameObject().activeSelf());
        EXPECT_EQ(angler->state, CharacterMotion::Idle);
        // The purse is compared only after the result is closed, so the record's extra pay is
        // included: 4 x 85 = 340 gold and 6 x 16 = 96 spirit exp.
        spot->ButtonEvent_ResultClose();
        // A record pays four times the gold and six times the spirit exp in all.
        EXPECT_EQ(player().currentGold, c.record ? 4 * 85 : 85) << c.stored;
        EXPECT_EQ(player().currentSpiritExp, c.record ? 6 * 16 : 16) << c.stored;
        EXPECT_FALSE(Shown(spot->window_Result));
        EXPECT_TRUE(Shown(spot->button_Casting));
    }
    // Four landed catches at fishing level 1: one level up after two.
    EXPECT_EQ(player().fishLevel, 2);
    // The first two catches fill the 2 exp of level 1 and start level 2 at 0; the other two leave
    // it at 2 of the 4 needed. The junk catch counts like the rest.
    EXPECT_EQ(player().fishExp, 2);
}

// Level 20 is the top: the exp text reads "00/00", the gauge is full, and a landed catch must add
// neither exp nor a level. The catch is left as drawn, so this has to hold for whichever rank
// comes up.
TEST_F(FishingTest, TheResultShowsTheFishingLevelAndLevel20ShowsAFullGauge) {
    player().fishLevel = 20;
    player().fishExp = 0;
    ASSERT_TRUE(CastAndLand());
    ASSERT_TRUE(WaitForBite());
    ASSERT_TRUE(Hook());
    ASSERT_TRUE(LandHeld());
    EXPECT_EQ(spot->fishTexts[5]->text, "20/20");
    EXPECT_EQ(spot->fishTexts[6]->text, "00/00");
    EXPECT_FLOAT_EQ(spot->expGage->fillAmount(), 1.0f);
    spot->ButtonEvent_ResultClose();
    EXPECT_EQ(player().fishLevel, 20);
    EXPECT_EQ(player().fishExp, 0);
}

TEST_F(FishingTest, TheRankingWindowTogglesAndShowsNamesAsText) {
    spot->ButtonEvent_RankingWindowOpen();  // the test village is offline
    EXPECT_EQ(spot->cautionText->text, Description(442));
    EXPECT_FALSE(Shown(spot->rankingWindow));

    // Set by hand to get past the offline refusal; the rows are then filled from the player state
    // below.
    spot->isNetwork = true;
    player().playerName = "Hong";
    player().fishUser[0] = "Hong";
    player().fishLength[0] = "61";
    // A name holding tags of its own. In the row its angle brackets are replaced by look-alike
    // characters, so the text system shows them and only the colour tag around the name takes
    // effect.
    player().fishUser[1] = "<b>Eve</b>";
    spot->ButtonEvent_RankingWindowOpen();
    ASSERT_TRUE(Shown(spot->rankingWindow));
    EXPECT_EQ(spot->RankingText[1]->text, Description(437));
    EXPECT_EQ(spot->RankingFishNameText[0]->text, player().GetFishName(0));
    EXPECT_EQ(spot->RankingFishLangthText[0]->text, "<color=#5BFF3CFF>61<size=13> Cm</size></color>");
    EXPECT_EQ(spot->RankingFUserNameText[0]->text, "<color=#5BFF3CFF>Hong</color>");
    // Another player's name cannot open a tag of its own.
    EXPECT_EQ(spot->RankingFUserNameText[1]->text,
              "<color=#FFFFFFFF>\xEF\xBC\x9C"
              "b\xEF\xBC\x9E"
              "Eve\xEF\xBC\x9C/b\xEF\xBC\x9E</color>");
    // The same event closes the window when it is already open.
    spot->ButtonEvent_RankingWindowOpen();
    EXPECT_FALSE(Shown(spot->rankingWindow));
}

TEST_F(FishingTest, ALandedBobberNibblesOnOneRoutineAndAHookedFishRunsOrIsDragged) {
    ASSERT_TRUE(CastAndLand());
    // Drops the sounds of the cast itself, so the count below covers only the time after the
    // landing.
    TakeSounds();
    // With one nibble every 3 to 6 s, 13 s hold at least 13 / 6 = 2 and at most 13 / 3 = 4. A
    // second routine running beside the first would push the count past that.
    engine.RunSeconds(13);
    int nibbles = 0;
    for (const auto& s : TakeSounds()) nibbles += s == "effect22" || s == "effect26";
    EXPECT_GE(nibbles, 2);
    EXPECT_LE(nibbles, 4);  // one nibble every 3 to 6 s

    ASSERT_TRUE(WaitForBite());
    ASSERT_TRUE(Hook());
    EXPECT_TRUE(bobber->isAllStop);
    EXPECT_FALSE(bobber->model->activeSelf());
    EXPECT_TRUE(bobber->rippleFx->GetComponent<HideObject>()->isHideStop);
    const Vector3 take = spot->takePoint->transform().position();
    float before = Vector3::Distance(bobber->transform().position(), take);
    // One step is 1/60 s, so the hooked fish comes nearer to the take point by fishDragSpeed / 60
    // in this frame.
    engine.Step();
    EXPECT_NEAR(before - Vector3::Distance(bobber->transform().position(), take), spot->fishDragSpeed / 60,
                1e-3f);

    spot->ButtonEvent_Reel();    // let go: the fish runs for a run point at speed 5
    // At 0.2 a released gauge falls by 0.5 per second, which fits 0.3 plus the value; -0.3 brings
    // that fall to zero, so the line lasts through the 12 s below.
    spot->tentionValue = -0.3f;  // keep the gauge steady while the fish runs
    std::set<int> runPoints;
    // Runs 720 frames, or 12 s. A run point is kept for 2 to 4 s, so there is time for about three
    // picks or more, and at least two different ones are expected. No frame may move the bobber
    // further than 5 / 60, about 0.083.
    for (int i = 0; i < 60 * 12; ++i) {
        const Vector3 at = bobber->transform().position();
        engine.Step();
        const float moved = Vector3::Distance(at, bobber->transform().position());
        EXPECT_LE(moved, 5.0f / 60 + 1e-4f);
        runPoints.insert(bobber->_runwayPointNumber);
        EXPECT_GE(bobber->_runwayTime, 2.0f);
        EXPECT_LE(bobber->_runwayTime, 4.0f);
    }
    EXPECT_GE(runPoints.size(), 2u);
    EXPECT_TRUE(spot->isFish);
}

TEST_F(FishingTest, TheAnglerPullsWhileTheReelIsHeldAndUntiesWhenLetGoAtTheEndOfEachClip) {
    ASSERT_TRUE(CastAndLand());
    ASSERT_TRUE(WaitForBite());
    ASSERT_TRUE(Hook());
    // Keeps the fish out and the gauge slow, so that neither a landing nor a broken line ends the
    // fight: at 0.05 per second a held gauge needs 0.6 / 0.05 = 12 s to fill.
    spot->fishDragSpeed = 0;
    spot->tentionValue = 0.05f;
    EXPECT_EQ(angler->state, CharacterMotion::FishingHooking);
    ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::FishingPull; }, 2));
    engine.RunSeconds(1);
    EXPECT_EQ(angler->state, CharacterMotion::FishingPull);  // held: it stays
    spot->ButtonEvent_Reel();
    // Letting go does not cut the pull short. The state changes when the running clip ends, so the
    // test waits up to 1 s for it, and does the same when the reel is taken up again.
    ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::FishingUntie; }, 1));
    engine.RunSeconds(1);
    EXPECT_EQ(angler->state, CharacterMotion::FishingUntie);
    spot->ButtonEvent_Reel();
    EXPECT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::FishingPull; }, 1));
}

}  // namespace
}  // namespace vrpg
