/*
 * Sells skill levels for gold and spirit experience and draws the skill screen. The selected index
 * picks one entry of skill_class, and that entry's level picks the price row, so every skill
 * climbs the same ladder. A level-up checks, pays, raises the level and recounts the learnt
 * skills; the count then decides how many buttons the next full redraw shows. Selecting a skill
 * rewrites texts and pictures only and leaves the buttons alone.
 */
#include "facilities/manager_training.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {

// The kind follows from the index alone: 1 and 4 are area skills, 2 and 5 ranged, and the rest (0,
// 3 and 6) melee.
int KindOf(int skill) {
    if (skill == 1 || skill == 4) return desc::kAreaKind;
    if (skill == 2 || skill == 5) return desc::kRangedKind;
    return desc::kMeleeKind;
}

// Changes only the opacity and keeps the colour; a null graphic is skipped.
void SetAlpha(Graphic* g, float alpha) {
    if (g) g->color = g->color.WithAlpha(alpha);
}
}  // namespace

// Levels {2, 1, 0, 0, 0, 0, 0} give 2. While skills are learnt in index order, that is also the
// index of the next one to learn, which WriteButtons relies on.
int Manager_Training::StudyCount(const std::array<int, kSkills>& levels) {
    int count = 0;
    for (int level : levels)
        if (level > 0 && count < kSkills) ++count;
    return count;
}

void Manager_Training::UIUpdateView() {
    if (!pdata) return;
    WriteButtons();
    WriteTexts(true);
}

void Manager_Training::UIUpdateButtonView() {
    if (!pdata) return;
    WriteTexts(false);
}

void Manager_Training::WriteButtons() {
    const PlayerBaseData& p = *pdata;
    for (const Ref<GameObject>& b : skillButtons) SetShown(b, false);
    auto image = [this](int i) -> Image* {
        GameObject* b = skillButtons[static_cast<size_t>(i)].get();
        return b ? b->GetComponent<Image>() : nullptr;
    };
    // With all seven learnt there is no next skill to dim, so every button is shown at full
    // strength.
    if (p.skill_studyCount >= kSkills) {
        for (int i = 0; i < kSkills; ++i) {
            SetShown(skillButtons[static_cast<size_t>(i)], true);
            if (Image* img = image(i)) img->color = Color::white();
            if (Text* t = buttonText[static_cast<size_t>(i)].get()) t->color = Color::black().WithAlpha(0.8f);
        }
        return;
    }
    // The learnt skills and the next one, which shows dimmed.
    const int shown = std::clamp(p.skill_studyCount, 0, kSkills - 1);
    // The bound is inclusive: a count of 2 shows buttons 0, 1 and 2, the last at half opacity
    // because its level is still 0. The clamp to 6 keeps the extra button inside the arrays.
    for (int i = 0; i <= shown; ++i) {
        SetShown(skillButtons[static_cast<size_t>(i)], true);
        const bool learnt = p.skill_class[static_cast<size_t>(i)] > 0;
        SetAlpha(image(i), learnt ? 1.0f : 0.5f);
        SetAlpha(buttonText[static_cast<size_t>(i)].get(), learnt ? 0.8f : 0.5f);
    }
}

// A full pass adds the level-up label and the class name line to what a selection change rewrites.
// Both callers test pdata first, since it is dereferenced here without a check.
void Manager_Training::WriteTexts(bool full) {
    const PlayerBaseData& p = *pdata;
    const int s = selectSkillNumber;
    const int level = p.skill_class[static_cast<size_t>(s)];
    for (const Ref<GameObject>& i : skillImages) SetShown(i, false);
    SetShown(skillImages[static_cast<size_t>(s)], true);
    for (int i = 0; i < kSkills; ++i)
        WriteText(buttonText[static_cast<size_t>(i)], p.GetDescription(desc::kFirstTrainingSkillName + i));
    WriteText(classButtonText, p.GetTrainingName(level));
    WriteText(explanText[0], LevelLine(p, level, kMaxLevel));
    WriteText(explanText[1], p.GetDescription(desc::kSkillKindLabel) + " " + p.GetDescription(KindOf(s)));
    // The row at the current level holds the price of the next one: at level 2, row 2 is the cost
    // of reaching 3. At level 5 nothing is left to buy, so the price lines are cleared.
    if (level < kMaxLevel) {
        const TrainingNameList::Param& row = DataManager::Tables().trainingData.Row(level);
        WriteText(explanText[2], p.GetDescription(desc::kGoldLabel) + " " + std::to_string(row.Cost));
        WriteText(explanText[3], p.GetDescription(desc::kSpiritExpLabel) + " " + std::to_string(row.Exp));
        if (full) WriteText(explanText[4], p.GetTrainingName(level));
    } else {
        WriteText(explanText[2], "");
        WriteText(explanText[3], "");
    }
    if (full) WriteText(buttonLevelUpText, p.GetDescription(desc::kLevelUpLabel));
}

void Manager_Training::ButtonEvent_SelectSkill(int selectNumber) {
    if (cautionShown() || selectNumber < 0 || selectNumber >= kSkills) return;
    selectSkillNumber = selectNumber;
    UIUpdateButtonView();
}

void Manager_Training::ButtonEvent_SkillUp() {
    PlayerBaseData* p = pdata.get();
    // Only the caution window is tested here: the block window covers the button during a job.
    if (cautionShown() || !p) return;
    // A reference into the player state, so the increment below is the actual level-up.
    int& level = p->skill_class[static_cast<size_t>(selectSkillNumber)];
    // The top row only names the last class; a level past it reads that row too.
    const TrainingNameList::Param& row = DataManager::Tables().trainingData.Row(std::min(level, kMaxLevel));
    if (!Passes(FacilityChecks{}
                    .LevelCap(level, kMaxLevel)
                    .Gold(p->currentGold, row.Cost)
                    .SpiritExp(p->currentSpiritExp, row.Exp)))
        return;
    // row was bound before the level rises, so both charges use the price that was checked, not
    // that of the next level.
    ChargeGold(row.Cost);
    ChargeSpiritExp(row.Exp);
    ++level;
    StartJob(desc::kTrainingDone);
    PlaySound(kSkillUpSound);
    // Recounted after the increment, so a skill raised from 0 to 1 is included and the following
    // button can appear on the next full redraw.
    p->skill_studyCount = StudyCount(p->skill_class);
}

}  // namespace vrpg
