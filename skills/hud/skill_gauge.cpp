/*
 * Holds the steps that an ally's skill gauge goes through: gaining up to a limit, being pressed,
 * draining and opening again. The gauge's value lives in the image fill itself, and the caller
 * owns the two flags passed by reference. AllyPress sets both flags, and AllyDrainStep, called
 * each frame, clears them when the gauge is empty.
 */
#include "skills/hud/skill_gauge.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_player.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"

namespace vrpg::skill_gauge {

// A missing image reads as an empty gauge.
float Fill(const Ref<Image>& image) { return image ? image->fillAmount() : 0.0f; }

void SetFill(const Ref<Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image) image->color = image->color.WithAlpha(alpha);
}

void GainUpTo(const Ref<Image>& gauge, float limit, float gain) {
    const float now = Fill(gauge);
    if (now >= limit) return;
    // With a limit of 0.4, a gauge at 0.35 that gains 0.1 stops at 0.4.
    SetFill(gauge, now + gain >= limit ? limit : now + gain);
}

// Missing records refuse nothing; only a debuff or death that is actually found does.
bool HeroRefuses(const BattlePlayer* hero, const BattleAllyState* heroState) {
    if (hero && (hero->isIllusion || hero->isHard || hero->isCurse)) return true;
    return heroState && heroState->isDie;
}

void AllyDrainStep(const Ref<Image>& gauge, bool& isSkillOn, bool& isButtonCheck) {
    if (!isSkillOn || Fill(gauge) <= 0) return;
    // A full gauge lasts 2 s, and one pressed at 0.2 lasts 0.4 s.
    const float now = Fill(gauge) - 0.5f * Time::deltaTime();
    SetFill(gauge, now);
    // Both flags fall together: isSkillOn ends the drain, and isButtonCheck lets the button be
    // pressed again.
    if (now <= 0) isSkillOn = isButtonCheck = false;
}

bool AllyPress(const Ref<Image>& gauge, float firstLevel, const BattlePlayer* hero,
               const BattleAllyState* heroState, bool& isSkillOn, bool& isButtonCheck) {
    if (HeroRefuses(hero, heroState) || isButtonCheck || Fill(gauge) < firstLevel) return false;
    isSkillOn = isButtonCheck = true;
    return true;
}

GameObject* SpawnAlly(const Prefab& prefab, const Ref<GameObject>& point) {
    if (!prefab) return nullptr;
    const Vector3 at = point ? point->transform().position() : Vector3{};
    GameObject* ally = Instantiate(prefab, at, Quaternion::identity());
    // The agent is switched on only after the ally stands at its point.
    if (auto* agent = ally->GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
    return ally;
}

void LinkHero(Ref<PlayerBaseData>& pdata, Ref<BattlePlayer>& hero, Ref<BattleAllyState>& heroState) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* player = FindWithTag(kPlayerTag)) {
        hero = player->GetComponent<BattlePlayer>();
        heroState = player->GetComponent<BattleAllyState>();
    }
}

GameObject* ShowAndSpawn(const Prefab& prefab, const Ref<GameObject>& buttonRoot,
                         const Ref<GameObject>& point) {
    // The button shows even when there is no template to spawn.
    if (buttonRoot) buttonRoot->SetActive(true);
    return SpawnAlly(prefab, point);
}

}  // namespace vrpg::skill_gauge
