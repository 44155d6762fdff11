/*
 * Runs a countdown window that ends in one of two ways. Update fills the gauge and, once it is
 * full, loads the scene for selectDestination. The button handler stops the countdown and either
 * destroys the window or, for the castle, goes on to DamageMoneyResult, which shows the bill,
 * takes the gold and lowers the castle's HP. Both ways set isStop first, so after one has begun
 * Update does nothing more. The creator has to set selectDestination, which otherwise stays at the
 * mine.
 */
#include "village/economy/event_window02_ui_view.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
constexpr int kBillLines[4] = {desc::kBillRepairs, desc::kBillGuards, desc::kBillRestoration,
                               desc::kBillLabour};
// Each charge: a draw in [15, 26) times the hero's level, plus its base.
constexpr int kChargeBase[4] = {200, 150, 100, 50};
}  // namespace

const char* EventWindow02UIView::SceneOf(int destination) {
    switch (destination) {
        case kMine:
            return "Business_Mine";
        case kLand:
            return "Business_Land";
        case kSea:
            return "Business_Sea";
        case kCastle:
            return "CastleFront";
        default:
            return nullptr;
    }
}

void EventWindow02UIView::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "EventWindow02UIView");
    if (GameObject* ui = FindWithTag(kUIManagerTag))
        mAni = ui->GetComponentInChildren<MoneyUIAnimation>(true);
    // The speed belongs to the clip's state, so it is set before DamageMoneyResult plays the clip.
    // At 0.75 a clip of 3 s takes 4 s.
    if (Animation* a = ani.get())
        if (AnimationState* s = a->State(kClip)) s->speed = 0.75f;
    if (Text* t = buttonText.get(); t && pdata) t->text = pdata->GetDescription(desc::kDismissButton);
}

void EventWindow02UIView::ShowPicture(int picture) {
    // An index outside the list is ignored. The method only switches a picture on and hides no
    // other, so a second call would leave two showing.
    if (picture < 0 || picture >= static_cast<int>(characterImages.size())) return;
    if (GameObject* o = characterImages[static_cast<size_t>(picture)].get()) o->SetActive(true);
}

float EventWindow02UIView::fill() const {
    const Image* g = gauge.get();
    return g ? g->fillAmount() : fill_;
}

void EventWindow02UIView::SetFill(float f) {
    // The clamp makes the last step land on exactly 1: 0.99 + 0.02 is stored as 1.
    fill_ = std::clamp(f, 0.0f, 1.0f);
    if (Image* g = gauge.get()) g->SetFillAmount(fill_);
}

void EventWindow02UIView::Update() {
    if (isStop) return;
    SetFill(fill() + Time::deltaTime() * kFillPerSecond);
    if (fill() < 1) return;
    // Set before the load, so that a further frame in this scene cannot ask for it again. It also
    // keeps the error for an unknown destination to a single log line.
    isStop = true;
    if (const char* scene = SceneOf(selectDestination)) {
        LoadScene(scene);
    } else {
        Log::Error("EventWindow02UIView: no scene for destination " + std::to_string(selectDestination));
    }
}

void EventWindow02UIView::ButtonEvent_GoDestination() {
    isStop = true;
    if (selectDestination == kCastle) {
        DamageMoneyResult();
    } else {
        Destroy(&gameObject());
    }
}

void EventWindow02UIView::DamageMoneyResult() {
    if (GameObject* o = eventRoot.get()) o->SetActive(false);
    if (GameObject* o = resultRoot.get()) o->SetActive(true);
    if (Animation* a = ani.get()) a->Play(kClip);
    PlayerBaseData* p = pdata.get();
    // Without player state the result view still shows and closes after its usual time, but no
    // charge is rolled and neither gold nor HP changes.
    if (!p) {
        Log::Error("EventWindow02UIView: no player state; no repair bill");
        Destroy(&gameObject(), kBillLifetime);
        return;
    }
    // The order must match kBillLines, kChargeBase and the first four damageText entries, since
    // one index runs through them all.
    int* charges[4] = {&mending, &secuity, &restore, &cost};
    totalMoney = 0;
    // Each charge has its own draw. At level 10, if all four draws were 20, the charges would be
    // 400, 350, 300 and 250, and the total 1300.
    for (int i = 0; i < 4; ++i) {
        *charges[i] = Random::Range(15, 26) * p->currentLevel + kChargeBase[i];
        totalMoney += *charges[i];
    }
    // The display also plays the spend sound and the pop-up; without it the gold is changed
    // directly. Both ways ask for the floor at 0.
    if (MoneyUIAnimation* m = mAni.get()) {
        m->MoneyCalculation(totalMoney, false);
    } else {
        ApplyCurrencyChange(p->currentGold, totalMoney, false, true);
    }
    // The HP is set, not reduced, so its earlier value does not matter. The cast drops the
    // fraction: a limit of 255 gives 25.
    p->castleCurrentHp =
        static_cast<int>(static_cast<float>(p->GetCastleData(p->castleLevel).CastleMaxHp) * 0.1f);
    for (int i = 0; i < 4; ++i)
        if (Text* t = damageText[static_cast<size_t>(i)].get())
            t->text = p->GetDescription(kBillLines[i]) + "  " + std::to_string(*charges[i]);
    if (Text* t = damageText[4].get()) t->text = "-" + std::to_string(totalMoney);
    if (Text* t = damageText[5].get()) t->text = p->GetDescription(desc::kBillTotal);
    Destroy(&gameObject(), kBillLifetime);
}

}  // namespace vrpg
