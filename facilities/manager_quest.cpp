/*
 * Two record fields steer the board: quest_SelectNumber names the row, and quest_ProgressCheck
 * tells whether it waits for acceptance (0) or runs (1). UIUpdateView draws the board from them,
 * and ButtonEvent_ProgressQuest moves a quest from waiting to running and plays the gate clip.
 * Each update also runs OpenGate, which stays idle until the gate effect is active and a hero is
 * near, then saves and changes the scene once.
 */
#include "facilities/manager_quest.h"

#include <string>

#include "content/tables/row_ids.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
void Write(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}
}  // namespace

void Manager_Quest::Awake() {
    FacilityScreen::Awake();
    isGateCheck = false;
    // Hiding the effect also keeps OpenGate idle until the effect is shown again.
    SetShown(gateFx, false);
}

void Manager_Quest::Update() {
    FacilityScreen::Update();
    // Not tied to the quest window, so the gate reacts while the board is closed.
    OpenGate();
}

// With 10 rows the numbers 0 to 9 are valid and 10 gives null, as does a missing record, so
// callers must test the result.
const QuestDataList::Param* Manager_Quest::CurrentQuest() const {
    const PlayerBaseData* p = pdata.get();
    if (!p) return nullptr;
    const QuestDataList& quests = DataManager::Tables().questData;
    const int n = p->quest_SelectNumber;
    if (n < 0 || n >= quests.RowCount()) return nullptr;
    return &p->GetQuestData(n);
}

void Manager_Quest::PlayGateClip() {
    if (Animation* a = ani.get()) a->Play(kGateClip);
}

void Manager_Quest::UIUpdateView() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const QuestDataList::Param* quest = CurrentQuest();
    if (!quest) {
        // Past the last quest there is nothing to show and nothing to accept.
        SetShown(progressBar, false);
        SetShown(progressButton, false);
        SetShown(gateFx, false);
        for (const Ref<Text>& t : explanText) Write(t, "");
        for (const Ref<Text>& t : rewardText) Write(t, "");
        for (const Ref<Text>& t : buttonText) Write(t, "");
        return;
    }
    if (p->quest_ProgressCheck == 1) {
        SetShown(progressBar, true);
        SetShown(progressButton, false);
        if (Image* g = progressGauge.get()) {
            // A quest row without a target (damaged content) shows an empty gauge.
            g->SetFillAmount(quest->TargetAmount > 0 ? static_cast<float>(p->quest_ProcessCount) /
                                                           static_cast<float>(quest->TargetAmount)
                                                     : 0.0f);
        }
        // For a quest accepted before this visit Awake has hidden the effect, so the view has to
        // play the clip again to open the gate.
        PlayGateClip();
    }
    if (p->quest_ProgressCheck == 0) {
        SetShown(gateFx, false);
        SetShown(progressBar, false);
        SetShown(progressButton, true);
    }
    WriteTexts(*quest);
}

// Uses pdata untested and takes the quest number as valid; UIUpdateView has checked both through
// CurrentQuest.
void Manager_Quest::WriteTexts(const QuestDataList::Param& quest) {
    PlayerBaseData& p = *pdata;
    const int n = p.quest_SelectNumber;
    const std::string target = p.GetQuestDescription(n, 3);
    const std::string amount = std::to_string(quest.TargetAmount);
    Write(explanText[0], p.GetQuestDescription(n, 0));
    Write(explanText[1], p.GetQuestDescription(n, 1));
    // Slots and description columns differ in order: slot 2 takes column 4 and slot 3 takes column
    // 2.
    Write(explanText[2], p.GetQuestDescription(n, 4));
    Write(explanText[3], p.GetQuestDescription(n, 2));
    Write(explanText[4], target + " X " + amount);
    Write(explanText[5], p.GetDescription(desc::kQuestAreaLabel));
    Write(explanText[6], p.GetDescription(desc::kQuestGoalLabel));
    Write(rewardText[0], p.GetDescription(desc::kQuestRewardLabel));
    Write(rewardText[1], p.GetDescription(desc::kRewardGoldLabel) + "  " + std::to_string(quest.Cost));
    Write(rewardText[2], p.GetDescription(desc::kRewardExpLabel) + "  " + std::to_string(quest.Exp));
    // One goods line: the last goods column with a positive amount is the one that shows.
    const struct {
        int amount;
        int description;
    } goods[] = {{quest.Leather, desc::kLeatherLabel},
                 {quest.Powder, desc::kPowderLabel},
                 {quest.Wood, desc::kWoodLabel},
                 {quest.Tool, desc::kToolsLabel},
                 {quest.Bait, desc::kBaitLabel}};
    for (const auto& g : goods)
        if (g.amount > 0)
            Write(rewardText[3], p.GetDescription(g.description) + " X " + std::to_string(g.amount));
    // Seeds are written last and so replace a goods line: a reward of 3 wood and 2 seeds shows the
    // seeds alone.
    if (quest.Seed > 0)
        Write(rewardText[3], p.GetSeedName(quest.SeedType) + " X " + std::to_string(quest.Seed));
    Write(buttonText[0], p.GetDescription(desc::kAcceptQuestButton));
    Write(buttonText[1], p.GetDescription(desc::kCloseButton));
    Write(buttonText[2], p.GetDescription(desc::kQuestInProgressButton));
    Write(buttonText[3], target + "  " + std::to_string(p.quest_ProcessCount) + " / " + amount);
}

void Manager_Quest::ButtonEvent_ProgressQuest() {
    PlayerBaseData* p = pdata.get();
    // Only a waiting quest can be accepted, so a second press changes nothing.
    if (!p || p->quest_ProgressCheck != 0) return;
    if (!CurrentQuest()) {
        Log::Warning("Manager_Quest: no quest " + std::to_string(p->quest_SelectNumber) + " to accept");
        return;
    }
    // Must be set before the view is refreshed, because the view picks the progress bar or the
    // accept button by it.
    p->quest_ProgressCheck = 1;
    p->quest_goVillageCheck = 0;
    PlayGateClip();
    UIUpdateView();
}

void Manager_Quest::OpenGate() {
    GameObject* fx = gateFx.get();
    if (!fx || !fx->activeInHierarchy() || isGateCheck) return;
    const Vector3 gate = fx->transform().position();
    for (GameObject* hero : FindGameObjectsWithTag(kPlayerTag)) {
        // A hero at exactly 2.5 is still outside.
        if (Vector3::Distance(hero->transform().position(), gate) >= kGateReach) continue;
        // Set before the scene change, so further updates in this village neither save nor load
        // again.
        isGateCheck = true;
        if (PlayerBaseData* p = pdata.get()) {
            p->quest_goVillageCheck = 0;
            // Saved before LoadScene is called, so the record is written while the village is
            // still the running scene.
            p->DataSave();
        }
        LoadScene("LoadScene");
        return;
    }
}

}  // namespace vrpg
