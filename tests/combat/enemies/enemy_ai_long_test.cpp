// The ranged enemy on a small stage: it keeps its distance and shoots on its cool-down, lobs
// at where its target stood, patrols while the target is far, stands while caught, winds up a
// strong shot below half HP, backs off, and dies; and the castle-defence range past 30.
#include "combat/enemies/enemy_ai_long.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ranged_enemies.h"
#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"
#include "stages/enemy_spawn.h"
#include "stages/follow_object.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// Builds a HUD, a hero and one spawned enemy, then keeps raw pointers to the enemy's components
// for the tests. Those pointers dangle once the anchor is removed, so a test that runs past a
// death must hold a Ref to the root instead.
struct RangedStage : BattleStage {
    GameObject* enemy = nullptr;
    EnemyAI_Long* ai = nullptr;
    EnemyDieResult* record = nullptr;
    Animation* ani = nullptr;
    NavMeshAgent* agent = nullptr;
    int shots = 0;  // shot clips started
    std::vector<float> shotTimes;

    // A hero that never swings, so the enemy's side can be followed alone.
    RangedStage(Vector3 enemyAt, const char* kind = "GoblinArcher") {
        BuildHud();
        BuildHero({});
        player->SetEnabled(false);
        GameObject* anchor =
            SpawnWithAgent(RangedEnemyPrefab(*FindRangedKind(kind)), enemyAt, Quaternion::identity());
        enemy = &anchor->transform().Find("Enemy")->gameObject();
        ai = enemy->GetComponent<EnemyAI_Long>();
        record = enemy->GetComponent<EnemyDieResult>();
        record->currentLevel = 10;
        ani = enemy->GetComponent<Animation>();
        agent = enemy->GetComponent<NavMeshAgent>();
        // Counts starts of the clip, not frames: a shot is added when the clip plays now and did
        // not on the previous frame, so a clip lasting 40 frames counts once. The hook holds a Ref
        // because it can outlast the enemy, and it captures this, so the stage must stay where it
        // was built.
        engine.AddPhaseHook(FramePhase::LateUpdate, [this, clips = Ref<Animation>(ani)] {
            if (!clips) return;
            bool playing = clips->IsPlaying("Attack01");
            if (playing && !wasShooting_) {
                ++shots;
                shotTimes.push_back(engine.time());
            }
            wasShooting_ = playing;
        });
        engine.Step();
    }
    float Distance() const {
        return Vector3::Distance(enemy->transform().position(), hero->transform().position());
    }

  private:
    bool wasShooting_ = false;
};

TEST(RangedEnemy, KeepsItsDistanceRoamsAroundTheTargetAndShoots) {
    RangedStage s({6, 0, 0});
    EXPECT_EQ(s.ani->State("Attack01")->layer, 2);
    EXPECT_EQ(s.ani->State("Hit")->layer, 5);
    const int full = s.heroState->currentHp;
    Vector3 lastPoint = s.ai->besetPoint;
    int points = 0;
    while (s.engine.time() < 20) {
        s.engine.Step();
        if (s.ai->besetPoint != lastPoint) {
            lastPoint = s.ai->besetPoint;
            ++points;
            // The ring is measured on the frame the point changes, against where the hero stands
            // then; a later check could compare an old point with a moved hero.
            const float ring = Vector3::Distance(lastPoint, s.hero->transform().position());
            EXPECT_GE(ring, 4 - 1e-3f);
            EXPECT_LE(ring, 8 + 1e-3f);
        }
        if (s.ani->IsPlaying("Attack01")) {
            EXPECT_FLOAT_EQ(s.agent->speed, 0);
        }
    }
    EXPECT_GE(points, 2) << "a new roaming point every 3-6 s of roaming";
    // An ASSERT, because the next line reads shotTimes[0], which does not exist if nothing was
    // fired.
    ASSERT_GE(s.shots, 4);
    EXPECT_NEAR(s.shotTimes[0], 3.0f, 0.05f) << "the first shot 3 s after the target came in range";
    for (size_t i = 1; i < s.shotTimes.size(); ++i) EXPECT_GE(s.shotTimes[i] - s.shotTimes[i - 1], 2 - 1e-3f);
    EXPECT_LT(s.heroState->currentHp, full) << "the arrows land";
}

TEST(RangedEnemy, LobsAtWhereTheTargetStood) {
    RangedStage s({6, 0, 0}, "SnowMage");
    const int full = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return s.engine.FindObjectOfType<Bullet_EnemyParabola>() != nullptr; }, 4));
    Bullet_EnemyParabola& lob = *s.engine.FindObjectOfType<Bullet_EnemyParabola>();
    EXPECT_EQ(lob.DestPos.get(), s.hero);
    EXPECT_EQ(lob.StartPos.get(), s.ai->attackPoint.get());
    EXPECT_EQ(lob.shot.enemyLevel, 10);
    EXPECT_EQ(s.record->attackKind, 0);
    ASSERT_TRUE(s.RunUntil([&] { return s.heroState->currentHp < full; }, 3));
    EXPECT_GE(full - s.heroState->currentHp, 19);
    EXPECT_LE(full - s.heroState->currentHp, 23);
}

TEST(RangedEnemy, PatrolsAroundItsAnchorWhileTheTargetIsFar) {
    RangedStage s({20, 0, 0});
    // The hero is moved after the stage's first frame, which widens the gap from 20 to 35.
    s.hero->transform().SetPosition({-15, 0, 0});
    s.Run(12);
    EXPECT_EQ(s.shots, 0);
    EXPECT_LE(Vector3::Distance(s.ai->patrolPoint, {20, 0, 0}), 20 + 1e-3f);
    // The origin lies exactly 20 from the anchor, so a point left at zero would pass the range
    // check above; this line rules that out.
    EXPECT_NE(s.ai->patrolPoint, Vector3::zero());
    EXPECT_FLOAT_EQ(s.agent->speed, 5);
}

TEST(RangedEnemy, CaughtItStandsBetweenShotsUntilTheTargetIsFiveAway) {
    RangedStage s({3, 0, 0});
    s.record->isCatch = true;
    // One second is shorter than the 3 s wait before a first shot, so the idle pose is seen
    // without a shot cutting in.
    s.Run(1);
    EXPECT_TRUE(s.record->isCatch);
    EXPECT_FLOAT_EQ(s.agent->speed, 0);
    EXPECT_TRUE(s.ani->IsPlaying("Idle"));
    s.agent->Warp({7, 0, 0});
    s.engine.Step();
    EXPECT_FALSE(s.record->isCatch);
    EXPECT_FLOAT_EQ(s.agent->speed, 5);
}

TEST(RangedEnemy, BelowHalfHpItWindsUpAStrongShotThatKnocksDown) {
    RangedStage s({6, 0, 0});
    s.record->currentHp = s.record->maxHp / 2;  // exactly half still shoots normally
    ASSERT_TRUE(s.RunUntil([&] { return s.shots == 3; }, 12));
    EXPECT_FALSE(s.record->isStrongAttack);
    s.record->currentHp = s.record->maxHp / 2 - 1;
    // The phases are followed in order: isStrongAttack goes up, the clip slows to 0.2, attackKind
    // turns 1 as the speed returns to 1, and the kind drops to 0 once the arrow carries it. The 60
    // s limit leaves room for ordinary shots before the strong one.
    ASSERT_TRUE(s.RunUntil([&] { return s.record->isStrongAttack; }, 60));
    EXPECT_FLOAT_EQ(s.ai->attackTime, 3.5f);
    s.engine.Step();
    EXPECT_FLOAT_EQ(s.ani->State("Attack01")->speed, 0.2f);
    ASSERT_TRUE(s.RunUntil([&] { return s.record->attackKind == 1; }, 3)) << "the wind-up's end";
    EXPECT_FLOAT_EQ(s.ani->State("Attack01")->speed, 1);
    ASSERT_TRUE(s.RunUntil([&] { return s.record->attackKind == 0; }, 1)) << "the shot takes the kind";
    EXPECT_EQ(s.engine.FindObjectsOfType<Bullet_EnemyStraight>().back()->shot.attackKind, 1);
    EXPECT_TRUE(s.RunUntil([&] { return s.heroState->isDown; }, 2))
        << "the strong arrow knocks the hero down";
}

TEST(RangedEnemy, BacksOffNeverReactsToHitsAndDies) {
    RangedStage s({6, 0, 0});
    s.Run(0.5f);
    s.record->isHit = true;
    s.engine.Step();
    EXPECT_FALSE(s.ani->IsPlaying("Hit"));
    s.record->isRunway = true;
    s.player->isEnemyRunway = true;
    s.engine.Step();
    EXPECT_TRUE(s.ai->isAvoid);
    EXPECT_TRUE(s.ani->IsPlaying("BackJump"));
    const float before = s.Distance();
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(s.agent->speed, 10);
    // Half a second at speed 10 covers about 5 units; asking for more than 3 leaves slack for
    // getting up to speed.
    EXPECT_GT(s.Distance(), before + 3);
    ASSERT_TRUE(s.RunUntil([&] { return !s.ai->isAvoid; }, 1));
    EXPECT_FALSE(s.player->isEnemyRunway);

    // A Ref turns false when its object is destroyed, which is how the removal is checked at the
    // end.
    Ref<GameObject> root = &s.enemy->transform().parent()->gameObject();
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.record->isDie);
    EXPECT_TRUE(s.ani->IsPlaying("Die"));
    EXPECT_FLOAT_EQ(s.agent->speed, 7);
    s.Run(1.6f);
    EXPECT_FALSE(root);
}

TEST(RangedEnemy, ACastleRangePastThirtyRoamsAndResetsItsCoolDownWithoutShooting) {
    RangedStage s({40, 0, 0});
    s.ai->attackRadius = 80;
    // The castle battle's monsters are never put to sleep by their distance switch.
    s.enemy->transform()
        .parent()
        ->Find("DistanceSwitch")
        ->gameObject()
        .GetComponent<FollowObject>()
        ->isDefence = true;
    // The constructor already ran a frame at distance 40, before isDefence was set, so the switch
    // may have put the enemy to sleep; it is woken by hand.
    s.enemy->SetActive(true);
    float highest = 0;
    bool reset = false;
    for (int i = 0; i < 60 * 10; ++i) {
        float before = s.ai->attackCoolTime;
        // The target keeps 40 away however the enemy roams.
        s.hero->transform().SetPosition(s.enemy->transform().position() + Vector3{40, 0, 0});
        s.engine.Step();
        highest = std::max(highest, s.ai->attackCoolTime);
        if (s.ai->attackCoolTime < before) reset = true;
    }
    EXPECT_TRUE(reset) << "the cycle passes";
    // The counter may pass 3.5 by part of a frame before it is reset, hence the extra 0.02.
    EXPECT_LE(highest, 3.5f + 0.02f);
    EXPECT_EQ(s.shots, 0);
}

TEST(RangedEnemy, TheHerosDeathFreezesItInIdle) {
    RangedStage s({6, 0, 0});
    s.heroState->isDie = true;
    // Zero HP would otherwise kill the enemy on the next frame, so this shows that the hero's
    // death takes precedence. The 4 s run outlasts the 3 s before a first shot, so a count of zero
    // means something.
    s.record->currentHp = 0;
    s.Run(4);
    EXPECT_EQ(s.shots, 0);
    EXPECT_FALSE(s.record->isDie);
    EXPECT_TRUE(s.ani->IsPlaying("Idle"));
}

}  // namespace
}  // namespace vrpg
