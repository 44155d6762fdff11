#pragma once
// The shop keeper, tagged "Lara". She sells the goods the hero carries to the villagers, one
// customer at a time: every villager tagged "NPC" is called to her shop once per shuffled
// pass; when the called customer reaches the shop she runs to her counter, plays six
// dialogue steps (18.5 s), books the sale (stock and purse down, the buyer grows) and
// announces it in the event window, which pays the hero. Every finished visit counts toward
// her salary. She also keeps her level screen, on which the player raises her level (wider
// prices) for gold and spirit exp.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/ref.h"
#include "village/talk_partner.h"
#include "village/villagers/fsm_base.h"

namespace vrpg {

class BoxCollider;
class Image;
class MoneyUIAnimation;
class NPCFSM;
class PlayerBaseData;
class Text;
class UI_NpcStateWindow;
class VillagePlayer;

class LaraFSM : public FSMBase, public TalkPartner {
    VRPG_COMPONENT(LaraFSM)
    static void RegisterMethods(MethodTable& t) {
        FSMBase::RegisterMethods(t);
        t.Add(method::kIdle, &LaraFSM::Idle);
        t.Add(method::kWalk, &LaraFSM::Walk);
        t.Add(method::kDialogA, &LaraFSM::DialogA);
        t.Add(method::kDialogB, &LaraFSM::DialogB);
        t.Add(method::kFrameEvent_dialogAStart, &LaraFSM::FrameEvent_dialogAStart);
        t.Add(method::kFrameEvent_dialogBStart, &LaraFSM::FrameEvent_dialogBStart);
        t.Add(method::kFrameEvent_DialogFinish, &LaraFSM::FrameEvent_DialogFinish);
        t.Add(method::kButtonEvent_LaraLevelUp, &LaraFSM::ButtonEvent_LaraLevelUp);
    }
    static constexpr int kMaxLevel = 20;
    static constexpr int kMaxSaleUnits = 4;
    static constexpr int kMaxVillagerLevel = 10;
    static constexpr int kSalaryVisits = 15;  // a salary when the count passes 14
    static constexpr float kTalkReach = 2.0f;
    static constexpr float kTalkTurnSpeed = 720;
    // Her route: 0 the counter, 2 the return point past the finish trigger, 1 to 4 wandering.
    static constexpr int kCounterPoint = 0, kReturnPoint = 2;

    int saleItemLength = 0;
    int npcID = 28;
    // Her level screen.
    Ref<GameObject> shopWindow;
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    std::array<Ref<Text>, 7> explanText;
    std::array<Ref<Text>, 3> setText;
    Ref<Image> levelGauge;
    Ref<MoneyUIAnimation> mAni;
    Ref<BoxCollider> boxColl;  // the counter trigger, armed when she may serve the next customer
    Ref<Text> speechBubbleText;
    std::vector<Ref<NPCFSM>> clinetList;
    float moveSpeed = 1.8f;
    float turnSpeed = 720;
    float restTime = 2;
    float runTime = 0;
    Ref<GameObject> _target;
    Ref<VillagePlayer> Vplayer;
    float playerDistance = 0;
    Ref<GameObject> speechBubble;
    int positionNumber = 0;
    Ref<UI_NpcStateWindow> npcStateWindow;
    Ref<PlayerBaseData> pdata;
    int guestNumber = 0;
    std::vector<Ref<GameObject>> wayPoints;
    std::vector<int> randomNumbers;
    std::vector<int> numbers;
    bool isTalk = false;         // serving at the counter
    bool isGuest = false;        // a called customer has arrived at the shop
    bool isDialog = false;       // a sale is to start
    bool isD01 = false;          // her offer is playing
    bool isD02 = false;          // her reply is playing
    bool isSaleCheck = false;    // a sale was booked and awaits its message
    bool isBuyItemNone = false;  // there was nothing to sell (kept until a sale is possible again)
    bool isBuyItem = false;      // the current buyer can buy
    std::vector<int> saleItems;
    int saleItemSelectNumber = 0;
    int buyerNumber = 0;
    int saleItemMoney = 0;  // unit price, then the sale's total once booked
    bool isSpeechBublleShow = false;
    bool isCheck = false;  // the level screen was seen open

    void Awake() override;
    void Start() override;
    void Update() override;

    std::string ShopDialogText(int minIndex, int maxIndex) const;
    void RandomNumberProcess();
    void FierstGuestCheck();
    void GuestUpDateCheck();
    void SaleItemListCheck();
    void BuyItemResultCalcu();
    void Endofbusiness();
    void SalaryCount();
    Routine Businessprogress();

    // The current customer, or null when the list is empty or the villager is gone.
    NPCFSM* guest() const;
    bool counterArmed() const;

    Routine Idle() override;
    Routine Walk();
    Routine DialogA();
    Routine DialogB();

    void FrameEvent_dialogAStart();
    void FrameEvent_dialogBStart();
    void FrameEvent_DialogFinish();

    void UIUpdateView();
    void ButtonEvent_LaraLevelUp();

  private:
    void BuildCustomerList(bool resetHomeCalls);
    void CallGuest(NPCFSM& g);
    GameObject* WayPoint(int point) const;
    void ShowBubble(const std::string& text);
    void HideBubble();
    void ShowCaution(int description);
    Routine WhileFlag(bool LaraFSM::*flag);
    // The unit price and units the sale was checked for, to check again at booking.
    int checkedUnitPrice_ = 0;
};

}  // namespace vrpg
