// The magicmon shop: buying and choosing a magicmon, the food recipe drawn among the gems
// held, its checks and cost tiers, dropping food for the pet farm, and the MP tick.
#include "facilities/manager_pet.h"

#include <algorithm>
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/magicmon_shop_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// The shop is built but not opened in SetUp, because opening draws the recipe from the gems and
// the cost counter the player has at that moment. Tests therefore set the player first, then open,
// and fill the purse last, once itemCost and itemExp are known.
struct MagicmonShopTest : testing::FacilityWorld {
    Manager_Pet* pet = nullptr;

    void SetUp() override { pet = &BuildScreen<Manager_Pet>(BuildMagicmonShopScreen); }
    std::string Item(int i) { return pet->itemText[static_cast<size_t>(i)]->text; }
    std::string Button(int i) { return pet->buttonText[static_cast<size_t>(i)]->text; }
    // Clears the other gem kinds first, so a recipe can only be drawn from the kinds named here.
    void HoldGems(std::initializer_list<int> kinds, int count) {
        player().gems.fill(0);
        for (int k : kinds) player().gems[static_cast<size_t>(k)] = count;
    }
    // Opens the screen (drawing a recipe) with enough to pay for food.
    void OpenWithFood(int foodsMade = 0) {
        // The counter picks the cost tier at the draw, so it has to be set before Open.
        player().magicmon_CostCounter = foodsMade;
        // Three kinds leave the draw a choice of two, and five of each also covers the tiers that
        // ask for two gems per kind.
        HoldGems({1, 4, 8}, 5);
        Open(*pet);
        // Exactly the price, so a successful press leaves both gold and spirit exp at 0.
        SetPurse(pet->itemCost, pet->itemExp);
    }
};

TEST_F(MagicmonShopTest, BuyingPlaysBothSoundsJoinsThePartyAtOnceAndThanksWhenTheJobEnds) {
    Open(*pet);
    EXPECT_EQ(Button(0), std::to_string(kMagicmonPrice));
    // One gold short: refused without a sound and without marking the magicmon as bought.
    SetPurse(kMagicmonPrice - 1, 0);
    pet->ButtonEvent_BuyMagicmon();
    EXPECT_EQ(Caution(*pet), Description(16));
    EXPECT_EQ(player().magicmon_BuyCheck[0], 0);
    EXPECT_TRUE(TakeSounds().empty());
    CloseCaution(*pet);

    // Magicmons are numbered from 1 but BuyCheck is indexed from 0, so number 3 is entry 2 below.
    pet->ButtonEvent_SelectMagicmon(3);
    SetPurse(kMagicmonPrice, 0);
    pet->ButtonEvent_BuyMagicmon();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(kMagicmonPrice));
    EXPECT_EQ(player().magicmon_BuyCheck[2], 1);
    EXPECT_EQ(player().magicmon_SelectNumber, 3);
    // The order matters here. The last one, effect29, is also the sound of merely choosing an
    // owned magicmon, as the next test shows.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect30", "effect10", "effect29"}));
    EXPECT_EQ(Button(0), Description(106));  // redrawn at once
    EXPECT_TRUE(BlockShown(*pet));
    // The two runs bracket the end of the job: nothing at 1.9 seconds, the thanks by 2.1.
    engine.RunSeconds(1.9f);
    EXPECT_EQ(Caution(*pet), "(hidden)");
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Caution(*pet), Description(184));
}

TEST_F(MagicmonShopTest, TheBuyButtonOnAnOwnedMagicmonOnlyChoosesIt) {
    player().magicmon_BuyCheck[0] = 1;
    player().magicmon_BuyCheck[5] = 1;
    player().magicmon_SelectNumber = 1;
    Open(*pet);
    pet->ButtonEvent_SelectMagicmon(6);
    // Button 0 has three faces: the price for a magicmon not yet bought, text 105 for one owned
    // but not chosen, and 106 for the chosen one.
    EXPECT_EQ(Button(0), Description(105));
    // An empty purse shows that choosing an owned magicmon costs nothing.
    SetPurse(0, 0);
    pet->ButtonEvent_BuyMagicmon();
    EXPECT_EQ(player().magicmon_SelectNumber, 6);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect29"}));
    EXPECT_FALSE(BlockShown(*pet));
    EXPECT_FALSE(CautionShown(*pet));
    EXPECT_EQ(Button(0), Description(106));
}

TEST_F(MagicmonShopTest, FoodChecksStockGoldSpiritExpThenTheRecipe) {
    struct Case {
        // goldShort and expShort are how far below the price the purse is set. Each row removes
        // the reason that answered in the row before, so the next check in line becomes visible.
        int stock, goldShort, expShort;
        bool oneGemKind;
        int refusal;
    } cases[] = {
        {99, 1, 1, true, 18},  // a full stock answers first, however short the rest
        {98, 1, 1, true, 16},
        {98, 0, 1, true, 50},
        {98, 0, 0, true, 17},  // only one gem kind held in the needed count
    };
    for (const Case& c : cases) {
        player().magicmon_GrowthItem = c.stock;
        // A recipe needs two different kinds, so holding only kind 6 makes the draw fail.
        HoldGems(c.oneGemKind ? std::initializer_list<int>{6} : std::initializer_list<int>{6, 7}, 1);
        Open(*pet);
        // Set after Open, since the purse is measured against the cost the screen shows.
        SetPurse(pet->itemCost - c.goldShort, pet->itemExp - c.expShort);
        // A copy, so it can be compared with the player's gems after the press.
        const auto gems = player().gems;
        pet->ButtonEvent_MakeItem();
        EXPECT_EQ(Caution(*pet), Description(c.refusal)) << c.refusal;
        EXPECT_EQ(player().magicmon_GrowthItem, c.stock);
        EXPECT_EQ(player().gems, gems);
        EXPECT_EQ(GoldPopup(), "");
        // Closing lets the next case open the screen again and draw with its own values.
        Close(*pet);
    }
    // The recipe lines of a failed draw.
    Open(*pet);
    // The player still holds just one gem of kind 6 from the last case, so this draw fails as
    // well.
    EXPECT_TRUE(pet->isFail);
    EXPECT_EQ(Item(4), Description(17));
    EXPECT_EQ(Item(5), "");
    Close(*pet);
    EXPECT_FALSE(pet->isFail);
}

TEST_F(MagicmonShopTest, MakingFoodChargesTheRecipeAndDrawsANewOneWhenTheJobEnds) {
    OpenWithFood();
    // Copied because pet->stuff is drawn anew when the job ends.
    const auto recipe = pet->stuff;
    EXPECT_NE(recipe[0], recipe[1]);
    const std::set<int> held{1, 4, 8};
    EXPECT_TRUE(held.count(recipe[0]) && held.count(recipe[1]));
    EXPECT_EQ(Item(0), Description(156) + " X 0");
    EXPECT_EQ(Item(2), Description(0) + "  200");
    EXPECT_EQ(Item(3), Description(54) + "  150");
    // The line reads held / needed: 5 in the bag, 1 asked for in the first tier.
    EXPECT_EQ(Item(4), player().GetGemName(recipe[0]) + "  5 / 1");
    // Drops the sounds made so far, so that only those of the press are looked at.
    TakeSounds();

    pet->ButtonEvent_MakeItem();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().currentSpiritExp, 0);
    EXPECT_EQ(GoldPopup(), "-200");
    EXPECT_EQ(ExpPopup(), "-150");
    for (int g = 0; g < 10; ++g) {
        // Gems not held stay at 0, the two recipe kinds lose one, and the third held kind keeps
        // its 5. With a recipe of 1 and 8, kinds 1 and 8 end at 4 and kind 4 stays at 5.
        const int expected = !held.count(g) ? 0 : (g == recipe[0] || g == recipe[1] ? 4 : 5);
        EXPECT_EQ(player().gems[static_cast<size_t>(g)], expected) << g;
    }
    // Three separate numbers rise together here: the stock, the foods ever made, and the counter
    // that sets the cost tier.
    EXPECT_EQ(player().magicmon_GrowthItem, 1);
    EXPECT_EQ(player().magicmon_ItemCounter, 1);
    EXPECT_EQ(player().magicmon_CostCounter, 1);
    const auto sounds = TakeSounds();
    // Looks for one sound among several, so the pop-up sounds of the same press don't matter.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "effect18"), sounds.end());
    EXPECT_EQ(Item(0), Description(156) + " X 0");  // the recipe stays until the job ends

    engine.RunSeconds(2.1f);
    EXPECT_EQ(Caution(*pet), Description(183));
    EXPECT_EQ(Item(0), Description(156) + " X 1");
}

TEST_F(MagicmonShopTest, ARecipeGemSpentSinceTheDrawRefusesInsteadOfGoingBelowZero) {
    OpenWithFood();
    // Emptied by hand after the draw, so the shown recipe is out of date and the press has to
    // check the gems again.
    player().gems[static_cast<size_t>(pet->stuff[1])] = 0;
    pet->ButtonEvent_MakeItem();
    EXPECT_EQ(Caution(*pet), Description(17));
    EXPECT_EQ(player().gems[static_cast<size_t>(pet->stuff[1])], 0);
    // The first gem is still complete: both are checked before either is taken.
    EXPECT_EQ(player().gems[static_cast<size_t>(pet->stuff[0])], 5);
    EXPECT_EQ(player().magicmon_GrowthItem, 0);
}

TEST_F(MagicmonShopTest, TheCostTierFollowsTheFoodsMadeUpTo400) {
    // The first tier covers 0 to 99; later ones start every 50 foods up to 350, and 400 still gets
    // the same tier as 350. Each step adds 50 gold and 50 spirit exp, and from 300 on each gem
    // kind is needed twice.
    struct Case {
        int made, gold, exp, gems;
    } cases[] = {
        {0, 200, 150, 1},   {99, 200, 150, 1},  {100, 250, 200, 1}, {150, 300, 250, 1}, {200, 350, 300, 1},
        {250, 400, 350, 1}, {299, 400, 350, 1}, {300, 450, 400, 2}, {350, 500, 450, 2}, {400, 500, 450, 2},
    };
    for (const Case& c : cases) {
        const Manager_Pet::FoodTier t = Manager_Pet::TierOf(c.made);
        EXPECT_EQ(t.gold, c.gold) << c.made;
        EXPECT_EQ(t.spiritExp, c.exp) << c.made;
        EXPECT_EQ(t.gemsEach, c.gems) << c.made;
    }
    // The 300th food: the recipe moves to the next tier at the next draw.
    OpenWithFood(299);
    EXPECT_EQ(pet->itemCost, 400);
    pet->ButtonEvent_MakeItem();
    // The food is counted at the press, but the price shown belongs to the recipe already drawn
    // and stays until the job ends.
    EXPECT_EQ(pet->itemCost, 400);
    RunOutJob();
    EXPECT_EQ(player().magicmon_CostCounter, 300);
    EXPECT_EQ(pet->itemCost, 450);
    EXPECT_EQ(pet->itemExp, 400);
    EXPECT_EQ(pet->stuffPlantLimit, 2);
    // Closed so that the next OpenWithFood opens the screen again and draws from a counter of 400.
    Close(*pet);

    // The counter stops at 400.
    OpenWithFood(400);
    pet->ButtonEvent_MakeItem();
    EXPECT_EQ(player().magicmon_CostCounter, 400);
    // One food from each half of this test. This count goes on while the cost counter stays at its
    // limit.
    EXPECT_EQ(player().magicmon_ItemCounter, 2);  // foods ever made go on counting
}

TEST_F(MagicmonShopTest, DroppingFoodNeedsNoWindowAndPutsItAtTheAvatarsFeet) {
    // The shop window is never opened in this test; dropping food must work without it.
    ASSERT_FALSE(pet->button_MagicmonFood->activeSelf());
    pet->ButtonEvent_InstantiateFood();  // nothing in stock
    EXPECT_EQ(avatar->foodCount, 0);
    EXPECT_EQ(FindWithTag("Food"), nullptr);

    // Two in stock, so one is left after the drop and the button text can be checked as a number
    // other than zero.
    player().magicmon_GrowthItem = 2;
    MoveAvatarTo({3, 0, 4});
    engine.Step();
    TakeSounds();
    pet->ButtonEvent_InstantiateFood();
    EXPECT_EQ(player().magicmon_GrowthItem, 1);
    EXPECT_EQ(avatar->foodCount, 1);
    GameObject* food = FindWithTag("Food");
    ASSERT_NE(food, nullptr);
    EXPECT_LT(Vector3::Distance(food->transform().position(), avatar->transform().position()), 0.01f);
    EXPECT_EQ(pet->itemButtonText->text, "1");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect19"}));
}

TEST_F(MagicmonShopTest, TheMpTickRaisesEachMagicmonBy5UpToItsCap) {
    player().magicmon_Level = {1, 4, 30, 1, 1, 1, 1, 1};
    // The caps seen here are 35 at level 1, 50 at level 4 and 180 at level 30. The entry at 33
    // would reach 38 with a full step and stops at 35.
    player().magicmon_CurrentMp = {35, 35, 10, 0, 33, 35, 35, 35};
    pet->MagicmonMpCalculation();
    EXPECT_EQ(player().magicmon_CurrentMp, (std::array<int, 8>{35, 40, 15, 5, 35, 35, 35, 35}));
    // Entry 1 goes 40, 45, 50 and then stays at its cap; entry 2 goes 15, 20, 25, 30, which fills
    // 30 / 180 of its gauge.
    for (int i = 0; i < 3; ++i) pet->MagicmonMpCalculation();
    EXPECT_EQ(player().magicmon_CurrentMp[1], 50);
    EXPECT_FLOAT_EQ(pet->magicmonMpGauges[1]->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(pet->magicmonMpGauges[2]->fillAmount(), 30.0f / 180.0f);
}

TEST_F(MagicmonShopTest, TheFeatureLinesOfEachMagicmonColourTheStepsReached) {
    // Level 7 lies exactly on the second step, so that step counts as reached while the one at 15
    // doesn't. Entry 1 belongs to magicmon number 2.
    player().magicmon_Level[1] = 7;
    Open(*pet);
    pet->ButtonEvent_SelectMagicmon(2);
    EXPECT_EQ(pet->explanText[0]->text, Description(125));
    EXPECT_EQ(pet->explanText[1]->text, "Lv 7 / 30");
    EXPECT_EQ(pet->explanText[2]->text, "Lv 1  " + Description(161) + "\r\n" + Description(135));
    EXPECT_EQ(pet->explanText[3]->text,
              "<color=#332FE5>Lv 7  " + Description(162) + "\r\n" + Description(136) + "</color>");
    EXPECT_EQ(pet->explanText[4]->text, "Lv 15  " + Description(163) + "\r\n" + Description(137));
    EXPECT_EQ(pet->baseMagicmonImage->sprite, "Magicmon02");
    EXPECT_EQ(Button(1), Description(157));
    Close(*pet);
    // Looking at number 2 isn't remembered: the screen opens on number 1 again.
    Open(*pet);
    EXPECT_EQ(pet->selectMagicmonNum, 1);
}

// Has no SetUp that builds the shop, because here the player's values must be in place before the
// shop starts and reads them.
struct MagicmonShopStartTest : testing::FacilityWorld {};

TEST_F(MagicmonShopStartTest, TheShopRefillsMpAndShowsTheOwnedMagicmonsWhenTheVillageStarts) {
    player().magicmon_Level[3] = 4;
    player().magicmon_BuyCheck[3] = 1;
    GameObject* pen[8];
    Manager_Pet& pet = BuildScreen<Manager_Pet>([&](GameObject& ui, MoneyUIAnimation& m) -> Manager_Pet& {
        Manager_Pet& p = BuildMagicmonShopScreen(ui, m);
        for (int i = 0; i < 8; ++i) {
            pen[i] = NewObject("PenMagicmon" + std::to_string(i));
            // The pen objects are handed over inside the builder, so the shop already has them
            // when it starts and decides which to show.
            p.showMagicmons[static_cast<size_t>(i)] = pen[i];
        }
        return p;
    });
    // Level 4 allows 50, as the MP tick test shows, but 40 is expected here: the start doesn't
    // fill the MP to its cap.
    EXPECT_EQ(player().magicmon_CurrentMp[3], 40);
    EXPECT_EQ(player().magicmon_CurrentMp[0], 35);
    // Ownership alone decides: only entry 3 was marked as bought.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pen[i]->activeSelf(), i == 3) << i;
    EXPECT_FALSE(pet.button_MagicmonFood->activeSelf());
}

}  // namespace
}  // namespace vrpg
