/*
 * Draws the dog's level and price and sells one level per press. Both the display and the purchase
 * take the price from PriceRow, so the amount shown is worked out the same way as the amount
 * charged.
 */
#include "facilities/manager_dog.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {

const LaraDataList::Param& PriceRow(const PlayerBaseData& p) {
    return DataManager::Tables().laraData.Row(p.laraLevel);
}
}  // namespace

void Manager_Dog::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const LaraDataList::Param& row = PriceRow(*p);
    WriteText(setText[0], LevelLine(*p, p->dogLevel, kMaxLevel));
    WriteText(setText[1], p->GetDescription(desc::kGoldLabel) + "  " + std::to_string(row.Cost));
    WriteText(setText[2], p->GetDescription(desc::kSpiritExpLabel) + "  " + std::to_string(row.UseExp));
    WriteText(setText[3], p->GetDescription(desc::kLevelUpLabel));
    // A level above the cap still draws a full bar: 25 / 20 is cut to 1.
    FillGauge(gaugeImage, std::min(1.0f, static_cast<float>(p->dogLevel) / static_cast<float>(kMaxLevel)));
}

void Manager_Dog::ButtonEvent_LevelUp() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The cap is answered even over a caution window already up.
    if (p->dogLevel >= kMaxLevel) {
        Refuse(FacilityRefusal::kLevelCap);
        return;
    }
    if (RequestGuard()) return;
    const LaraDataList::Param& row = PriceRow(*p);
    // Gold and spirit exp are checked together before either is taken, so a shortage of one never
    // costs the other.
    if (!Passes(FacilityChecks{}.Gold(p->currentGold, row.Cost).SpiritExp(p->currentSpiritExp, row.UseExp)))
        return;
    ChargeGold(row.Cost);
    ChargeSpiritExp(row.UseExp);
    ++p->dogLevel;
    UIUpdateView();
}

}  // namespace vrpg
