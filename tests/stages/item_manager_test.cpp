// Drop tables in a scene and the found-weapon window.
#include "stages/item_manager.h"

#include "combat/party/item_equipment.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/found_weapon_window.h"
#include "prefabs/ui_kit.h"
#include "stages/found_weapon.h"
#include "stages/item_drap_process.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

// Exercises the item manager from both ends: the pick-ups it scatters at a source, and the window
// that offers a found weapon or shield. The constructor builds the window around the manager and
// runs one frame, which closes it. A find fills the manager's new values and opens the window, and
// selling or equipping applies them to the player's state. Finds that arrive while an offer is
// open wait in a queue.
class ItemManagerTest : public testing::StageFixture {
  protected:
    ItemManagerTest() : items(AddItemManager()) {
        window = &BuildFoundWeaponWindow(UiRoot("Canvas"), items);
        source = engine.NewObject("Source");
        source->transform().SetPosition({4, 0, 6});
        engine.Step();
    }
    std::string Value(int i) const { return items.valueText[static_cast<size_t>(i)]->text; }
    std::string Explan(int i) const { return items.explanText[static_cast<size_t>(i)]->text; }
    bool Press(const char* button) { return engine.Find(button)->GetComponent<Button>()->Press(); }

    Item_Manager& items;
    GameObject* window = nullptr;
    GameObject* source = nullptr;
};

TEST_F(ItemManagerTest, AnEnemysDeathLeavesGemPickupsAtItsPlaceWithTheirKindsSet) {
    EXPECT_FALSE(window->activeSelf());  // closed on the first frame
    items.expMaxLimitLevel = 30;
    items.DieResultItemProcess(source->transform(), 1, 5, 12, 3, 8);
    auto pickups = Pickups();
    ASSERT_GE(pickups.size(), 5u);
    int gems = 0;
    for (GameObject* p : pickups) {
        // No frame has run since the drop, so the pick-ups are still exactly at the source even
        // though their slide agents are on.
        EXPECT_EQ(p->transform().position(), Vector3(4, 0, 6));
        EXPECT_TRUE(p->GetComponent<NavMeshAgent>()->enabled());
        auto* loot = p->GetComponent<ItemDrapProcess>();
        ASSERT_TRUE(loot->isExp || loot->isItem);
        if (loot->isExp) {
            ++gems;
            // Which of the three gem sizes drops is not fixed, so any of their amounts for the
            // value 8 passed above is accepted.
            EXPECT_TRUE(loot->expAmount == GemExp(0, 8, false) || loot->expAmount == GemExp(1, 8, false) ||
                        loot->expAmount == GemExp(2, 8, false));
        }
    }
    EXPECT_GE(gems, 5);
    EXPECT_NE(engine.Find("BossDieFx"), nullptr);
}

TEST_F(ItemManagerTest, AMissingTemplateLosesOnlyThatPickup) {
    items.coin = nullptr;
    LogCapture log;
    pdata->currentLevel = 5;
    // One stone may leave no coin or no tool. Twenty give both the missing coin's error and a
    // surviving tool or powder a chance to appear.
    for (int i = 0; i < 20; ++i) items.StoneItemProcess(source->transform());
    EXPECT_GT(log.Count(LogLevel::Error), 0);
    bool sawStoneTool = false;
    for (GameObject* p : Pickups()) {
        auto* loot = p->GetComponent<ItemDrapProcess>();
        EXPECT_FALSE(loot->isGold);
        sawStoneTool |= loot->isTool || loot->isPowder;
    }
    EXPECT_TRUE(sawStoneTool);
}

TEST_F(ItemManagerTest, AFoundWeaponIsComparedWithTheWornOneAndCanBeSold) {
    pdata->currentLevel = 1;
    items.GetWeaponItemProcess(0);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(items.weaponTypeSelect, 0);
    EXPECT_EQ(items.weaponIndex, 0);
    EXPECT_EQ(Explan(0), pdata->GetWeaponName(0, 0));
    EXPECT_EQ(Explan(1), pdata->GetDescription(245));
    EXPECT_EQ(Explan(3), pdata->GetDescription(58));
    // The expected texts come from the same comparison helpers, given the worn value first and the
    // found one second, so this checks what is wired to which row and not the wording.
    EXPECT_EQ(Value(0), CompareWeaponAttack(pdata->currentWeaponAttack, items.newWeaponAttack));
    EXPECT_EQ(Value(1), CompareCritical(pdata->currentCriticalAmount, items.newCritical));
    EXPECT_EQ(Value(2), std::to_string(items.newPrice));
    EXPECT_EQ(items.buttonText[1]->text, pdata->GetDescription(190));
    EXPECT_EQ(items.weaponBaseImage->sprite, "Sword_0");
    const auto& row = pdata->GetWeaponData(0);
    EXPECT_TRUE(items.newPrice >= row.MinPrice && items.newPrice <= row.MaxPrice);

    // Selling pays the offered price and must leave the worn weapon alone, so both are noted
    // before the press.
    int gold = pdata->currentGold, weaponIndex = pdata->currentWeaponIndex;
    EXPECT_TRUE(Press("SellButton"));
    EXPECT_EQ(pdata->currentGold, gold + items.newPrice);
    EXPECT_EQ(pdata->currentWeaponIndex, weaponIndex);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ItemManagerTest, EquippingAFindWearsItAndAddsWeightUpToThePlainLimit) {
    pdata->currentLevel = 12;
    struct Case {
        // A shield weighs 10 and the sum is cut at 25: 14 gives 24, while 20 would give 30 and
        // becomes 25. A weight already above the limit, 31, is brought down to 25.
        int weight, after;
    } cases[] = {{0, 10}, {14, 24}, {20, 25}, {25, 25}, {31, 25}};  // limit 25 at cooking level 0
    for (const Case& c : cases) {
        pdata->currentWeight = c.weight;
        items.GetWeaponItemProcess(3);
        ASSERT_TRUE(window->activeSelf());
        EXPECT_EQ(Explan(0), pdata->GetShieldName(items.shieldIndex));
        EXPECT_TRUE(Press("EquipButton"));
        EXPECT_EQ(pdata->currentWeight, c.after) << c.weight;
        EXPECT_EQ(pdata->currentShieldIndex, items.shieldIndex);
        // At level 12 the shield offered varies between indexes 3 and 5, so the other checks use
        // whatever index the manager chose.
        EXPECT_TRUE(items.shieldIndex >= 3 && items.shieldIndex <= 5);
        EXPECT_EQ(pdata->currentShieldDefence, items.newShieldDefence);
        EXPECT_EQ(pdata->currentSkillPoint, items.newSkillPoint);
    }
    items.GetWeaponItemProcess(2);
    // Calls the equip handler directly, without the button; the find is worn the same way.
    items.ButtonEvent_MountingWeapon();
    EXPECT_EQ(pdata->currentWeaponType, 2);
    EXPECT_EQ(pdata->currentWeaponIndex, 2);
    EXPECT_EQ(pdata->currentWeaponAttack, items.newWeaponAttack);
    EXPECT_EQ(pdata->currentCriticalAmount, items.newCritical);
}

TEST_F(ItemManagerTest, ASecondFindWaitsForTheFirstOfferToBeAnswered) {
    items.GetWeaponItemProcess(0);
    // Kept in a local because newPrice is overwritten as soon as the waiting shield is shown.
    int firstPrice = items.newPrice;
    items.GetWeaponItemProcess(3);
    EXPECT_EQ(items.weaponTypeSelect, 0);  // the open offer is kept
    EXPECT_EQ(items.newPrice, firstPrice);
    EXPECT_EQ(items.pendingOfferCount(), 1);
    int gold = pdata->currentGold;
    // Answering the first offer brings up the waiting one within the same call. No frame runs in
    // between, so the window is open with the shield at the next check.
    items.ButtonEvent_BuyWeapon();
    EXPECT_EQ(pdata->currentGold, gold + firstPrice);
    EXPECT_TRUE(window->activeSelf());  // now the shield
    EXPECT_EQ(items.weaponTypeSelect, 3);
    EXPECT_EQ(items.pendingOfferCount(), 0);
    items.ButtonEvent_BuyWeapon();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ItemManagerTest, AWeaponPickupOpensTheWindowOrSaysTheBagIsFull) {
    // The hero starts far from the drop, so the pick-up sees the hero away before the first
    // approach.
    AddHero({-30, 0, 0});
    items.GetWeaponItemResult(source->transform());
    ASSERT_EQ(Pickups().size(), 1u);
    // Held as a Ref so that it turns empty when the pick-up is destroyed, which the last check
    // relies on.
    Ref<GameObject> drop = Pickups()[0];
    drop->GetComponent<NavMeshAgent>()->SetEnabled(false);  // keep it where it fell
    engine.Step();
    auto* equipment = drop->GetComponent<Item_Equipment>();
    // Exactly one of the four models is visible, the one whose index equals the weapon type.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(equipment->equepmentObj[static_cast<size_t>(i)]->activeSelf(), i == equipment->weaponType);

    // At the limit the pick-up refuses: no window opens, the drop stays and the hero says
    // something.
    pdata->currentWeight = 25;  // the carry limit
    hero->transform().SetPosition(drop->transform().position());
    engine.Step();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(drop);
    EXPECT_FALSE(HeroBubble().empty());

    pdata->currentWeight = 3;
    // Lowering the weight is not enough while the hero stands on the drop. The hero has to leave
    // for a frame and return before it is offered again.
    hero->transform().SetPosition({-30, 0, 0});
    engine.Step();
    hero->transform().SetPosition(drop->transform().position());
    engine.Step();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(drop);
}

}  // namespace
}  // namespace vrpg
