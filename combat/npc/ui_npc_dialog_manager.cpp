/*
 * Fills and toggles the offer window at the NPC's request and turns a press of its accept button
 * into a running quest. BattleNPC opens and closes the window through its own steps; acceptance
 * goes the other way and changes the NPC's state directly.
 */
#include "combat/npc/ui_npc_dialog_manager.h"

#include <string>

#include "combat/npc/battle_npc.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace vrpg {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void UI_NpcDialogManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    bSound = GetComponent<BattlePlayerSound>();
    if (npcQuesDialog) npcQuesDialog->SetActive(false);
}

// Looks the NPC up on first need and keeps it. Once that NPC is gone the reference reads null and
// the next call searches again, so a later NPC is picked up.
BattleNPC* UI_NpcDialogManager::FindNpc() {
    if (!bNPc)
        if (GameObject* npc = FindWithTag(kNpcTag)) bNPc = npc->GetComponent<BattleNPC>();
    return bNPc.get();
}

// Safe to repeat, as it only rewrites the same texts. Without an NPC or player data the window
// opens with the texts it already has.
void UI_NpcDialogManager::DialogWindowOn() {
    if (npcQuesDialog) npcQuesDialog->SetActive(true);
    BattleNPC* npc = FindNpc();
    if (!npc || !pdata) return;
    const PlayerBaseData& p = *pdata;
    const int row = npc->QuestRow();
    const NpcQuestList::Param& quest = p.GetNpcQuestData(row);
    SetText(npcText[0], p.GetDescription(desc::kQuestRewardLabel));
    SetText(npcText[1], p.GetNpcQuestDescription(row, 1));
    SetText(npcText[2], p.GetDescription(desc::kRewardGoldLabel) + " " + std::to_string(quest.Reward));
    SetText(npcText[3], p.GetDescription(desc::kRewardExpLabel) + " " + std::to_string(quest.Exp));
    SetText(npcText[4], p.GetSeedName(quest.SeedType) + " X " + std::to_string(quest.Seed) + "     " +
                            p.GetGemName(quest.GemType) + " X " + std::to_string(quest.Gem));
}

void UI_NpcDialogManager::DialogWindowOff() {
    if (npcQuesDialog) npcQuesDialog->SetActive(false);
}

void UI_NpcDialogManager::ButtonEvent_QuestAccept() {
    BattleNPC* npc = FindNpc();
    if (!npc) return;
    // Must be set for the window to stay closed: while it is false the NPC's offer step opens the
    // window again on the next frame.
    npc->isQuest = true;
    npc->isTalk = false;
    DialogWindowOff();
    if (npc->miniMapMark) npc->miniMapMark->SetActive(false);
    npc->NpcQuestCreate();
    npc->UIUpdateView();
    if (npc->hudRoot) npc->hudRoot->SetActive(true);
    if (bSound) bSound->SFXEvent(0);
}

}  // namespace vrpg
