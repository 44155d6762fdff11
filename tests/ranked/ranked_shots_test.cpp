// The ranked battle's shots and the soldiers' events that fire them: which unit an ordinary
// shot hits, the big bomb's burst, the healing shots of both sides, the lob's strong hits on
// the guarded hero, the arrows' re-targeting, the fizzle without a target, and no damage
// once the battle is decided.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ranked_soldiers.h"
#include "ranked/hexagon_frame_event.h"
#include "ranked/hexagon_parabola_shoot.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/hexagon_soldiers.h"
#include "ranked/hexagon_stright_shoot.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

// With the shooter at level 2 (NomalDamage 11) and a weapon attack of 0 every roll is
// 11 + 10 + 1: a shot's damage shows its element factor alone.
constexpr int kPlainHit = 22;
constexpr int kUnitHp = 1000;

struct ShotField : ::testing::Test, testing::BattleStage {
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;
    HexagonResultManager* keeper = nullptr;

    ShotField() {
        BuildHud();
        BuildHero({0, 0, -30});
        pdata->currentWeaponAttack = 0;
        hexagon.hexagonFriendlyTotalCount = hexagon.hexagonUserTotalCount = 5;
        keeper = &NewObject(kSpawnManagerName)->AddComponent<HexagonResultManager>();
        engine.Step();  // every record set up
    }
    EnemyDieResult& Rival(Vector3 at, int element = 1) {
        GameObject* o = NewObject("Rival");
        o->SetTag("Enemy");
        o->transform().SetPosition(at);
        auto& r = o->AddComponent<EnemyDieResult>();
        r.isHexagonBattleCharacter = true;
        r.property = element;
        r.currentHp = r.maxHp = kUnitHp;
        return r;
    }
    BattleAllyState& Own(Vector3 at, int element = 1) {
        GameObject* o = NewObject("Own");
        o->SetTag("Friendly");
        o->transform().SetPosition(at);
        auto& r = o->AddComponent<BattleAllyState>();
        r.isHexagonBattle = true;
        r.property = element;
        r.currentHp = r.maxHp = kUnitHp;
        return r;
    }
    GameObject* Marker(Vector3 at) {
        GameObject* o = NewObject("Marker");
        o->transform().SetPosition(at);
        return o;
    }
    // A lob of `kind` launched at `from` toward `to` by a level-2 shooter of `element`.
    HexagonParabolaShoot& Lob(bool friendly, RankedLob kind, Vector3 from, GameObject* to, int element = 2) {
        GameObject* copy = Instantiate(RankedLobPrefab(friendly, kind), from, Quaternion::identity());
        auto& s = *copy->GetComponentInChildren<HexagonParabolaShoot>(true);
        s.shot.enemyLevel = 2;
        s.shot.property = element;
        s.StartPos = Marker(from);
        s.DestPos = to;
        return s;
    }
    HexagonStrightShoot& Arrow(bool friendly, Vector3 from, bool targeting, GameObject* shooter = nullptr) {
        GameObject* copy = Instantiate(RankedArrowPrefab(friendly), from, Quaternion::identity());
        auto& s = *copy->GetComponent<HexagonStrightShoot>();
        s.shot.enemyLevel = 2;
        s.shot.property = 1;
        s.shot.isTargeting = targeting;
        s.shot.shooterPos = shooter;
        return s;
    }
};

TEST_F(ShotField, AnOrdinaryShotHitsOnlyTheFirstUnitWithinItsRadius) {
    auto& first = Rival({0, 0, 0}, 2);
    auto& second = Rival({0.3f, 0, 0}, 2);
    Lob(true, RankedLob::MagicBall, {0, 0.5f, 0}, Marker({0, 0, 20}));
    engine.Step();
    engine.Step();
    EXPECT_EQ(first.currentHp, kUnitHp - kPlainHit);
    EXPECT_EQ(second.currentHp, kUnitHp);
}

TEST_F(ShotField, ABigBombBurstsOnEveryFoeInItsRadiusThreeSecondsAfterLanding) {
    // Shooter element 2: x1.5 on element 1, x1 on 2, x0.5 on 3; the fourth stands outside.
    auto& weak = Rival({0.5f, 0, 0}, 1);
    auto& same = Rival({-0.5f, 0, 0}, 2);
    auto& strong = Rival({0, 0, 0.5f}, 3);
    auto& away = Rival({0, 0, 3}, 1);
    GameObject* spot = Marker({0, 0, 0});
    auto& bomb = Lob(true, RankedLob::BigBomb, {0, 0.05f, 0}, spot);  // lands at once
    engine.RunSeconds(2.9f);
    EXPECT_EQ(weak.currentHp, kUnitHp);  // nothing in flight or on landing
    engine.RunSeconds(0.2f);
    EXPECT_EQ(weak.currentHp, kUnitHp - 33);
    EXPECT_EQ(same.currentHp, kUnitHp - 22);
    EXPECT_EQ(strong.currentHp, kUnitHp - 11);
    EXPECT_EQ(away.currentHp, kUnitHp);
    EXPECT_TRUE(bomb.groundFx->activeSelf());
}

TEST_F(ShotField, HealingShotsHealTheirOwnSideByAFifthEvenAfterTheDecision) {
    // The player's healing shot: the hero and an own soldier in the radius, not a rival.
    heroState->currentHp = heroState->maxHp / 2;
    const int heroHurt = heroState->currentHp;
    auto& own = Own(hero->transform().position() + Vector3(0.5f, 0, 0));
    own.currentHp = 100;
    auto& rival = Rival(hero->transform().position() + Vector3(0, 0, 0.5f));
    rival.currentHp = 100;
    Lob(true, RankedLob::Healing, hero->transform().position() + Vector3(0, 0.05f, 0), hero);
    // The opponent's healing shot beside a nearly whole unit: capped at its maximum.
    auto& rivalHero = Rival({10, 0, 0});
    rivalHero.currentHp = kUnitHp - 50;
    Lob(false, RankedLob::Healing, {10, 0.05f, 0}, &rivalHero.gameObject());
    keeper->isBattleFinish = true;
    engine.RunSeconds(3.1f);
    EXPECT_EQ(heroState->currentHp, heroHurt + heroState->maxHp / 5);
    EXPECT_EQ(own.currentHp, 100 + kUnitHp / 5);
    EXPECT_LE(rival.currentHp, 100);  // the hero may strike it meanwhile
    EXPECT_EQ(rivalHero.currentHp, kUnitHp);
}

TEST_F(ShotField, NoShotHurtsOnceTheBattleIsDecided) {
    auto& rival = Rival({0, 0, 0});
    auto& own = Own({10, 0, 0});
    keeper->isBattleFinish = true;
    Lob(true, RankedLob::SmallBomb, {0, 0.5f, 0}, Marker({0, 0, 20}));
    Lob(true, RankedLob::BigBomb, {0, 0.05f, 0}, Marker({0, 0, 0}));
    Lob(false, RankedLob::MagicBall, {10, 0.5f, 0}, Marker({10, 0, 20}));
    Arrow(false, {10, 1.2f, -0.5f}, false);
    engine.RunSeconds(3.5f);
    EXPECT_EQ(rival.currentHp, kUnitHp);
    EXPECT_EQ(own.currentHp, kUnitHp);
}

TEST_F(ShotField, TheOpponentsLobsStrikeTheGuardedHeroHardOneTimeInFive) {
    heroState->isShield = true;
    heroState->currentHp = heroState->maxHp = 1000000;
    int strong = 0, hits = 0;
    for (int i = 0; i < 100; ++i) {
        heroState->shieldHitState = -1;
        auto& lob = Lob(false, RankedLob::MagicBall, hero->transform().position() + Vector3(0, 0.5f, 0),
                        Marker({0, 0, 20}));
        engine.Step();
        ASSERT_TRUE(lob.isCheck);
        ASSERT_TRUE(heroState->isShieldHit);
        ASSERT_EQ(heroState->hitShieldTarget.get(), &lob.gameObject());
        hits += 1;
        strong += heroState->shieldHitState == 1;
    }
    EXPECT_GT(strong, 8);
    EXPECT_LT(strong, 35);
    // An arrow never strikes hard.
    for (int i = 0; i < 20; ++i) {
        heroState->shieldHitState = -1;
        Arrow(false, hero->transform().position() + Vector3(0, 1.2f, 0), false);
        engine.Step();
        ASSERT_EQ(heroState->shieldHitState, 0);
    }
}

TEST_F(ShotField, ArrowsHitTheFirstFoeAndOnlyTheSingleShotTurnsItOnTheShooter) {
    GameObject* shooter = Marker({0, 0, -10});
    auto& first = Rival({0, 0, 0.3f});
    Arrow(true, {0, 1.2f, 0}, true, shooter);
    engine.Step();
    EXPECT_LT(first.currentHp, kUnitHp);
    EXPECT_EQ(first.target.get(), shooter);

    auto& other = Rival({20, 0, 0.3f});
    Arrow(true, {20, 1.2f, 0}, false, shooter);
    engine.Step();
    EXPECT_LT(other.currentHp, kUnitHp);
    EXPECT_EQ(other.target.get(), nullptr);
}

TEST_F(ShotField, ALobWithoutATargetRemovesItselfAtOnce) {
    auto& lob = Lob(true, RankedLob::MagicBall, {0, 1, 0}, nullptr);
    Ref<GameObject> root = &lob.transform().root().gameObject();
    engine.Step();
    engine.Step();
    EXPECT_EQ(root.get(), nullptr);
}

// ---- The soldiers' events ----

struct EventField : ShotField {
    EventField() {
        hexagon.hexagonUserLevel = 10;
        hexagon.hexagonWeaponAttack = 20;
        hexagon.hexagonFriendlyProperty.fill(1);
        hexagon.hexagonUserProperty.fill(2);
    }
    template <class Side>
    Side& Soldier(int soldierClass, Vector3 at) {
        constexpr bool own = std::is_same_v<Side, HexagonFriendlyBattleProcess>;
        GameObject* o = Instantiate(RankedSoldierPrefab(own, soldierClass), at, Quaternion::identity());
        return *o->GetComponent<Side>();
    }
    static HexagonFrameEvent& Events(SoldierBrain& s) {
        return *s.gameObject().GetComponentInChildren<HexagonFrameEvent>(true);
    }
    std::vector<HexagonStrightShoot*> Arrows() { return engine.FindObjectsOfType<HexagonStrightShoot>(); }
    std::vector<HexagonParabolaShoot*> Lobs() { return engine.FindObjectsOfType<HexagonParabolaShoot>(); }
};

TEST_F(EventField, TheArchersShotsCarryItsLevelAndElementAndTheMultiShotFiresFromEveryPoint) {
    auto& archer = Soldier<HexagonFriendlyBattleProcess>(1, {0, 0, 0});
    engine.Step();
    engine.Step();
    HexagonFrameEvent& events = Events(archer);
    events.FrameEvent_ArcherShoot();
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_TRUE(Arrows()[0]->shot.isTargeting);
    EXPECT_EQ(Arrows()[0]->shot.enemyLevel, archer.currentLevel);
    EXPECT_EQ(Arrows()[0]->shot.property, 2);  // socket element 1 is element 2
    EXPECT_TRUE(Arrows()[0]->shot.isFriendly);
    events.FrameEvent_ArcherMultiShoot();
    const auto arrows = Arrows();
    ASSERT_EQ(arrows.size(), 1 + events.attackPoints.size());
    for (size_t i = 1; i < arrows.size(); ++i) EXPECT_FALSE(arrows[i]->shot.isTargeting);
}

TEST_F(EventField, WizardsHealTheNearestAllyOrFallBack) {
    // The lob a healing cast throws.
    auto cast = [this](SoldierBrain& wizard) -> HexagonParabolaShoot* {
        const auto before = Lobs();
        Events(wizard).FrameEvent_MagicHealingShoot();
        for (HexagonParabolaShoot* lob : Lobs())
            if (std::find(before.begin(), before.end(), lob) == before.end()) return lob;
        return nullptr;
    };
    // An opponent wizard alone on its side throws its attack ball at its target.
    auto& wizard = Soldier<HexagonEnemisBattleProcess>(4, {0, 0, 0});
    engine.Step();
    auto& foe = Own({0, 0, 5});
    wizard.SetTarget(&foe.gameObject());
    HexagonParabolaShoot* lob = cast(wizard);
    ASSERT_NE(lob, nullptr);
    EXPECT_FALSE(lob->isHealing);
    EXPECT_EQ(lob->DestPos.get(), &foe.gameObject());
    // With a fellow unit it heals that one.
    auto& fellow = Rival({0, 0, -4});
    lob = cast(wizard);
    ASSERT_NE(lob, nullptr);
    EXPECT_TRUE(lob->isHealing);
    EXPECT_EQ(lob->DestPos.get(), &fellow.gameObject());

    // An own wizard with no other own soldier heals the hero.
    Destroy(&foe.gameObject());
    auto& own = Soldier<HexagonFriendlyBattleProcess>(4, {20, 0, 0});
    engine.Step();
    lob = cast(own);
    ASSERT_NE(lob, nullptr);
    EXPECT_TRUE(lob->isHealing);
    EXPECT_EQ(lob->DestPos.get(), hero);
}

TEST_F(EventField, HitEventsDoNothingOnceTheBattleIsDecided) {
    auto& warrior = Soldier<HexagonFriendlyBattleProcess>(0, {0, 0, 0});
    warrior.GetComponent<NavMeshAgent>()->SetEnabled(false);
    engine.Step();
    auto& foe = Rival(warrior.transform().position() + warrior.transform().forward() * 1.5f);
    warrior.SetTarget(&foe.gameObject());
    warrior.distance = 1.5f;
    keeper->isBattleFinish = true;
    Events(warrior).FrameEvent_NormalAttackDamage();
    Events(warrior).FrameEvent_WideStrongAttackDamage();
    EXPECT_EQ(foe.currentHp, kUnitHp);
    keeper->isBattleFinish = false;
    Events(warrior).FrameEvent_StrongAttackDamage();
    EXPECT_LT(foe.currentHp, kUnitHp);
    EXPECT_EQ(foe.target.get(), &warrior.gameObject());  // the unit it hits turns on it
}

}  // namespace
}  // namespace vrpg
