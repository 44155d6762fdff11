#pragma once
// The village's currency display: counters for gold, spirit exp and bait, each with a pop-up
// of its last change. Village screens change these currencies only through the three
// operations here, which change the live state, redraw the counter and play the pop-up.
//
// The same component keeps the village's one event window (sales, salary, harvests, venture
// news, raid alarms) and runs the event clock: a 100 s cycle, counted only while no event
// window is open, that pays the shop's customers and steps the ventures at 30, 60 and 90 s
// and raises the castle alarm every 12th counted cycle. Nothing here saves.
//
// For other screens, the event window in three calls:
//   money->ShopEventWindowView(name, total, units);  // a sale; pays the hero when it closes
//   money->SalaryEventWindowView(salary);            // takes the salary when it closes
//   money->FarmEventWindowView(plantIndex);          // a harvest (never over a raid alarm)
// EventWindowOpen() tells whether one is up.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class EventWindowUIView;
class EventWindow02UIView;
class GuidanceProcess;
class LaraFSM;
class Manager_Carriage;
class Manager_Mine;
class Manager_Pet;
class Manager_Racing;
class Manager_Port;
class PlayerBaseData;
class SoundClipManager;
class Text;
class VentureScreen;

class MoneyUIAnimation : public Component {
    VRPG_COMPONENT(MoneyUIAnimation)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_OpeningWindowClose, &MoneyUIAnimation::ButtonEvent_OpeningWindowClose);
    }
    static constexpr int kGoldSlot = 0, kSpiritExpSlot = 1, kBaitSlot = 2;
    static constexpr int kGoldAddSound = 9, kGoldSpendSound = 10;
    static constexpr const char* kPopupClip = "Money_Ani";

    std::array<Ref<Animation>, 3> moneyAni;
    std::array<Ref<Text>, 3> currentText;
    std::array<Ref<Text>, 3> aniText;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    // The opening window, shown over a full-screen block while the opening phase runs.
    Ref<GuidanceProcess> guidance;
    Ref<GameObject> allBlockWindow;
    Ref<GameObject> openingWindow;
    Ref<Text> openingText;

    // The event clock's partners (scene links).
    Ref<LaraFSM> lara;  // whose customer list the clock pays
    // While the card table or the fishing screen is shown, or a race is under way, the
    // village is busy: no raid alarm, no castle count.
    Ref<GameObject> cardTableWindow;
    Ref<GameObject> fishingWindow;
    Ref<Manager_Racing> mRacing;
    Ref<Manager_Pet> mPet;
    Ref<Manager_Mine> mMine;
    Ref<Manager_Carriage> mCarriage;
    Ref<Manager_Port> mPort;
    // The event window templates (message, raid alarm) and where the one window lives.
    Prefab eventWindow;
    Prefab eventWindow02;
    Ref<GameObject> eventWindowRoot;
    // The last venture step's loss, gain amount and profit.
    int lossMoney = 0;
    int payItemAmount = 0;
    int payout = 0;

    static constexpr float kCycle = 100;
    static constexpr float kMarks[3] = {30, 60, 90};
    static constexpr int kCastleCycles = 12;
    static constexpr int kCastleFromLevel = 5;
    static constexpr const char* kChangeScenesTag = "ChangeScenes";

    void Awake() override;
    // The event clock.
    void Update() override;

    // `check` true adds, false subtracts. Gold and spirit exp stop at 0; bait does not.
    void MoneyCalculation(int money, bool check);
    void ExpCalculation(int exp, bool check);
    void BaitCalculation(int bait, bool check);

    // Rewrites the three counters from the state, without pop-ups.
    void WriteCounters();

    // Shows the opening window during the opening phase and hides it otherwise.
    void ShowOpeningWindow();
    // Its close button: both windows go and Caley's marker shows.
    void ButtonEvent_OpeningWindowClose();

    // The event window.
    bool EventWindowOpen() const;
    // Destroys the open event window (a money message moves its gold now) and makes a new
    // one from `windowTemplate` under the root; null when the scene has no root or template.
    GameObject* ChildObjectClear(const Prefab& windowTemplate);
    void ShopEventWindowView(const std::string& itemName, int money, int amount);
    void SalaryEventWindowView(int money);
    void FarmEventWindowView(int plantIndex);
    // A message of the given picture; `money` > 0 with `addMoney` makes it a money message.
    EventWindowUIView* ShowMessage(int picture, const std::string& text);
    EventWindowUIView* ShowMoneyMessage(int picture, const std::string& text, int money, bool addMoney);
    EventWindowUIView* ShowItemMessage(int picture, const std::string& text);
    EventWindow02UIView* ShowRaidAlarm(int destination, int picture, int npcDialog);

    // The clock's steps.
    bool VillageBusy() const;
    void NPCPayments();
    void MineEventProcess();
    void CarriageEventProcess();
    void PortEventProcess();
    void CastleDefenceEventProcess();
    void RandomGems();
    void RandomGoods(int goodsCount, int seedandgemCheck);

  private:
    struct Venture;
    void VentureStep(const Venture& v, VentureScreen* screen);
    void CarriageGain();
    void PortGain();
    void Change(int slot, int& field, int amount, bool check, bool floorAtZero);
};

}  // namespace vrpg
