/*
 * Runs one timed debuff on the hero, and for the slow on the dog as well. Start takes the duration
 * from maxTime, so that must be set beforehand. Update then counts down and applies the effect for
 * stunType each frame, until Finish clears the flags and destroys the object. Damage goes through
 * DamageTick to the hero's health record.
 */
#include "combat/health/stun_process.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_dog.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {

constexpr float kTickSeconds = 0.5f;
constexpr size_t kStunEndFx = 7;  // the hero's effect shown when an effect runs out

}  // namespace

void StunProcess::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) bSound = ui->GetComponent<BattlePlayerSound>();
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bState = hero->GetComponent<BattleAllyState>();
        bPlayer = hero->GetComponent<BattlePlayer>();
    }
    bDog = FindStageDog();
    coolTime = maxTime;
    if (stunText && pdata) stunText->text = pdata->GetDescription(stunNameIndex);
    if (bSound) bSound->SFXSound(stunType == kDamageOverTime ? 5 : stunType == kSlow ? 6 : 7);
}

void StunProcess::Update() {
    // Keeps the ending from running twice if another update arrives before the object is gone.
    if (isFinish) return;
    coolTime -= Time::deltaTime();
    damageTime += Time::deltaTime();
    // An enemy level without a stun time gives an effect of no length: it ends at once
    // rather than drawing a gauge of 0 / 0.
    if (stunGauge) stunGauge->SetFillAmount(maxTime > 0 ? coolTime / maxTime : 0);
    // Expiry is tested before the effect is applied, so the last frame deals no damage and sets no
    // flag again.
    if (coolTime <= 0) {
        Finish();
        return;
    }
    switch (stunType) {
        case kDamageOverTime:
            StunDamageTypeA();
            break;
        case kSlow:
            StunDamageTypeB();
            break;
        case kIllusion:
            StunDamageTypeC();
            break;
        case kHard:
            StunDamageTypeD();
            break;
        case kCurse:
            StunDamageTypeE();
            break;
        default:
            break;
    }
}

void StunProcess::Finish() {
    isFinish = true;
    if (BattlePlayer* hero = bPlayer.get()) {
        // Clears all four flags whatever the type. Another effect still running sets its own flag
        // again on its next update, because the type methods write theirs each frame.
        hero->isSlow = hero->isIllusion = hero->isHard = hero->isCurse = false;
        if (hero->playerFxs.size() > kStunEndFx && hero->playerFxs[kStunEndFx])
            hero->playerFxs[kStunEndFx]->SetActive(true);
    }
    if (bDog) bDog->isSlow = false;
    if (bState) bState->isDown = false;
    Destroy(&gameObject());
}

// Shared by the damage and slow types. The timer restarts from 0 and drops any excess, so the
// interval is at least half a second: with frames of 0.2 seconds a tick comes every 0.6.
void StunProcess::DamageTick() {
    if (damageTime < kTickSeconds) return;
    damageTime = 0;
    const int most = pdata ? pdata->GetEnemyData(enemyLevel).StunDamag : 1;
    // The added 1 makes the table value reachable: a value of 4 draws 1 to 4.
    damage = Engine::Current()->random().Range(1, most + 1);
    if (bState) bState->PlayerStunDamage(damage);
}

void StunProcess::StunDamageTypeA() { DamageTick(); }

void StunProcess::StunDamageTypeB() {
    if (bPlayer) bPlayer->isSlow = true;
    if (bDog) bDog->isSlow = true;
    DamageTick();
}

// Sets its flag and deals no damage; the hard and curse types deal none either.
void StunProcess::StunDamageTypeC() {
    if (bPlayer) bPlayer->isIllusion = true;
}

void StunProcess::StunDamageTypeD() {
    if (bPlayer) bPlayer->isHard = true;
    // Held false on each frame of the effect, not just at its end.
    if (bState) bState->isDown = false;
}

void StunProcess::StunDamageTypeE() {
    if (bPlayer) bPlayer->isCurse = true;
    if (bState) bState->isDown = false;
}

}  // namespace vrpg
