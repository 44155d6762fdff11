#include "skills/projectiles/bullet_enemy_straight.h"

#include "combat/health/battle_ally_state.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

void Bullet_EnemyStraight::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) interManager = ui->GetComponent<UI_InterFaceManager>();
    Invoke("MissProcess", stayTime);
    attackRange = isTrap ? 2.0f : 0.6f;
}

void Bullet_EnemyStraight::Update() {
    const Vector3 from = centerPoint ? centerPoint->transform().position() : transform().position();
    if (!isStop)
        if (GameObject* victim = FirstPartyFighterWithin(from, attackRange)) {
            distance = Vector3::Distance(from, victim->transform().position());
            isStop = true;
            HitProcess();
            HitDamage(*victim);
        }
    transform().Translate(Vector3::forward() * (speed * Time::deltaTime()));
}

void Bullet_EnemyStraight::HitProcess() {
    isHit = true;
    speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (hitFx) hitFx->SetActive(true);
    Destroy(&gameObject(), 2);
}

void Bullet_EnemyStraight::MissProcess() {
    if (isHit) return;
    speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (missFx) missFx->SetActive(true);
    Destroy(&gameObject(), 3);
}

void Bullet_EnemyStraight::HitDamage(GameObject& target) {
    auto* state = target.GetComponent<BattleAllyState>();
    if (!state || !pdata) return;
    damage = EnemyShotHitDamage(shot, *state, *pdata, interManager.get(), gameObject());
}

}  // namespace vrpg
