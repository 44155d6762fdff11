/*
 * Connects the dog to the avatar's partner list for dogs and finds the avatar and the villager
 * windows.
 */
#include "village/villagers/dog_fsm.h"

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"

namespace vrpg {

void Dog_FSM::Awake() {
    VillageWanderer::Awake();
    // Avatar() returns this reference, so the base class has no avatar to work with until the
    // lookup has run.
    _player = FindOnTag<VillagePlayer>(kPlayerTag, "Dog_FSM");
}

void Dog_FSM::SceneStarted() { npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, "Dog_FSM"); }

bool Dog_FSM::PartnerListEmpty(const VillagePlayer& avatar) const { return avatar.DialogDog.empty(); }
void Dog_FSM::JoinPartnerList(VillagePlayer& avatar) { avatar.DialogDog.push_back(this); }

}  // namespace vrpg
