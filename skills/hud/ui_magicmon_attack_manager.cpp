/*
 * Runs the magicmon's gauge as a repeating cycle of fill, press and drain. Start links the hero
 * and schedules CreateMagicmon, which brings in the chosen magicmon and sets the limit gauge from
 * its level. MagicmonPointPlus then raises the gauge, Update turns the height reached into a skill
 * number on the magicmon, and an accepted press starts that skill. isSkillOn and isButtonCheck tie
 * the steps together: the first blocks gains, the second stops Update from choosing a skill.
 */
#include "skills/hud/ui_magicmon_attack_manager.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_magicmon.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "skills/hud/skill_gauge.h"

namespace vrpg {

namespace {
constexpr float kFirstGain = 0.12f, kLaterGain = 0.17f;
// These values are both the limits LimitFor hands out and the thresholds Update tests, so a limit
// lowered on its own would put its skill out of reach.
constexpr std::array<float, 3> kLevels{0.33f, 0.66f, 1.0f};
}  // namespace

void UI_MagicmonAttackManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_MagicmonAttack, &UI_MagicmonAttackManager::ButtonEvent_MagicmonAttack);
    t.Add(method::kCreateMagicmon, &UI_MagicmonAttackManager::CreateMagicmon);
}

float UI_MagicmonAttackManager::LimitFor(int magicmonLevel) {
    // The bounds are inclusive: level 6 still gives 0.33, levels 7 to 14 give 0.66, and 15 upwards
    // gives the whole gauge.
    return magicmonLevel <= 6 ? kLevels[0] : magicmonLevel <= 14 ? kLevels[1] : kLevels[2];
}

void UI_MagicmonAttackManager::Start() {
    skill_gauge::LinkHero(pdata, bPlayer, bAllstate);
    magicmonSpawnPoint = Find("MagicMon_Point");
    if (GameObject* pet = FindWithTag("Magicmon")) bMagicmon = pet->GetComponent<BattleMagicmon>();
    magicmonAttackValue = kFirstGain;
    Invoke(method::kCreateMagicmon, 0.5f);
}

void UI_MagicmonAttackManager::CreateMagicmon() {
    const int kind = pdata ? pdata->magicmon_SelectNumber : 0;
    // Kinds count from 1, so kind - 1 is the index. A null pdata gives kind 0, and the first test
    // then ends the check before pdata is read.
    if (kind < 1 || kind > static_cast<int>(magicmons.size()) ||
        kind > static_cast<int>(pdata->magicmon_Level.size())) {
        if (magicmonButtonRoot) magicmonButtonRoot->SetActive(false);
        return;
    }
    if (GameObject* pet = skill_gauge::ShowAndSpawn(magicmons[static_cast<size_t>(kind - 1)],
                                                    magicmonButtonRoot, magicmonSpawnPoint))
        bMagicmon = pet->GetComponentInChildren<BattleMagicmon>(true);
    skill_gauge::SetFill(magicmonLimitGauge, LimitFor(pdata->magicmon_Level[static_cast<size_t>(kind - 1)]));
}

void UI_MagicmonAttackManager::MagicmonPointPlus() {
    if (isSkillOn) return;
    skill_gauge::GainUpTo(magicmongauge, skill_gauge::Fill(magicmonLimitGauge), magicmonAttackValue);
}

void UI_MagicmonAttackManager::Update() {
    skill_gauge::AllyDrainStep(magicmongauge, isSkillOn, isButtonCheck);
    // While isButtonCheck is set, skillState keeps the value last written below.
    if (isButtonCheck) return;
    const float now = skill_gauge::Fill(magicmongauge);
    // Climbs until a threshold is not met, so the highest one reached wins: at 0.7 skillState
    // becomes 1, then 2, and the loop stops before 1.0.
    for (size_t level = 0; level < kLevels.size(); ++level) {
        if (now < kLevels[level]) break;
        if (level < 2) magicmonAttackValue = kLaterGain;
        if (bMagicmon) bMagicmon->skillState = static_cast<int>(level) + 1;
        if (level == 0) ButtonAlphaChange(skill_gauge::kLit);
    }
}

void UI_MagicmonAttackManager::ButtonEvent_MagicmonAttack() {
    if (!skill_gauge::AllyPress(magicmongauge, kLevels[0], bPlayer.get(), bAllstate.get(), isSkillOn,
                                isButtonCheck))
        return;
    if (bMagicmon) bMagicmon->isSkill = true;
    // The next fill starts at the slower gain again, until Update sees the first third passed.
    magicmonAttackValue = kFirstGain;
    ButtonAlphaChange(skill_gauge::kDimmed);
}

void UI_MagicmonAttackManager::ButtonAlphaChange(float alphaValue) {
    skill_gauge::SetAlpha(magicmonMarkImage, alphaValue);
}

}  // namespace vrpg
