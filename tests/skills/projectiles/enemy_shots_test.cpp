// The two plain enemy shots on a small stage: the lob to where the target stood, landing and
// time-out, the straight shot with its two ranges and its miss, and the hit on the party.
#include <gtest/gtest.h>

#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// A stage with the hero 10 units from the muzzle on the ground plane. Its helpers build a lob, a
// straight shot and a golem, and the tests then change positions by hand.
struct ShotStage : BattleStage {
    GameObject* muzzle = nullptr;
    ShotStage() {
        BuildHud();
        BuildHero({6, 0, 8});
        // With the player component off, the hero stays where a test puts it.
        player->SetEnabled(false);
        muzzle = NewObject("AttackPoint");
        muzzle->transform().SetPosition({0, 1.5f, 0});
        engine.Step();
    }
    // The lobbed template: the shot on a child, the two markers beside it.
    Bullet_EnemyParabola& Lob(GameObject* target, float speed = 1, int attackKind = 0) {
        Prefab lob = MakePrefab("Lob", [speed](GameObject& root) {
            NewObject("StartPoint", &root.transform());
            NewObject("DestPoint", &root.transform());
            GameObject* shot = NewObject("Shot", &root.transform());
            auto& b = shot->AddComponent<Bullet_EnemyParabola>();
            b.arc.speed = speed;
            b.startPoint = &root.transform().Find("StartPoint")->gameObject();
            b.destPoint = &root.transform().Find("DestPoint")->gameObject();
            b.bulletMesh = NewObject("Body", &shot->transform());
            // Both effects start hidden, so an active one tells whether the shot struck a fighter
            // or the ground.
            for (const char* fx : {"HitFx", "GroundFx"}) NewObject(fx, &shot->transform())->SetActive(false);
            b.hitFx = &shot->transform().Find("HitFx")->gameObject();
            b.groundFx = &shot->transform().Find("GroundFx")->gameObject();
        });
        GameObject* root = Instantiate(lob, muzzle->transform().position(), muzzle->transform().rotation());
        auto& shot = *root->GetComponentInChildren<Bullet_EnemyParabola>();
        // The launch point and the target must be assigned before the next step, because the shot
        // reads them on its first frame and removes itself without a launch point.
        shot.StartPos = muzzle;
        shot.DestPos = target;
        shot.shot.enemyLevel = 10;
        shot.shot.attackKind = attackKind;
        return shot;
    }
    // With the default speed of 0 the shot stays at the given place, which keeps the gap to the
    // hero exact in the range test.
    Bullet_EnemyStraight& Straight(Vector3 at, bool trap, float speed = 0, float stayTime = 5) {
        GameObject* o = NewObject("Straight");
        o->transform().SetPosition(at);
        auto& b = o->AddComponent<Bullet_EnemyStraight>();
        b.speed = speed;
        b.stayTime = stayTime;
        b.isTrap = trap;
        b.shot.enemyLevel = 10;
        b.bulletMesh = NewObject("Body", &o->transform());
        b.missFx = NewObject("MissFx", &o->transform());
        b.missFx->SetActive(false);
        return b;
    }
    // An ally that the shots find by its tag. Its 500 health is the mark against which a hit would
    // show.
    GameObject* Golem(Vector3 at) {
        GameObject* g = NewObject("Golem");
        g->SetTag("Golem");
        g->transform().SetPosition(at);
        g->AddComponent<BattleAllyState>().currentHp = 500;
        return g;
    }
};

TEST(EnemyLob, FliesTheArcAndHitsTheTarget) {
    ShotStage s;
    Bullet_EnemyParabola& shot = s.Lob(s.hero);
    // The Ref turns empty when the object is destroyed, so it can be tested after the shot itself
    // is gone. It holds the root because the markers must go with the shot.
    Ref<GameObject> root = &shot.transform().root().gameObject();
    const int before = s.heroState->currentHp;
    float top = 0;
    for (int i = 0; i < 60 * 5 && !shot.isCheck; ++i) {
        s.engine.Step();
        top = std::max(top, shot.transform().position().y);
    }
    // isCheck says that a fighter was struck. isHit alone also follows a landing or a time-out.
    ASSERT_TRUE(shot.isCheck);
    EXPECT_NEAR(top, 30, 0.5f);
    EXPECT_LT(Vector3::Distance(shot.transform().position(), s.hero->transform().position()), 1.0f);
    // The damage has a random part, so the test accepts the range 19 to 23.
    EXPECT_GE(before - s.heroState->currentHp, 19);
    EXPECT_LE(before - s.heroState->currentHp, 23);
    EXPECT_TRUE(shot.hitFx->activeSelf());
    EXPECT_FALSE(shot.bulletMesh->activeSelf());
    EXPECT_EQ(s.heroState->hitShieldTarget.get(), &shot.gameObject());
    s.Run(3.1f);
    EXPECT_FALSE(root);
}

TEST(EnemyLob, MissesATargetThatMovedAndLands) {
    ShotStage s;
    // Speed 2 halves a flight of about 2.03 s, so the shot lands well before its time-out of 3 s.
    Bullet_EnemyParabola& shot = s.Lob(s.hero, 2);
    Ref<GameObject> root = &shot.transform().root().gameObject();
    // The shot fixes its destination on this step. If the hero moved first, the shot would aim at
    // the new place.
    s.engine.Step();
    s.hero->transform().SetPosition({-20, 0, 0});
    const int before = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return shot.isHit; }, 2));
    EXPECT_TRUE(shot.groundFx->activeSelf());
    EXPECT_NEAR(shot.transform().position().x, 6, 0.5f);
    EXPECT_NEAR(shot.transform().position().z, 8, 0.5f);
    EXPECT_EQ(s.heroState->currentHp, before);
    s.Run(2.1f);
    EXPECT_FALSE(root);
}

TEST(EnemyLob, TimesOutInTheAirYetStillHitsWhoComesNear) {
    ShotStage s;
    // At speed 0.2 the flight would take about 10 s, so the 3 s limit stops the shot while it is
    // still high up.
    Bullet_EnemyParabola& shot = s.Lob(s.hero, 0.2f);
    s.Run(3.05f);
    ASSERT_TRUE(shot.isHit);
    EXPECT_FALSE(shot.isCheck);
    Vector3 frozen = shot.transform().position();
    ASSERT_GT(frozen.y, 0.1f);
    s.engine.Step();
    EXPECT_EQ(shot.transform().position(), frozen);
    const int before = s.heroState->currentHp;
    // Brings the hero to half a unit below the resting shot, which still looks for fighters after
    // its time-out.
    s.hero->transform().SetPosition(frozen + Vector3{0, -0.5f, 0});
    s.engine.Step();
    EXPECT_LT(s.heroState->currentHp, before);
}

TEST(EnemyLob, TheFirstFighterFoundIsTheOnlyVictim) {
    ShotStage s;
    // The golem stands on the hero's own spot, so distance cannot decide between them and the
    // search order does.
    GameObject* golem = s.Golem({6, 0, 8});
    Bullet_EnemyParabola& shot = s.Lob(golem);
    const int hero = s.heroState->currentHp;
    ASSERT_TRUE(s.RunUntil([&] { return shot.isCheck; }, 5));
    // The extra second shows that the golem is not struck later, while the shot's remains are
    // still there.
    s.Run(1);
    EXPECT_LT(s.heroState->currentHp, hero) << "\"Player\" is searched before \"Golem\"";
    EXPECT_EQ(golem->GetComponent<BattleAllyState>()->currentHp, 500);
}

TEST(EnemyLob, NoStartPointRemovesTheShot) {
    ShotStage s;
    Bullet_EnemyParabola& shot = s.Lob(s.hero);
    shot.StartPos = nullptr;
    Ref<GameObject> self = &shot.gameObject();
    s.engine.Step();
    EXPECT_FALSE(self);
}

TEST(EnemyShotHit, GuardedShotsAreCutTwiceStrongOnesKnockDown) {
    struct Case {
        bool guard, strong, noneStun;
        bool down;
        int state;
    } cases[] = {
        {true, true, false, false, 1},
        {true, false, false, false, 0},
        {false, true, false, true, -1},
        {false, true, true, true, -1},
    };
    for (const Case& c : cases) {
        ShotStage s;
        // Level 10 reads row 9, the row changed here. Strong shots then deal 30, 33 or 36 before
        // the guard.
        s.tables().enemyData.sheets[0].list[9].NomalDamage = 10;
        s.pdata->currentShieldDefence = 0.5f;
        s.heroState->isShield = c.guard;
        // The value -1 marks the state as untouched. An unguarded hit must leave it so, while a
        // guarded one writes 1 for a strong shot and 0 for a weak one.
        s.heroState->shieldHitState = -1;
        EnemyShotData shotData{c.strong ? 1 : 0, 10, 1, c.noneStun};
        GameObject* shot = NewObject("Shot");
        const int before = s.heroState->currentHp;
        int passed = EnemyShotHitDamage(shotData, *s.heroState, *s.pdata, s.hud, *shot);
        if (c.guard && c.strong) {
            EXPECT_TRUE(passed == 15 || passed == 17 || passed == 18) << passed;  // 30, 33, 36 less half
        }
        const int taken = before - s.heroState->currentHp;
        // The guard cuts a second time when the hero takes the damage: a strong 30 is passed on as
        // 15, and 15 - int(7.5) leaves 8 taken.
        EXPECT_EQ(taken, c.guard ? passed - static_cast<int>(0.5f * passed) : passed);
        EXPECT_EQ(s.heroState->isDown, c.down);
        EXPECT_EQ(s.heroState->isShieldHit, c.guard);
        EXPECT_EQ(s.heroState->shieldHitState, c.state);
        EXPECT_EQ(s.heroState->hitShieldTarget.get(), shot);
    }
    ShotStage s;
    GameObject* shot = NewObject("Shot");
    EXPECT_EQ(EnemyShotHitDamage({2, 10, 0, false}, *s.heroState, *s.pdata, s.hud, *shot), 0)
        << "unknown kind";
}

TEST(EnemyShotHit, StrongShotsRollAStunOnTheHeroUnlessInTheCastleBattle) {
    for (bool noneStun : {false, true}) {
        ShotStage s;
        GameObject* shot = NewObject("Shot");
        // The stun is a roll, so one hit might bring none. Thirty hits make an icon all but
        // certain where stuns are allowed.
        for (int i = 0; i < 30; ++i)
            EnemyShotHitDamage({1, 1, 2, noneStun}, *s.heroState, *s.pdata, s.hud, *shot);
        EXPECT_EQ(s.hud->panal_Contents->transform().childCount() > 0, !noneStun);
    }
}

TEST(EnemyStraightShot, TrapShotsReachFartherAndMissesRest) {
    struct Case {
        bool trap;
        float gap;
        bool hit;
    } cases[] = {{true, 1.9f, true}, {true, 2.1f, false}, {false, 0.5f, true}, {false, 0.7f, false}};
    // The gaps bracket the two ranges: a trap shot reaches somewhere between 1.9 and 2.1, a plain
    // one between 0.5 and 0.7.
    for (const Case& c : cases) {
        ShotStage s;
        Bullet_EnemyStraight& shot =
            s.Straight(s.hero->transform().position() + Vector3{c.gap, 0, 0}, c.trap);
        const int before = s.heroState->currentHp;
        s.engine.Step();
        EXPECT_EQ(s.heroState->currentHp < before, c.hit) << c.trap << " " << c.gap;
        // A miss here leaves isStop false, because only one frame has passed and the stay time of
        // 5 s is far from over.
        EXPECT_EQ(shot.isStop, c.hit);
    }
}

TEST(EnemyStraightShot, FliesForwardMissesAfterItsStayTimeAndStillHitsWhileResting) {
    ShotStage s;
    Bullet_EnemyStraight& shot = s.Straight({-10, 0, 0}, false, 5, 1);
    Ref<GameObject> self = &shot.gameObject();
    // A yaw of 90 degrees turns forward from z to x. Half a second at speed 5 then takes the shot
    // from -10 to -7.5.
    shot.transform().SetEulerAngles({0, 90, 0});
    s.Run(0.5f);
    EXPECT_NEAR(shot.transform().position().x, -7.5f, 0.1f);
    // The total of 1.1 s passes the stay time of 1 s, so the shot has missed and rests.
    s.Run(0.6f);
    EXPECT_TRUE(shot.missFx->activeSelf());
    EXPECT_FLOAT_EQ(shot.speed, 0);
    const int before = s.heroState->currentHp;
    // The hero is put right onto the resting shot, which must still hurt until it is removed.
    s.hero->transform().SetPosition(shot.transform().position());
    s.engine.Step();
    EXPECT_LT(s.heroState->currentHp, before);
    s.Run(2.1f);
    EXPECT_FALSE(self);
}

}  // namespace
}  // namespace vrpg
