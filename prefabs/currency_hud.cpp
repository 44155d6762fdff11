/*
 * Builds three currency rows and gives MoneyUIAnimation their texts and pop-up animations. One
 * index links the three arrays: 0 is gold, 1 spirit exp and 2 bait.
 */
#include "prefabs/currency_hud.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

MoneyUIAnimation& BuildCurrencyHud(GameObject& hub) {
    GameObject& hud = UiPanel(hub, "Image_Gold", {1060, 660}, {420, 110});
    MoneyUIAnimation& money = hud.AddComponent<MoneyUIAnimation>();
    const char* names[3] = {"Gold", "SpiritExp", "Bait"};
    const char* captions[3] = {"Gold", "Spirit EXP", "Bait"};
    const ClipRef popup = MakeClip(MoneyUIAnimation::kPopupClip, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // Rows go downward in steps of 32: 695, 663, 631.
        const float y = 695 - 32.0f * static_cast<float>(i);
        const std::string name = names[i];
        UiLabel(hud, name + "Label", captions[i], {920, y}, {140, 30});
        money.currentText[static_cast<size_t>(i)] = &UiLabel(hud, name + "Text", "", {1050, y}, {120, 30});
        Text& pop = UiLabel(hud, name + "Popup", "", {1180, y}, {100, 30});
        auto& ani = pop.gameObject().AddComponent<Animation>();
        // Without this an Animation could play its clip on activation, before there is an amount
        // to show.
        ani.playAutomatically = false;
        ani.AddClip(popup);
        money.aniText[static_cast<size_t>(i)] = &pop;
        money.moneyAni[static_cast<size_t>(i)] = &ani;
    }
    return money;
}

}  // namespace vrpg
