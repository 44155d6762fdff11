// The potion workshop: the cost tiers, the make checks in their order, the payment and the
// card table, the slot upgrades and the make limits.
#include "facilities/manager_magic_potion.h"

#include "core/state/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/potion_workshop_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Potion prices are checked first as a plain function of kind and upgrade count, with no screen
// built. The remaining tests open the workshop, select a kind, give the player exactly what it
// needs and press make or an upgrade button, then compare stock, payment, cautions and gauges. A
// make pays and puts up the card table; an upgrade spends a finished potion on one slot. Both
// count towards a make limit, which has to be recomputed with PotionLimitCheck whenever a test
// sets levels or stock by hand.
TEST(PotionCosts, EachKindsTierFollowsItsUpgradesInStepsOfFive) {
    struct Case {
        int kind, upgrades;
        PotionCost cost;
    };
    // Values on both sides of a step show where a tier begins: 4 upgrades still cost 100, and 5
    // cost 150. A count of 1000 stays at the top tier, -3 falls back to the first, and the unknown
    // kind 0 costs nothing.
    const Case cases[] = {
        {PotionKind::kHealing, 0, {100, 1, 1}},   {PotionKind::kHealing, 4, {100, 1, 1}},
        {PotionKind::kHealing, 5, {150, 1, 1}},   {PotionKind::kHealing, 10, {200, 1, 2}},
        {PotionKind::kHealing, 20, {300, 2, 3}},  {PotionKind::kHealing, 34, {350, 3, 3}},
        {PotionKind::kHealing, 40, {450, 3, 3}},  {PotionKind::kHealing, 1000, {450, 3, 3}},
        {PotionKind::kRecovery, 0, {200, 1, 1}},  {PotionKind::kRecovery, 9, {250, 1, 2}},
        {PotionKind::kRecovery, 15, {300, 2, 3}}, {PotionKind::kRecovery, 25, {400, 4, 4}},
        {PotionKind::kAttack, 0, {200, 1, 1}},    {PotionKind::kAttack, 5, {200, 1, 2}},
        {PotionKind::kAttack, 24, {350, 3, 3}},   {PotionKind::kAttack, 26, {400, 3, 4}},
        {PotionKind::kHealing, -3, {100, 1, 1}},  {0, 5, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PotionCostOf(c.kind, c.upgrades), c.cost) << c.kind << "/" << c.upgrades;
}

struct PotionWorkshopTest : testing::FacilityWorld {
    Manager_MagicPotion* potion = nullptr;

    void SetUp() override {
        potion = &BuildScreen<Manager_MagicPotion>(BuildPotionWorkshopScreen);
        Open(*potion);
    }
    std::string Set(int i) { return potion->setText[static_cast<size_t>(i)]->text; }
    std::array<int, 2> Crops(int kind) {
        // The crops a kind asks for depend on potionStuffCount, so the row is read again at each
        // call.
        const auto& row = DataManager::Tables().potionData.Row(player().potionStuffCount);
        if (kind == PotionKind::kRecovery) return {row.ReStuff01, row.ReStuff02};
        if (kind == PotionKind::kHealing) return {row.HeStuff01, row.HeStuff02};
        return {row.AtStuff01, row.AtStuff02};
    }
    void Select(int kind) {
        if (kind == PotionKind::kRecovery) potion->ButtonEvent_SelectRecovery();
        if (kind == PotionKind::kHealing) potion->ButtonEvent_SelectHealing();
        if (kind == PotionKind::kAttack) potion->ButtonEvent_SelectAttack();
    }
    // Exactly what the selected kind's next potion needs.
    void Afford() {
        // The amounts are those the screen holds for its selected kind. Select the kind first, or
        // the player is given the price of another one.
        player().currentSpiritExp = potion->potionCost;
        player().plants.fill(0);
        const auto crops = Crops(potion->selectPotionNumber);
        player().plants[static_cast<size_t>(crops[0])] = potion->potionStuff01;
        player().plants[static_cast<size_t>(crops[1])] = potion->potionStuff02;
    }
    bool TableShown() { return potion->cardTableShown(); }
};

TEST_F(PotionWorkshopTest, ANewGamesPricesAndTheSelectedKindsLines) {
    struct Case {
        int kind, cost, name, explanation;
    };
    // After the kind, the numbers are its spirit exp price and the descriptions of its name and
    // its explanation.
    for (Case c : {Case{PotionKind::kRecovery, 200, 27, 30}, Case{PotionKind::kHealing, 100, 28, 31},
                   Case{PotionKind::kAttack, 200, 29, 32}}) {
        Select(c.kind);
        const auto crops = Crops(c.kind);
        EXPECT_EQ(Set(6), std::to_string(c.cost));
        EXPECT_EQ(potion->explanText[0]->text, Description(c.name));
        EXPECT_EQ(potion->explanText[1]->text, Description(c.explanation));
        EXPECT_EQ(Set(3), Description(54));
        EXPECT_EQ(Set(4), player().GetPlantName(crops[0]));
        EXPECT_EQ(Set(5), player().GetPlantName(crops[1]));
        EXPECT_EQ(Set(7), std::to_string(player().plants[static_cast<size_t>(crops[0])]) + " / 1");
        EXPECT_EQ(Set(8), std::to_string(player().plants[static_cast<size_t>(crops[1])]) + " / 1");
        EXPECT_EQ(potion->basePotionImage->sprite, potion->potionImage[static_cast<size_t>(c.kind - 1)]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(potion->PotionWindows[static_cast<size_t>(k)]->activeSelf(), k == c.kind - 1);
    }
    EXPECT_EQ(Set(0), Description(42) + " x 0");
    EXPECT_EQ(Set(1), Description(43) + " x 0");
    EXPECT_EQ(Set(2), Description(44) + " x 0");
    for (const auto& t : potion->upButtonText) EXPECT_EQ(t->text, Description(63));
    // Slots start at level 1 of 10, which fills a tenth of the gauge.
    for (const auto& g : potion->gaugeImages) EXPECT_FLOAT_EQ(g->fillAmount(), 0.1f);
    EXPECT_EQ(potion->potionExplanText[11]->text, Description(45));
    // Opening the window again selects recovery.
    Close(*potion);
    Open(*potion);
    EXPECT_EQ(potion->selectPotionNumber, PotionKind::kRecovery);
}

TEST_F(PotionWorkshopTest, MakingChecksTheLimitThenSpiritExpThenCropsAndPaysAtOnce) {
    potion->ButtonEvent_SelectHealing();
    struct Case {
        bool atLimit, expShort, cropsShort;
        int refusal;
    };
    // The first case fails everything and must name the limit (18); then spirit exp (50) and crops
    // (17) follow as the earlier obstacles are lifted. The last case goes through.
    for (Case c : {Case{true, true, true, 18}, Case{false, true, true, 50}, Case{false, false, true, 17},
                   Case{false, false, false, 0}}) {
        // The player can pay in full at first; the lines below then take away what this case
        // lacks.
        Afford();
        player().potion_HealingLevel = {10, 10, 10, 10, 10};
        player().potion_OriginalHealing = 0;
        if (!c.atLimit) player().potion_HealingLevel = {1, 1, 1, 1, 1};
        // The levels were written directly, so the limit has to be counted again before the make
        // reads it.
        potion->PotionLimitCheck();
        // One short of the 100 that a first-tier healing potion costs.
        if (c.expShort) player().currentSpiritExp = 99;
        if (c.cropsShort) player().plants[static_cast<size_t>(Crops(PotionKind::kHealing)[1])] = 0;
        const auto plants = player().plants;
        const int exp = player().currentSpiritExp;
        potion->ButtonEvent_MakePotion();
        if (c.refusal) {
            EXPECT_EQ(Caution(*potion), Description(c.refusal));
            EXPECT_EQ(player().plants, plants);
            EXPECT_EQ(player().currentSpiritExp, exp);
            EXPECT_FALSE(TableShown());
            CloseCaution(*potion);
        } else {
            EXPECT_EQ(player().currentSpiritExp, 0);
            EXPECT_EQ(ExpPopup(), "-100");
            for (int kind : Crops(PotionKind::kHealing))
                EXPECT_EQ(player().plants[static_cast<size_t>(kind)], 0);
            EXPECT_TRUE(TableShown());
            EXPECT_FALSE(CautionShown(*potion));
        }
    }
    // While the table is up another make does nothing.
    Afford();
    potion->ButtonEvent_MakePotion();
    // Still the 100 given by Afford: the second make took nothing.
    EXPECT_EQ(player().currentSpiritExp, 100);
}

TEST_F(PotionWorkshopTest, AnUpgradeSpendsAStockedPotionAndIsRefusedAtLevel10OrWithoutStock) {
    // No recovery potion is in stock yet, so the refusal is 65.
    potion->ButtonEvent_RecoveryUp02();
    EXPECT_EQ(Caution(*potion), Description(65));
    CloseCaution(*potion);

    player().potion_OriginalRecovery = 2;
    TakeSounds();
    potion->ButtonEvent_RecoveryUp02();
    EXPECT_EQ(player().potion_RecoveryLevel, (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(player().potion_OriginalRecovery, 1);
    EXPECT_EQ(player().potionCostCountRecovery, 1);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect27"}));
    // The slot rose from level 1 to 2, and 2 of 10 fills 0.2.
    EXPECT_FLOAT_EQ(potion->gaugeImages[1]->fillAmount(), 0.2f);
    EXPECT_EQ(Set(0), Description(42) + " x 1");

    // Each handler raises its own slot, gauges in the order recovery, attack, healing.
    player().potion_OriginalAttack = 1;
    player().potion_OriginalHealing = 1;
    potion->ButtonEvent_AttackUp03();
    potion->ButtonEvent_HealingUp05();
    EXPECT_EQ(player().potion_AttackLevel[2], 2);
    EXPECT_EQ(player().potion_HealingLevel[4], 2);
    // This is the attack counter, although its name carries no kind as the other two do.
    EXPECT_EQ(player().potionCostCount, 1);
    EXPECT_EQ(player().potionCostCountHealing, 1);
    // Gauges 0 to 2 belong to recovery, 3 to 5 to attack and 6 to 10 to healing, so attack slot 3
    // is gauge 5 and healing slot 5 is gauge 10.
    EXPECT_FLOAT_EQ(potion->gaugeImages[5]->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(potion->gaugeImages[10]->fillAmount(), 0.2f);

    // One recovery potion is still in stock, so the refusal has to be the level cap (41) and not
    // the empty stock (65).
    player().potion_RecoveryLevel[0] = 10;
    potion->ButtonEvent_RecoveryUp01();
    EXPECT_EQ(Caution(*potion), Description(41));
    EXPECT_EQ(player().potion_OriginalRecovery, 1);
    // Under the caution window an upgrade does nothing.
    potion->ButtonEvent_RecoveryUp03();
    EXPECT_EQ(player().potion_RecoveryLevel[2], 1);
}

TEST_F(PotionWorkshopTest, TheMakeLimitCountsUpgradesAndStockAndTheLastUpgradeDropsUselessStock) {
    player().potion_RecoveryLevel = {10, 10, 9};
    player().potion_OriginalRecovery = 1;
    potion->PotionLimitCheck();
    // Slots start at 1, so the levels 10, 10 and 9 stand for 9 + 9 + 8 = 26 upgrades, and the
    // stocked potion makes 27. That is all three slots can take (3 x 9), so another potion would
    // have no use.
    EXPECT_EQ(potion->potion_LimitRecovery, 27);
    Afford();
    potion->ButtonEvent_MakePotion();
    EXPECT_EQ(Caution(*potion), Description(18));
    CloseCaution(*potion);

    // One of the three potions pays for the last upgrade. The other two are dropped because no
    // recovery slot can rise any further.
    player().potion_OriginalRecovery = 3;
    potion->ButtonEvent_RecoveryUp03();
    EXPECT_EQ(player().potion_RecoveryLevel[2], 10);
    EXPECT_EQ(player().potion_OriginalRecovery, 0);

    // Healing has five slots: 44 steps still allow a make.
    player().potion_HealingLevel = {10, 10, 10, 10, 9};
    player().potion_OriginalHealing = 0;
    potion->PotionLimitCheck();
    // 4 x 9 + 8 = 44 upgrades with no stock, one below the 45 that five slots can take.
    EXPECT_EQ(potion->potion_LimitHealing, 44);
    potion->ButtonEvent_SelectHealing();
    Afford();
    potion->ButtonEvent_MakePotion();
    EXPECT_FALSE(CautionShown(*potion));
    EXPECT_TRUE(TableShown());
}

}  // namespace
}  // namespace vrpg
