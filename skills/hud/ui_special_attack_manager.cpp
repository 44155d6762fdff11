/*
 * Steps two gauges each frame, one for special attacks and one for the shield. SpecialPointPlus
 * fills the first; as it passes each fifth, SpecialAttackShuffleCalcu opens a slot and starts a
 * routine that draws a special into both the slot picture and the hero's attack state. The special
 * button freezes those draws and starts the drain, and SpecialAttackInitialization clears the
 * slots for the next round once the gauge is empty. The shield runs its own cycle of charge, press
 * and drain, and a raised guard also increases the gain of the special gauge.
 */
#include "skills/hud/ui_special_attack_manager.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/attack_state.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "skills/hud/skill_gauge.h"

namespace vrpg {

namespace {

using skill_gauge::Fill;
using skill_gauge::SetFill;

constexpr float kSlotStep = 0.2f;          // each fifth of the gauge opens a slot
constexpr float kFirstSlotBonus = 0.051f;  // extra gain until the first slot opens
constexpr float kOpenSlotGain = 0.07f;
// Drain and charge rates are in gauge per second: a full special gauge lasts ten seconds, so each
// fifth is worth two.
constexpr float kSpecialDrain = 0.1f;
// An empty shield gauge charges in about 8.3 seconds; a full one lasts about 1.4 seconds with the
// guard up and one second with it dropped.
constexpr float kShieldCharge = 0.12f, kShieldDrainGuarding = 0.7f, kShieldDrainDropped = 1.0f;
constexpr int kShuffleDraws = 10;
constexpr float kShuffleStep = 0.1f;

}  // namespace

void UI_SpecialAttackManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_SpecialAttack, &UI_SpecialAttackManager::ButtonEvent_SpecialAttack);
    t.Add(method::kButtonEvent_Defence, &UI_SpecialAttackManager::ButtonEvent_Defence);
}

float UI_SpecialAttackManager::LimitFor(int heroLevel, bool hexagon) {
    const int tens = heroLevel / 10;
    // Integer division makes steps of ten levels: 1 to 9 give 0.2, 25 gives 0.6, and 40 upwards
    // gives 1.0. The product is formed the same way as the slot thresholds, so a limit equals the
    // threshold of the last slot it has to open.
    const float limit = tens >= 4 ? 1.0f : kSlotStep * static_cast<float>(tens + 1);
    return hexagon && limit > 0.4f ? 0.4f : limit;
}

float UI_SpecialAttackManager::ArmourSkillPoint() const {
    return pdata ? pdata->GetSmithyData(pdata->smithy_SelectArmor).SkillPoint : 0.0f;
}

void UI_SpecialAttackManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bPlayer = hero->GetComponent<BattlePlayer>();
        bAllyState = hero->GetComponent<BattleAllyState>();
    }
    // Has to follow the lookup of pdata, because without it the limit is worked out for level 1,
    // which is a single slot.
    SkillLinmitGauageCalculation();
    SpecialAttackInitialization();
    specialAttackValue = ArmourSkillPoint() + kFirstSlotBonus;
}

void UI_SpecialAttackManager::SkillLinmitGauageCalculation() {
    SetFill(specialLimitGauge, LimitFor(pdata ? pdata->currentLevel : 1, isHexagon));
}

void UI_SpecialAttackManager::SpecialPointPlus() {
    const float limit = Fill(specialLimitGauge);
    float gain = specialAttackValue + ArmourSkillPoint();
    if (bAllyState && bAllyState->isShield && pdata) gain += pdata->currentSkillPoint;
    skill_gauge::GainUpTo(specialgauge, limit, gain);
}

void UI_SpecialAttackManager::Update() {
    SpecialStep();
    ShieldStep();
}

void UI_SpecialAttackManager::SpecialStep() {
    if (isSpecialAttackOn && Fill(specialgauge) > 0) {
        // Pictures go from the highest index down: at 0.5 those at index 3 and 4 are blank, and
        // index 2 follows at 0.4.
        const float now = Fill(specialgauge) - kSpecialDrain * Time::deltaTime();
        SetFill(specialgauge, now);
        // The slot pictures blank from the top as the gauge falls.
        for (int k = 0; k < kSlots; ++k)
            if (now <= kSlotStep * static_cast<float>(k) && skillBaseImages[static_cast<size_t>(k)])
                skillBaseImages[static_cast<size_t>(k)]->sprite = transparencyDummy;
        if (now <= 0) SpecialAttackInitialization();
    }
    // No slot opens during a drain. Otherwise a slot could start a new shuffle while the chain is
    // being played.
    if (!isSpecialAttackOn) SpecialAttackShuffleCalcu();
}

void UI_SpecialAttackManager::ShieldStep() {
    if (isShieldOn) {
        // isShieldOn means the gauge is being spent, while isShield is the guard itself. If the
        // guard has gone down early, the gauge still runs out, only faster, and cannot recharge
        // before it is empty.
        const bool guarding = bAllyState && bAllyState->isShield;
        const float now =
            Fill(shieldGauge) - (guarding ? kShieldDrainGuarding : kShieldDrainDropped) * Time::deltaTime();
        SetFill(shieldGauge, now);
        if (now <= 0) {
            isShieldOn = false;
            if (bAllyState) bAllyState->isShield = false;
        }
    } else if (Fill(shieldGauge) < 1) {
        SetFill(shieldGauge, Fill(shieldGauge) + kShieldCharge * Time::deltaTime());
    }
    // isShieldCheck makes the mark light once per charge. The drain above has to come before this
    // test, or a shield pressed at 1 would light its mark again at once.
    if (Fill(shieldGauge) >= 1 && !isShieldCheck) {
        isShieldCheck = true;
        ButtonAlphaChange(skill_gauge::kLit, shieldMarkImage);
    }
}

void UI_SpecialAttackManager::SpecialAttackShuffleCalcu() {
    for (int k = 1; k <= kSlots; ++k) {
        bool& open = isSpecialAttackSlot[static_cast<size_t>(k - 1)];
        // One gain may pass several thresholds, so every slot is checked: a jump from 0 to 0.45
        // opens slots 1 and 2, and each gets its own routine. The open flag keeps a slot from
        // starting its shuffle again on later frames.
        if (open || Fill(specialgauge) < kSlotStep * static_cast<float>(k)) continue;
        activeSkillCount = k;
        open = true;
        if (k < kSlots) specialAttackValue = kOpenSlotGain;
        if (k == 1 && !isSkillCheck) {
            isSkillCheck = true;
            ButtonAlphaChange(skill_gauge::kLit, skillMarkImage);
        }
        StartRoutine(ShuffleSpecialAttack(k - 1));
    }
}

Routine UI_SpecialAttackManager::ShuffleSpecialAttack(int skillIndex) {
    // Ten draws 0.1 seconds apart and one more after the loop take about a second, and the last
    // draw stands.
    for (int i = 0; i < kShuffleDraws; ++i) {
        ImagesShuffle(skillIndex);
        co_await Seconds(kShuffleStep);
    }
    ImagesShuffle(skillIndex);
}

void UI_SpecialAttackManager::ImagesShuffle(int indexNum) {
    // A press in the middle of a shuffle sets isAttack, so the routine's remaining draws do
    // nothing and the slot keeps the special it shows.
    if (isAttack || indexNum < 0 || indexNum >= kSlots) return;
    const int learned = pdata ? pdata->skill_studyCount : 0;
    // Nothing learned still draws the first special.
    const int n = learned > 0 ? Engine::Current()->random().Range(0, learned) : 0;
    // With more specials learned than there are pictures, a draw past the end is dropped and the
    // slot keeps its previous one.
    if (n < 0 || n >= kSpecials) return;
    if (const Ref<Image>& slot = skillBaseImages[static_cast<size_t>(indexNum)])
        slot->sprite = skillSprites[n];
    if (BattlePlayer* hero = bPlayer.get())
        if (indexNum < static_cast<int>(hero->SpecialAttackState.size()))
            if (AttackState* state = hero->SpecialAttackState[static_cast<size_t>(indexNum)].get()) {
                // Picture and attack come from the same n and so stay matched: n = 4 gives
                // "Special05" with propety 2, and propety repeats through 1, 2, 3.
                state->attackName = "Special0" + std::to_string(n + 1);
                state->propety = n % 3 + 1;
            }
}

void UI_SpecialAttackManager::ButtonEvent_SpecialAttack() {
    BattlePlayer* hero = bPlayer.get();
    if (skill_gauge::HeroRefuses(hero, bAllyState.get()) || activeSkillCount < 1 ||
        Fill(specialgauge) < kSlotStep || (hero && hero->isSpecial))
        return;
    specialAttackValue = ArmourSkillPoint() + kFirstSlotBonus;
    if (hero) {
        hero->coolTime = 0;
        hero->isSpecial = true;
    }
    // Both flags stay set until the gauge has drained: isAttack holds the drawn specials,
    // isSpecialAttackOn makes SpecialStep drain. Clearing isSkillCheck lets the first slot of the
    // next fill light the mark again.
    isAttack = true;
    isSkillCheck = false;
    isSpecialAttackOn = true;
    ButtonAlphaChange(skill_gauge::kDimmed, skillMarkImage);
}

void UI_SpecialAttackManager::SpecialAttackInitialization() {
    SetFill(specialgauge, 0);
    activeSkillCount = 0;
    for (const Ref<Image>& slot : skillBaseImages)
        if (slot) slot->sprite = transparencyDummy;
    isSpecialAttackOn = false;
    isAttack = false;
    // Closing the slots lets the same thresholds open them again on the next fill.
    isSpecialAttackSlot.fill(false);
}

void UI_SpecialAttackManager::ButtonEvent_Defence() {
    if (skill_gauge::HeroRefuses(bPlayer.get(), bAllyState.get()) || isShieldOn || Fill(shieldGauge) < 1)
        return;
    // Both flags go up together here, and ShieldStep lowers both when the gauge is empty.
    isShieldOn = true;
    if (bAllyState) bAllyState->isShield = true;
    isShieldCheck = false;
    ButtonAlphaChange(skill_gauge::kDimmed, shieldMarkImage);
}

void UI_SpecialAttackManager::ButtonAlphaChange(float alphaValue, const Ref<Image>& mark) {
    skill_gauge::SetAlpha(mark, alphaValue);
}

}  // namespace vrpg
