/*
 * Runs the shared frame loop of a facility screen: each Update first turns the window's visibility
 * into open and close edges, then advances the running job. A derived screen's request normally
 * goes through its checks, charges the price and calls StartJob; from there StepJob alone carries
 * the job to its end. Prices and prizes both go through ChangeCurrency, whose flag is false to
 * take and true to add.
 */
#include "facilities/facility_screen.h"

#include <string>

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "village/economy/currency_route.h"

namespace vrpg {

void FacilityScreen::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, typeName());
    sManager = SceneSoundPlayer();
}

void FacilityScreen::Update() {
    PollWindow();
    StepJob();
}

// isCheck holds the visibility of the last poll, so each hook runs once per change and not once
// per frame. A missing window counts as hidden.
void FacilityScreen::PollWindow() {
    GameObject* window = screenWindow();
    const bool shown = window && window->activeSelf();
    if (shown && !isCheck) {
        isCheck = true;
        OnOpenEdge();
        UIUpdateView();
    } else if (!shown && isCheck) {
        if (!keepsCautionAtClose()) SetShown(cautionWindow, false);
        isCheck = false;
        OnCloseEdge();
        UIUpdateView();
    }
}

// Adds deltaTime times jobSpeed each frame: at 0.5 and 60 frames a second that is 1/120 a frame,
// about 120 frames in all. The fill is read back after the step, so the job ends in the same frame
// the gauge fills.
void FacilityScreen::StepJob() {
    if (!isJobRunning) return;
    float fill = Fill();
    if (fill < 1) {
        SetFill(fill + Time::deltaTime() * jobSpeed);
        if (jobLoopSound >= 0)
            if (SoundClipManager* s = sManager.get()) s->SFXPlayerLoof(jobLoopSound, jobLoopSeconds);
    }
    if (Fill() < 1) return;
    // Cleared before OnJobEnd, so that hook already sees the job as finished. The gauge goes back
    // to 0 here because StartJob does not reset it.
    isJobRunning = false;
    SetShown(blockWindow, false);
    SetFill(0);
    if (showsCautionAtJobEnd()) ShowCaution();
    OnJobEnd();
    UIUpdateView();
}

float FacilityScreen::Fill() const {
    if (Image* g = jobGauge.get()) return g->fillAmount();
    return fill_;
}

void FacilityScreen::SetFill(float fill) {
    fill_ = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    if (Image* g = jobGauge.get()) g->SetFillAmount(fill);
}

bool FacilityScreen::cautionShown() const { return IsShown(cautionWindow); }

bool FacilityScreen::Passes(const FacilityChecks& checks) {
    if (checks.passed()) return true;
    Refuse(checks.refusal());
    return false;
}

void FacilityScreen::WriteCaution(int description) {
    Text* t = cautionText.get();
    PlayerBaseData* p = pdata.get();
    if (t && p) t->text = p->GetDescription(description);
}

void FacilityScreen::ShowCaution() { SetShown(cautionWindow, true); }

void FacilityScreen::Refuse(int description) {
    WriteCaution(description);
    ShowCaution();
}

void FacilityScreen::ChargeGold(int price) {
    ChangeCurrency(mAni.get(), pdata.get(), CurrencySlot::Gold, price, false, typeName());
}

void FacilityScreen::ChargeSpiritExp(int price) {
    ChangeCurrency(mAni.get(), pdata.get(), CurrencySlot::SpiritExp, price, false, typeName());
}

void FacilityScreen::PayGold(int amount) {
    ChangeCurrency(mAni.get(), pdata.get(), CurrencySlot::Gold, amount, true, typeName());
}

void FacilityScreen::PaySpiritExp(int amount) {
    ChangeCurrency(mAni.get(), pdata.get(), CurrencySlot::SpiritExp, amount, true, typeName());
}

void FacilityScreen::PlaySound(int index) {
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(index);
}

void FacilityScreen::StartJob(int successDescription) {
    isJobRunning = true;
    SetShown(blockWindow, true);
    if (successDescription >= 0) WriteCaution(successDescription);
}

}  // namespace vrpg
