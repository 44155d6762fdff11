/*
 * Watches the villager's isRoom flag and ends its stay indoors, at once or after a timed wait.
 * isStayRoom keeps Update from starting a second stay while one runs.
 */
#include "village/villagers/stay_house_time.h"

#include "engine/core/engine.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

void StayHouseTime::Start() { npcfsm = GetComponentInChildren<NPCFSM>(); }

void StayHouseTime::Update() {
    if (isStayRoom) return;  // asked first: it needs no look at the villager
    NPCFSM* v = npcfsm.get();
    if (!v || !v->isRoom) return;
    isStayRoom = true;
    if (v->isNohome) {
        NoHomeCharacterStayTimeProcess();
    } else {
        StartRoutine(StayTimeProcess());
    }
}

void StayHouseTime::Release(NPCFSM& v) {
    v.isRoom = false;
    v.isCallShop = false;
    v.isCallHouse = false;
}

// Runs within one Update, and the villager keeps its route position and direction.
void StayHouseTime::NoHomeCharacterStayTimeProcess() {
    if (NPCFSM* v = npcfsm.get()) Release(*v);
    isStayRoom = false;
}

Routine StayHouseTime::StayTimeProcess() {
    if (NPCFSM* v = npcfsm.get(); v && !v->isMaster) {
        v->isTrafficMode = false;  // a peddler stops peddling
        if (GameObject* b = v->speechBubble.get()) b->SetActive(false);
    }
    co_await Seconds(stayTime);
    // The villager is looked up again because it may have gone during the wait. Position 0 facing
    // forward makes a roamer's next step lead to point 1.
    if (NPCFSM* v = npcfsm.get()) {
        Release(*v);
        if (v->isMaster) {
            v->positionNumber = 1;
            v->restTime = 0.5f;
        } else {
            v->positionNumber = 0;
        }
        v->isPlus = true;
        v->isMinus = false;
    }
    isStayRoom = false;
}

}  // namespace vrpg
