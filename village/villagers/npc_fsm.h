#pragma once
// An ordinary villager (tag "NPC"). It rests, then walks or runs along its ten-point route:
// point 0 at its home door, 9 at the shop counter. Called to the shop it runs there point by
// point without resting and acts out a shop talk; sent home it walks back and goes indoors,
// where its house keeps it for a while. Near the avatar it becomes the talk partner, turns
// to the avatar, says a line in its speech bubble and keeps its villager windows open.
// Masters own a facility and are open for business unless called away; the others roam
// between points 1 and 8.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/ref.h"
#include "village/talk_partner.h"
#include "village/villagers/fsm_base.h"

namespace vrpg {

class LaraFSM;
class Manager_PersonalBusiness;
class PlayerBaseData;
class UI_NpcStateWindow;
class VillagePlayer;

class NPCFSM : public FSMBase, public TalkPartner {
    VRPG_COMPONENT(NPCFSM)
    static void RegisterMethods(MethodTable& t) {
        FSMBase::RegisterMethods(t);
        t.Add(method::kWalk, &NPCFSM::Walk);
        t.Add(method::kRun, &NPCFSM::Run);
        t.Add(method::kDialogA, &NPCFSM::DialogA);
        t.Add(method::kDialogB, &NPCFSM::DialogB);
        t.Add(method::kFrameEvent_dialogAStart, &NPCFSM::FrameEvent_dialogAStart);
        t.Add(method::kFrameEvent_dialogBStart, &NPCFSM::FrameEvent_dialogBStart);
        t.Add(method::kFrameEvent_DialogFinish, &NPCFSM::FrameEvent_DialogFinish);
    }
    static constexpr int kRoutePoints = 10;
    static constexpr int kCounter = 10;  // standing at the shop counter
    static constexpr int kIndoors = -1;  // passing indoors
    static constexpr float kTalkReach = 2.0f;
    static constexpr float kTalkTurnSpeed = 720;

    // What Update, the state routines and the house's stay timer read every frame comes
    // first, next to the base's state flag, so a villager costs few cache lines a frame.
    bool isTrafficMode = false;  // a master open for business, or a peddler
    bool isTalk = false;         // busy at the shop counter
    bool isPlus = false;         // route direction forward
    bool isMinus = false;        // route direction backward
    bool isCallShop = false;
    bool isCallHouse = false;
    bool isRun = false;
    bool isRoom = false;  // indoors
    bool isD01 = false;   // first phase of the shop talk
    bool isD02 = false;   // second phase
    bool isNohome = false;
    bool isMaster = false;
    bool isSpeechBublleShow = false;  // the talk line is up for this talk
    float moveSpeed = 1.8f;
    float turnSpeed = 360;
    float restTime = 3;
    float runTime = 0;
    float playerDistance = 0;
    Ref<VillagePlayer> _player;
    Ref<GameObject> _target;

    int npcID = 0;
    std::array<int, 2> dialogIndex{0, 1};  // talk lines after the opening phase: [first, last + 1)
    Ref<GameObject> closeBoardMesh;        // a master's closed sign
    Ref<PlayerBaseData> pdata;
    Ref<LaraFSM> lara;
    Ref<UI_NpcStateWindow> npcStateWindow;
    Ref<Manager_PersonalBusiness> mBusiness;  // the peddler service
    Ref<GameObject> laraPosition;             // the shop keeper's object
    int positionNumber = 0;
    std::vector<Ref<GameObject>> wayPoints;  // kRoutePoints of them
    Ref<GameObject> speechBubble;            // child "SpeechBubble_Canvas"
    int goodsSelectNumber = 0;               // goods kind offered as a peddler

    void Awake() override;
    void Start() override;
    void Update() override;

    void FirstPositionSelection();
    void MoveTypeSelection();
    std::string ShopDialogText(int minIndex, int maxIndex) const;

    Routine Idle() override;
    Routine Walk();
    Routine Run();
    Routine DialogA();
    Routine DialogB();

    void FrameEvent_dialogAStart();
    void FrameEvent_dialogBStart();
    void FrameEvent_DialogFinish();

    bool bubbleShown() const;

  private:
    bool called() const { return isCallShop || isCallHouse; }
    void Forward() { isPlus = true, isMinus = false; }
    void Backward() { isPlus = false, isMinus = true; }
    void PlaceAt(int point);
    GameObject* WayPoint(int point) const;
    void RouteStep();
    void ShowBubble(const std::string& text);
    void HideBubble();
    void SetBubbleText(const std::string& text);
    Routine Move();
    Routine ShopTalk(bool NPCFSM::*phase);
};

}  // namespace vrpg
