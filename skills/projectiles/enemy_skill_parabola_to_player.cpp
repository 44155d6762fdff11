/*
 * Flies a boss's lobbed skill and deals its damage on landing. Start links the data, places the
 * arc's ends and solves the arc, in that order, since PreCalculate reads the placed markers.
 * Update moves the body while it is above the landing height, then runs the landing once.
 */
#include "skills/projectiles/enemy_skill_parabola_to_player.h"

#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/arc_markers.h"
#include "skills/projectiles/enemy_skill_hit.h"

namespace vrpg {

namespace {

constexpr float kLandedHeight = 0.1f;
constexpr float kAfterLanding = 2;

}  // namespace

void EnemySkillParabolaToPlayer::Start() {
    LinkSkill(pdata, interFaceManager, addDamage);
    if (!PlaceArcEnds(startPoint.get(), destPoint.get(), StartPos.get(), DestPos.get())) {
        // Nothing to fly from: the skill is dropped rather than left at the world's origin.
        Log::Warning("Lobbed skill " + gameObject().name() + " has no launch point or arc markers");
        Destroy(&transform().root().gameObject());
        return;
    }
    arc.PreCalculate(startPoint->transform().position(), destPoint->transform().position());
}

void EnemySkillParabolaToPlayer::Update() {
    if (!startPoint) return;
    // Height alone decides the landing, so a shot that starts at or below 0.1 lands on its first
    // Update. The return below puts the landing on the frame after the last move.
    if (transform().position().y > kLandedHeight) {
        transform().SetPosition(arc.Move(startPoint->transform().position(), Time::deltaTime()));
        if (bulletMesh) bulletMesh->transform().Rotate({bulletRotation * Time::deltaTime(), 0, 0});
        return;
    }
    if (isHit) return;
    // The object lives on for 2 s after landing; without this flag the castles would be hurt again
    // on each of those frames.
    isHit = true;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    HitDamage();
    Destroy(&transform().root().gameObject(), kAfterLanding);
}

void EnemySkillParabolaToPlayer::HitDamage() {
    if (!pdata) return;
    // The null castle flag lets the landing hurt every castle in range, not just the first.
    EnemySkillDamageToParty(
        {transform().position(), attackRange, addDamage, damageValue, enemyLevel, stunType},
        {isStop, isStop02, nullptr}, *pdata, interFaceManager.get(), gameObject(), damage, distance);
}

}  // namespace vrpg
