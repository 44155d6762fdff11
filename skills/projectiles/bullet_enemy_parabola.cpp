/*
 * Runs a lobbed enemy shot from launch to removal. Start places the two arc markers and solves the
 * arc between them; Update looks for a victim, then moves the body along the arc until it is low
 * enough to land. A hit, the time-out and the landing each hide the body and schedule the root's
 * destruction. Setting arc.speed to 0 stops the arc time from advancing in later Move calls.
 */
#include "skills/projectiles/bullet_enemy_parabola.h"

#include "combat/health/battle_ally_state.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/arc_markers.h"

namespace vrpg {

void Bullet_EnemyParabola::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) interManager = ui->GetComponent<UI_InterFaceManager>();
    if (!PlaceArcEnds(startPoint.get(), destPoint.get(), StartPos.get(), DestPos.get())) {
        Destroy(&gameObject());
        return;
    }
    arc.PreCalculate(startPoint->transform().position(), destPoint->transform().position());
    // Time-out for a shot still aloft after 3 s: the call shows the hit effect and removes the
    // shot, but deals no damage itself.
    Invoke(method::kHitProcess, 3);
}

void Bullet_EnemyParabola::Update() {
    if (!startPoint) return;
    // Looking for a victim before the landing check lets a hit win when both fall on one frame,
    // because HitProcess sets isHit and that bars the ground branch.
    if (!isCheck)
        if (GameObject* victim = FirstPartyFighterWithin(transform().position(), 1.0f)) {
            distance = Vector3::Distance(transform().position(), victim->transform().position());
            arc.speed = 0;
            isCheck = true;
            HitProcess();
            HitDamage(*victim);
        }
    if (transform().position().y > 0.1f) {
        transform().SetPosition(arc.Move(startPoint->transform().position(), Time::deltaTime()));
        if (bulletMesh) bulletMesh->transform().Rotate({bulletRotation * Time::deltaTime(), 0, 0});
    } else if (!isHit) {
        isCheck = isHit = true;
        if (bulletMesh) bulletMesh->SetActive(false);
        if (groundFx) groundFx->SetActive(true);
        Destroy(&Root(), 2);
    }
}

void Bullet_EnemyParabola::HitProcess() {
    isHit = true;
    arc.speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (hitFx) hitFx->SetActive(true);
    Destroy(&Root(), 3);
}

void Bullet_EnemyParabola::HitDamage(GameObject& target) {
    auto* state = target.GetComponent<BattleAllyState>();
    if (!state || !pdata) return;
    damage = EnemyShotHitDamage(shot, *state, *pdata, interManager.get(), gameObject());
}

}  // namespace vrpg
