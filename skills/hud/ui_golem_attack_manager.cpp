/*
 * Runs the golem's gauge from spawn to skill. Start links the hero and schedules CreateGolem,
 * which spawns the chosen golem and sets the limit bar. GolemPointPlus raises the gauge, Update
 * turns its fill into the golem's skillState, and a press of the button starts the drain and tells
 * the golem to act. Two locks stop gains meanwhile: isSkillOn lasts as long as the drain, while
 * isSkillPointUp stays until a golem skill object releases it.
 */
#include "skills/hud/ui_golem_attack_manager.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_golem.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "skills/hud/skill_gauge.h"

namespace vrpg {

namespace {
constexpr float kStep = 0.2f;  // each fifth is one skill state
constexpr int kStates = 5;
}  // namespace

void UI_GolemAttackManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_GolemAttack, &UI_GolemAttackManager::ButtonEvent_GolemAttack);
    // Start's delayed Invoke refers to CreateGolem by this name.
    t.Add(method::kCreateGolem, &UI_GolemAttackManager::CreateGolem);
}

float UI_GolemAttackManager::LimitFor(int golemLevel) {
    if (golemLevel >= 20) return 1.0f;
    // Integer division gives one more fifth for every five levels: levels 0 to 4 give 0.2, level 7
    // gives 7 / 5 + 1 = 2 fifths or 0.4, and level 19 gives 0.8.
    return kStep * static_cast<float>(golemLevel / 5 + 1);
}

// Gives 0 when no valid kind is chosen, which LimitFor turns into the lowest limit.
int UI_GolemAttackManager::SelectedLevel() const {
    if (!pdata) return 0;
    const int kind = pdata->golem_SelectNumber;
    if (kind < 1 || kind > static_cast<int>(pdata->golem_Level.size())) return 0;
    return pdata->golem_Level[static_cast<size_t>(kind - 1)];
}

void UI_GolemAttackManager::Start() {
    skill_gauge::LinkHero(pdata, bPlayer, bAllstate);
    golemSpawnPoint = Find("Golem_Point");
    Invoke(method::kCreateGolem, 0.5f);
    // Picks up a golem already in the scene; CreateGolem replaces the reference when it spawns
    // one.
    if (GameObject* golem = FindWithTag("Golem")) bGolem = golem->GetComponent<BattleGolem>();
    // Up to level 4 a gain is 0.05 toward a limit of 0.2; from level 5 on it is 0.1.
    if (pdata && pdata->golem_SelectNumber != 0) golemAttackValue = SelectedLevel() <= 4 ? 0.05f : 0.1f;
}

void UI_GolemAttackManager::CreateGolem() {
    const int kind = pdata ? pdata->golem_SelectNumber : 0;
    // Kind 0 means no golem, so the button is hidden and nothing is spawned.
    if (kind < 1 || kind > static_cast<int>(golems.size())) {
        if (golemButtonRoot) golemButtonRoot->SetActive(false);
        return;
    }
    if (GameObject* golem = skill_gauge::ShowAndSpawn(golems[static_cast<size_t>(kind - 1)], golemButtonRoot,
                                                      golemSpawnPoint))
        bGolem = golem->GetComponentInChildren<BattleGolem>(true);
    skill_gauge::SetFill(golemLimitGauge, LimitFor(SelectedLevel()));
}

void UI_GolemAttackManager::GolemPointPlus() {
    if (isSkillPointUp || isSkillOn) return;
    // The limit is read back from the limit bar's fill, so that image is where the limit is
    // stored.
    skill_gauge::GainUpTo(golemgauge, skill_gauge::Fill(golemLimitGauge), golemAttackValue);
}

void UI_GolemAttackManager::Update() {
    skill_gauge::AllyDrainStep(golemgauge, isSkillOn, isButtonCheck);
    // While the gauge drains, skillState must not follow it down, so the golem keeps the strength
    // it had at the press.
    if (isButtonCheck) return;
    const float now = skill_gauge::Fill(golemgauge);
    // Climbs through the fifths reached, the last one winning: a fill of 0.5 sets 1, then 2, and
    // stops at 3. Below 0.2 nothing is written.
    for (int state = 1; state <= kStates; ++state) {
        if (now < kStep * static_cast<float>(state)) break;
        if (bGolem) bGolem->skillState = state;
        ButtonAlphaChange(skill_gauge::kLit);
    }
}

void UI_GolemAttackManager::ButtonEvent_GolemAttack() {
    if (!skill_gauge::AllyPress(golemgauge, kStep, bPlayer.get(), bAllstate.get(), isSkillOn, isButtonCheck))
        return;
    isSkillPointUp = true;
    if (bGolem) bGolem->isSkill = true;
    ButtonAlphaChange(skill_gauge::kDimmed);
}

void UI_GolemAttackManager::GolemDieUpdateUIView() {
    skill_gauge::SetFill(golemgauge, 0);
    ButtonAlphaChange(skill_gauge::kDimmed);
}

void UI_GolemAttackManager::ButtonAlphaChange(float alphaValue) {
    skill_gauge::SetAlpha(golemMarkImage, alphaValue);
}

}  // namespace vrpg
