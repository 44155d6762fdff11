/*
 * Rolls a healing item away from where it appears and waits for a hero to come near. Start sends
 * the agent off and schedules both agentOff, which halts it, and the final removal. Update checks
 * the heroes each frame through HealingBall, and isStop limits the ball to one pick-up.
 */
#include "skills/golem/tree_golem_healing_ball.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/golem/golem_skill.h"
#include "skills/hud/ui_golem_attack_manager.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

namespace {
constexpr float kRollSeconds = 1.2f, kLifeSeconds = 150, kScatter = 20, kReach = 2;
constexpr int kPickUpSound = 10;
}  // namespace

void TreeGolem_HealingBall::Start() {
    agent = GetComponent<NavMeshAgent>();
    if (GameObject* ui = FindWithTag("UIManager")) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        uManager = ui->GetComponent<UI_InterFaceManager>();
        gmanager = ui->GetComponent<UI_GolemAttackManager>();
    }
    GetNewPath();
    // The gauge is freed at once, so a ball lying on the ground does not block further gains.
    golem_skill::ReleaseLock(gmanager);
    Invoke(method::kAgentOff, kRollSeconds);
    Destroy(&gameObject(), kLifeSeconds);
}

void TreeGolem_HealingBall::GetNewPath() {
    itemPosition = golem_skill::RandomSpherInPoint(kScatter, transform().position());
    if (agent && agent->isActiveAndEnabled()) (void)agent->SetDestination(itemPosition);
}

void TreeGolem_HealingBall::agentOff() {
    if (!agent) return;
    agent->speed = 0;
    agent->SetEnabled(false);
}

void TreeGolem_HealingBall::HealingBall() {
    for (GameObject* hero : FindGameObjectsWithTag("Player")) {
        distance = Vector3::Distance(hero->transform().position(), transform().position());
        auto* state = hero->GetComponent<BattleAllyState>();
        // Once one hero has taken the ball, isStop makes the loop skip the rest, and later frames
        // too if the object still exists.
        if (distance >= kReach || isStop || !state || state->isDie) continue;
        isStop = true;
        if (auto* player = hero->GetComponent<BattlePlayer>()) player->HealingProcess();
        // The tenth is cut to a whole number and the sum capped: with maxHp 95 the heal is 9, so
        // 90 becomes 95. The HP must change before UIUpdateView draws it.
        state->currentHp = std::min(state->maxHp, state->currentHp + static_cast<int>(state->maxHp * 0.1f));
        if (uManager) uManager->UIUpdateView();
        golem_skill::ReleaseLock(gmanager);
        if (bSound) bSound->SFXSound(kPickUpSound);
        Destroy(&gameObject());
    }
}

}  // namespace vrpg
