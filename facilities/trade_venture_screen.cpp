/*
 * Prices, draws and starts the ventures of the port and carriage screens. A redraw reads the
 * level's tier, lists the crop kinds that hold the stake and picks three of them, then draws the
 * gauge or the button, so a start charges the figures of the latest redraw. A start checks those
 * figures, takes gold and crops, sets the mover going, marks the venture as running and redraws.
 */
#include "facilities/trade_venture_screen.h"

#include <string>

#include "content/tables/row_ids.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/set_shown.h"
#include "facilities/screen_text.h"
#include "facilities/venture_tier.h"
#include "village/movers/venture_mover.h"

namespace vrpg {

namespace {
// The counter runs from 0 to 18: a start at 17 gives 18, the next one gives 0.
constexpr int kTradeCountCycle = 19;
constexpr int kStakedKinds = 3;

// The values are positional and must keep the order of Kind's fields; the fourth, `port_Count`, is
// the counter of starts towards the next level. The -1 lets the last button caption follow the
// level: 222 up to level 4, 223 up to 9, 224 from 10.
constexpr VentureScreen::Kind kPort{&PlayerState::port_ProgressCheck,
                                    &PlayerState::port_ProgressCount,
                                    &PlayerState::port_Level,
                                    &PlayerState::port_Count,
                                    {217, 207, 221, 218, 210, 211},
                                    {205, 219, 220, -1},
                                    {222, 223, 224}};
constexpr VentureScreen::Kind kCarriage{&PlayerState::carriage_ProgressCheck,
                                        &PlayerState::carriage_ProgressCount,
                                        &PlayerState::carriage_Level,
                                        &PlayerState::carriage_Count,
                                        {206, 207, 208, 209, 210, 211},
                                        {205, 212, 216, -1},
                                        {213, 214, 215}};
}  // namespace

const VentureScreen::Kind& Manager_Port::kind() const { return kPort; }
int PlayerState::*Manager_Port::tradeCount() const { return &PlayerState::port_TradeCount; }
const VentureScreen::Kind& Manager_Carriage::kind() const { return kCarriage; }
int PlayerState::*Manager_Carriage::tradeCount() const { return &PlayerState::carriage_TradeCount; }

void TradeVentureScreen::Awake() {
    FacilityScreen::Awake();
    goodsPlants.reserve(19);
    numbers.reserve(19);
    UIUpdateView();
}

// Picks three distinct positions in `goodsPlants`, not crop kinds. A pick is erased from the pool
// so that it can't come twice: from 0, 1, 2, 3, index 1 takes 1, and index 1 again then takes 2.
// Needs at least three entries in `goodsPlants`, which GoodsListCalcu checks before the call.
void TradeVentureScreen::RandomNumberProcess() {
    numbers.clear();
    for (int i = 0; i < static_cast<int>(goodsPlants.size()); ++i) numbers.push_back(i);
    for (int k = 0; k < kStakedKinds; ++k) {
        const int j = Random::Range(0, static_cast<int>(numbers.size()));
        randomNumbers[static_cast<size_t>(k)] = numbers[static_cast<size_t>(j)];
        numbers.erase(numbers.begin() + j);
    }
}

void TradeVentureScreen::GoodsListCalcu() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const VentureTier tier = TierForLevel(level());
    stuffPlantLimit = tier.cropStake;
    ventureCost = tier.gold;
    maxprogressCount = tier.steps;
    goodsPlants.clear();
    numbers.clear();
    for (int i = 0; i < static_cast<int>(p->plants.size()); ++i)
        if (p->plants[static_cast<size_t>(i)] >= stuffPlantLimit) goodsPlants.push_back(i);
    const std::string price = p->GetDescription(desc::kGoldLabel) + "  " + std::to_string(ventureCost);
    WriteText(stuffText[0], price);
    // This return leaves the former draw in `stuffPlants`; `isFail` is what keeps StartTrade from
    // charging it.
    if (goodsPlants.size() < kStakedKinds) {
        isFail = true;
        WriteText(stuffText[1], p->GetDescription(desc::kTooFewCrops));
        WriteText(stuffText[2], "");
        WriteText(stuffText[3], "");
        return;
    }
    isFail = false;
    RandomNumberProcess();
    for (int k = 0; k < kStakedKinds; ++k) {
        const int kindOfCrop = goodsPlants[static_cast<size_t>(randomNumbers[static_cast<size_t>(k)])];
        stuffPlants[static_cast<size_t>(k)] = kindOfCrop;
        WriteText(stuffText[static_cast<size_t>(k + 1)],
                  p->GetPlantName(kindOfCrop) + "  " +
                      std::to_string(p->plants[static_cast<size_t>(kindOfCrop)]) + " /  " +
                      std::to_string(stuffPlantLimit));
    }
}

void TradeVentureScreen::UIUpdateView() {
    GoodsListCalcu();
    DrawProgressAndTexts();
    const VentureMover* m = mover.get();
    // A running venture hides the prop once its mover has stopped; without a mover it is hidden as
    // soon as the venture runs.
    SetShown(prop, (m && m->isMove) || !running());
}

void TradeVentureScreen::StartTrade() {
    if (cautionShown()) return;
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (!Passes(FacilityChecks{}
                    .Gold(p->currentGold, ventureCost)
                    .Require(!isFail, FacilityRefusal::kMaterialShort)))
        return;
    // Charged before BeginVenture, which may raise the level: the third start at level 4 still
    // costs 100 gold, and the redraw below then shows the prices of level 5.
    ChargeGold(ventureCost);
    for (int kindOfCrop : stuffPlants) {
        int& stock = p->plants[static_cast<size_t>(kindOfCrop)];
        stock = stock >= stuffPlantLimit ? stock - stuffPlantLimit : 0;
    }
    if (VentureMover* m = mover.get()) m->isMove = true;
    BeginVenture();
    int& trades = p->*tradeCount();
    trades = trades + 1 >= kTradeCountCycle ? 0 : trades + 1;
    UIUpdateView();
}

}  // namespace vrpg
