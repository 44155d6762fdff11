/*
 * Damages enemies in reach on a repeating timer and counts the ticks. PosionArea deals the damage
 * and raises delCount; Update watches that count and starts the fade once.
 */
#include "skills/golem/tree_golem_posion_area.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr int kTicks = 15;
constexpr float kFirstTick = 0.5f, kTickEvery = 1, kFadeSeconds = 1, kShare = 0.3f;
}  // namespace

void TreeGolem_PosionArea::Start() {
    golem_skill::Link(pdata, gmanager);
    InvokeRepeating(method::kPosionArea, kFirstTick, kTickEvery);
}

void TreeGolem_PosionArea::PosionArea() {
    // The one object that spares the dying.
    ally_hit::EachEnemyWithin(transform().position(), attackRange, distance, [&](EnemyDieResult& foe) {
        if (foe.isDie) return;
        damage = damage::Scaled(kShare, golem_skill::Roll(pdata.get()));
        foe.EnemyDamage(damage);
    });
    // Counts a tick even when no enemy was in reach, so the area's life is fixed: the 15th tick
    // falls 14.5 s after Start.
    ++delCount;
}

void TreeGolem_PosionArea::Update() {
    if (delCount < kTicks || isStop) return;
    // Without this flag each frame of the fade would repeat the steps below.
    isStop = true;
    if (meshFx) meshFx->SetActive(false);
    if (delFx) delFx->SetActive(true);
    golem_skill::ReleaseLock(gmanager);
    Destroy(&gameObject(), kFadeSeconds);
}

}  // namespace vrpg
