#pragma once
// The single characters of the village (the guide Caley, Albert, the player's dog): they
// rest 3 s, walk to one of their five waypoints, and stop to talk when the village avatar
// comes within 2 units. Each kind differs only in its tag, its place in the avatar's partner
// lists and what it says; those are the hooks below.
#include <array>

#include "core/scene/method_names.h"
#include "engine/core/ref.h"
#include "village/talk_partner.h"
#include "village/villagers/fsm_base.h"

namespace vrpg {

class UI_NpcStateWindow;
class VillagePlayer;

class VillageWanderer : public FSMBase, public TalkPartner {
  public:
    static void RegisterMethods(MethodTable& t) {
        FSMBase::RegisterMethods(t);
        t.Add(method::kWalk, &VillageWanderer::Walk);
    }

    static constexpr float kTalkDistance = 2.0f;
    static constexpr int kWayPointCount = 5;

    // Editor: chooses the villager windows.
    int npcID = 0;
    float moveSpeed = 1.8f;
    float turnSpeed = 720;
    float restTime = 3;
    float runTime = 0;
    Ref<GameObject> _target;
    float playerDistance = 0;
    Ref<UI_NpcStateWindow> npcStateWindow;
    int positionNumber = 0;
    std::array<Ref<GameObject>, kWayPointCount> wayPoints;
    // Declared like a villager's shop-talk flags; nothing raises them here.
    bool isD01 = false;
    bool isD02 = false;

    void Start() override;
    void Update() override;
    Routine Idle() override;
    Routine Walk();

    // Puts the character at a random one of its waypoints.
    void FirstPositionSelection();

  protected:
    virtual VillagePlayer* Avatar() const = 0;
    // The avatar's partner list of this kind holds nobody.
    virtual bool PartnerListEmpty(const VillagePlayer& avatar) const = 0;
    virtual void JoinPartnerList(VillagePlayer& avatar) = 0;
    // The tag a character must carry to start a talk.
    virtual const char* TalkTag() const = 0;
    // Runs after the placement at scene start.
    virtual void SceneStarted() {}
    // The talk just started: put up this kind's line.
    virtual void TalkStarted() {}
    // The end of every frame's step with the avatar.
    virtual void AfterTalkStep(const VillagePlayer&) {}
};

}  // namespace vrpg
