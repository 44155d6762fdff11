// The melee enemy on a small stage: patrol, notice, chase, swing, strong wind-up, hit
// reactions, flight, death with its clip event, and the guard and castle rules of its hit.
#include "combat/enemies/enemy_ai_melee.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

struct MeleeStage : BattleStage {
    GameObject* enemy = nullptr;
    EnemyAI_Melee* ai = nullptr;
    EnemyDieResult* record = nullptr;
    Animation* ani = nullptr;
    NavMeshAgent* agent = nullptr;

    // A hero that stands still and never swings, so the enemy's side can be followed alone.
    explicit MeleeStage(Vector3 heroAt, Vector3 enemyAt = {30, 0, 0}, bool heroFights = false) {
        BuildHud();
        BuildHero(heroAt);
        player->SetEnabled(heroFights);
        enemy = SpawnMelee(enemyAt);
        ai = enemy->GetComponent<EnemyAI_Melee>();
        record = enemy->GetComponent<EnemyDieResult>();
        ani = enemy->GetComponent<Animation>();
        agent = enemy->GetComponent<NavMeshAgent>();
        engine.Step();
    }
    float Distance() const {
        return Vector3::Distance(enemy->transform().position(), hero->transform().position());
    }
    // Face the hero squarely and stand in reach.
    void PlaceInFrontOfHero(float gap) {
        agent->Warp(hero->transform().position() + Vector3{0, 0, gap});
        enemy->transform().SetEulerAngles({0, 180, 0});
    }
};

TEST(MeleeEnemy, PatrolsNoticesChasesStrikesWindsUpFleesAndDies) {
    MeleeStage s({-40, 0, 0});
    const Vector3 anchor{30, 0, 0};

    // Patrol: a new point within 20 of the anchor after the first second, "Run" to it, "Idle" there.
    ASSERT_TRUE(s.RunUntil([&] { return s.agent->hasPath(); }, 1.2f));
    Vector3 point = s.ai->patrolPoint;
    EXPECT_LE(Vector3::Distance({point.x, 0, point.z}, anchor), 20.001f);
    EXPECT_FLOAT_EQ(point.y, anchor.y);
    s.engine.Step();
    EXPECT_TRUE(s.ai->isAreaCheck[0]);
    EXPECT_TRUE(s.ani->IsPlaying("Run"));
    ASSERT_TRUE(s.RunUntil([&] { return s.ani->IsPlaying("Idle") && !s.ani->IsPlaying("Run"); }, 8));

    // Notice: the hero comes within the chase radius; the enemy runs to it and stops in reach.
    s.hero->transform().SetPosition(s.enemy->transform().position() + Vector3{9, 0, 3});
    s.engine.Step();
    EXPECT_TRUE(s.ai->isAreaCheck[1]);
    EXPECT_TRUE(s.ani->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(s.agent->stoppingDistance, 2.5f);
    ASSERT_TRUE(s.RunUntil([&] { return s.ai->isAreaCheck[2]; }, 5));
    EXPECT_LE(s.Distance(), 2.5f + 0.01f);
    EXPECT_TRUE(s.ai->isAttackStart) << "patrol and chase are locked for 2 s";

    // Strike: the first swing comes at once; its hit frame lands a normal hit of 19..23.
    const int full = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return s.heroState->currentHp < full; }, 1.5f));
    EXPECT_GE(full - s.heroState->currentHp, 19);
    EXPECT_LE(full - s.heroState->currentHp, 23);
    EXPECT_FALSE(s.heroState->isDown);

    // Wind-up: below 60% HP a swing turns slow and strong now and then; the strong hit
    // knocks the hero down for three times the damage.
    s.record->currentHp = 113;  // int(190 x 0.6) - 1
    ASSERT_TRUE(s.RunUntil([&] { return s.record->isStrongAttack; }, 40));
    s.engine.Step();
    EXPECT_FLOAT_EQ(s.ani->State("Attack01")->speed, 0.2f);
    const int beforeStrong = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return s.heroState->currentHp < beforeStrong; }, 3));
    EXPECT_GE(beforeStrong - s.heroState->currentHp, 57);
    EXPECT_LE(beforeStrong - s.heroState->currentHp, 69);
    EXPECT_TRUE(s.heroState->isDown);
    EXPECT_FLOAT_EQ(s.ani->State("Attack01")->speed, 1);
    EXPECT_EQ(s.record->attackKind, 0);
    EXPECT_EQ(s.heroState->hitShieldTarget.get(), s.enemy);

    // A hit reaction, then flight: "BackJump" and a straight retreat at 10 until its end event.
    s.record->isHit = true;
    s.engine.Step();
    EXPECT_TRUE(s.ani->IsPlaying("Hit"));
    s.record->isRunway = true;
    s.player->isEnemyRunway = true;
    s.engine.Step();
    EXPECT_TRUE(s.ai->isAvoid);
    EXPECT_TRUE(s.ani->IsPlaying("BackJump"));
    const float before = s.Distance();
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(s.agent->speed, 10);
    EXPECT_GT(s.Distance(), before + 3);
    ASSERT_TRUE(s.RunUntil([&] { return !s.ai->isAvoid; }, 1));
    EXPECT_FALSE(s.player->isEnemyRunway);

    // Death: "Die" over everything, the clip's event switches the anchor off, and the anchor
    // is removed 1.5 s after the death.
    Ref<GameObject> root = &s.enemy->transform().parent()->gameObject();
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.record->isDie);
    EXPECT_TRUE(s.ani->IsPlaying("Die"));
    EXPECT_FALSE(s.ani->IsPlaying("Attack01"));
    EXPECT_TRUE(root->activeSelf());
    ASSERT_TRUE(s.RunUntil([&] { return !root->activeSelf(); }, 1));
    EXPECT_TRUE(root) << "switched off before it is removed";
    s.Run(0.7f);
    EXPECT_FALSE(root);
}

TEST(MeleeEnemy, AttackAreaLocksPatrolAndChaseForTwoSeconds) {
    MeleeStage s({0, 0, 0}, {0, 0, 2});
    s.PlaceInFrontOfHero(2);
    s.engine.Step();
    ASSERT_TRUE(s.ai->isAreaCheck[2]);
    // The hero steps out of reach at once: the enemy neither chases nor patrols meanwhile.
    s.hero->transform().SetPosition({0, 0, -5});
    s.Run(1.5f);
    EXPECT_TRUE(s.ai->isAreaCheck[1]);
    EXPECT_LT(Vector3::Distance(s.enemy->transform().position(), {0, 0, 2}), 0.01f);
    s.Run(0.6f);
    EXPECT_FALSE(s.ai->isAttackStart);
    s.Run(1);
    EXPECT_LT(s.Distance(), 3) << "chasing again once the lock ran out";
}

TEST(MeleeEnemy, StrongSwingOnARaisedGuard) {
    MeleeStage s({0, 0, 0}, {0, 0, 2});
    s.PlaceInFrontOfHero(2);
    s.engine.Step();
    s.heroState->isShield = true;
    s.ai->distance = 2;
    s.record->attackKind = 1;
    const int before = s.heroState->currentHp;
    s.ai->FrameEvent_Damage();
    EXPECT_TRUE(s.heroState->isShieldHit);
    EXPECT_EQ(s.heroState->shieldHitState, 1);
    EXPECT_FALSE(s.heroState->isDown);
    EXPECT_EQ(s.hud->panal_Contents->transform().childCount(), 0) << "no stun roll through a guard";
    // 3 x (19..23) less int(0.55 x hit): 26..31.
    EXPECT_GE(before - s.heroState->currentHp, 26);
    EXPECT_LE(before - s.heroState->currentHp, 31);
    auto numbers = s.engine.FindObjectsOfType<DamageTextProcess>();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back()->tMesh->text.find("CRITICAL"), std::string::npos);
    EXPECT_EQ(s.record->attackKind, 0);
}

TEST(MeleeEnemy, SwingMissesOutsideReachOrCone) {
    struct Case {
        float distance;
        float facing;
        bool lands;
    } cases[] = {{2.4f, 180, true}, {2.6f, 180, false}, {2.0f, 180 + 44, true}, {2.0f, 180 + 46, false}};
    for (const Case& c : cases) {
        MeleeStage s({0, 0, 0}, {0, 0, 2});
        s.PlaceInFrontOfHero(2);
        s.enemy->transform().SetEulerAngles({0, c.facing, 0});
        s.ai->distance = c.distance;
        const int before = s.heroState->currentHp;
        s.ai->FrameEvent_Damage();
        EXPECT_EQ(s.heroState->currentHp < before, c.lands) << c.distance << " " << c.facing;
    }
}

TEST(MeleeEnemy, CastleAttackerTurnsBackToTheCastleAfterAnUnguardedHit) {
    for (bool guard : {false, true}) {
        MeleeStage s({0, 0, 0}, {0, 0, 2});
        GameObject* castle = NewObject("Castle");
        castle->AddComponent<BattleAllyState>().isCastle = true;
        s.record->isCastleBattle = true;
        s.record->castleTarget = castle;
        s.record->target = s.hero;
        s.PlaceInFrontOfHero(2);
        s.heroState->isShield = guard;
        s.ai->distance = 2;
        s.ai->FrameEvent_Damage();
        EXPECT_EQ(s.record->target.get(), guard ? s.hero : castle);
        EXPECT_EQ(s.hud->panal_Contents->transform().childCount(), 0) << "no stun in the castle battle";
    }
}

TEST(MeleeEnemy, HeroDeathFreezesEveryEnemyInIdle) {
    MeleeStage s({0, 0, 0}, {0, 0, 6});
    s.Run(1);
    s.record->currentHp = 0;  // not noticed yet
    s.heroState->isDie = true;
    s.Run(1);
    EXPECT_FALSE(s.record->isDie);
    EXPECT_TRUE(s.ani->IsPlaying("Idle"));
}

TEST(MeleeEnemy, EnemyKilledWhileBackingOffKeepsRetreatingAtTen) {
    MeleeStage s({0, 0, 0}, {0, 0, 6});
    s.record->isRunway = true;
    s.engine.Step();
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.record->isDie);
    EXPECT_FLOAT_EQ(s.agent->speed, 10);
    EXPECT_TRUE(s.ani->IsPlaying("Die"));
}

TEST(MeleeEnemy, FightsTheHeroToTheEnd) {
    MeleeStage s({0, 0, 0}, {0, 0, 7}, /*heroFights=*/true);
    Ref<GameObject> root = &s.enemy->transform().parent()->gameObject();
    ASSERT_TRUE(s.RunUntil([&] { return !root; }, 90));
    EXPECT_LT(s.heroState->currentHp, s.heroState->maxHp) << "the enemy landed hits";
    EXPECT_FALSE(s.player->targetEnemy);
    EXPECT_TRUE(s.player->enemies.empty());
    EXPECT_FALSE(s.heroState->isDie);
}

}  // namespace
}  // namespace vrpg
