/*
 * Prices and makes potions, spends stocked potions on slot levels, and keeps a make limit per
 * kind. Selecting a kind shows its panel and redraws, and the redraw runs CostCalcu, whose stored
 * costs ButtonEvent_MakePotion then tests and charges. StateOf gives the other methods one view of
 * a kind's slots, stock and upgrade counter in the live player state. PotionLimitCheck must run
 * after slots or stock change, because the limits are stored and not worked out on demand.
 */
#include "facilities/manager_magic_potion.h"

#include <numeric>
#include <span>
#include <string>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {
// Matched by position with potionExplanText, so the order here is the order of the text fields on
// the screen.
constexpr int kFixedLabels[12] = {
    desc::kEffectLabel,      desc::kHpOverTimeLabel, desc::kDurationLabel,      desc::kEffectLabel,
    desc::kAttackBoostLabel, desc::kBoostTimeLabel,  desc::kRecoverySlotsLabel, desc::kAttackSlotsLabel,
    desc::kEffectLabel,      desc::kAttackLabel,     desc::kDurationLabel,      desc::kHealingSlotsLabel};

// What the workshop keeps of each kind, by kind 1..3.
struct KindFacts {
    // Description ids, looked up through GetDescription when the screen is drawn.
    int name, explanation, stockLabel;
    int makeCap;  // making is refused once the limit is above this
};
// Entry 0 is a blank so that a kind indexes the table directly. Each cap is one below the upgrades
// the slots can take: three slots with nine upgrades each make 27, so a limit of 27 is refused;
// five healing slots make 45, against a cap of 44.
constexpr KindFacts kFacts[4] = {
    {},
    {desc::kRecoveryPotionName, desc::kRecoveryPotionText, desc::kRecoveryPotionStock, 26},
    {desc::kHealingPotionName, desc::kHealingPotionText, desc::kHealingPotionStock, 44},
    {desc::kAttackPotionName, desc::kAttackPotionText, desc::kAttackPotionStock, 26},
};

// Points into the player's state and owns nothing; a write through it changes the live values.
struct KindState {
    std::span<int> slots;
    int* stock = nullptr;
    int* counter = nullptr;
};

// An unknown kind yields an empty span and null pointers, so callers must rule it out or test
// before following them.
KindState StateOf(PlayerState& p, int kind) {
    switch (kind) {
        case PotionKind::kRecovery:
            return {p.potion_RecoveryLevel, &p.potion_OriginalRecovery, &p.potionCostCountRecovery};
        case PotionKind::kHealing:
            return {p.potion_HealingLevel, &p.potion_OriginalHealing, &p.potionCostCountHealing};
        case PotionKind::kAttack:
            return {p.potion_AttackLevel, &p.potion_OriginalAttack, &p.potionCostCount};
        default:
            return {};
    }
}

// Relies on recovery being the lowest kind number and attack the highest.
bool KnownKind(int kind) { return kind >= PotionKind::kRecovery && kind <= PotionKind::kAttack; }
}  // namespace

// The limits start at 0, so they are worked out here before any potion can be made against them.
void Manager_MagicPotion::Awake() {
    FacilityScreen::Awake();
    PotionLimitCheck();
}

bool Manager_MagicPotion::cardTableShown() const { return IsShown(cardTableRoot); }

// A caller that changes the stock through this pointer should call PotionLimitCheck afterwards, as
// the stored limits don't follow by themselves.
int* Manager_MagicPotion::StockOf(int kind) {
    PlayerBaseData* p = pdata.get();
    return p ? StateOf(*p, kind).stock : nullptr;
}

int Manager_MagicPotion::LimitOf(int kind) const {
    switch (kind) {
        case PotionKind::kRecovery:
            return potion_LimitRecovery;
        case PotionKind::kHealing:
            return potion_LimitHealing;
        case PotionKind::kAttack:
            return potion_LimitAttack;
        default:
            return 0;
    }
}

void Manager_MagicPotion::OnOpenEdge() { SelectKind(PotionKind::kRecovery); }

// Panel i belongs to kind i + 1; a kind outside 1..3 hides all three.
void Manager_MagicPotion::ShowPanel(int kind) {
    for (size_t i = 0; i < PotionWindows.size(); ++i)
        SetShown(PotionWindows[i], static_cast<int>(i) == kind - 1);
}

void Manager_MagicPotion::SelectKind(int kind) {
    ShowPanel(kind);
    // Must be set before the redraw, which takes the kind and its costs from it.
    selectPotionNumber = kind;
    UIUpdateView();
}

std::array<int, 2> Manager_MagicPotion::CropKinds(int kind) const {
    const PlayerBaseData* p = pdata.get();
    if (!p) return {0, 0};
    // The row is chosen by potionStuffCount and shared by all kinds; the kind only picks the pair
    // of columns.
    const PotionDataList::Param& row = DataManager::Tables().potionData.Row(p->potionStuffCount);
    switch (kind) {
        case PotionKind::kRecovery:
            return {row.ReStuff01, row.ReStuff02};
        case PotionKind::kHealing:
            return {row.HeStuff01, row.HeStuff02};
        case PotionKind::kAttack:
            return {row.AtStuff01, row.AtStuff02};
        default:
            return {0, 0};
    }
}

// Prices the selected kind from its own upgrade counter, so upgrading one kind leaves the price of
// the others alone. The results stay in the fields until the next call.
void Manager_MagicPotion::CostCalcu() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const KindState s = StateOf(*p, selectPotionNumber);
    const PotionCost cost = PotionCostOf(selectPotionNumber, s.counter ? *s.counter : 0);
    potionCost = cost.spiritExp;
    potionStuff01 = cost.firstCrops;
    potionStuff02 = cost.secondCrops;
}

void Manager_MagicPotion::UIUpdateView() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int k = selectPotionNumber;
    // For an unknown kind only this part is skipped; the labels, stock lines and gauges below are
    // still written.
    if (KnownKind(k)) {
        CostCalcu();
        const auto crops = CropKinds(k);
        ShowSprite(basePotionImage, potionImage[static_cast<size_t>(k - 1)]);
        WriteText(explanText[0], p->GetDescription(kFacts[k].name));
        WriteText(explanText[1], p->GetDescription(kFacts[k].explanation));
        WriteText(setText[3], p->GetDescription(desc::kSpiritExpLabel));
        WriteText(setText[4], p->GetPlantName(crops[0]));
        WriteText(setText[5], p->GetPlantName(crops[1]));
        WriteText(setText[6], std::to_string(potionCost));
        WriteText(setText[7], HeldOfNeeded(PlantsHeld(*p, crops[0]), potionStuff01));
        WriteText(setText[8], HeldOfNeeded(PlantsHeld(*p, crops[1]), potionStuff02));
    }
    for (size_t i = 0; i < potionExplanText.size(); ++i)
        WriteText(potionExplanText[i], p->GetDescription(kFixedLabels[i]));
    const int stockLines[3] = {PotionKind::kRecovery, PotionKind::kHealing, PotionKind::kAttack};
    for (size_t i = 0; i < 3; ++i) {
        const int kind = stockLines[i];
        WriteText(setText[i], p->GetDescription(kFacts[kind].stockLabel) + " x " +
                                  std::to_string(*StateOf(*p, kind).stock));
    }
    for (const Ref<Text>& t : upButtonText) WriteText(t, p->GetDescription(desc::kUpgradeButton));
    // The gauges run recovery, attack, healing, unlike the stock lines above, which put healing
    // second. One index runs through all the slots, and a level of 7 fills a gauge to 0.7.
    size_t gauge = 0;
    for (int kind : {PotionKind::kRecovery, PotionKind::kAttack, PotionKind::kHealing})
        for (int level : StateOf(*p, kind).slots)
            if (gauge < gaugeImages.size()) FillGauge(gaugeImages[gauge++], static_cast<float>(level) * 0.1f);
}

void Manager_MagicPotion::ButtonEvent_MakePotion() {
    PlayerBaseData* p = pdata.get();
    const int k = selectPotionNumber;
    if (cautionShown() || cardTableShown() || !p || !KnownKind(k)) return;
    if (!cardTableRoot) {
        // Without the table the payment would buy nothing.
        Log::Error("Manager_MagicPotion: no card table linked; nothing made");
        return;
    }
    const auto crops = CropKinds(k);
    MaterialBill bill;
    bill.Add(PlantCounter(*p, crops[0], typeName()), potionStuff01);
    bill.Add(PlantCounter(*p, crops[1], typeName()), potionStuff02);
    FacilityChecks checks;
    // The limit counts upgrades already made plus potions in stock, so making stops once the stock
    // would cover every upgrade left.
    checks.Require(LimitOf(k) <= kFacts[k].makeCap, desc::kStockFull)
        .SpiritExp(p->currentSpiritExp, potionCost);
    bill.AddChecks(checks);
    if (!Passes(checks)) return;
    // Payment comes before the table is shown, and nothing here gives it back afterwards.
    ChargeSpiritExp(potionCost);
    bill.Charge();
    SetShown(cardTableRoot, true);
}

void Manager_MagicPotion::PotionLimitCheck() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int kind : {PotionKind::kRecovery, PotionKind::kHealing, PotionKind::kAttack}) {
        const KindState s = StateOf(*p, kind);
        const int slots = static_cast<int>(s.slots.size());
        // Slots start at level 1, so one per slot is taken off the sum: levels 4, 1 and 1 are 3
        // upgrades, and with 2 potions in stock the limit is 5.
        const int upgrades = std::accumulate(s.slots.begin(), s.slots.end(), 0) - slots;
        // Taken before the stock may be cleared below. With every slot at the top the upgrades
        // alone already exceed makeCap, so making stays refused either way.
        const int limit = upgrades + *s.stock;
        // Every slot at the top level: a stocked potion of the kind has no use left.
        if (upgrades >= slots * (kTopSlotLevel - 1)) *s.stock = 0;
        if (kind == PotionKind::kRecovery) potion_LimitRecovery = limit;
        if (kind == PotionKind::kHealing) potion_LimitHealing = limit;
        if (kind == PotionKind::kAttack) potion_LimitAttack = limit;
    }
}

void Manager_MagicPotion::UpgradeSlot(int kind, int slot) {
    PlayerBaseData* p = pdata.get();
    if (cautionShown() || !p) return;
    const KindState s = StateOf(*p, kind);
    // Also turns away an unknown kind, whose span is empty, so the stock and counter pointers used
    // below are not null.
    if (slot < 0 || slot >= static_cast<int>(s.slots.size())) return;
    int& level = s.slots[static_cast<size_t>(slot)];
    FacilityChecks checks;
    checks.LevelCap(level, kTopSlotLevel).Require(*s.stock > 0, desc::kNoStockedPotion);
    if (!Passes(checks)) return;
    PlaySound(kUpgradeSound);
    --*s.stock;
    ++level;
    ++*s.counter;
    // An upgrade moves one potion from stock to upgrades and leaves the limit as it was, but this
    // call is still needed to clear leftover stock when the last slot reaches the top. The redraw
    // follows it to show that stock and the new price.
    PotionLimitCheck();
    UIUpdateView();
}

}  // namespace vrpg
