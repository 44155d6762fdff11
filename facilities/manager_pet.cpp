/*
 * Runs the shop on two pieces of state: the magicmon on show and a drawn food recipe. Opening the
 * screen and the end of a job both call StuffListCalcu, which sets prices from the number of foods
 * made and picks two gem kinds; ButtonEvent_MakeItem later charges that recipe. Magicmon numbers
 * start at 1 while the record's arrays start at 0, hence the k - 1. Finished foods form a stock
 * that ButtonEvent_InstantiateFood takes from one at a time.
 */
#include "facilities/manager_pet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/saturating.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"
#include "village/village_player.h"

namespace vrpg {

namespace {
constexpr int kSteps[3] = {1, 7, 15};
constexpr const char* kReachedColour = "<color=#332FE5>";
constexpr int kMpStep = 5;

// In 64 bits: a level from a save can be any int.
int MpCap(int level) {
    // Level 10 gives 80. The clamp comes before the cast, so an extreme level ends at the int
    // limit instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(int64_t(level) * 5 + 30, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
}  // namespace

// Bounds are exclusive: at 99 foods the price is still 200 gold, at 100 it is 250, and from 300 on
// two of each gem are needed. The counter stops at 400, inside the last tier, so the stop never
// changes a price.
Manager_Pet::FoodTier Manager_Pet::TierOf(int foodsMade) {
    if (foodsMade < 100) return {200, 150, 1};
    if (foodsMade < 150) return {250, 200, 1};
    if (foodsMade < 200) return {300, 250, 1};
    if (foodsMade < 250) return {350, 300, 1};
    if (foodsMade < 300) return {400, 350, 1};
    if (foodsMade < 350) return {450, 400, 2};
    return {500, 450, 2};
}

void Manager_Pet::Awake() {
    FacilityScreen::Awake();
    numbers.reserve(10);
    stuffGems.reserve(10);
    SetShown(button_MagicmonFood, false);
    vPlayer = FindOnTag<VillagePlayer>(kPlayerTag, typeName());
    ShowMagicmonCheck();
    MagicmonMpCalculation();
}

void Manager_Pet::OnOpenEdge() {
    selectMagicmonNum = 1;
    StuffListCalcu();
}

// k must be 1 to 8 and pdata must be set; callers test the record first.
bool Manager_Pet::Owned(int k) const { return pdata->magicmon_BuyCheck[static_cast<size_t>(k - 1)] == 1; }

void Manager_Pet::MagicmonMpCalculation() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int i = 0; i < kMagicmons; ++i) {
        const int cap = MpCap(p->magicmon_Level[static_cast<size_t>(i)]);
        int& mp = p->magicmon_CurrentMp[static_cast<size_t>(i)];
        // MP at or above the cap stays as it is. Below it the gain is cut: at level 1, with a cap
        // of 35, an MP of 33 ends at 35.
        if (mp < cap) mp = std::min(mp + kMpStep, cap);
    }
    for (int i = 0; i < kMagicmons; ++i) {
        const int cap = MpCap(p->magicmon_Level[static_cast<size_t>(i)]);
        const int mp = p->magicmon_CurrentMp[static_cast<size_t>(i)];
        // A level of -6 or lower gives a cap of 0 or less, which must not reach the division.
        FillGauge(magicmonMpGauges[static_cast<size_t>(i)],
                  cap > 0 ? static_cast<float>(mp) / static_cast<float>(cap) : 0.0f);
    }
}

void Manager_Pet::StuffListCalcu() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const FoodTier tier = TierOf(p->magicmon_CostCounter);
    itemCost = tier.gold;
    itemExp = tier.spiritExp;
    stuffPlantLimit = tier.gemsEach;
    numbers.clear();
    stuffGems.clear();
    // Collects kind numbers, not counts: with 3, 0, 5 and 1 held and a limit of 2, the list
    // becomes 0, 2.
    for (int g = 0; g < static_cast<int>(p->gems.size()); ++g)
        if (p->gems[static_cast<size_t>(g)] >= stuffPlantLimit) stuffGems.push_back(g);
    isFail = stuffGems.size() < 2;
    if (!isFail) {
        RandomNumberProcess();
        // randomNumbers holds positions in stuffGems, so the kind takes a second lookup: position
        // 1 in the list 0, 2 means kind 2. After a failed draw stuff keeps its old kinds, so
        // readers must test isFail first.
        stuff[0] = stuffGems[static_cast<size_t>(randomNumbers[0])];
        stuff[1] = stuffGems[static_cast<size_t>(randomNumbers[1])];
    }
    WriteRecipe();
}

// Needs at least two entries in stuffGems, which the isFail test in StuffListCalcu ensures; with
// fewer the pool would be empty at the second roll. Erasing the drawn position keeps the two gems
// different.
void Manager_Pet::RandomNumberProcess() {
    numbers.clear();
    for (int i = 0; i < static_cast<int>(stuffGems.size()); ++i) numbers.push_back(i);
    for (int& drawn : randomNumbers) {
        const int at = Random::Range(0, static_cast<int>(numbers.size()));
        drawn = numbers[static_cast<size_t>(at)];
        numbers.erase(numbers.begin() + at);
    }
}

void Manager_Pet::WriteRecipe() {
    const PlayerBaseData& p = *pdata;
    WriteText(itemText[0],
              p.GetDescription(desc::kMagicmonFoodLabel) + " X " + std::to_string(p.magicmon_GrowthItem));
    WriteText(itemText[1], p.GetDescription(desc::kGemsNeededLabel));
    WriteText(itemText[2], p.GetDescription(desc::kGoldLabel) + "  " + std::to_string(itemCost));
    WriteText(itemText[3], p.GetDescription(desc::kSpiritExpLabel) + "  " + std::to_string(itemExp));
    // Without a valid pair the refusal takes the first gem line, and the second is blanked so that
    // it does not name a gem of the former recipe.
    if (isFail) {
        WriteText(itemText[4], p.GetDescription(FacilityRefusal::kMaterialShort));
        WriteText(itemText[5], "");
        return;
    }
    for (size_t i = 0; i < 2; ++i)
        WriteText(itemText[4 + i],
                  p.GetGemName(stuff[i]) + "  " + HeldOfNeeded(GemsHeld(p, stuff[i]), stuffPlantLimit));
}

void Manager_Pet::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int k = selectMagicmonNum;
    const int level = p->magicmon_Level[static_cast<size_t>(k - 1)];
    ShowSprite(baseMagicmonImage, magicImages[static_cast<size_t>(k - 1)]);
    WriteText(explanText[0], p->GetDescription(desc::kMagicmonNameBase + k));
    WriteText(explanText[1], LevelLine(*p, level, kMaxLevel));
    // Each magicmon has three consecutive name rows and three text rows: number 3 starts 6 rows
    // after the first.
    const int offset = 3 * (k - 1);
    for (int i = 0; i < 3; ++i) {
        const std::string step = "Lv " + std::to_string(kSteps[i]) + "  ";
        const std::string body = p->GetDescription(desc::kFirstMagicmonSkillName + offset + i) + "\r\n" +
                                 p->GetDescription(desc::kFirstMagicmonSkillText + offset + i);
        // The first feature keeps the plain colour at any level; at level 7 the second is coloured
        // and the third waits for 15.
        const bool reached = i > 0 && level >= kSteps[i];
        WriteText(explanText[static_cast<size_t>(2 + i)],
                  reached ? kReachedColour + step + body + "</color>" : step + body);
    }
    if (Owned(k)) {
        WriteText(buttonText[0], p->GetDescription(p->magicmon_SelectNumber == k ? desc::kInPartyButton
                                                                                 : desc::kTakeAlongButton));
    } else {
        WriteText(buttonText[0], std::to_string(buyMagicmonCost));
    }
    WriteText(buttonText[1], p->GetDescription(desc::kMakeFoodButton));
    ShowMagicmonCheck();
}

void Manager_Pet::ShowMagicmonCheck() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (size_t i = 0; i < showMagicmons.size(); ++i)
        SetShown(showMagicmons[i], p->magicmon_BuyCheck[i] == 1);
}

void Manager_Pet::UIItemCountView() {
    if (const PlayerBaseData* p = pdata.get())
        WriteText(itemButtonText, std::to_string(p->magicmon_GrowthItem));
}

void Manager_Pet::ButtonEvent_SelectMagicmon(int selectNumber) {
    // The range test keeps k - 1 inside the arrays of eight that the view and the buy button index
    // with the selection.
    if (RequestGuard() || selectNumber < 1 || selectNumber > kMagicmons) return;
    selectMagicmonNum = selectNumber;
    UIUpdateView();
}

void Manager_Pet::ButtonEvent_BuyMagicmon() {
    PlayerBaseData* p = pdata.get();
    if (RequestGuard() || !p) return;
    const int k = selectMagicmonNum;
    // One button buys and selects: an unowned magicmon is paid for and then falls through to the
    // code below, while an owned one skips the charge. A refusal returns before gold or ownership
    // change.
    if (!Owned(k)) {
        if (!Passes(FacilityChecks{}.Gold(p->currentGold, buyMagicmonCost))) return;
        PlaySound(kBuySound);
        StartJob(desc::kMagicmonAdopted);
        ChargeGold(buyMagicmonCost);
        p->magicmon_BuyCheck[static_cast<size_t>(k - 1)] = 1;
        p->magicmon_SelectNumber = k;
    }
    // Owned (also just bought): it joins the party.
    PlaySound(kMountSound);
    p->magicmon_SelectNumber = k;
    UIUpdateView();
}

void Manager_Pet::ButtonEvent_MakeItem() {
    PlayerBaseData* p = pdata.get();
    if (RequestGuard() || !p) return;
    // The recipe gems are tested again as held now, so no counter can go below 0 if gems
    // were spent since the draw.
    MaterialBill bill;
    // After a failed draw the bill stays empty, since stuff may hold old kinds; the Require below
    // then turns the request down.
    if (!isFail)
        bill.Add(GemCounter(*p, stuff[0], typeName()), stuffPlantLimit)
            .Add(GemCounter(*p, stuff[1], typeName()), stuffPlantLimit);
    FacilityChecks checks;
    checks.StockCap(p->magicmon_GrowthItem)
        .Gold(p->currentGold, itemCost)
        .SpiritExp(p->currentSpiritExp, itemExp)
        .Require(!isFail, FacilityRefusal::kMaterialShort);
    bill.AddChecks(checks);
    // All conditions are gathered before the first charge, so a refusal leaves gold, spirit exp
    // and gems as they were.
    if (!Passes(checks)) return;
    StartJob(desc::kAllDone);
    ChargeGold(itemCost);
    ChargeSpiritExp(itemExp);
    bill.Charge();
    AddTo(p->magicmon_GrowthItem, 1);
    AddTo(p->magicmon_ItemCounter, 1);
    PlaySound(kFoodMadeSound);
    // Feeds TierOf at the next draw: the food that brings it from 99 to 100 still costs 200 gold,
    // the next one 250.
    if (p->magicmon_CostCounter < kCostCounterCap) ++p->magicmon_CostCounter;
}

void Manager_Pet::ButtonEvent_InstantiateFood() {
    PlayerBaseData* p = pdata.get();
    if (!p || p->magicmon_GrowthItem <= 0) return;
    if (!vPlayer) vPlayer = FindOnTag<VillagePlayer>(kPlayerTag, typeName());
    VillagePlayer* avatar = vPlayer.get();
    // Food lying in the village must match the avatar's count, so nothing is taken from the
    // stock unless the food can be put down.
    if (!avatar || !foodTemplate) {
        if (avatar) Log::Error("Manager_Pet: no food template");
        return;
    }
    --p->magicmon_GrowthItem;
    PlaySound(kFoodDropSound);
    Instantiate(foodTemplate, avatar->transform().position(), avatar->transform().rotation());
    ++avatar->foodCount;
    UIItemCountView();
}

}  // namespace vrpg
