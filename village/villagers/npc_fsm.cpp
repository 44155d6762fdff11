/*
 * Drives a villager as a state machine. Each Idle picks a pace, chooses the next route point and
 * rests, then hands over to Walk or Run, which go back to Idle on reaching the point.
 * positionNumber, isPlus and isMinus carry the route from one pass to the next, and a call to the
 * shop or home overrides roaming. At the counter isTalk holds the villager still, and isD01 and
 * isD02 lead Idle into the two dialogue states. Update runs beside this each frame and handles the
 * talk with the player and a master's closed sign.
 */
#include "village/villagers/npc_fsm.h"

#include "core/scene/move_utill.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "facilities/manager_personal_business.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/speech_bubble.h"

namespace vrpg {

namespace {
// Talk lines while the opening phase runs, and peddlers' adverts: [first, last + 1).
constexpr int kOpeningLines[2] = {109, 111};
constexpr int kAdvertLines[2] = {101, 104};
}  // namespace

void NPCFSM::Awake() {
    FSMBase::Awake();
    _player = FindOnTag<VillagePlayer>(kPlayerTag, "NPCFSM");
    npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, "NPCFSM");
    speechBubble = FindSpeechBubble(gameObject());
    mBusiness = FindOnTag<Manager_PersonalBusiness>(kUIManagerTag, "NPCFSM");
    // The goods this villager offers should it become a peddler.
    const int kinds = mBusiness ? static_cast<int>(mBusiness->goodsImage.size()) : 0;
    goodsSelectNumber = Random::Range(0, kinds);
    if (GameObject* o = FindWithTag(kLaraTag)) lara = o->GetComponent<LaraFSM>();
}

void NPCFSM::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "NPCFSM");
    if (isMaster)
        if (GameObject* sign = closeBoardMesh.get()) sign->SetActive(false);
    FirstPositionSelection();
}

GameObject* NPCFSM::WayPoint(int point) const {
    if (point < 0 || point >= static_cast<int>(wayPoints.size())) return nullptr;
    return wayPoints[static_cast<size_t>(point)].get();
}

void NPCFSM::PlaceAt(int point) {
    if (GameObject* w = WayPoint(point)) {
        transform().SetPosition(w->transform().position());
    } else {
        Log::Error("NPCFSM " + gameObject().name() + ": no way point " + std::to_string(point));
    }
}

// Scatters the villagers over the route. A master gets one of points 1 to 5; the others get 1 to
// 8, heading forward from 5 or below and backward from 6 up.
void NPCFSM::FirstPositionSelection() {
    RandomStream& random = Random::Stream();
    if (isMaster) {
        restTime = random.Range(3.0f, 7.0f);
        positionNumber = random.Range(1, 6);
        PlaceAt(positionNumber);
    } else {
        positionNumber = random.Range(1, 9);
        PlaceAt(positionNumber);
        if (positionNumber <= 5) {
            Forward();
        } else {
            Backward();
        }
    }
}

bool NPCFSM::bubbleShown() const {
    GameObject* b = speechBubble.get();
    return b && b->activeSelf();
}

void NPCFSM::SetBubbleText(const std::string& text) {
    if (GameObject* b = speechBubble.get())
        if (Text* t = b->GetComponentInChildren<Text>(true)) t->text = text;
}

// The text is set first, so the bubble does not appear with an old line.
void NPCFSM::ShowBubble(const std::string& text) {
    SetBubbleText(text);
    if (GameObject* b = speechBubble.get()) b->SetActive(true);
}

void NPCFSM::HideBubble() {
    if (GameObject* b = speechBubble.get(); b && b->activeSelf()) b->SetActive(false);
}

void NPCFSM::Update() {
    VillagePlayer* player = _player.get();
    if (player) {
        playerDistance = Vector3::Distance(player->transform().position(), transform().position());
        if (playerDistance < kTalkReach) {
            if (isTalkToPlayer) MoveUtill::RotateToDir(transform(), player->transform(), kTalkTurnSpeed);
            // A filled DialogNPC, a talk under way, a player target or business at the counter
            // each rule out joining, so of several villagers in reach the first one updated gets
            // the talk.
            if (CompareTag(kNpcTag) && player->DialogNPC.empty() && !player->isTalk && !player->target &&
                !isTalk) {
                player->DialogNPC.emplace_back(this);
                player->JoinTalk(*this);
            }
        }
        if (isTalkToPlayer && player->isTalk) {
            if (UI_NpcStateWindow* w = npcStateWindow.get()) w->ShowNpcStateWindow(npcID);
            // The flag limits a talk to one line; without it a new random row would be drawn each
            // frame. While pdata is null it stays unset, so the line is tried again.
            if (!isSpeechBublleShow && pdata) {
                isSpeechBublleShow = true;
                int row = pdata->gameOpeningCheck == 0 ? Random::Range(kOpeningLines[0], kOpeningLines[1])
                                                       : Random::Range(dialogIndex[0], dialogIndex[1]);
                ShowSpeechLine(speechBubble, pdata->GetNpcDialog(row));
            }
            if (isTrafficMode) {
                if (UI_NpcStateWindow* w = npcStateWindow.get()) w->ShowNpcTrafficWindow(npcID);
                if (Manager_PersonalBusiness* b = mBusiness.get()) b->SelectGoodsCulcu(goodsSelectNumber);
            }
        }
        if (!player->isTalk && isSpeechBublleShow) {
            isSpeechBublleShow = false;
            HideBubble();
        }
    }
    if (isMaster) {
        // Open for business whenever no call takes the master away.
        isTrafficMode = !called();
        if (GameObject* sign = closeBoardMesh.get(); sign && sign->activeSelf() != called())
            sign->SetActive(called());
    }
}

// Sets the rest and pace for the coming leg. During a player talk, or with both calls set, the
// earlier values stay.
void NPCFSM::MoveTypeSelection() {
    RandomStream& random = Random::Stream();
    if (!called() && !isTalkToPlayer) {
        if (isMaster) {
            restTime = random.Range(3.0f, 7.0f);
            isRun = false;
        } else {
            const int k = random.Range(0, 6);
            restTime = random.Range(2.0f, 6.0f);
            isRun = k == 1 || k == 4;  // a run one time in three
        }
    }
    if (isCallShop && !isCallHouse && !isTalkToPlayer) isRun = true;
    if (isCallHouse && !isCallShop && !isTalkToPlayer) isRun = false;
}

// Chooses the next point once per Idle, and Move reads it when the leg starts. An uncalled master
// is left alone here because Walk draws its point.
void NPCFSM::RouteStep() {
    if (!isMaster && isTrafficMode && !called() && !bubbleShown() && !isTalkToPlayer && pdata)
        ShowBubble(pdata->GetNpcDialog(Random::Range(kAdvertLines[0], kAdvertLines[1])));
    // No step is taken during a player talk, so a called villager resumes from the same point
    // afterwards.
    if (isTalkToPlayer) return;
    if (isCallShop && !isCallHouse) {
        Forward();
        restTime = 0;
        // From point 9 the count goes to 10, which has no way point and marks arrival. It stops
        // growing there, so a repeated pass only renews the arrival.
        if (positionNumber <= 9) ++positionNumber;
        if (positionNumber == kCounter) {
            isTalk = true;
            Backward();
            if (GameObject* shop = laraPosition.get()) {
                MoveUtill::RotateToDirBust(transform(), shop->transform());
                if (LaraFSM* keeper = shop->GetComponent<LaraFSM>()) keeper->isGuest = true;
            }
        }
    } else if (isCallHouse && !isCallShop) {
        Backward();
        restTime = 0;
        // From the counter the count runs 10, 9 and so on down to 0. One more step gives -1, which
        // sets isRoom and puts the count back to 0, facing forward.
        if (positionNumber >= 0) --positionNumber;
        if (positionNumber == kIndoors && !isRoom) {
            isRoom = true;
            positionNumber = 0;
            Forward();
        }
    } else if (!isMaster && !called()) {
        if (positionNumber == 5) {
            if (Random::Range(0, 2) == 1) {
                Backward();
            } else {
                Forward();
            }
        }
        // Going forward from 8 gives 9, which becomes 7 heading backward; going back from 1 gives
        // 0, which becomes 2 heading forward. A villager let out of its house at 0 steps to 1.
        if (isPlus && positionNumber <= 8 && positionNumber != kIndoors) {
            ++positionNumber;
        } else if (isMinus && positionNumber >= 1) {
            --positionNumber;
        }
        // Roaming paces between points 1 and 8.
        if (positionNumber == 9) {
            positionNumber = 7;
            Backward();
        } else if (positionNumber == 0) {
            positionNumber = 2;
            Forward();
        }
    }
}

// Decides first and waits afterwards. A called villager has restTime 0, so it pauses for about one
// frame between points.
Routine NPCFSM::Idle() {
    runTime = 0;
    MoveTypeSelection();
    RouteStep();
    for (;;) {
        co_await NextFrame();
        // The state was changed during the wait, so this routine ends without setting one of its
        // own over it.
        if (_isNewState) co_return;
        runTime += Time::deltaTime();
        if (runTime > restTime) break;
    }
    // An advert lasts only for the rest; a bubble that belongs to a talk stays up.
    if (!isMaster && isTrafficMode && bubbleShown() && !isTalkToPlayer && !isTalk) HideBubble();
    if (!isTalk && !isRoom && !isTalkToPlayer) {
        if (!isRun) {
            moveSpeed = 2;
            SetState(CharacterMotion::Walk);
        } else {
            moveSpeed = 6;
            SetState(CharacterMotion::Run);
        }
    }
    if (isD01) SetState(CharacterMotion::DialogA);
    if (isD02) SetState(CharacterMotion::DialogB);
}

Routine NPCFSM::Move() {
    // The counter value 10 and the indoor value -1 fall outside this range and leave the previous
    // target in place.
    if (positionNumber >= 0 && positionNumber <= 9) _target = WayPoint(positionNumber);
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        GameObject* aim = _target.get();
        // A missing way point counts as reached, so the villager returns to Idle instead of
        // staying in this state.
        float left = aim ? MoveUtill::MoveFrame02(transform(), aim->transform(), moveSpeed, turnSpeed) : 0;
        if (left <= 0 || isTalk || isD01 || isD02 || isRoom || isTalkToPlayer) {
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

Routine NPCFSM::Walk() {
    // A master open for business wanders between points 1 and 5.
    if (isMaster && positionNumber >= 0 && positionNumber <= 9 && !called() && !isTalkToPlayer)
        positionNumber = Random::Range(1, 6);
    co_await Move();
}

Routine NPCFSM::Run() { co_await Move(); }

// Holds a dialogue state while its flag stays set. Back in Idle, the flags decide whether another
// phase follows.
Routine NPCFSM::ShopTalk(bool NPCFSM::*phase) {
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        if (!(this->*phase)) {
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

Routine NPCFSM::DialogA() { co_await ShopTalk(&NPCFSM::isD01); }
Routine NPCFSM::DialogB() { co_await ShopTalk(&NPCFSM::isD02); }

// maxIndex is exclusive: 0 and 10 draw a row from 0 to 9. Without pdata the text is empty.
std::string NPCFSM::ShopDialogText(int minIndex, int maxIndex) const {
    int row = Random::Range(minIndex, maxIndex);
    return pdata ? pdata->GetShopDialog(row) : std::string();
}

void NPCFSM::FrameEvent_dialogAStart() { ShowBubble(ShopDialogText(0, 10)); }

// The keeper's flags choose the reply: rows 14 to 29 when the buyer can buy, 30 to 34 when it
// cannot, 38 to 40 when there is nothing to sell. A missing keeper counts as both flags unset.
void NPCFSM::FrameEvent_dialogBStart() {
    lara.reset();
    if (GameObject* o = FindWithTag(kLaraTag)) lara = o->GetComponent<LaraFSM>();
    const bool buy = lara && lara->isBuyItem;
    const bool none = lara && lara->isBuyItemNone;
    if (buy && !none) SetBubbleText(ShopDialogText(14, 30));
    if (!buy && !none) SetBubbleText(ShopDialogText(30, 35));
    if (none && !buy) SetBubbleText(ShopDialogText(38, 41));
    if (GameObject* b = speechBubble.get()) b->SetActive(true);
}

void NPCFSM::FrameEvent_DialogFinish() { HideBubble(); }

}  // namespace vrpg
