/*
 * Assembles the shop keeper in the village and, separately, the hub window from which she is
 * levelled up. BuildShopKeeper creates her object, then two trigger boxes that are joined to her
 * through component pointers. BuildLaraLevelScreen takes the LaraFSM that the first function
 * returned and stores the window's widgets in it, so the keeper has to be built before her screen.
 * The same component thus drives both the walking figure and the window.
 */
#include "prefabs/shop_keeper.h"

#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"
#include "prefabs/village_characters.h"
#include "village/economy/money_ui_animation.h"
#include "village/villagers/business_checks.h"
#include "village/villagers/lara_fsm.h"

namespace vrpg {

namespace {
// The trigger is a root object of its own, so it stays at its point while she walks. Its box is
// lifted by half its height and covers 0 to 2 above that point.
BoxCollider& CounterTrigger(const std::string& name, Vector3 at) {
    GameObject* o = NewObject(name);
    o->transform().SetPosition(at);
    auto& box = o->AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1.5f, 2, 1.5f};
    box.center = {0, 1, 0};
    return box;
}
}  // namespace

LaraFSM& BuildShopKeeper(const ShopKeeperLayout& layout, MoneyUIAnimation& money) {
    GameObject* o = NewObject("Lara");
    o->SetTag(kLaraTag);
    // She starts at point 1, away from the counter, which is point 0 of the layout.
    o->transform().SetPosition(layout.wayPoints[1]);
    AddBody(*o, VillagerController());
    AddSpeechBubble(*o);
    auto& lara = o->AddComponent<LaraFSM>();
    lara.wayPoints =
        WayPoints("Lara", std::vector<Vector3>(layout.wayPoints.begin(), layout.wayPoints.end()));
    lara.mAni = &money;

    BoxCollider& start = CounterTrigger("BusinessStartCheck", layout.wayPoints[LaraFSM::kCounterPoint]);
    start.gameObject().AddComponent<BusinessStartCheck>().lara = &lara;
    lara.boxColl = &start;
    BoxCollider& finish = CounterTrigger("BusinessFinishCheck", layout.wayPoints[LaraFSM::kReturnPoint]);
    // The finish check is handed the start trigger's box, not its own, so LaraFSM and this check
    // both hold the same collider.
    finish.gameObject().AddComponent<BusinessFinishCheck>().boxColl = &start;
    return lara;
}

GameObject& BuildLaraLevelScreen(GameObject& hub, MoneyUIAnimation& money, LaraFSM& lara) {
    FacilityFrame f = StartFacilityFrame(hub, "lara", money, false);
    GameObject& w = *f.window;
    lara.shopWindow = &w;
    lara.cautionWindow = f.caution;
    lara.cautionText = f.cautionText;
    for (int i = 0; i < 7; ++i)
        lara.explanText[static_cast<size_t>(i)] = &ScreenLabel(
            w, "LaraExplan" + std::to_string(i), {440, 580 - 50.0f * static_cast<float>(i)}, {420, 40});
    lara.setText[0] = &ScreenLabel(w, "LaraLevel", {900, 560}, {360, 40});
    lara.levelGauge = &UiGauge(w, "LaraLevelBar", {900, 510}, {360, 24});
    lara.setText[1] = &ScreenLabel(w, "LaraGoldPrice", {900, 440}, {360, 36});
    lara.setText[2] = &ScreenLabel(w, "LaraSpiritExpPrice", {900, 400}, {360, 36});
    Button& up = UiButton(w, "LaraLevelUpButton", "Level Up", {900, 200}, {260, 64});
    up.onClick.BindMethod(lara, method::kButtonEvent_LaraLevelUp);
    f.Finish();
    return w;
}

}  // namespace vrpg
