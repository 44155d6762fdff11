/*
 * Shows a message for a fixed time and settles its effect on the way out. Awake finds the currency
 * display and the sound manager by object name and schedules the window's destruction; OnDestroy
 * then moves the gold or plays the item sound. The creator fills in the money and item fields
 * after making the window, and they must be right by the time it is destroyed.
 */
#include "village/economy/event_window_ui_view.h"

#include "core/shell/sound_clip_manager.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

void EventWindowUIView::Awake() {
    if (GameObject* o = Find("Image_Gold")) mAni = o->GetComponent<MoneyUIAnimation>();
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
    if (Animation* a = ani.get())
        if (AnimationState* s = a->State(kClip)) s->speed = 0.75f;
    Destroy(&gameObject(), kLifetime);
}

void EventWindowUIView::ShowPicture(int picture) {
    if (picture < 0 || picture >= static_cast<int>(characterImages.size())) return;
    if (GameObject* o = characterImages[static_cast<size_t>(picture)].get()) o->SetActive(true);
}

void EventWindowUIView::OnDestroy() {
    // isMoney is tested first, so a window with both flags moves gold and plays no item sound
    // here. With neither flag it closes without any effect.
    if (isMoney) {
        if (MoneyUIAnimation* m = mAni.get()) {
            m->MoneyCalculation(saleMoney, isGetMoney);
        } else if (DataManager* d = DataManager::Instance(); d && d->_playerData) {
            // Without the display (a scene torn down around it) the gold still moves.
            ApplyCurrencyChange(d->_playerData->currentGold, saleMoney, isGetMoney, true);
        } else {
            Log::Error("EventWindowUIView: no player state; gold of " + std::to_string(saleMoney) + " lost");
        }
    } else if (isGetItem) {
        if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kItemSound);
    }
}

}  // namespace vrpg
