// The potion card game: the deal, a pair and a miss, the win at six pairs and the loss at five
// misses, the presses that are ignored, and the end of the game when the table is hidden.
#include "facilities/posion_card_controller.h"

#include <algorithm>
#include <map>

#include "engine/ui/text.h"
#include "facilities/manager_magic_potion.h"
#include "prefabs/potion_workshop_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

struct CardGameTest : testing::FacilityWorld {
    Manager_MagicPotion* potion = nullptr;
    PosionCardController* game = nullptr;

    void SetUp() override {
        potion = &BuildScreen<Manager_MagicPotion>(BuildPotionWorkshopScreen);
        game = potion->cardTableRoot->GetComponent<PosionCardController>();
        Open(*potion);
    }
    // A paid make of the selected kind opens the table (the price is waived here).
    void Deal() {
        potion->cardTableRoot->SetActive(true);
        engine.Step();
        TakeSounds();
    }
    MainCard& Card(int i) { return *game->cards[static_cast<size_t>(i)]->GetComponent<MainCard>(); }
    // The positions of each pair number, as dealt.
    std::map<int, std::vector<int>> Pairs() {
        std::map<int, std::vector<int>> pairs;
        for (int i = 0; i < PosionCardController::kCards; ++i) pairs[Card(i).ori_id].push_back(i);
        return pairs;
    }
    void Turn(int i) {
        Card(i).ButtonEvent_CardSelect();
        engine.Step();
    }
    // Turns two cards of different pairs and waits the miss out.
    void Miss() {
        auto pairs = Pairs();
        int a = -1, b = -1;
        for (auto& [id, at] : pairs)
            for (int i : at)
                if (Card(i).faceDown()) {
                    if (a < 0) {
                        a = i;
                    } else if (Card(i).ori_id != Card(a).ori_id && b < 0) {
                        b = i;
                    }
                }
        Turn(a);
        Turn(b);
        engine.RunSeconds(1.05f);
    }
    void MatchPair(int id) {
        Turn(Pairs()[id][0]);
        Turn(Pairs()[id][1]);
    }
    std::string Score(int i) { return game->scoreText[static_cast<size_t>(i)]->text; }
};

TEST_F(CardGameTest, EachDealIsSixShuffledPairsFaceDownWithAFreshScore) {
    // The table deals with the game's shuffle; every deal holds each pair number twice.
    for (uint64_t seed : {1u, 7u, 1234u}) {
        Random::Stream().Seed(seed);
        const std::vector<int> deck =
            PosionCardController::ShuffleArray({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
        Random::Stream().Seed(seed);
        Deal();
        std::vector<int> dealt;
        for (int i = 0; i < 12; ++i) dealt.push_back(Card(i).ori_id);
        EXPECT_EQ(dealt, deck) << seed;
        for (int id = 0; id < 6; ++id) EXPECT_EQ(std::count(dealt.begin(), dealt.end(), id), 2) << seed;
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(Card(i).faceDown());
            EXPECT_EQ(Card(i).faceText->text, "");
        }
        EXPECT_EQ(Score(0), Description(48));
        EXPECT_EQ(Score(1), "0 / 5");
        EXPECT_EQ(Score(2), Description(49));
        EXPECT_EQ(Score(3), "");
        EXPECT_TRUE(game->scoreTable->activeSelf());
        Miss();
        game->CloseCardTable();
        engine.Step();
    }
}

TEST_F(CardGameTest, TheShuffleSwapsEachPositionWithOneDrawnFromItToTheEnd) {
    // Seeded deals, as the game deals them from the start of a stream.
    struct Case {
        uint64_t seed;
        std::vector<int> deck;
    };
    const Case cases[] = {{1, {4, 3, 3, 0, 4, 1, 2, 0, 5, 5, 1, 2}},
                          {2, {0, 4, 1, 4, 1, 3, 2, 0, 5, 5, 2, 3}},
                          {3, {4, 0, 2, 3, 1, 1, 2, 5, 5, 4, 0, 3}}};
    for (const Case& c : cases) {
        Random::Stream().Seed(c.seed);
        EXPECT_EQ(PosionCardController::ShuffleArray({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}), c.deck) << c.seed;
    }
}

TEST_F(CardGameTest, SixPairsWithFourMissesWinAPotionOfTheSelectedKind) {
    potion->ButtonEvent_SelectHealing();
    player().potionStuffCount = 3;
    Deal();
    for (int i = 0; i < 4; ++i) Miss();
    EXPECT_EQ(Score(1), "4 / 5");
    for (int id = 0; id < 6; ++id) {
        MatchPair(id);
        EXPECT_EQ(game->successCount, id + 1);
    }
    EXPECT_TRUE(game->isSuccess);
    EXPECT_EQ(Score(3), Description(47));
    EXPECT_EQ(Score(0), "");
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Card(i).faceDown());
    engine.RunSeconds(1.4f);
    EXPECT_TRUE(potion->cardTableShown());
    EXPECT_EQ(player().potion_OriginalHealing, 0);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(potion->cardTableShown());
    EXPECT_EQ(player().potion_OriginalHealing, 1);
    EXPECT_EQ(player().potion_OriginalRecovery, 0);
    EXPECT_EQ(player().potionStuffCount, 4);
    EXPECT_EQ(potion->setText[1]->text, Description(43) + " x 1");
}

TEST_F(CardGameTest, TheFifthMissLosesWithTwoPairsLeft) {
    player().potionStuffCount = 8;
    Deal();
    // Four pairs found (with five, the last two cards are a pair and no miss is left).
    for (int id = 0; id < 4; ++id) MatchPair(id);
    for (int i = 0; i < 4; ++i) Miss();
    TakeSounds();
    Miss();
    EXPECT_FALSE(game->isSuccess);
    EXPECT_EQ(Score(3), Description(46));
    // The fifth miss's cards turn back too, and no card can be turned any more.
    int faceDown = 0;
    for (int i = 0; i < 12; ++i) faceDown += Card(i).faceDown();
    EXPECT_EQ(faceDown, 4);
    for (int i = 0; i < 12; ++i) Card(i).ButtonEvent_CardSelect();
    EXPECT_FALSE(game->firstRevealed);
    engine.RunSeconds(1.6f);
    EXPECT_FALSE(potion->cardTableShown());
    EXPECT_EQ(player().potion_OriginalRecovery, 0);
    EXPECT_EQ(player().potionStuffCount, 0);  // from the last row back to the first
}

TEST_F(CardGameTest, AThirdCardDuringAMissAndAFaceUpCardAreIgnored) {
    Deal();
    auto pairs = Pairs();
    const int a = pairs[0][0], b = pairs[1][0], c = pairs[2][0];
    Turn(a);
    Turn(a);  // face up already
    EXPECT_EQ(game->firstRevealed.get(), &Card(a));
    EXPECT_FALSE(game->secondRevealed);
    Turn(b);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect15"}));
    engine.RunSeconds(0.5f);
    Turn(c);  // during the 1 s wait
    EXPECT_TRUE(Card(c).faceDown());
    EXPECT_EQ(game->failCount, 0);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(game->failCount, 1);
    EXPECT_TRUE(Card(a).faceDown());
    EXPECT_TRUE(Card(b).faceDown());
    EXPECT_EQ(Score(1), "1 / 5");
    MatchPair(3);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect14"}));
}

TEST_F(CardGameTest, ClosingTheWorkshopWindowNeitherEndsTheGameNorDealsAFreshOne) {
    Deal();
    MatchPair(0);
    Close(*potion);
    EXPECT_TRUE(potion->cardTableShown());
    Open(*potion);
    EXPECT_TRUE(potion->cardTableShown());
    EXPECT_EQ(game->successCount, 1);
    EXPECT_EQ(player().potionStuffCount, 0);
    // Hidden by any means, the game ends: the row moves on and nothing is won.
    potion->cardTableRoot->SetActive(false);
    engine.Step();
    EXPECT_EQ(player().potionStuffCount, 1);
    EXPECT_EQ(player().potion_OriginalRecovery, 0);
}

}  // namespace
}  // namespace vrpg
