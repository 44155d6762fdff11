/*
 * Ties the hero's body, its talk partner and the windows of a talk together. Awake finds the
 * shared managers and mounts the saved gear before it looks for an animator. A partner enters one
 * of the six lists and takes the talk through JoinTalk or by setting the same flags itself; from
 * then on Update measures the distance and EndTalk empties the lists. Those lists are the record
 * of who is talking, and DistanceCheck derives target from them anew.
 */
#include "village/village_player.h"

#include "core/equipment/equipment_manager.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/reward_ad_window.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/set_shown.h"
#include "village/opening/guidance_process.h"
#include "village/talk_partner.h"
#include "village/ui_npc_state_window.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {
// These overloads let the templates below treat plain references and PartnerRef alike: PartnerOf
// yields the component whose object is measured, FlagOf the TalkPartner that carries the talk
// flag.
Component* PartnerOf(const Ref<NPCFSM>& p) { return p.get(); }
Component* PartnerOf(const Ref<LaraFSM>& p) { return p.get(); }
Component* PartnerOf(const PartnerRef& p) { return p.component(); }
TalkPartner* FlagOf(const Ref<NPCFSM>& p) { return p.get(); }
TalkPartner* FlagOf(const Ref<LaraFSM>& p) { return p.get(); }
TalkPartner* FlagOf(const PartnerRef& p) { return p.partner(); }

// Entries that resolve to null are skipped, so a list with an entry can still give null; Update
// then ends the talk, which clears the list.
template <class List>
GameObject* PartnerObject(const List& list) {
    for (const auto& p : list)
        if (Component* c = PartnerOf(p)) return &c->gameObject();
    return nullptr;
}
template <class List>
void Release(List& list) {
    for (const auto& p : list)
        if (TalkPartner* t = FlagOf(p)) t->isTalkToPlayer = false;
    list.clear();
}
}  // namespace

void VillagePlayer::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "VillagePlayer");
    eManager = FindOnTag<Equipment_Manager>(kUIManagerTag, "VillagePlayer");
    // Body first: the weapon and shield hang on the points of the body.
    if (Equipment_Manager* eq = eManager.get(); eq && pdata) {
        eq->MountingCharacter(pdata->smithy_SelectArmor);
        eq->MountingWeapon(pdata->currentWeaponType, pdata->currentWeaponIndex);
        eq->MountingShield(pdata->currentShieldIndex);
    }
    // Comes after the mounting above because the animator belongs to the mounted body; if none is
    // found yet, Update keeps looking.
    ani = GetComponentInChildren<Animator>();
    playerAgent = GetComponent<NavMeshAgent>();
    npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, "VillagePlayer");
    sManager = FindOnTag<RewardAdWindow>(kUIManagerTag, "VillagePlayer");
    foodCount = 0;
}

void VillagePlayer::Update() {
    if (!ani) {
        // A new body was mounted (the smithy): its animator takes over.
        ani = GetComponentInChildren<Animator>();
        if (ani) Log::Info("장비 교체");
    }
    if (!isTalk) return;
    DistanceCheck();
    if (!target || distance > kTalkReach) EndTalk();
}

void VillagePlayer::DistanceCheck() {
    // Were several lists filled, the later kind in this order would win.
    GameObject* found = nullptr;
    for (GameObject* o : {PartnerObject(DialogNPC), PartnerObject(DialogLara), PartnerObject(Crops),
                          PartnerObject(DialogDog), PartnerObject(DialogAlbert), PartnerObject(DialogCaley)})
        if (o) found = o;
    target = found;
    // Without a partner the former distance stays, which does no harm because Update tests target
    // first.
    if (found) distance = Vector3::Distance(transform().position(), found->transform().position());
}

void VillagePlayer::EndTalk() {
    Release(Crops);
    // Has to come before the Release below, which empties the list tested here.
    if (!DialogCaley.empty() && guidance) SetShown(guidance->guide_Caley, false);
    Release(DialogCaley);
    Release(DialogDog);
    Release(DialogLara);
    Release(DialogAlbert);
    Release(DialogNPC);
    isTalk = false;
    target.reset();
    // This withdraws the requests; the window component does the hiding itself.
    if (UI_NpcStateWindow* w = npcStateWindow.get()) {
        w->isStateShow = false;
        w->isTrafficShow = false;
    }
}

// The partner must already be in a list, otherwise DistanceCheck finds no target and the next
// Update ends the talk.
void VillagePlayer::JoinTalk(TalkPartner& partner) {
    partner.isTalkToPlayer = true;
    isTalk = true;
    if (!isArrive) {
        isArrive = true;
        isMove = false;
    }
}

void VillagePlayer::AniRun() {
    if (Animator* a = ani.get()) {
        a->SetBool("isIdle", false);
        a->SetBool("isRun", true);
    }
}

void VillagePlayer::AniIdle() {
    if (Animator* a = ani.get()) {
        a->SetBool("isIdle", true);
        a->SetBool("isRun", false);
    }
}

// A touch on the stick closes the ad window.
void VillagePlayer::SaleAdsWindowClose() {
    if (RewardAdWindow* w = sManager.get()) SetShown(w->adsWindow, false);
}

}  // namespace vrpg
