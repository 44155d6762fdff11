/*
 * Keeps the counters for three currencies in step with the player state. Each Calculation method
 * picks a state field, a slot and a floor rule, then goes through Change, which applies the
 * amount, plays a sound for gold and shows the new value with its pop-up. The slot indexes the
 * counter, pop-up text and animation arrays alike, so all three must keep one order. Awake has to
 * find the player state before it writes the counters.
 */
#include "village/economy/money_ui_animation.h"

#include <string>

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "village/economy/currency_change.h"

namespace vrpg {

void MoneyUIAnimation::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "MoneyUIAnimation");
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
    WriteCounters();
    ShowOpeningWindow();
}

void MoneyUIAnimation::WriteCounters() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The order must follow kGoldSlot, kSpiritExpSlot and kBaitSlot (0, 1, 2), since the index
    // here is the slot.
    const int values[3] = {p->currentGold, p->currentSpiritExp, p->fishBait};
    for (int slot = 0; slot < 3; ++slot)
        if (Text* t = currentText[slot].get()) t->text = std::to_string(values[slot]);
}

void MoneyUIAnimation::Change(int slot, int& field, int amount, bool check, bool floorAtZero) {
    // `field` is a reference into the player state, so the change has to come first for
    // ShowCurrencyChange to receive the new value.
    CurrencyPopup popup = ApplyCurrencyChange(field, amount, check, floorAtZero);
    if (slot == kGoldSlot)
        if (SoundClipManager* s = sManager.get()) s->SFXPlayer(check ? kGoldAddSound : kGoldSpendSound);
    ShowCurrencyChange(popup, field, currentText[slot].get(), aniText[slot].get(), moneyAni[slot].get());
}

void MoneyUIAnimation::MoneyCalculation(int money, bool check) {
    if (PlayerBaseData* p = pdata.get()) {
        Change(kGoldSlot, p->currentGold, money, check, true);
    } else {
        Log::Error("MoneyUIAnimation: no player state; gold change of " + std::to_string(money) + " lost");
    }
}

void MoneyUIAnimation::ExpCalculation(int exp, bool check) {
    if (PlayerBaseData* p = pdata.get()) {
        Change(kSpiritExpSlot, p->currentSpiritExp, exp, check, true);
    } else {
        Log::Error("MoneyUIAnimation: no player state; spirit exp change of " + std::to_string(exp) +
                   " lost");
    }
}

void MoneyUIAnimation::BaitCalculation(int bait, bool check) {
    if (PlayerBaseData* p = pdata.get()) {
        Change(kBaitSlot, p->fishBait, bait, check, false);
    } else {
        Log::Error("MoneyUIAnimation: no player state; bait change of " + std::to_string(bait) + " lost");
    }
}

}  // namespace vrpg
