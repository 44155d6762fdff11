/*
 * Stateless helpers that act on the components a brain passes in, so the brain keeps ownership of
 * its timers and flags. Missing animations, clips, sounds and back points are tolerated, which
 * lets differently equipped enemies share the same calls. FindBattleLinks belongs in start-up,
 * while MoveBack and DieAtZeroHp are meant for each frame.
 */
#include "combat/enemies/enemy_brain_steps.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg::enemy_brain {

// A missing hero or UI object leaves its two links null, so callers must test each link before
// use.
BattleLinks FindBattleLinks() {
    BattleLinks links;
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        links.hero = hero->GetComponent<BattlePlayer>();
        links.heroState = hero->GetComponent<BattleAllyState>();
    }
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        links.hud = ui->GetComponent<UI_InterFaceManager>();
        links.sound = ui->GetComponent<BattlePlayerSound>();
    }
    return links;
}

void CrossFade(Animation* ani, const char* clip, float fade) {
    if (ani && ani->State(clip)) ani->CrossFade(clip, fade);
}

void SetLayers(Animation* ani, std::initializer_list<std::pair<const char*, int>> layers) {
    if (!ani) return;
    for (auto [clip, layer] : layers)
        if (AnimationState* s = ani->State(clip)) s->layer = layer;
}

void SetSpeed(Animation* ani, const char* clip, float speed) {
    if (!ani) return;
    if (AnimationState* s = ani->State(clip)) s->speed = speed;
}

// The negative test comes before the cast to size_t, which would otherwise turn -1 into a huge
// index.
int Sfx(const std::vector<int>& sounds, int slot) {
    return slot >= 0 && slot < static_cast<int>(sounds.size()) ? sounds[static_cast<size_t>(slot)] : -1;
}

// The agent's stoppingDistance is left as it was, so a brain that raised it for attacking must
// lower it itself.
void MoveBack(NavMeshAgent& agent, GameObject* backPoint, float speed, float dis) {
    agent.angularSpeed = 0;
    agent.speed = speed;
    if (!backPoint) return;
    backPoint->transform().SetLocalPosition({0, 0, dis});
    agent.SetDestination(backPoint->transform().position());
}

// isDie is set before Die is called, so code reached from there already sees the enemy as dead.
// Later calls return false.
bool DieAtZeroHp(EnemyDieResult& record, Animation* ani, BattlePlayerSound* sound, int deathSfx) {
    if (record.currentHp > 0 || record.isDie) return false;
    if (sound) sound->SFXMonsterSound(deathSfx);
    record.currentHp = 0;
    if (ani && ani->State("Die")) ani->Play("Die", PlayMode::StopAll);
    record.isDie = true;
    record.Die();
    return true;
}

}  // namespace vrpg::enemy_brain
