#pragma once
// The potion workshop of the potion villager (npc id 5). It raises the eleven potion slots the
// stages use (three recovery, three attack, five healing, each at level 1 to 10): a slot rises
// one level for one stocked potion of its kind. Stocked potions are won in the card game:
// making one pays spirit exp and two kinds of crops and shows the card table.
//
// Departures from the other facility screens: making costs no gold, is also ignored while the
// card table is up, checks the make limit first, and starts the card game instead of a job;
// an upgrade spends a stocked potion and levels the slot at once.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"
#include "facilities/potion_costs.h"

namespace vrpg {

class Image;
class Text;

class Manager_MagicPotion : public FacilityScreen {
    VRPG_COMPONENT(Manager_MagicPotion)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_SelectRecovery, &Manager_MagicPotion::ButtonEvent_SelectRecovery);
        t.Add(method::kButtonEvent_SelectHealing, &Manager_MagicPotion::ButtonEvent_SelectHealing);
        t.Add(method::kButtonEvent_SelectAttack, &Manager_MagicPotion::ButtonEvent_SelectAttack);
        t.Add(method::kButtonEvent_MakePotion, &Manager_MagicPotion::ButtonEvent_MakePotion);
        t.Add(method::kButtonEvent_RecoveryUp01, &Manager_MagicPotion::ButtonEvent_RecoveryUp01);
        t.Add(method::kButtonEvent_RecoveryUp02, &Manager_MagicPotion::ButtonEvent_RecoveryUp02);
        t.Add(method::kButtonEvent_RecoveryUp03, &Manager_MagicPotion::ButtonEvent_RecoveryUp03);
        t.Add(method::kButtonEvent_AttackUp01, &Manager_MagicPotion::ButtonEvent_AttackUp01);
        t.Add(method::kButtonEvent_AttackUp02, &Manager_MagicPotion::ButtonEvent_AttackUp02);
        t.Add(method::kButtonEvent_AttackUp03, &Manager_MagicPotion::ButtonEvent_AttackUp03);
        t.Add(method::kButtonEvent_HealingUp01, &Manager_MagicPotion::ButtonEvent_HealingUp01);
        t.Add(method::kButtonEvent_HealingUp02, &Manager_MagicPotion::ButtonEvent_HealingUp02);
        t.Add(method::kButtonEvent_HealingUp03, &Manager_MagicPotion::ButtonEvent_HealingUp03);
        t.Add(method::kButtonEvent_HealingUp04, &Manager_MagicPotion::ButtonEvent_HealingUp04);
        t.Add(method::kButtonEvent_HealingUp05, &Manager_MagicPotion::ButtonEvent_HealingUp05);
    }
    static constexpr int kTopSlotLevel = 10;
    static constexpr int kUpgradeSound = 27;
    static constexpr int kSlots = 11;  // gauges: recovery 1-3, attack 1-3, healing 1-5

    int potion_LimitRecovery = 0;
    int potion_LimitHealing = 0;
    int potion_LimitAttack = 0;
    int selectPotionNumber = PotionKind::kRecovery;
    int potionCost = 0;
    int potionStuff01 = 0;
    int potionStuff02 = 0;
    std::array<Ref<Text>, 9> setText;  // stock lines, spirit exp label, crop names, price, crop stocks
    std::array<Ref<Text>, 2> explanText;
    std::array<Ref<Text>, 12> potionExplanText;
    std::vector<Ref<Text>> upButtonText;
    std::array<Ref<Image>, kSlots> gaugeImages;
    Ref<Image> basePotionImage;
    std::array<std::string, 3> potionImage;  // recovery, healing, attack
    Ref<GameObject> cardTableRoot;
    Ref<GameObject> magicPotionWindow;
    std::array<Ref<GameObject>, 3> PotionWindows;  // recovery, healing, attack panels

    void Awake() override;
    GameObject* screenWindow() const override { return magicPotionWindow.get(); }
    void UIUpdateView() override;

    void ButtonEvent_SelectRecovery() { SelectKind(PotionKind::kRecovery); }
    void ButtonEvent_SelectHealing() { SelectKind(PotionKind::kHealing); }
    void ButtonEvent_SelectAttack() { SelectKind(PotionKind::kAttack); }
    void ButtonEvent_MakePotion();
    void ButtonEvent_RecoveryUp01() { UpgradeSlot(PotionKind::kRecovery, 0); }
    void ButtonEvent_RecoveryUp02() { UpgradeSlot(PotionKind::kRecovery, 1); }
    void ButtonEvent_RecoveryUp03() { UpgradeSlot(PotionKind::kRecovery, 2); }
    void ButtonEvent_AttackUp01() { UpgradeSlot(PotionKind::kAttack, 0); }
    void ButtonEvent_AttackUp02() { UpgradeSlot(PotionKind::kAttack, 1); }
    void ButtonEvent_AttackUp03() { UpgradeSlot(PotionKind::kAttack, 2); }
    void ButtonEvent_HealingUp01() { UpgradeSlot(PotionKind::kHealing, 0); }
    void ButtonEvent_HealingUp02() { UpgradeSlot(PotionKind::kHealing, 1); }
    void ButtonEvent_HealingUp03() { UpgradeSlot(PotionKind::kHealing, 2); }
    void ButtonEvent_HealingUp04() { UpgradeSlot(PotionKind::kHealing, 3); }
    void ButtonEvent_HealingUp05() { UpgradeSlot(PotionKind::kHealing, 4); }

    void CostCalcu();
    void PotionLimitCheck();
    // The stocked potions of `kind` (1..3), or null.
    int* StockOf(int kind);
    bool cardTableShown() const;

  protected:
    void OnOpenEdge() override;

  private:
    void SelectKind(int kind);
    void UpgradeSlot(int kind, int slot);
    void ShowPanel(int kind);
    // The two crop kinds of `kind` in the current PotionDataList row.
    std::array<int, 2> CropKinds(int kind) const;
    int LimitOf(int kind) const;
};

}  // namespace vrpg
