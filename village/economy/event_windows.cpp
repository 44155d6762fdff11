// The currency display's one event window: every event that opens a window first destroys
// the one that is up, so at most one stays.
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "village/economy/currency_change.h"
#include "village/economy/event_messages.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
// The root's first child still standing (one being destroyed no longer counts).
GameObject* OpenWindow(const Ref<GameObject>& root) {
    if (GameObject* r = root.get())
        for (Transform* child : r->transform().children())
            if (!child->gameObject().destroyPending()) return &child->gameObject();
    return nullptr;
}
}  // namespace

bool MoneyUIAnimation::EventWindowOpen() const { return OpenWindow(eventWindowRoot) != nullptr; }

GameObject* MoneyUIAnimation::ChildObjectClear(const Prefab& windowTemplate) {
    GameObject* root = eventWindowRoot.get();
    // The null return lets ShowMoneyMessage notice that no window exists and move the gold itself.
    if (!root) {
        Log::Error("MoneyUIAnimation: no event window root; the event shows no window");
        return nullptr;
    }
    // Destroying a money window makes its OnDestroy move the gold, so replacing a message does not
    // cancel its payment.
    for (Transform* child : root->transform().children()) Destroy(&child->gameObject());
    return Instantiate(windowTemplate, &root->transform());
}

EventWindowUIView* MoneyUIAnimation::ShowMessage(int picture, const std::string& text) {
    GameObject* o = ChildObjectClear(eventWindow);
    EventWindowUIView* w = o ? o->GetComponent<EventWindowUIView>() : nullptr;
    // Null covers both a window that could not be made and a template without the component. A
    // window that merely lacks its text field is still returned.
    if (!w) return nullptr;
    w->ShowPicture(picture);
    if (Text* t = w->eventText.get()) t->text = text;
    return w;
}

EventWindowUIView* MoneyUIAnimation::ShowMoneyMessage(int picture, const std::string& text, int money,
                                                      bool addMoney) {
    EventWindowUIView* w = ShowMessage(picture, text);
    if (!w) {
        // No window to carry it: the gold moves now rather than never.
        MoneyCalculation(money, addMoney);
        return nullptr;
    }
    // The gold does not move here: the window carries it until its OnDestroy. After a sale of 450
    // the counter stays as it was while the message shows, then rises by 450.
    w->isMoney = true;
    w->isGetMoney = addMoney;
    w->saleMoney = money;
    return w;
}

EventWindowUIView* MoneyUIAnimation::ShowItemMessage(int picture, const std::string& text) {
    EventWindowUIView* w = ShowMessage(picture, text);
    // With no window only the message and its sound are missed; no goods are held in these fields.
    if (w) w->isGetItem = true;
    return w;
}

EventWindow02UIView* MoneyUIAnimation::ShowRaidAlarm(int destination, int picture, int npcDialog) {
    GameObject* o = ChildObjectClear(eventWindow02);
    EventWindow02UIView* w = o ? o->GetComponent<EventWindow02UIView>() : nullptr;
    if (!w) return nullptr;
    // The destination is set straight after creation, before the gauge has had time to fill and
    // load a scene by it.
    w->selectDestination = destination;
    w->ShowPicture(picture);
    if (Text* t = w->eventText.get(); t && pdata) t->text = pdata->GetNpcDialog(npcDialog);
    return w;
}

void MoneyUIAnimation::ShopEventWindowView(const std::string& itemName, int money, int amount) {
    // A sale does not replace a window that is already up, which might be a raid alarm. The gold
    // is added at once and the sale gets no message.
    if (EventWindowOpen()) {
        MoneyCalculation(money, true);
        return;
    }
    // Without player state the code is 0, which gives an empty text; the window still opens.
    const int language = pdata ? pdata->selectLanguage : 0;
    // SaleMessage takes the amount before the money, the reverse of this method's own parameters.
    // Both are int, so the compiler would not notice a swap.
    ShowMoneyMessage(EventWindowUIView::kShopKeeper, SaleMessage(language, itemName, amount, money), money,
                     true);
}

void MoneyUIAnimation::SalaryEventWindowView(int money) {
    // The same rule as for a sale, with the gold taken instead of added.
    if (EventWindowOpen()) {
        MoneyCalculation(money, false);
        return;
    }
    const int language = pdata ? pdata->selectLanguage : 0;
    ShowMoneyMessage(EventWindowUIView::kShopKeeper, SalaryMessage(language, money), money, false);
}

void MoneyUIAnimation::FarmEventWindowView(int plantIndex) {
    // A harvest may replace an ordinary message but not a window with this tag. Returning early
    // costs only the text, as no gold or goods are moved here.
    if (GameObject* up = OpenWindow(eventWindowRoot); up && up->CompareTag(kChangeScenesTag)) return;
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    ShowMessage(EventWindowUIView::kFarm, HarvestMessage(p->selectLanguage, p->GetPlantName(plantIndex)));
}

}  // namespace vrpg
