// The traps as their scene builders place them: the gear's contact hit on the hero with and
// without the guard and on the golem, the lava's flare and burn rhythm, the stone thrower's
// shots while the hero is in its zone, and the cannon's attack cycle and break.
#include "stages/props/traps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/method_names.h"
#include "engine/physics/collider.h"
#include "scenes/stage_traps.h"
#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"
#include "stages/quests/quest_check_process.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

struct TrapsTest : testing::StageFixture {
    BattleAllyState* heroState = nullptr;
    BoxCollider* heroBody = nullptr;
    TrapsTest() {
        pdata->currentLevel = 10;
        AddHero({0, 0, -50});
        heroState = &hero->AddComponent<BattleAllyState>();
        heroState->isPlayer = true;
        heroState->isInfinite = true;  // alive through every burn
        heroBody = &hero->AddComponent<BoxCollider>();
        AddItemManager();
    }
    int ND() const { return pdata->GetEnemyData(pdata->currentLevel).NomalDamage; }
    void HeroAt(Vector3 at) { hero->transform().SetPosition(at); }
    int HeroHp() const { return heroState->currentHp; }
};

TEST_F(TrapsTest, AGearHitsByTheHerosLevelAndTheGuardTakesItsShare) {
    GameObject& gear = PlaceGear({0, 0, 0});
    engine.Step();
    pdata->currentShieldDefence = 0.25f;
    const int nd = ND();
    const int top = static_cast<int>(6.5f * static_cast<float>(nd + static_cast<int>(nd * 0.3f) - 1));
    struct Case {
        bool guard;
        float share;
    } cases[] = {{false, 1}, {true, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        for (int i = 0; i < 40; ++i) {
            heroState->isShield = c.guard;
            heroState->isDown = heroState->isShieldHit = false;
            const int damage = TrapContactHit(*gear.GetComponent<TrapGear>(), *heroBody, *pdata);
            EXPECT_GE(damage, static_cast<int>(4.0f * nd * c.share) - 1);
            EXPECT_LE(damage, static_cast<int>(top * c.share) + 1);
            EXPECT_EQ(heroState->isDown, !c.guard);
            EXPECT_EQ(heroState->isShieldHit, c.guard);
            EXPECT_EQ(heroState->hitShieldTarget.get(), &gear);
        }
    }

    // A golem takes the same rule with a tenth of ND for the spread, and is no knock-back's aim.
    GameObject* golem = engine.NewObject("Golem");
    golem->SetTag("Golem");
    auto& golemState = golem->AddComponent<BattleAllyState>();
    golemState.isInfinite = true;
    auto& golemBody = golem->AddComponent<BoxCollider>();
    engine.Step();
    const int golemTop = static_cast<int>(6.5f * static_cast<float>(nd + static_cast<int>(nd * 0.1f) - 1));
    heroState->hitShieldTarget = nullptr;
    for (int i = 0; i < 40; ++i) {
        golemState.isDown = false;
        const int damage = TrapContactHit(*gear.GetComponent<TrapGear>(), golemBody, *pdata);
        EXPECT_GE(damage, 4 * nd);
        EXPECT_LE(damage, golemTop);
        EXPECT_TRUE(golemState.isDown);
        EXPECT_EQ(golemState.hitShieldTarget.get(), nullptr);
    }
    EXPECT_EQ(heroState->hitShieldTarget.get(), nullptr);
}

TEST_F(TrapsTest, ARollingLogRollsBetweenItsEndsAndHitsLikeAGear) {
    GameObject& track = PlaceRollingLog({0, 0, 0});
    Transform& log = track.transform().Find("RollingLog")->gameObject().transform();
    engine.Step();
    float nearest = 0, farthest = 0;
    bool turnedAtFar = false, turnedAtNear = false;
    float last = log.localPosition().z, lastStep = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine.Step();
        const float z = log.localPosition().z, step = z - last;
        if (lastStep > 0 && step < 0) turnedAtFar = true;
        if (lastStep < 0 && step > 0) turnedAtNear = true;
        nearest = std::min(nearest, z);
        farthest = std::max(farthest, z);
        last = z;
        lastStep = step;
    }
    EXPECT_TRUE(turnedAtFar);
    EXPECT_TRUE(turnedAtNear);
    EXPECT_GE(farthest, 8);
    EXPECT_LT(farthest, 8.2f);
    EXPECT_LE(nearest, -8);
    EXPECT_GT(nearest, -8.2f);

    heroState->isShield = false;
    log.gameObject().GetComponent<TrapRolling>()->OnTriggerEnter(*heroBody);
    EXPECT_TRUE(heroState->isDown);
    EXPECT_EQ(heroState->hitShieldTarget.get(), &log.gameObject());
}

TEST_F(TrapsTest, ALavaPoolFlaresFiveSecondsAfterTheHeroComesAndBurnsEveryTwo) {
    GameObject& pool = PlaceLava({0, 0, 0});
    engine.Step();
    HeroAt({5, 0, 0});
    engine.Step();
    const int start = HeroHp();
    engine.RunSeconds(6.4f);  // the flare at 5 s, the first burn 1.5 s later
    EXPECT_EQ(HeroHp(), start);
    EXPECT_TRUE(pool.transform().Find("LavaFlare")->gameObject().activeSelf());
    engine.RunSeconds(0.2f);
    const int burnt = start - HeroHp();
    EXPECT_GE(burnt, ND());
    EXPECT_LE(burnt, ND() + static_cast<int>(ND() * 0.1f));
    EXPECT_FALSE(heroState->isDown);
    engine.RunSeconds(2);
    EXPECT_LT(HeroHp(), start - burnt);

    // Leaving the area stops the flares; coming back starts their 5 s again.
    HeroAt({30, 0, 0});
    engine.RunSeconds(12);
    EXPECT_FALSE(pool.GetComponent<TrapLava>()->IsInvoking(method::kShowLava));
    EXPECT_FALSE(pool.transform().Find("LavaFlare")->gameObject().activeSelf());
    HeroAt({5, 0, 0});
    const int back = HeroHp();
    engine.RunSeconds(4.9f);
    EXPECT_EQ(HeroHp(), back);
    engine.RunSeconds(2.2f);
    EXPECT_LT(HeroHp(), back);
}

TEST_F(TrapsTest, AStoneThrowerShootsAtOnceInItsZoneAndThenWithinItsInterval) {
    PlaceStoneThrower({0, 0, 0});
    engine.Step();
    auto shots = [&] { return engine.FindObjectsOfType<Bullet_EnemyStraight>(true); };
    engine.RunSeconds(3);
    EXPECT_TRUE(shots().empty());
    HeroAt({1, 0, 1});
    engine.RunFrames(2);
    ASSERT_EQ(shots().size(), 1u);
    const Bullet_EnemyStraight& first = *shots().front();
    EXPECT_TRUE(first.isTrap);
    EXPECT_EQ(first.shot.attackKind, 1);
    EXPECT_EQ(first.shot.enemyLevel, 10);
    // Known by its id: once it has flown off, a later shot may live at its address.
    const unsigned firstId = first.gameObject().id();
    // The next within 1 to 5 s.
    engine.RunSeconds(0.9f);
    size_t fired = 0;
    for (int i = 0; i < 42 && fired == 0; ++i) {
        engine.RunSeconds(0.1f);
        for (Bullet_EnemyStraight* s : shots()) fired += s->gameObject().id() != firstId;
    }
    EXPECT_GT(fired, 0u);
}

TEST_F(TrapsTest, ACannonFiresOncePerCycleInRangeAndBreaksIntoStoneLoot) {
    GameObject& cannon = PlaceCannon({0, 0, 0});
    EnemyDieResult& record = *cannon.GetComponentInChildren<EnemyDieResult>();
    record.GetComponent<QuestCheckProcess>()->questId =
        pdata->GetQuestData(pdata->quest_SelectNumber).TargetID;
    engine.Step();
    // Shots fired in `seconds`: a new shot raises the number of shots in flight.
    auto fired = [&](float seconds) {
        int shots = 0;
        size_t before = engine.FindObjectsOfType<Bullet_EnemyParabola>(true).size();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.Step();
            const size_t now = engine.FindObjectsOfType<Bullet_EnemyParabola>(true).size();
            if (now > before) shots += static_cast<int>(now - before);
            before = now;
        }
        return shots;
    };
    EXPECT_EQ(fired(6), 0);  // the hero is out of range
    HeroAt({0, 0, 12});
    EXPECT_EQ(fired(0.6f), 1);  // the cycle starts at once and fires half-way through its clip
    EXPECT_EQ(fired(4.3f), 0);
    EXPECT_EQ(fired(0.8f), 1);  // the next cycle, 5 s after the first
    EXPECT_EQ(fired(9.6f), 1);

    const int count = pdata->quest_ProcessCount;
    const size_t loot = Pickups().size();
    record.currentHp = 0;
    engine.RunSeconds(1);
    EXPECT_TRUE(record.isDie);
    EXPECT_FALSE(record.gameObject().activeSelf());
    EXPECT_GT(Pickups().size(), loot);
    EXPECT_EQ(pdata->quest_ProcessCount, count + 1);
}

}  // namespace
}  // namespace vrpg
