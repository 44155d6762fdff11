// The boss skill objects on a small stage: the shared hit rule (the hero's random factor,
// knock-downs, the guard, the golem's share, one hit per fighter kind), the damage area once
// or while it lives, the travelling wave, and the lob that hurts where it lands.
#include <gtest/gtest.h>

#include "skills/projectiles/enemy_skill_damage_to_player.h"
#include "skills/projectiles/enemy_skill_hit.h"
#include "skills/projectiles/enemy_skill_parabola_to_player.h"
#include "skills/projectiles/enemy_skill_straight_to_player.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

constexpr int kLevelOf20 = 11;  // NomalDamage 20 in the stage's tables

// A stage with the hero at the origin and helpers for tagged fighters, fixed random draws and a
// direct call of the hit rule.
struct SkillStage : BattleStage {
    SkillStage() {
        BuildHud();
        BuildHero({});
        player->SetEnabled(false);
        engine.Step();
    }
    // The tag decides how the hit rule treats a fighter. Health starts at 1000, so the damage
    // taken is 1000 less what remains.
    BattleAllyState& Fighter(const char* tag, Vector3 at, bool castle = false) {
        GameObject* o = NewObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        auto& s = o->AddComponent<BattleAllyState>();
        s.isCastle = castle;
        s.currentHp = s.maxHp = 1000;
        return s;
    }
    // Seeds the stream so that the next integer draws come out as wanted: each is an upper
    // bound (draws from 0) and the value wanted, or -1 for any.
    void NextDraws(std::vector<std::pair<int, int>> draws) {
        // Tries seeds from 1 upwards on a separate stream, then gives the matching seed to the
        // engine, whose next draws repeat the probe's. Nothing may draw in between. A wanted value
        // must lie from 0 to its bound less 1, or the search does not end.
        for (uint64_t seed = 1;; ++seed) {
            RandomStream probe(seed);
            bool all = true;
            // The draw stands before the test for -1, so an entry that accepts any value still
            // uses up its draw. Once a draw fails the rest are skipped, which does no harm because
            // the seed is already rejected.
            for (auto [bound, want] : draws) all = all && (probe.Range(0, bound) == want || want < 0);
            if (all) {
                engine.random().Seed(seed);
                return;
            }
        }
    }
    // Wraps the rule for tests that need only the damage. The flags belong to the caller and carry
    // the one-hit rule from call to call; castle may be null.
    int Hit(EnemySkillHit hit, bool& hero, bool& golem, bool* castle, GameObject& self) {
        int damage = 0;
        float distance = 0;
        EnemySkillDamageToParty(hit, {hero, golem, castle}, *pdata, hud, self, damage, distance);
        return damage;
    }
};

TEST(EnemySkillHit, HeroGolemAndCastleTakeTheirSharesOnce) {
    struct Case {
        bool heroGuard, golemGuard;
        int heroTaken, golemTaken;
    } cases[] = {
        // (ND 20 + r 3) x 3.0 = 69, critical and knock-down; the golem's (20 + 3) x 1.8 = 41.
        {false, false, 69, 41},
        // Guarded: 69 - int(0.5 x 69) = 35 reaches PlayerDamage, which cuts its own guard
        // share (int(0.5 x 35) = 17); the golem's int((23 - 11) x 1.8) = 21, cut to 11.
        {true, true, 18, 11},
    };
    for (const Case& c : cases) {
        SkillStage s;
        s.pdata->currentShieldDefence = 0.5f;
        BattleAllyState& golem = s.Fighter("Golem", {1, 0, 0});
        // A second fighter with the hero's tag, also within range, to show that the search stops
        // at the first one.
        BattleAllyState& second = s.Fighter("Player", {0, 0, 1});
        BattleAllyState& castle = s.Fighter("Castle", {-1, 0, 0}, true);
        s.engine.Step();
        s.heroState->isShield = c.heroGuard;
        golem.isShield = c.golemGuard;
        GameObject* self = NewObject("Skill");
        const int hero = s.heroState->currentHp;
        bool heroHit = false, golemHit = false, castleHit = false;
        // r for the hero, the stun roll of an unguarded hit, r for the golem.
        if (c.heroGuard)
            s.NextDraws({{6, 3}, {6, 3}});
        else
            s.NextDraws({{6, 3}, {2, -1}, {6, 3}});
        // All the fighters stand within 1 unit of the centre and the range is 3, so distance
        // decides nothing here.
        s.Hit({{}, 3, 3.0f, 1, kLevelOf20, 4}, heroHit, golemHit, &castleHit, *self);
        EXPECT_EQ(hero - s.heroState->currentHp, c.heroTaken);
        EXPECT_EQ(1000 - golem.currentHp, c.golemTaken);
        EXPECT_EQ(second.currentHp, 1000) << "only the first \"Player\"";
        EXPECT_LT(castle.currentHp, 1000);
        EXPECT_TRUE(heroHit && golemHit && castleHit);
        EXPECT_EQ(s.heroState->isDown, !c.heroGuard);
        EXPECT_EQ(golem.isDown, !c.golemGuard);
        EXPECT_EQ(s.heroState->shieldHitState, c.heroGuard ? 1 : 0);
        EXPECT_EQ(s.heroState->isShieldHit, c.heroGuard);
        EXPECT_EQ(s.heroState->hitShieldTarget.get(), self);
        EXPECT_EQ(castle.hitShieldTarget.get(), self);

        // The same object hurts nobody twice.
        const int after = s.heroState->currentHp, golemAfter = golem.currentHp,
                  castleAfter = castle.currentHp;
        // The flags are still true from the first call, and they alone hold the damage back.
        s.Hit({{}, 3, 3.0f, 1, kLevelOf20, 4}, heroHit, golemHit, &castleHit, *self);
        EXPECT_EQ(s.heroState->currentHp, after);
        EXPECT_EQ(golem.currentHp, golemAfter);
        EXPECT_EQ(castle.currentHp, castleAfter);
    }
}

TEST(EnemySkillHit, OnlyStrictlyInsideTheRangeAndEveryCastleWithoutACastleFlag) {
    SkillStage s;
    BattleAllyState& a = s.Fighter("Castle", {2, 0, 0}, true);
    BattleAllyState& b = s.Fighter("Castle", {-2, 0, 0}, true);
    s.engine.Step();
    s.hero->transform().SetPosition({0, 0, 2});
    GameObject* self = NewObject("Lob");
    bool hero = false, golem = false;
    // The hero and both castles stand exactly 2 units away, so a range of 2 must miss and 2.01
    // must hit. With null for the castle flag nothing records a castle hit, so both castles can be
    // hurt in one call.
    s.Hit({{}, 2, 3, 1, kLevelOf20, 0}, hero, golem, nullptr, *self);
    EXPECT_FALSE(hero) << "a fighter exactly at the range is outside";
    s.Hit({{}, 2.01f, 3, 1, kLevelOf20, 0}, hero, golem, nullptr, *self);
    EXPECT_TRUE(hero);
    EXPECT_LT(a.currentHp, 1000);
    EXPECT_LT(b.currentHp, 1000);
}

TEST(EnemySkillArea, HurtsOnItsFirstFrameOnlyUnlessItTestsWhileItLives) {
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        SkillStage s;
        BattleAllyState& golem = s.Fighter("Golem", {10, 0, 0});
        s.engine.Step();
        GameObject* o = NewObject("DamageArea");
        auto& area = o->AddComponent<EnemySkillDamageToPlayer>();
        area.isUseMoveType = moving;
        area.attackRange = 3;
        area.deleteTime = 2;
        area.enemyLevel = kLevelOf20;
        Ref<GameObject> alive = o;
        const int hero = s.heroState->currentHp;
        s.engine.Step();
        // The area sets its own random factor, from 2.5 to 3.8, by the end of its first frame.
        EXPECT_GE(area.addDamage, 2.5f);
        EXPECT_LE(area.addDamage, 3.8f);
        const int first = hero - s.heroState->currentHp;
        // The base of 20 gets a draw of 0 to 5, so the damage runs from 2.5 x 20 = 50 to about 3.8
        // x 25 = 95.
        EXPECT_GE(first, static_cast<int>(2.5f * 20));
        EXPECT_LE(first, static_cast<int>(3.8f * 25));
        golem.transform().SetPosition({1, 0, 0});  // walks in later
        s.Run(0.5f);
        // The golem came in after the first frame, so it is hurt only by the area that keeps
        // testing.
        EXPECT_EQ(golem.currentHp < 1000, moving);
        const int golemOnce = golem.currentHp;
        s.Run(0.5f);
        EXPECT_EQ(golem.currentHp, golemOnce) << "once";
        EXPECT_EQ(s.heroState->currentHp, hero - first);
        // Brings the total past 2.05 s, just over the deleteTime of 2.
        s.Run(1.05f);
        EXPECT_FALSE(alive);
    }
}

TEST(EnemySkillWave, TravelsForwardAndHurtsWhatItPassesOnce) {
    SkillStage s;
    s.hero->transform().SetPosition({0, 0, 6});
    BattleAllyState& near = s.Fighter("Castle", {0, 0, 3}, true);
    BattleAllyState& far = s.Fighter("Castle", {0, 0, 9}, true);
    s.engine.Step();
    GameObject* o = NewObject("Wave");
    auto& wave = o->AddComponent<EnemySkillStraightToPlayer>();
    wave.speed = 10;
    wave.attackRange = 1;
    wave.deleteTime = 1.5f;
    wave.enemyLevel = kLevelOf20;
    Ref<GameObject> alive = o;
    const int hero = s.heroState->currentHp;
    // At speed 10 the wave is at about z = 2.5: half a unit from the near castle, but 3.5 from the
    // hero and outside its range of 1.
    s.Run(0.25f);
    EXPECT_EQ(s.heroState->currentHp, hero) << "not reached yet";
    EXPECT_LT(near.currentHp, 1000);
    // After 0.6 s in all the wave is at about z = 6, on the hero.
    s.Run(0.35f);
    EXPECT_LT(s.heroState->currentHp, hero);
    EXPECT_TRUE(s.heroState->isDown);
    // After a full second the wave is near z = 10 and has run over the far castle at 9. That
    // castle stays whole because the near one has used up the castle flag.
    s.Run(0.4f);
    EXPECT_EQ(far.currentHp, 1000) << "one castle only";
    EXPECT_GT(o->transform().position().z, 9);
    s.Run(0.55f);
    EXPECT_FALSE(alive);
}

struct LobStage : SkillStage {
    // This initializer runs after the SkillStage constructor, so the stage is already built when
    // the template is made.
    Prefab lob = MakePrefab("SkillLob", [](GameObject& root) {
        GameObject* start = NewObject("StartPoint", &root.transform());
        GameObject* dest = NewObject("DestPoint", &root.transform());
        GameObject* shot = NewObject("Shot", &root.transform());
        auto& b = shot->AddComponent<EnemySkillParabolaToPlayer>();
        b.arc.speed = 1.5f;
        b.arc.height = 10;
        b.attackRange = 3;
        b.startPoint = start;
        b.destPoint = dest;
        b.bulletMesh = NewObject("Body", &shot->transform());
        b.groundFx = NewObject("GroundFx", &shot->transform());
        b.groundFx->SetActive(false);
    });
    GameObject* muzzle = nullptr;
    LobStage() {
        muzzle = NewObject("AttackPoint");
        // The muzzle is 2 units up and 10 behind the hero; with the apex at 10 the lob rises 8
        // units.
        muzzle->transform().SetPosition({0, 2, -10});
    }
    EnemySkillParabolaToPlayer& Throw(GameObject* at) {
        GameObject* root = Instantiate(lob, muzzle->transform().position(), Quaternion::identity());
        auto& shot = *root->GetComponentInChildren<EnemySkillParabolaToPlayer>();
        // These must be set before the next step, as a skill without a launch point removes itself
        // on its first frame.
        shot.StartPos = muzzle;
        shot.DestPos = at;
        shot.enemyLevel = kLevelOf20;
        return shot;
    }
};

TEST(EnemySkillLob, HurtsEveryoneWhereItLandsAndNobodyInFlight) {
    LobStage s;
    BattleAllyState& golem = s.Fighter("Golem", {2, 0, 0});
    BattleAllyState& inFlight = s.Fighter("Golem", {0, 5, -5});  // under the arc
    BattleAllyState& castle1 = s.Fighter("Castle", {-2, 0, 0}, true);
    BattleAllyState& castle2 = s.Fighter("Castle", {0, 0, 2}, true);
    s.engine.Step();
    // A new object stands at the origin, so the lob comes down on the hero. The golem and both
    // castles are 2 units from there, inside the range of 3.
    GameObject* target = NewObject("Target");
    auto& shot = s.Throw(target);
    Ref<GameObject> root = &shot.transform().root().gameObject();
    const int hero = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return shot.isHit; }, 5));
    EXPECT_EQ(inFlight.currentHp, 1000);
    EXPECT_LT(s.heroState->currentHp, hero);
    EXPECT_LT(golem.currentHp, 1000);
    EXPECT_LT(castle1.currentHp, 1000);
    // Unlike the wave, the lob does not stop at one castle.
    EXPECT_LT(castle2.currentHp, 1000) << "every castle in range";
    EXPECT_TRUE(shot.groundFx->activeSelf());
    EXPECT_FALSE(shot.bulletMesh->activeSelf());
    EXPECT_NEAR(shot.transform().position().x, 0, 0.3f);
    EXPECT_NEAR(shot.transform().position().z, 0, 0.3f);
    s.Run(2.05f);
    EXPECT_FALSE(root);
}

TEST(EnemySkillLob, ATargetPointInTheAirLeavesItRestingThere) {
    LobStage s;
    GameObject* high = NewObject("High");
    high->transform().SetPosition({0, 5, 0});
    auto& shot = s.Throw(high);
    Ref<GameObject> root = &shot.transform().root().gameObject();
    // The flight itself takes little more than a second. The long wait shows that a lob which ends
    // in the air neither hurts nor times out, unlike the plain enemy lob with its 3 s limit.
    s.Run(10);
    ASSERT_TRUE(root);
    EXPECT_FALSE(shot.isHit);
    EXPECT_NEAR(shot.transform().position().y, 5, 0.3f);
}

TEST(EnemySkillLob, NoLaunchPointDropsTheSkill) {
    LobStage s;
    LogCapture log;
    auto& shot = s.Throw(s.hero);
    // Cleared between the throw and the first step, which is when the skill looks for its launch
    // point. The whole root must go, markers included.
    shot.StartPos = nullptr;
    Ref<GameObject> root = &shot.transform().root().gameObject();
    s.engine.Step();
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace vrpg
