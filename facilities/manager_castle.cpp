/*
 * Shows the castle's level, HP and prices and carries out two purchases, a level-up and a repair.
 * Both read the table row picked by the current castle level, check the costs in one chain and
 * take nothing unless the whole chain passes. The level-up goes through a job: the price is taken
 * when it starts and the level rises in OnJobEnd. The repair has no job, so it restores HP,
 * charges and redraws within one call.
 */
#include "facilities/manager_castle.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/state/player_base_data.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {
constexpr int kExplan[3] = {desc::kCastleLabel, desc::kUpgradeCastleLabel, desc::kCastleInfo};

std::string N(int n) { return std::to_string(n); }
// Truncates toward zero: a limit of 1255 gives 125, and a limit below 10 gives 0.
int TenthOf(int maxHp) { return static_cast<int>(static_cast<float>(maxHp) * 0.1f); }
}  // namespace

void Manager_Castle::Awake() {
    FacilityScreen::Awake();
    FillGauge(jobGauge, 0);
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int i = 0; i < 3; ++i) WriteText(explanText[static_cast<size_t>(i)], p->GetDescription(kExplan[i]));
    // This must come before UIUpdateView, or the HP line and bar would be drawn from the old
    // value. Only zero or less is replaced; a castle with 1 HP keeps it.
    if (p->castleCurrentHp <= 0) p->castleCurrentHp = TenthOf(p->GetCastleData(p->castleLevel).CastleMaxHp);
    UIUpdateView();
}

void Manager_Castle::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const CastleDataList::Param& row = p->GetCastleData(p->castleLevel);
    const auto d = [&](int i) { return p->GetDescription(i); };
    WriteText(levelUpStuffText[0], d(desc::kGoldLabel) + "   " + N(row.Cost) + "\r\n" + d(desc::kWoodLabel) +
                                       "   " + N(p->wood) + " / " + N(row.Wood) + "\r\n" +
                                       d(desc::kLeatherLabel) + "   " + N(p->leather) + " / " +
                                       N(row.Leather));
    const int crop = row.plantNameIndex, gem = row.GemNameIndex;
    // A crop or gem index outside the player's lists shows 0 held here, while
    // ButtonEvent_CastleLevelUp refuses such a row outright.
    const int cropHeld =
        crop >= 0 && crop < static_cast<int>(p->plants.size()) ? p->plants[static_cast<size_t>(crop)] : 0;
    const int gemHeld =
        gem >= 0 && gem < static_cast<int>(p->gems.size()) ? p->gems[static_cast<size_t>(gem)] : 0;
    WriteText(levelUpStuffText[1], d(desc::kPowderLabel) + "   " + N(p->mine_Powder) + " / " + N(row.Powder) +
                                       "\r\n" + p->GetPlantName(crop) + "   " + N(cropHeld) + " / " +
                                       N(row.PlantAmount) + "\r\n" + p->GetGemName(gem) + "   " + N(gemHeld) +
                                       " / " + N(row.GemAmount));
    WriteText(mendingStuffText, d(desc::kGoldLabel) + "   " + N(row.MendingCost) + "\r\n" +
                                    d(desc::kWoodLabel) + "   " + N(p->wood) + " / " + N(row.MendingWood) +
                                    "\r\n" + d(desc::kToolsLabel) + "   " + N(p->mine_Tool) + " / " +
                                    N(row.MendingTool));
    WriteText(gaugeText[0], d(desc::kCastleLevelLabel) + "  " + N(p->castleLevel) + "  /  20");
    FillGauge(gaugeImage[0], static_cast<float>(p->castleLevel) / static_cast<float>(kMaxLevel));
    WriteText(gaugeText[1],
              d(desc::kCastleHpLabel) + "  " + N(p->castleCurrentHp) + "  /  " + N(row.CastleMaxHp));
    // A limit of zero draws an empty bar instead of dividing by zero.
    FillGauge(gaugeImage[1], row.CastleMaxHp > 0 ? static_cast<float>(p->castleCurrentHp) /
                                                       static_cast<float>(row.CastleMaxHp)
                                                 : 0);
}

void Manager_Castle::ButtonEvent_CastleLevelUp() {
    if (RequestGuard()) return;
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const CastleDataList::Param& row = p->GetCastleData(p->castleLevel);
    const int crop = row.plantNameIndex, gem = row.GemNameIndex;
    // These bounds must hold before the references below are bound, since they index the lists
    // directly. A row with no valid crop or gem is answered as a material shortage.
    if (crop < 0 || crop >= static_cast<int>(p->plants.size()) || gem < 0 ||
        gem >= static_cast<int>(p->gems.size())) {
        Refuse(FacilityRefusal::kMaterialShort);
        return;
    }
    // Bound by reference, so the stock that is checked is the same counter that is reduced further
    // down.
    int& cropStock = p->plants[static_cast<size_t>(crop)];
    int& gemStock = p->gems[static_cast<size_t>(gem)];
    if (!Passes(FacilityChecks{}
                    .LevelCap(p->castleLevel, kMaxLevel)
                    .Gold(p->currentGold, row.Cost)
                    .Material(p->wood, row.Wood)
                    .Material(p->leather, row.Leather)
                    .Material(p->mine_Powder, row.Powder)
                    .Material(cropStock, row.PlantAmount)
                    .Material(gemStock, row.GemAmount)))
        return;
    // The whole price is paid up front. The level waits for OnJobEnd, so row is still the one that
    // was checked when the amounts are subtracted.
    StartJob(desc::kCastleLevelUp);
    ChargeGold(row.Cost);
    p->wood -= row.Wood;
    p->leather -= row.Leather;
    p->mine_Powder -= row.Powder;
    cropStock -= row.PlantAmount;
    gemStock -= row.GemAmount;
}

void Manager_Castle::OnJobEnd() {
    if (PlayerBaseData* p = pdata.get()) p->castleLevel += 1;
}

void Manager_Castle::ButtonEvent_CastleMending() {
    if (RequestGuard()) return;
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const CastleDataList::Param& row = p->GetCastleData(p->castleLevel);
    if (!Passes(FacilityChecks{}
                    .Require(p->castleCurrentHp < row.CastleMaxHp, desc::kCastleNeedsNoRepair)
                    .Gold(p->currentGold, row.MendingCost)
                    .Material(p->wood, row.MendingWood)
                    .Material(p->mine_Tool, row.MendingTool)))
        return;
    // The quarter is cut to a whole number and the sum capped at the limit: at 900 of 1000 HP, 900
    // + 250 becomes 1000. The price is the same however little is missing.
    p->castleCurrentHp = std::min(
        p->castleCurrentHp + static_cast<int>(static_cast<float>(row.CastleMaxHp) * 0.25f), row.CastleMaxHp);
    ChargeGold(row.MendingCost);
    p->wood -= row.MendingWood;
    p->mine_Tool -= row.MendingTool;
    UIUpdateView();
}

}  // namespace vrpg
