// Loot pick-ups: what the hero takes, the carry limit and the bag-full path.
#include "stages/item_drap_process.h"

#include <set>

#include "content/tables/row_ids.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/stage_loot.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/item_manager.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

// Runs loot pick-ups against a hero and the player's saved state. Drop creates a pick-up and marks
// its kind before any frame runs, a step lets it start, and Visit walks the hero away and back so
// that it is offered. The tests then compare stocks, weight and the hero's speech bubble with the
// values from before. Weight decides the outcome for goods: at the carry limit they stay on the
// ground, while gold and gems are still taken.
class PickupTest : public testing::StageFixture {
  protected:
    PickupTest() {
        AddHero();
        pdata->cookingLevel = 0;  // carry limit 25
        pdata->smithy_SelectArmor = 0;
    }

    // A pick-up lying still at `at` (its slide agent left off), of the kind `mark` sets.
    template <class Mark>
    Ref<GameObject> Drop(Mark mark, Vector3 at = {10, 0, 0}) {
        // Drop is a template, so this static is built once for each distinct Mark type and shared
        // by later calls with that type.
        static const Prefab prefab = LootPickupPrefab("Loot");
        GameObject* o = engine.Instantiate(prefab, at, Quaternion::identity());
        // The kind has to be set before the next engine step, because the pick-up reads state when
        // it starts.
        mark(*o->GetComponent<ItemDrapProcess>());
        return o;
    }
    // The hero steps next to the pick-up, then onto it.
    void Visit(Ref<GameObject> pickup) {
        // Both steps are needed. The frame 3 units away counts as the hero being gone and arms the
        // pick-up; the frame on top of it then takes or refuses it. Moving straight onto a pick-up
        // that has not seen the hero away would do nothing.
        Vector3 at = pickup->transform().position();
        hero->transform().SetPosition(at + Vector3(3, 0, 0));
        engine.Step();
        hero->transform().SetPosition(at);
        engine.Step();
    }
    // A taken pick-up may be fully destroyed, which empties the Ref, or only queued for
    // destruction, so both count. The null check must come first, since destroyPending is read
    // through the Ref.
    static bool Gone(const Ref<GameObject>& pickup) { return !pickup || pickup->destroyPending(); }
    std::set<std::string> Lines(int from, int to) const {
        std::set<std::string> lines;
        for (int i = from; i <= to; ++i) lines.insert(pdata->GetDescription(i));
        return lines;
    }
    // The bag-full line can be any of the five texts 250 to 254, so the test looks the bubble up
    // in a set instead of expecting one text.
    bool BubbleIsBagFull() const { return Lines(250, 254).count(HeroBubble()) == 1; }
};

TEST_F(PickupTest, AGoodThatFillsTheBagIsTakenAndTheBagFullLineFollows) {
    // One below the limit still accepts a good. However many of the 1 to 3 pieces arrive, the
    // weight ends at 25 and not above it.
    pdata->currentWeight = 24;
    int before = pdata->buyItems[0];
    Ref<GameObject> item = Drop([](ItemDrapProcess& p) { p.isItem = true, p.itemType = 0; });
    engine.Step();
    Visit(item);
    EXPECT_TRUE(Gone(item));
    int taken = pdata->buyItems[0] - before;
    EXPECT_TRUE(taken >= 1 && taken <= 3) << taken;
    EXPECT_EQ(pdata->currentWeight, 25);
    EXPECT_TRUE(BubbleIsBagFull()) << HeroBubble();
}

TEST_F(PickupTest, AtTheLimitGoldAndGemsAreTakenAndEveryGoodIsRefused) {
    pdata->currentWeight = 25;
    int gold = pdata->currentGold, spirit = pdata->currentSpiritExp, exp = pdata->currentExp;
    Ref<GameObject> coin = Drop([](ItemDrapProcess& p) { p.isGold = true, p.goldAmount = 11; });
    Ref<GameObject> gem = Drop([](ItemDrapProcess& p) { p.isExp = true, p.expAmount = 40; }, {20, 0, 0});
    engine.Step();
    Visit(coin);
    Visit(gem);
    EXPECT_TRUE(Gone(coin));
    EXPECT_TRUE(Gone(gem));
    EXPECT_EQ(pdata->currentGold, gold + 11);
    EXPECT_EQ(pdata->currentSpiritExp, spirit + 40);
    EXPECT_EQ(pdata->currentExp, exp + 40);
    EXPECT_EQ(hdata->hexagonGetTotalGoldAmount, 11);
    EXPECT_EQ(hdata->hexagonGetTotalExpAmount, 40);
    EXPECT_NE(HeroBubble().find("EXP 40"), std::string::npos);

    struct Good {
        const char* name;
        void (*mark)(ItemDrapProcess&);
    } goods[] = {
        {"item", [](ItemDrapProcess& p) { p.isItem = true; }},
        {"seed", [](ItemDrapProcess& p) { p.isSeed = true; }},
        {"wood", [](ItemDrapProcess& p) { p.isWood = true; }},
        {"tool", [](ItemDrapProcess& p) { p.isTool = true; }},
        {"powder", [](ItemDrapProcess& p) { p.isPowder = true; }},
        {"fruit", [](ItemDrapProcess& p) { p.isFruit = true; }},
    };
    // A copy of the whole state, so that a refused good changing any compared field is caught, not
    // just its own stock or the weight.
    PlayerState before = *pdata;
    float x = 30;
    for (const Good& g : goods) {
        // The goods lie at 40, 50 and so on. Refused ones stay in the scene, and the spacing keeps
        // the next visit, which starts 3 units off, away from them.
        Ref<GameObject> good = Drop(g.mark, {x += 10, 0, 0});
        engine.Step();
        Visit(good);
        EXPECT_FALSE(Gone(good)) << g.name;
        EXPECT_TRUE(BubbleIsBagFull()) << g.name << ": " << HeroBubble();
    }
    // The cast to the base type makes the comparison cover the PlayerState part, the same part
    // that was copied into before.
    EXPECT_EQ(static_cast<const PlayerState&>(*pdata), before);
}

TEST_F(PickupTest, ARefusedGoodIsOfferedAgainOnlyAfterTheHeroStepsAway) {
    pdata->currentWeight = 25;
    int before = pdata->wood;
    Ref<GameObject> wood = Drop([](ItemDrapProcess& p) { p.isWood = true; });
    engine.Step();
    Visit(wood);
    ASSERT_FALSE(Gone(wood));
    // There is room again, but the refusal used up this visit. Only the next Visit, which first
    // moves the hero 3 units off, gets the wood taken and its weight of 2 added.
    pdata->currentWeight = 0;
    engine.RunFrames(3);  // the hero stays on it
    EXPECT_FALSE(Gone(wood));
    Visit(wood);
    EXPECT_TRUE(Gone(wood));
    EXPECT_EQ(pdata->wood, before + 1);
    EXPECT_EQ(pdata->currentWeight, 2);
}

TEST_F(PickupTest, APickupDroppedAtTheHerosFeetWaitsForTheHeroToComeBack) {
    // The empty position is the origin, where the hero already stands, so the pick-up has not yet
    // seen the hero away.
    Ref<GameObject> coin = Drop([](ItemDrapProcess& p) { p.isGold = true, p.goldAmount = 3; }, {});
    engine.RunFrames(5);
    EXPECT_FALSE(Gone(coin));
    Visit(coin);
    EXPECT_TRUE(Gone(coin));
}

TEST_F(PickupTest, SeedsAddTheirCountAndTwiceItInWeight) {
    int before = pdata->seeds[4];
    Ref<GameObject> seed = Drop([](ItemDrapProcess& p) { p.isSeed = true, p.seedType = 4; });
    engine.Step();
    Visit(seed);
    int n = pdata->seeds[4] - before;
    ASSERT_TRUE(n >= 1 && n <= 3);
    // The count is random from 1 to 3, so the weight is checked against the seeds actually gained:
    // 3 seeds weigh 6.
    EXPECT_EQ(pdata->currentWeight, 2 * n);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // bubble begins with this line.
    EXPECT_EQ(HeroBubble().rfind("<color=#FEC544>" + pdata->GetSeedName(4) + " " + std::to_string(n) +
                                     "</color> " + pdata->GetDescription(234) + "\r\n",
                                 0),
              0u)
        << HeroBubble();
    // The text after the line break is one of ten remarks, 235 to 244; the 2 skips the break's own
    // two characters.
    EXPECT_EQ(Lines(235, 244).count(HeroBubble().substr(HeroBubble().find("\r\n") + 2)), 1u);
}

TEST_F(PickupTest, OutfitsChangeGoldAndTheCarryLimit) {
    // Outfit 2 is worn when the pick-up is created and 7 when it starts. The limit of 32 shows
    // that creation alone does not fix it.
    pdata->smithy_SelectArmor = 2;
    Ref<GameObject> coin = Drop([](ItemDrapProcess& p) { p.isGold = true, p.goldAmount = 11; });
    pdata->smithy_SelectArmor = 7;  // read when the pick-up starts
    engine.Step();
    EXPECT_EQ(coin->GetComponent<ItemDrapProcess>()->maxWT, 32);  // 25 + int(7.5)
    pdata->smithy_SelectArmor = 2;                                // the gold bonus is read when it is taken
    int gold = pdata->currentGold;
    Visit(coin);
    // With outfit 2 worn at the moment of taking, the 11 gold in the pick-up add 16 to the purse.
    EXPECT_EQ(pdata->currentGold, gold + 16);
}

TEST_F(PickupTest, FruitAddsTenSecondsOfFoodTimeUpToTheDishsLimit) {
    auto& hud = AddItemManager().gameObject().AddComponent<UI_InterFaceManager>();
    engine.Step();
    hud.maxTime = 60;
    // Far enough below the limit that the amount shows, then at it so the cap does.
    for (auto [before, after] : {std::pair{30.0f, 40.0f}, std::pair{55.0f, 60.0f}}) {
        Ref<GameObject> fruit = Drop([](ItemDrapProcess& p) { p.isFruit = true; });
        engine.Step();
        // Set just before the visit, so that only its two frames can shift the value; the 0.05
        // tolerance leaves room for that. From 30 the fruit gives 40, and from 55 it gives 60
        // instead of 65.
        hud.coolTime = before;
        Visit(fruit);
        EXPECT_TRUE(Gone(fruit));
        EXPECT_NEAR(hud.coolTime, after, 0.05f) << before;
    }
    EXPECT_EQ(HeroBubble().rfind("<color=#FEC544>" + pdata->GetDescription(desc::kFruitLabel) + "</color> " +
                                     pdata->GetDescription(desc::kFruitEaten),
                                 0),
              0u);
}

TEST_F(PickupTest, WoodToolAndPowderEachGoToTheirOwnStockWithTwoOfWeight) {
    struct Good {
        void (*mark)(ItemDrapProcess&);
        // A pointer to member lets one loop read and write a different stock for each good.
        int PlayerState::*stock;
        int label;
    } goods[] = {
        {[](ItemDrapProcess& p) { p.isWood = true; }, &PlayerState::wood, desc::kWoodLabel},
        {[](ItemDrapProcess& p) { p.isTool = true; }, &PlayerState::mine_Tool, desc::kToolsLabel},
        {[](ItemDrapProcess& p) { p.isPowder = true; }, &PlayerState::mine_Powder, desc::kPowderLabel},
    };
    for (const Good& g : goods) {
        SCOPED_TRACE(g.label);
        // All three stocks start level at 5, so a good credited to the wrong one shows up as well
        // as one that is missing.
        for (const Good& other : goods) pdata->*other.stock = 5;
        pdata->currentWeight = 0;
        Ref<GameObject> good = Drop(g.mark);
        engine.Step();
        Visit(good);
        EXPECT_TRUE(Gone(good));
        // The label doubles as the good's identity: its own stock must read 6 and the other two 5.
        for (const Good& other : goods) EXPECT_EQ(pdata->*other.stock, other.label == g.label ? 6 : 5);
        EXPECT_EQ(pdata->currentWeight, 2);
        EXPECT_NE(HeroBubble().find(pdata->GetDescription(g.label)), std::string::npos) << HeroBubble();
    }
}

TEST_F(PickupTest, ADroppedPickupSlidesForAMomentThenLiesStill) {
    GameObject* coin = Drop([](ItemDrapProcess& p) { p.isGold = true; }).get();
    coin->GetComponent<NavMeshAgent>()->SetEnabled(true);  // as the drop table does
    // Well out of reach, so the coin is not taken and the raw pointer stays valid to the end.
    hero->transform().SetPosition({-50, 0, 0});
    engine.Step();
    Vector3 target = coin->GetComponent<ItemDrapProcess>()->itemPosition;
    // The slide's target lies at most 20 from the drop point; the extra 0.0001 absorbs rounding.
    EXPECT_LE(Vector3::Distance(target, {10, 0, 0}), 20.0001f);
    // By 1.3 seconds the pick-up has switched its own agent off. The second run proves that
    // nothing else moves it afterwards.
    Run(1.3f);
    Vector3 rest = coin->transform().position();
    EXPECT_FALSE(coin->GetComponent<NavMeshAgent>()->enabled());
    Run(1.0f);
    EXPECT_EQ(coin->transform().position(), rest);
}

}  // namespace
}  // namespace vrpg
