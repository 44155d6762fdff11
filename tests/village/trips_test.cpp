// The trips: the typed letters, the haggling trip's turns, prices, history marks and deal,
// and the gem-box trip's six turns with their prizes; each ends on the return gauge.
#include <algorithm>

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/trip_scenes.h"
#include "tests/support/game_fixture.h"
#include "village/trips/business_npc.h"
#include "village/trips/mine_npc.h"
#include "village/trips/typewriter.h"

namespace vrpg {
namespace {

// The five Korean letters take 15 bytes in UTF-8, so a cut after two bytes would split the first
// one. Asking for more letters than there are, such as 9 of "Hi", gives the whole text.
TEST(TypewriterTest, LettersAreCodePointsNotBytes) {
    struct Case {
        std::string text;
        int letters;
        int take;
        std::string first;
    } cases[] = {
        {"Hello", 5, 2, "He"},
        {"안녕하세요", 5, 2, "안녕"},
        {"こんにちは", 5, 3, "こんに"},
        {"a■b", 3, 2, "a■"},
        {"", 0, 1, ""},
        {"Hi", 2, 9, "Hi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterCount(c.text), c.letters) << c.text;
        EXPECT_EQ(FirstLetters(c.text, c.take), c.first) << c.text;
    }
}

struct TripTest : testing::GameFixture {
    std::string village;
    void Load(const char* scene) {
        // The village is an empty scene at index 2, which gives the return gauge something to load
        // and the tests an index to check.
        engine.scenes().Register(2, "Village", [] {});
        RegisterTripScenes(engine.scenes());
        engine.LoadSceneNow(scene);
        engine.Step();
    }
    template <class T>
    T& Host() {
        // The loaded scene must hold at least one T, as the first one found is dereferenced
        // without a check.
        return *engine.FindObjectsOfType<T>().front();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // One extra frame makes up for the fraction lost in the cast. The condition is tested
        // before each step and once after the last, so one that already holds costs no step.
        const int frames = static_cast<int>(seconds / engine.frameStep()) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Step();
        }
        return done();
    }
    // An unset reference counts as not shown.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

// The player's state is set before the scene loads, because the opening offer is made from it
// while the scene starts. Each test then plays turns through Answer, waits for dealingCount to
// rise and compares prices and texts.
struct HagglingTest : TripTest {
    BusinessNPC* npc = nullptr;
    void SetUp() override {
        player().currentLevel = 1;
        player().currentGold = 100000;
        player().BusinessSelectGoodsCount = 0;
        player().selectLanguage = 2;
        Load("Business_Land");
        npc = &Host<BusinessNPC>();
    }
    bool AnswersUp() {
        // The third slot being visible is not enough; isCheck must be down as well before an
        // answer is pressed. The limit of 30 s leaves room for the typed lines before it.
        return RunUntil([&] { return !npc->isCheck && Shown(npc->dialogList[2]); }, 30);
    }
    // Answers the slot whose hidden outcome is `outcome`.
    void Answer(int outcome) {
        // In a helper a failed ASSERT returns from the helper alone, so the calling test carries
        // on to its own next check.
        ASSERT_TRUE(AnswersUp());
        // Outcomes are dealt to the slots at random, so the slot is looked up: randomNumbers[k] is
        // the outcome behind dialogList[k].
        for (int k = 0; k < 3; ++k)
            if (npc->randomNumbers[static_cast<size_t>(k)] == outcome) {
                npc->dialogList[static_cast<size_t>(k)]->GetComponent<Button>()->Press();
                return;
            }
        FAIL() << "no slot holds outcome " << outcome;
    }
    std::string History(int row) {
        return npc->dealMoneyList[static_cast<size_t>(row)]
            ->transform()
            .Find("Text_Money")
            ->gameObject()
            .GetComponent<Text>()
            ->text;
    }
};

TEST_F(HagglingTest, TheOpeningOffersThreeToFiveUnitsAtALevelOnePriceAndEverySlotHoldsOneOutcome) {
    EXPECT_GE(npc->goodsAmount, 3);
    EXPECT_LE(npc->goodsAmount, 5);
    // dealingMoney is the total for all units, so dividing by the amount gives the unit price, and
    // a remainder would mean the total was not a whole multiple.
    const int unit = npc->dealingMoney / npc->goodsAmount;
    EXPECT_EQ(npc->dealingMoney % npc->goodsAmount, 0);
    EXPECT_GE(unit, npc->goodsMoney[0]);
    EXPECT_LE(unit, npc->goodsMoney[0] + 2);
    EXPECT_EQ(npc->goodsAmountText->text, Description(225) + " X " + std::to_string(npc->goodsAmount));
    // Sorting a copy shows that each outcome is dealt once: {2, 0, 1} becomes {0, 1, 2}, while {1,
    // 1, 2} would fail.
    std::array<int, 3> dealt = npc->randomNumbers;
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::array<int, 3>{0, 1, 2}));
    EXPECT_FLOAT_EQ(npc->typingSpeed, 0.04f) << "English types faster";
    ASSERT_TRUE(AnswersUp());
    EXPECT_EQ(npc->priceText->text, Description(326) + "  " + std::to_string(npc->dealingMoney));
}

TEST_F(HagglingTest, ThreeLossesRaiseThePriceWithRedMarksAndTheLastReplyShowsTheFinalLabel) {
    int price = npc->dealingMoney;
    for (int turn = 0; turn < 3; ++turn) {
        Answer(BusinessNPC::kLoss);
        // A loss adds 10 to 30 percent of the current price, cut to whole gold. From 45 the bounds
        // are 45 + 4 = 49 and 45 + 13 = 58.
        EXPECT_GE(npc->dealingMoney, price + static_cast<int>(static_cast<float>(price) * 0.1f));
        EXPECT_LE(npc->dealingMoney, price + static_cast<int>(static_cast<float>(price) * 0.3f));
        // The price changes with the press itself, but the history row can be read only once the
        // reply has ended and the turn is counted.
        ASSERT_TRUE(RunUntil([&] { return npc->dealingCount == turn + 1; }, 30));
        EXPECT_EQ(History(turn), "<color=#F45F53>" + std::to_string(npc->dealingMoney) + "  ▲</color>");
        // The next raise is measured from the new price, so the three losses compound.
        price = npc->dealingMoney;
    }
    EXPECT_TRUE(npc->isDealFinish);
    EXPECT_TRUE(Shown(npc->dealFinishButton));
    EXPECT_EQ(npc->finishText->text, Description(315));
    EXPECT_EQ(npc->priceText->text, Description(58) + "  " + std::to_string(npc->dealingMoney));
    // Entry 3 holds the price after the third answer.
    EXPECT_EQ(npc->dealingMoneyTemp[3], npc->dealingMoney);
}

TEST_F(HagglingTest, AWinLowersThePriceWithAGreenMarkAndTheDealBuysTheGoods) {
    const int price = npc->dealingMoney;
    Answer(BusinessNPC::kWin);
    EXPECT_LE(npc->dealingMoney, price - static_cast<int>(static_cast<float>(price) * 0.2f));
    // A win takes off 20 to 60 percent, with one more gold allowed for rounding. From 50 the new
    // price lies between 50 - 30 - 1 = 19 and 50 - 10 = 40.
    EXPECT_GE(npc->dealingMoney, price - static_cast<int>(static_cast<float>(price) * 0.6f) - 1);
    ASSERT_TRUE(RunUntil([&] { return npc->dealingCount == 1; }, 30));
    EXPECT_EQ(History(0), "<color=#66FF4C>" + std::to_string(npc->dealingMoney) + "  ▼</color>");
    // The deal opens only after three turns, so two draws use up the rest.
    Answer(BusinessNPC::kDraw);
    ASSERT_TRUE(RunUntil([&] { return npc->dealingCount == 2; }, 30));
    Answer(BusinessNPC::kDraw);
    ASSERT_TRUE(RunUntil([&] { return npc->isDealFinish; }, 30));
    const int wood = player().wood, gold = player().currentGold;
    npc->dealFinishButton->GetComponent<Button>()->Press();
    EXPECT_EQ(player().currentGold, gold - npc->dealingMoney);
    EXPECT_EQ(player().wood, wood + npc->goodsAmount);
    EXPECT_EQ(player().BusinessSelectGoodsCount, 1);
    EXPECT_TRUE(Shown(npc->goVillageBar));
    // At 0.2 a second the gauge needs 5 s: after 4.8 s the trip scene is still active, and after
    // 5.2 s the village has loaded.
    engine.RunSeconds(4.8f);
    EXPECT_EQ(engine.activeSceneName(), "Business_Land");
    engine.RunSeconds(0.4f);
    EXPECT_EQ(engine.activeSceneIndex(), 2) << "the gauge fills at 0.2 a second";
}

TEST_F(HagglingTest, GoldShortBuysNothingSaysDescription330AndStillMovesTheRotation) {
    for (int turn = 0; turn < 3; ++turn) {
        Answer(BusinessNPC::kDraw);
        ASSERT_TRUE(RunUntil([&] { return npc->dealingCount == turn + 1; }, 30));
    }
    // One gold under the price is the smallest shortfall, which pins the comparison at its edge.
    player().currentGold = npc->resultMoney - 1;
    // 5 is the last kind, so the step to the next one has to wrap to 0 even though nothing is
    // bought.
    player().BusinessSelectGoodsCount = 5;
    const int gold = player().currentGold, wood = player().wood;
    npc->dealFinishButton->GetComponent<Button>()->Press();
    EXPECT_EQ(player().currentGold, gold);
    EXPECT_EQ(player().wood, wood);
    EXPECT_EQ(player().BusinessSelectGoodsCount, 0) << "wraps after the last kind";
    // The line is typed letter by letter, so it equals the description only when the last letter
    // is out.
    ASSERT_TRUE(RunUntil([&] { return npc->typedText->text == Description(330); }, 20));
    ASSERT_TRUE(RunUntil([&] { return npc->typingfinalCount == 0; }, 2));
    EXPECT_EQ(npc->priceText->text, "") << "the closing price line stays empty while the gold is short";
}

// Known gold and empty gem counts are set before the scene loads, so that each prize can be
// checked as a difference. The tests wait for the boxes, press one and read the prize once
// isBoxSelect is set.
struct GemBoxTest : TripTest {
    MineNPC* miner = nullptr;
    void SetUp() override {
        player().currentLevel = 1;
        player().currentGold = 1000;
        player().gems = {};
        Load("Business_Mine");
        miner = &Host<MineNPC>();
    }
    bool BoxesUp() {
        return RunUntil([&] { return !miner->isCheck && !miner->isBoxOpen && Shown(miner->gemBoxList[2]); },
                        30);
    }
    std::string Result(int row) {
        return miner->resultItemList[static_cast<size_t>(row)]
            ->transform()
            .Find("Text_ResultItem")
            ->gameObject()
            .GetComponent<Text>()
            ->text;
    }
};

TEST_F(GemBoxTest, SixTurnsEachOpenOneBoxWhosePrizeIsItsDealtContent) {
    // This is read before the first boxes appear. The kind moves on once before each turn's boxes
    // are up, so a first kind of 9 gives 0 on turn 0.
    const int firstKind = miner->gemIndex;
    for (int turn = 0; turn < MineNPC::kTurns; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(BoxesUp());
        EXPECT_EQ(miner->gemIndex, (firstKind + turn + 1) % 10) << "the kind moves on every turn";
        EXPECT_GE(miner->gemAmount, 2);
        EXPECT_LE(miner->gemAmount, 5);
        std::array<int, 3> dealt = miner->randomNumbers;
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, (std::array<int, 3>{0, 1, 2}));
        // Turns 0 to 5 press boxes 0, 1, 2, 0, 1, 2, so each position is opened twice.
        const int box = turn % 3;
        const int content = miner->randomNumbers[static_cast<size_t>(box)];
        // These are taken before the press, which pays out, and before the next turn replaces the
        // kind and the amount.
        const int gold = player().currentGold, kind = miner->gemIndex, amount = miner->gemAmount;
        const int gems = player().gems[static_cast<size_t>(kind)];
        miner->gemBoxList[static_cast<size_t>(box)]->GetComponent<Button>()->Press();
        // If this second press counted, the gold or gems would differ from the single prize
        // checked below.
        miner->gemBoxList[static_cast<size_t>((box + 1) % 3)]->GetComponent<Button>()->Press();  // ignored
        ASSERT_TRUE(RunUntil([&] { return miner->isBoxSelect; }, 2));
        switch (content) {
            case MineNPC::kGold:
                EXPECT_GE(miner->goldAmount, 30);
                EXPECT_LE(miner->goldAmount, 35);
                EXPECT_EQ(player().currentGold, gold + miner->goldAmount);
                EXPECT_EQ(Result(turn), "+ " + std::to_string(miner->goldAmount));
                break;
            case MineNPC::kGems:
                EXPECT_EQ(player().gems[static_cast<size_t>(kind)], gems + amount);
                EXPECT_EQ(player().currentGold, gold);
                EXPECT_EQ(Result(turn), player().GetGemName(kind) + " " + std::to_string(amount));
                break;
            default: {
                // The loss range is looked up by gemAmount, which is 2 to 5, so the first two
                // entries are only fillers. An amount of 3 allows a loss from 50 + 1 = 51 to 89 +
                // 4 = 93.
                const int low[] = {0, 0, 30, 50, 80, 100}, high[] = {0, 0, 59, 89, 119, 149};
                EXPECT_GE(miner->goldAmount, low[amount] + 1);
                EXPECT_LE(miner->goldAmount, high[amount] + 4);
                // Gold stops at zero, while the result row still shows the full loss.
                EXPECT_EQ(player().currentGold, std::max(0, gold - miner->goldAmount));
                EXPECT_EQ(Result(turn), "<color=#f45f53>- " + std::to_string(miner->goldAmount) + "</color>");
            }
        }
        ASSERT_TRUE(RunUntil([&] { return miner->dealingCount == turn + 1; }, 30));
        EXPECT_TRUE(Shown(miner->resultItemList[static_cast<size_t>(turn)]));
    }
    ASSERT_TRUE(RunUntil([&] { return miner->isFinish; }, 5));
    EXPECT_TRUE(Shown(miner->gameFinishButton));
    for (const Ref<GameObject>& b : miner->gemBoxList) EXPECT_FALSE(Shown(b));
    miner->gameFinishButton->GetComponent<Button>()->Press();
    engine.RunSeconds(5.2f);
    EXPECT_EQ(engine.activeSceneIndex(), 2);
}

TEST_F(GemBoxTest, ALossLargerThanTheGoldLeavesZero) {
    // The smallest loss is 31, so 10 gold is too little whichever amount was dealt.
    player().currentGold = 10;
    ASSERT_TRUE(BoxesUp());
    // The loss lies in one box at random, so it is searched for; pressing none would fail the wait
    // below.
    for (int k = 0; k < 3; ++k)
        if (miner->randomNumbers[static_cast<size_t>(k)] == MineNPC::kLoss) {
            miner->gemBoxList[static_cast<size_t>(k)]->GetComponent<Button>()->Press();
            break;
        }
    ASSERT_TRUE(RunUntil([&] { return miner->isBoxSelect; }, 2));
    EXPECT_EQ(player().currentGold, 0);
    // goldAmount keeps the loss as drawn, not the 10 gold that could be taken.
    EXPECT_GE(miner->goldAmount, 31);
}

}  // namespace
}  // namespace vrpg
