/*
 * Ties one spoken line to each talk through a shared flag: starting a talk raises it and calls
 * Speak, and the per-frame step lowers it and hides the bubble.
 */
#include "village/villagers/village_speaker.h"

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/ui/set_shown.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/speech_bubble.h"

namespace vrpg {

void VillageSpeaker::Awake() {
    VillageWanderer::Awake();
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, typeName());
    Vplayer = FindOnTag<VillagePlayer>(kPlayerTag, typeName());
    npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, typeName());
    speechBubble = FindSpeechBubble(gameObject());
}

void VillageSpeaker::TalkStarted() {
    // Without player state the flag stays down, so AfterTalkStep leaves the bubble alone.
    if (isSpeechBublleShow || !pdata) return;
    isSpeechBublleShow = true;
    Speak(*pdata);
}

void VillageSpeaker::AfterTalkStep(const VillagePlayer& avatar) {
    // Runs every frame; the flag limits hiding to once per talk.
    if (avatar.isTalk || !isSpeechBublleShow) return;
    isSpeechBublleShow = false;
    SetShown(speechBubble, false);
}

}  // namespace vrpg
