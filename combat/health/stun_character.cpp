#include "combat/health/stun_character.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"

namespace vrpg {

namespace {

constexpr float kReach = 4;
constexpr float kSwingDelay = 2;

BattlePlayer* Hero() {
    GameObject* hero = FindWithTag(kPlayerTag);
    return hero ? hero->GetComponent<BattlePlayer>() : nullptr;
}

}  // namespace

void StunCharacter::Start() {
    if (!bPlayer) bPlayer = Hero();
    if (!ani) ani = GetComponent<Animation>();
    if (!ani) return;
    if (AnimationState* s = ani->State("Idle")) s->speed = 0.5f;
    if (AnimationState* s = ani->State("Run")) s->speed = 1.5f;
    // The swing sits on a higher layer than the default, so it plays over Idle or Run instead of
    // competing with them.
    if (AnimationState* s = ani->State("StunAttack")) s->layer = 2;
}

// A clip the body does not have is skipped silently.
void StunCharacter::CrossFade(const char* clip) {
    if (ani && ani->State(clip)) ani->CrossFade(clip);
}

void StunCharacter::Play(const char* clip) {
    if (ani && ani->State(clip)) ani->Play(clip);
}

void StunCharacter::Update() {
    BattlePlayer* hero = bPlayer.get();
    if (!hero || !ani) return;
    GameObject* target = hero->targetEnemy.get();
    if (!target) {
        if (hero->isMove)
            Play("Run");
        else
            CrossFade("Idle");
        return;
    }
    distance = Vector3::Distance(transform().position(), target->transform().position());
    if (hero->isMove) {
        Play("Run");
        return;
    }
    // The flag lets one swing be pending at a time; without it each frame within reach would
    // schedule another.
    if (distance < kReach && !isAttackCheck) {
        isAttackCheck = true;
        Invoke(method::kAttackAni, kSwingDelay);
    }
    if (!ani->IsPlaying("StunAttack")) CrossFade("Idle");
}

// If the body is running when the delay ends, the swing is dropped. The flag is cleared either
// way, or no further swing could be scheduled.
void StunCharacter::AttackAni() {
    if (ani && !ani->IsPlaying("Run")) CrossFade("StunAttack");
    isAttackCheck = false;
}

void StunCharacterFrameEvent::Start() {
    if (!bplayer) bplayer = Hero();
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
}

void StunCharacterFrameEvent::FrameEvent_DamageToPlayer() {
    if (!bplayer || !bplayer->targetEnemy || !pdata) return;
    auto* foe = bplayer->targetEnemy->GetComponent<EnemyDieResult>();
    if (!foe) return;
    const int baseAttack = pdata->GetPlayerData(pdata->currentLevel).BaseAttack;
    // The upper bound is exclusive: a base attack of 100 gives 5 to 49.
    damage = Engine::Current()->random().Range(5, damage::Scaled(0.5f, baseAttack));
    // Uses the hero's entry point, so a rival can dodge or reduce this hit as it would the hero's
    // own.
    foe->EnemyDamageFromPlayer(damage, false);
}

}  // namespace vrpg
