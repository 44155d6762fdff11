/*
 * Puts the peddler service on the hub, loads its goods tables, then fits out the villager windows'
 * traffic window with the picture, texts and buy button that the service writes to. The texts
 * start empty. Clicks on the buy button go to the service, while the caution window's OK button
 * simply hides that window.
 */
#include "prefabs/peddler_window.h"

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "facilities/manager_personal_business.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"
#include "village/ui_npc_state_window.h"

namespace vrpg {

namespace {
// Base prices of wood, leather, mine tools, mine powder, bait and race tickets.
constexpr int kBasePrices[Manager_PersonalBusiness::kGoodsKinds] = {30, 40, 50, 50, 10, 60};
// Runs in the order of kBasePrices: entry 0 is wood at 30, entry 5 the ticket at 60.
constexpr const char* kPictures[Manager_PersonalBusiness::kGoodsKinds] = {
    "GoodsWood", "GoodsLeather", "GoodsTools", "GoodsPowder", "GoodsBait", "GoodsTicket"};
// The peddler window reaches down below the other facility windows, for the offer.
constexpr Vector2 kWindowAt{240, 430}, kWindowSize{440, 160};
}  // namespace

Manager_PersonalBusiness& BuildPeddlers(GameObject& hub, UI_NpcStateWindow& windows,
                                        MoneyUIAnimation& money) {
    Manager_PersonalBusiness& b = hub.AddComponent<Manager_PersonalBusiness>();
    // Prices are written by index but pictures are appended, so goodsImage must start empty for
    // picture i to belong to price i.
    for (size_t i = 0; i < b.goodsPrice.size(); ++i) {
        b.goodsPrice[i] = kBasePrices[i];
        b.goodsImage.emplace_back(kPictures[i]);
    }
    b.mAni = &money;
    GameObject* w = windows.npcTrafficWindow.get();
    // Without a traffic window the service still comes back with its prices, pictures and money
    // animation, but with no labels, button or caution window linked.
    if (!w) return b;
    b.TrafficWindow = w;
    if (auto* r = w->GetComponent<RectTransform>()) r->SetSize(kWindowSize);
    w->transform().SetPosition({kWindowAt.x, kWindowAt.y, 0});
    if (Transform* title = w->transform().Find("FacilityName")) title->SetPosition({170, 490, 0});
    b.baseGoodsImage = UiPanel(*w, "GoodsImage", {70, 420}, {70, 70}).GetComponent<Image>();
    b.setText[0] = &UiLabel(*w, "GoodsName", "", {230, 455}, {200, 32});
    b.setText[1] = &UiLabel(*w, "GoodsPrice", "", {230, 420}, {200, 32});
    b.npcGoldText = &UiLabel(*w, "PeddlerPurse", "", {230, 385}, {200, 30});
    Button& buy = UiButton(*w, "PeddlerBuyButton", "", {390, 420}, {90, 56});
    buy.onClick.BindMethod(b, method::kButtonEvent_Buy);
    b.buttonText = &UiCaption(buy);

    // A child of the hub, not of the traffic window, so hiding that window does not hide a
    // caution.
    GameObject& caution = UiPanel(hub, "PeddlerCautionWindow", {640, 360}, {560, 220});
    b.cautionText = &UiLabel(caution, "cautionText", "", {640, 390}, {520, 90});
    b.cautionText->alignment = TextAnchor::MiddleCenter;
    UiButton(caution, "PeddlerCautionCloseButton", "OK", {640, 295}, {180, 56})
        .onClick.BindSetActive(caution, false);
    caution.SetActive(false);
    b.cautionWindow = &caution;
    return b;
}

}  // namespace vrpg
