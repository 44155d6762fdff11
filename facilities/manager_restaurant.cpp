/*
 * Teaches dishes one level at a time: cookingLevel holds the progress, and row level + 1 of the
 * cooking table gives the next dish's price and plants. The view and the cook button read the same
 * row, so the price shown is the price charged. Payment is taken when the job starts, and the
 * level rises only in OnJobEnd.
 */
#include "facilities/manager_restaurant.h"

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {
constexpr int kLabels[6] = {desc::kFoodTimeLabel,   desc::kCarryLimitLabel, desc::kFoodTimeLabel,
                            desc::kCarryLimitLabel, desc::kNextDishLabel,   desc::kIngredientsLabel};
// Leaves a colour tag open, which NowAndNext closes after the second value.
constexpr const char* kNextColour = "  >>  <color=#099802>";

const CookingNameList::Param& Row(int n) { return DataManager::Tables().cookingData.Row(n); }

// Turns the numbered columns into an array with the same index as AmountsOf, so plant i and its
// amount stay paired.
std::array<int, 4> PlantsOf(const CookingNameList::Param& row) {
    return {row.Stuff01, row.Stuff02, row.Stuff03, row.Stuff04};
}
std::array<int, 4> AmountsOf(const CookingNameList::Param& row) {
    return {row.StuffAmount01, row.StuffAmount02, row.StuffAmount03, row.StuffAmount04};
}

std::string NowAndNext(int now, int next) {
    return std::to_string(now) + kNextColour + std::to_string(next) + "</color>";
}
}  // namespace

void Manager_Restaurant::Awake() {
    FacilityScreen::Awake();
    SetShown(blockWindow, false);
    FillGauge(jobGauge, 0);
    UIUpdateView();
}

void Manager_Restaurant::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int level = p->cookingLevel;
    const CookingNameList::Param& now = Row(level);
    const CookingNameList::Param& next = Row(level + 1);
    for (int i = 0; i < 6; ++i) WriteText(explanText[static_cast<size_t>(i)], p->GetDescription(kLabels[i]));
    WriteText(setText[0], NowAndNext(now.StayTime, next.StayTime));
    WriteText(setText[1], NowAndNext(now.MaxWeight, next.MaxWeight));
    // No dish is left to learn, so the recipe fields are blanked; they would otherwise keep the
    // text of the last dish.
    if (level >= kTopLevel) {
        WriteText(explanText[6], p->GetDescription(desc::kMaxLevelLabel));
        WriteText(setText[2], p->GetDescription(desc::kCookingLevelLabel) + " 20 / 20");
        WriteText(setText[3], p->GetDescription(desc::kAllDishesLearned));
        for (size_t i = 4; i < setText.size(); ++i) WriteText(setText[i], "");
        for (const Ref<Text>& t : amountText) WriteText(t, "");
        ShowSprite(baseFoodImage, foodImages[kDishPictures - 1]);
        return;
    }
    WriteText(explanText[6], p->GetDescription(desc::kNextDishLine));
    // Shows the level of the dish on offer, not the one already reached.
    WriteText(setText[2],
              p->GetDescription(desc::kCookingLevelLabel) + " " + std::to_string(next.Level) + " / 20");
    WriteText(setText[3], p->GetCookingName(level + 1));
    WriteText(setText[4], p->GetDescription(desc::kGoldLabel));
    WriteText(amountText[0], std::to_string(next.Cost));
    const std::array<int, 4> plants = PlantsOf(next);
    const std::array<int, 4> amounts = AmountsOf(next);
    for (size_t i = 0; i < 4; ++i) {
        // Gold takes setText[4] and amountText[0], so the plants start one slot later in each
        // array.
        WriteText(setText[5 + i], p->GetPlantName(plants[i]));
        WriteText(amountText[1 + i], HeldOfNeeded(PlantsHeld(*p, plants[i]), amounts[i]));
    }
    // The picture index is the offered dish's row number; outside the range the picture on show is
    // kept.
    if (level >= 0 && level + 1 < kDishPictures)
        ShowSprite(baseFoodImage, foodImages[static_cast<size_t>(level + 1)]);
}

void Manager_Restaurant::ButtonEvent_CookingFood() {
    PlayerBaseData* p = pdata.get();
    if (RequestGuard() || !p) return;
    const int level = p->cookingLevel;
    if (level >= kTopLevel) {
        Refuse(desc::kNoMoreDishes);
        return;
    }
    const CookingNameList::Param& next = Row(level + 1);
    const std::array<int, 4> plants = PlantsOf(next);
    const std::array<int, 4> amounts = AmountsOf(next);
    MaterialBill bill;
    // The bill ties each plant counter to its amount, so the same four entries are first tested
    // and later charged.
    for (size_t i = 0; i < 4; ++i) bill.Add(PlantCounter(*p, plants[i], typeName()), amounts[i]);
    FacilityChecks checks;
    checks.Gold(p->currentGold, next.Cost);
    bill.AddChecks(checks);
    // Gold and plants are tested together before the first charge, so a refused press costs
    // nothing.
    if (!Passes(checks)) return;
    StartJob(-1);  // the success text comes with the new level, at the job's end
    ChargeGold(next.Cost);
    bill.Charge();
}

void Manager_Restaurant::OnJobEnd() {
    WriteCaution(desc::kDishCooked);
    // The top level was tested at the press, before the job began; a job started at level 4 ends
    // here at 5.
    if (PlayerBaseData* p = pdata.get()) ++p->cookingLevel;
}

}  // namespace vrpg
