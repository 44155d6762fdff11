/*
 * Sets up a village with the currency display on its own canvas and drives facility screens
 * through the objects and text fields they expose. Opening or closing a screen's window also steps
 * one frame, so the scene has run once on the change before a test reads it. Closing a caution
 * only hides its window, with no step.
 */
#include "tests/facilities/facility_world.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "prefabs/currency_hud.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg::testing {

FacilityWorld::FacilityWorld() {
    Build([this] {
        canvas = &UiRoot("Screens");
        money = &BuildCurrencyHud(*canvas);
    });
}

void FacilityWorld::Open(FacilityScreen& s) {
    s.screenWindow()->SetActive(true);
    engine.Step();
}

void FacilityWorld::Close(FacilityScreen& s) {
    s.screenWindow()->SetActive(false);
    engine.Step();
}

bool FacilityWorld::CautionShown(const FacilityScreen& s) const { return s.cautionShown(); }

std::string FacilityWorld::Caution(const FacilityScreen& s) const {
    return s.cautionShown() ? s.cautionText->text : "(hidden)";
}

void FacilityWorld::CloseCaution(FacilityScreen& s) { s.cautionWindow->SetActive(false); }

// A screen without a block window counts as not blocked, so the null check must stay ahead of
// activeSelf.
bool FacilityWorld::BlockShown(const FacilityScreen& s) const {
    GameObject* b = s.blockWindow.get();
    return b && b->activeSelf();
}

void FacilityWorld::RunOutJob() { engine.RunSeconds(2.6f); }

std::string FacilityWorld::GoldPopup() const { return money->aniText[MoneyUIAnimation::kGoldSlot]->text; }
std::string FacilityWorld::ExpPopup() const { return money->aniText[MoneyUIAnimation::kSpiritExpSlot]->text; }

// Empties the texts without hiding anything, so whatever is read later was written after this
// call.
void FacilityWorld::ClearPopups() {
    money->aniText[MoneyUIAnimation::kGoldSlot]->text.clear();
    money->aniText[MoneyUIAnimation::kSpiritExpSlot]->text.clear();
}

bool FacilityWorld::Tap(const std::string& button) {
    return PressButton(engine, button) == UiPressResult::Pressed;
}

void FacilityWorld::SetPurse(int gold, int spiritExp) {
    player().currentGold = gold;
    player().currentSpiritExp = spiritExp;
}

}  // namespace vrpg::testing
