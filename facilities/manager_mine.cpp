/*
 * Runs the mine on top of the shared VentureScreen: it names the state fields and ids the base
 * works with, prices a trip by the mine's level, and starts the trip. UIUpdateView refreshes the
 * costs before drawing, and ButtonEvent_ProgressMine checks and charges those same stored costs.
 */
#include "facilities/manager_mine.h"

#include <string>

#include "content/tables/row_ids.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/ui/set_shown.h"
#include "facilities/screen_text.h"
#include "facilities/venture_tier.h"

namespace vrpg {

namespace {

// Holds member pointers and not values, so the shared screen code can reach the mine's own
// progress, level and count in whichever state object it is given.
constexpr VentureScreen::Kind kMine{&PlayerState::mine_ProgressCheck,
                                    &PlayerState::mine_progressCount,
                                    &PlayerState::mine_Level,
                                    &PlayerState::mine_Count,
                                    {192, 193, 194, 195, 196, 197},
                                    {204, 205, -1, 203},
                                    {200, 201, 202}};
}  // namespace

const VentureScreen::Kind& Manager_Mine::kind() const { return kMine; }

void Manager_Mine::Awake() {
    FacilityScreen::Awake();
    UIUpdateView();
}

// Tools and powder are both set from the tier's one mineSupplies figure, so a trip needs equal
// amounts of each.
void Manager_Mine::MineCostCalcu() {
    const VentureTier tier = TierForLevel(level());
    mineCost = tier.gold;
    mineToolAmount = tier.mineSupplies;
    minePowderAmount = tier.mineSupplies;
    maxprogressCount = tier.steps;
}

void Manager_Mine::UIUpdateView() {
    MineCostCalcu();
    DrawProgressAndTexts();
    // The train is visible while no trip is running, and also during its departure, when isMove is
    // set.
    SetShown(train, isMove || !running());
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    WriteText(stuffText[0], p->GetDescription(desc::kGoldLabel) + "  " + std::to_string(mineCost));
    WriteText(stuffText[1], p->GetDescription(desc::kPowderLabel) + "  " + std::to_string(p->mine_Powder) +
                                " / " + std::to_string(minePowderAmount));
    WriteText(stuffText[2], p->GetDescription(desc::kToolsLabel) + "  " + std::to_string(p->mine_Tool) +
                                " / " + std::to_string(mineToolAmount));
}

void Manager_Mine::ButtonEvent_ProgressMine() {
    if (cautionShown()) return;
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (!Passes(FacilityChecks{}
                    .Gold(p->currentGold, mineCost)
                    .Material(p->mine_Powder, minePowderAmount)
                    .Material(p->mine_Tool, mineToolAmount)))
        return;
    // Without a train or an Animation only the departure run is skipped; the trip still starts and
    // is paid for.
    if (GameObject* t = train.get())
        if (Animation* a = t->GetComponent<Animation>()) {
            if (AnimationState* s = a->State("Run")) s->speed = 0.5f;
            a->Play("Run");
        }
    // Set before the redraw at the end, which would otherwise hide the train as soon as running()
    // is true. The delayed kHideTrain call follows after kTrainRun.
    isMove = true;
    PlaySound(kStartSound);
    Invoke(method::kHideTrain, kTrainRun);
    ChargeGold(mineCost);
    p->mine_Powder -= minePowderAmount;
    p->mine_Tool -= mineToolAmount;
    BeginVenture();
    UIUpdateView();
}

}  // namespace vrpg
