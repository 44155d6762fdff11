/*
 * Runs three potion buttons on the same cycle: a press needs a full gauge and a potion left,
 * spends one and sets the button's On flag, and Update then drains the gauge and refills it. The
 * counts live in the shared player state, while the flags and refill rates belong to this
 * component. Update ends by choosing the bottle's target, so the attack button's mark and a press
 * go by the last choice made. Start has to find the player state, since without it no stock is set
 * and the updates and buttons do nothing.
 */
#include "skills/potions/ui_potion_manager.h"

#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/stun_process.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/child_objects.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/skill_gauge.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/potions/bullet_posion_bottle.h"
#include "skills/potions/potion_rules.h"

namespace vrpg {
namespace {

constexpr size_t kRecovery = 0, kHealing = 1, kAttack = 2;
constexpr float kEmptyRate = 2;  // a used potion's gauge empties in half a second

void ShowEffect(const BattlePlayer* hero, size_t index) {
    if (hero && index < hero->playerFxs.size() && hero->playerFxs[index])
        hero->playerFxs[index]->SetActive(true);
}

}  // namespace

void UI_PotionManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_Recorvery, &UI_PotionManager::ButtonEvent_Recorvery);
    t.Add(method::kButtonEvent_Healing, &UI_PotionManager::ButtonEvent_Healing);
    t.Add(method::kButtonEvent_AttackPosion, &UI_PotionManager::ButtonEvent_AttackPosion);
}

void UI_PotionManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        uManager = ui->GetComponent<UI_InterFaceManager>();
    }
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bPlayer = hero->GetComponent<BattlePlayer>();
        bAllstate = hero->GetComponent<BattleAllyState>();
    }
    bottlePoint = Find("Bottle_Point");
    PosionValueIni();
}

void UI_PotionManager::PosionValueIni() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const potion_rules::StageStock stock = potion_rules::StockFor(*p);
    recoveryTime = stock.recoveryRate;
    healingTime = stock.healingRate;
    attackPosionTime = stock.attackRate;
    // Overwrites the counts held in the player state, so potions left over from before don't add
    // to the new stock.
    p->potion_Recovery = stock.recovery;
    p->potion_Healing = stock.healing;
    p->potion_Attack = stock.attack;
    ShowCount(kRecovery, p->potion_Recovery);
    ShowCount(kHealing, p->potion_Healing);
    ShowCount(kAttack, p->potion_Attack);
}

void UI_PotionManager::ShowCount(size_t k, int count) {
    if (potionValueText[k]) potionValueText[k]->text = std::to_string(count);
}

void UI_PotionManager::ButtonAlphaChange(float alphaValue, const Ref<Image>& buttonImage) {
    skill_gauge::SetAlpha(buttonImage, alphaValue);
}

bool UI_PotionManager::StunPanelHasIcon() const {
    return panal_Contants && LiveChildCount(panal_Contants->transform()) > 0;
}

void UI_PotionManager::GaugeStep(size_t k, bool& isOn, int count, float rate) {
    const Ref<Image>& gauge = posionGauge[k];
    // The drain runs at 2 per second whatever the refill rate: a full gauge is empty after 0.5 s,
    // and the flag drops so that refilling can begin in a later frame. At the healing rate of 0.1
    // the way from 0 to 1 then takes 10 s. With no potion left the gauge isn't refilled.
    if (isOn) {
        const float now = skill_gauge::Fill(gauge) - kEmptyRate * Time::deltaTime();
        skill_gauge::SetFill(gauge, now);
        if (now <= 0) isOn = false;
    } else if (skill_gauge::Fill(gauge) < 1 && count >= 1) {
        skill_gauge::SetFill(gauge, skill_gauge::Fill(gauge) + Time::deltaTime() * rate);
    }
}

void UI_PotionManager::Update() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    GaugeStep(kRecovery, isRecoveryOn, p->potion_Recovery, recoveryTime);
    // The check flag lets the mark be lit once per refill, as only the full gauge decides it; the
    // next press clears the flag.
    if (skill_gauge::Fill(posionGauge[kRecovery]) >= 1 && !isRecoveryCheck) {
        isRecoveryCheck = true;
        ButtonAlphaChange(skill_gauge::kLit, posionButtonImage[kRecovery]);
    }
    GaugeStep(kHealing, isHealingOn, p->potion_Healing, healingTime);
    // No flag holds this mark back: stun icons can come and go while the gauge is full, so it is
    // set anew in each such frame.
    if (skill_gauge::Fill(posionGauge[kHealing]) >= 1) {
        isHealingCheck = true;
        ButtonAlphaChange(StunPanelHasIcon() ? skill_gauge::kLit : skill_gauge::kDimmed,
                          posionButtonImage[kHealing]);
    }
    GaugeStep(kAttack, isAttackPosionOn, p->potion_Attack, attackPosionTime);
    if (skill_gauge::Fill(posionGauge[kAttack]) >= 1) {
        isAttackPosionCheck = true;
        ButtonAlphaChange(target ? skill_gauge::kLit : skill_gauge::kDimmed, posionButtonImage[kAttack]);
    }
    EnemiesCheck();
}

void UI_PotionManager::EnemiesCheck() {
    if (!bPlayer) return;
    const Vector3 hero = bPlayer->transform().position();
    const std::vector<GameObject*> enemies = FindGameObjectsWithTag(kEnemyTag);
    bool anyInReach = false;
    // Counts dead enemies and those without a health record too; it only decides whether the
    // nearest one is searched for.
    for (GameObject* enemy : enemies)
        if (Vector3::Distance(enemy->transform().position(), hero) < attackRadius) {
            anyInReach = true;
            break;
        }
    if (anyInReach) {
        GameObject* nearest = nullptr;
        float best = 0;
        for (GameObject* enemy : enemies) {
            const auto* record = enemy->GetComponent<EnemyDieResult>();
            if (!record || record->isDie) continue;
            // Squared lengths are enough to compare, and of two equally near enemies the first one
            // found stays.
            const float d = (enemy->transform().position() - hero).sqrMagnitude();
            if (!nearest || d < best) {
                nearest = enemy;
                best = d;
            }
        }
        target = nearest;
    }
    // The nearest living enemy may itself be out of reach: with a dead one at 3 and a living one
    // at 12 the search picks the one at 12, and it is dropped here because 12 is over 8. An
    // earlier target that has moved away is let go here as well.
    if (target && Vector3::Distance(target->transform().position(), hero) > attackRadius) target = nullptr;
}

void UI_PotionManager::Spend(size_t k, int& count) {
    --count;
    if (count <= 0) {
        ButtonAlphaChange(skill_gauge::kDimmed, posionButtonImage[k]);
        count = 0;
    }
}

void UI_PotionManager::ButtonEvent_Recorvery() {
    PlayerBaseData* p = pdata.get();
    if (!p || p->potion_Recovery < 1 || (bAllstate && bAllstate->isDie) || isRecoveryOn ||
        skill_gauge::Fill(posionGauge[kRecovery]) < 1)
        return;
    isRecoveryOn = true;
    isRecoveryCheck = false;
    Spend(kRecovery, p->potion_Recovery);
    if (BattleAllyState* hero = bAllstate.get()) {
        // The sum is made in 64 bits, since two large int values could overflow before the cap. At
        // 90 of 100 HP a heal of 25 leaves 100, not 115.
        const long long healed =
            static_cast<long long>(hero->currentHp) + potion_rules::RecoveryHeal(*p, hero->maxHp);
        hero->currentHp = static_cast<int>(healed > hero->maxHp ? hero->maxHp : healed);
    }
    ShowEffect(bPlayer.get(), 0);
    ButtonAlphaChange(skill_gauge::kDimmed, posionButtonImage[kRecovery]);
    ShowCount(kRecovery, p->potion_Recovery);
    if (bSound) bSound->SFXSound(10);
    if (uManager) uManager->UIUpdateView();
}

void UI_PotionManager::ButtonEvent_Healing() {
    PlayerBaseData* p = pdata.get();
    if (!p || p->potion_Healing < 1 || (bAllstate && bAllstate->isDie) || !StunPanelHasIcon() ||
        isHealingOn || skill_gauge::Fill(posionGauge[kHealing]) < 1)
        return;
    HealingProcess();
    isHealingOn = true;
    isHealingCheck = false;
    ButtonAlphaChange(skill_gauge::kDimmed, posionButtonImage[kHealing]);
    Spend(kHealing, p->potion_Healing);
    if (bSound) bSound->SFXSound(8);
    ShowEffect(bPlayer.get(), 1);
    ShowCount(kHealing, p->potion_Healing);
}

void UI_PotionManager::HealingProcess() {
    if (!panal_Contants || !pdata) return;
    // The cut is a share of the full time, not of what is left: with maxTime 8 and a share of
    // 0.25, coolTime falls by 2 even when only 1 is left, so it can go below 0. A stun type
    // without a slot has a share of 0 and keeps its time.
    for (StunProcess* stun : panal_Contants->GetComponentsInChildren<StunProcess>(true))
        stun->coolTime -= stun->maxTime * potion_rules::CureShare(*pdata, stun->stunType);
}

void UI_PotionManager::ButtonEvent_AttackPosion() {
    PlayerBaseData* p = pdata.get();
    if (!p || p->potion_Attack < 1 || !target || skill_gauge::HeroRefuses(bPlayer.get(), bAllstate.get()) ||
        isAttackPosionOn || skill_gauge::Fill(posionGauge[kAttack]) < 1)
        return;
    if (bottlePrefab && bottlePoint) {
        GameObject* bottle = Instantiate(bottlePrefab, bottlePoint->transform().position(),
                                         bottlePoint->transform().rotation());
        if (auto* flight = bottle->GetComponentInChildren<Bullet_PosionBottle>(true)) {
            // Both must be set before the bottle's Start, which copies their places into the arc's
            // markers and destroys the bottle when there is no start place.
            flight->StartPos = bottlePoint;
            flight->DestPos = target;
        }
    }
    isAttackPosionOn = true;
    isAttackPosionCheck = false;
    ButtonAlphaChange(skill_gauge::kDimmed, posionButtonImage[kAttack]);
    Spend(kAttack, p->potion_Attack);
    ShowCount(kAttack, p->potion_Attack);
}

}  // namespace vrpg
