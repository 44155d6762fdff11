// The hero's attack events on a small stage: the normal hit with its critical roll, hit
// reaction and flee roll, the rival and boss factors, illusion, and the seven specials.
#include "combat/party/battle_frame_event.h"

#include <gtest/gtest.h>

#include "core/scene/camera_shake.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// Tests here call the hero's frame events directly and read the result from the foe's record and
// the number texts, so no clip has to reach its event frame.
struct EventStage : BattleStage {
    explicit EventStage(uint64_t seed = 1) : BattleStage(seed) {
        BuildHud();
        BuildHero();
    }
    EnemyDieResult& Dummy(Vector3 at, std::function<void(EnemyDieResult&)> editor = {}) {
        GameObject* enemy = SpawnMelee(at);
        // With its AI off the foe neither walks nor strikes, so the position given to Dummy still
        // holds when the event fires.
        enemy->GetComponent<EnemyAI_Melee>()->SetEnabled(false);
        auto& record = *enemy->GetComponent<EnemyDieResult>();
        // The editor runs before the caller's next Step, so flags such as isBoss are in place when
        // the stage moves on.
        if (editor) editor(record);
        return record;
    }
    // Puts the foe in the hero's sights without a swing clip running.
    void Target(EnemyDieResult& foe) {
        // The Step comes first so that any target the hero picks by itself during it is replaced
        // by the one given here.
        engine.Step();
        player->targetEnemy = &foe.gameObject();
    }
    // Returns every damage text in the scene at the moment of the call, so tests that expect one
    // exact number read it before causing another hit.
    std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (auto* n : engine.FindObjectsOfType<DamageTextProcess>()) texts.push_back(n->tMesh->text);
        return texts;
    }
};

// The tests compare whole strings, so colour, size and spacing must match what the number text is
// given.
std::string Plain(int n) { return "<color=#E25047>" + std::to_string(n) + "</color>"; }
// This style is not tied to critical rolls alone: the element test also expects it for the
// strongest element factor.
std::string Critical(int n) {
    return "<color=#FA6501><size=40>CRITICAL </size>" + std::to_string(n) + "</color>";
}

TEST(HeroAttack, NormalHitOnAHealthyFoe) {
    // Hero level 10: B = 19; a sword of 5 adds 3..4; outfit 0 adds nothing: 22..23, 44..46 critical.
    for (int amount : {0, 69}) {
        // An amount of 0 must never give a critical hit and 69 must always give one, so neither
        // case depends on the seed.
        EventStage s;
        s.pdata->currentCriticalAmount = amount;
        EnemyDieResult& foe = s.Dummy({0, 0, 3});
        s.Target(foe);
        s.heroEvents->FrameEvent_NormalDamage();
        int dealt = foe.maxHp - foe.currentHp;
        ASSERT_EQ(s.Numbers().size(), 1u);
        if (amount == 0) {
            EXPECT_TRUE(dealt == 22 || dealt == 23) << dealt;
            EXPECT_EQ(s.Numbers()[0], Plain(dealt));
        } else {
            // Doubling comes after the base damage has been cut to a whole number: 22 gives 44 and
            // 23 gives 46, so 45 cannot occur.
            EXPECT_TRUE(dealt == 44 || dealt == 46) << dealt;
            EXPECT_EQ(s.Numbers()[0], Critical(dealt));
        }
        EXPECT_TRUE(foe.isHit);
        EXPECT_TRUE(foe.isCatch);
        EXPECT_EQ(foe.target.get(), s.hero);
    }
}

// The ranges add up from the parts. The mace in outfit 4 gives 19 + 1 + 2 = 22 at the bottom and
// 19 + 1 + 5 = 25 at the top.
TEST(HeroAttack, BaseDamageFromTheWeaponAndOutfitRows) {
    // Hero level 10: B = 19. Outfit rows 1..10 add int(0.1 x 19) = 1.
    struct Case {
        int weaponType, weaponAttack, armour;
        int low, high;
    } cases[] = {
        {0, 5, 0, 22, 23},                       // sword [3, 4]
        {0, 5, 1, 23, 24},  {1, 10, 0, 24, 28},  // axe [5, 9]
        {2, 5, 4, 22, 25},                       // mace [2, 5], + 1
        {7, 50, 0, 19, 19},                      // no such weapon type: no weapon part
    };
    for (const Case& c : cases) {
        EventStage s;
        s.pdata->currentWeaponType = c.weaponType;
        s.pdata->currentWeaponAttack = c.weaponAttack;
        s.pdata->smithy_SelectArmor = c.armour;
        s.engine.Step();
        int lo = 1 << 30, hi = 0;
        // Many draws are needed to reach the lowest value. The highest is nearly out of reach,
        // because a draw between 3 and 4 is cut to 3 unless it is exactly 4; hence the looser
        // lower bound on hi.
        for (int i = 0; i < 400; ++i) {
            int b = s.heroEvents->BaseDamage();
            lo = std::min(lo, b), hi = std::max(hi, b);
        }
        EXPECT_EQ(lo, c.low) << c.weaponType << "/" << c.armour;
        EXPECT_GE(hi, c.high - 1) << "the top needs a draw of exactly 1";
        EXPECT_LE(hi, c.high);
    }
}

// The roll is sampled over 40 seeds for two kinds of foe, 80 stages in all. One in seven would be
// about 11 flights, so the bounds at the end are wide enough for chance while still showing that
// flight happens and is the rarer outcome.
TEST(HeroAttack, WoundedFoeFleesOneTimeInSeven) {
    int fled = 0, hit = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (bool middleBoss : {false, true}) {
            EventStage s(seed);
            EnemyDieResult& foe = s.Dummy({0, 0, 3}, [&](EnemyDieResult& r) { r.isMiddleBoss = middleBoss; });
            s.Target(foe);
            foe.currentHp = 70;  // below int(190 x 0.4) = 76
            s.heroEvents->FrameEvent_NormalDamage();
            // A lost target is the sign of a flight for both kinds of foe, since isRunway stays
            // false for a middle boss.
            if (!s.player->targetEnemy) {
                ++fled;
                EXPECT_EQ(foe.currentHp, 70) << "the swing deals nothing";
                EXPECT_TRUE(s.Numbers().empty());
                // A middle boss also makes the swing fail and the hero let go, but it does not run
                // away itself.
                EXPECT_EQ(foe.isRunway, !middleBoss);
                EXPECT_EQ(s.player->isEnemyRunway, !middleBoss);
                EXPECT_FALSE(s.player->isMove);
                EXPECT_FALSE(s.player->isAttack);
            } else {
                ++hit;
                EXPECT_LT(foe.currentHp, 70);
                EXPECT_TRUE(foe.isHit);
            }
        }
    }
    EXPECT_GT(fled, 4);
    EXPECT_GT(hit, fled);
}

TEST(HeroAttack, FoeInAStrongAttackNeitherFleesNorFlinches) {
    EventStage s;
    EnemyDieResult& foe = s.Dummy({0, 0, 3});
    s.Target(foe);
    foe.currentHp = 70;
    foe.isStrongAttack = true;
    // One swing could miss the flee roll by luck. With a chance of one in seven, twenty swings
    // would all miss it only about 5 times in 100.
    for (int i = 0; i < 20; ++i) s.heroEvents->FrameEvent_NormalDamage();
    EXPECT_TRUE(s.player->targetEnemy);
    EXPECT_FALSE(foe.isHit);
    EXPECT_FALSE(foe.isRunway);
}

TEST(HeroAttack, IllusionShowsZeroes) {
    EventStage s;
    int effects = 0;
    // The prefab's callback runs for each copy made, so the counter shows that the hit effect
    // still appears when the damage is zero.
    s.player->HitFx = MakePrefab("HitFx", [&](GameObject&) { ++effects; });
    EnemyDieResult& foe = s.Dummy({0, 0, 3});
    s.Target(foe);
    s.player->isIllusion = true;
    s.heroEvents->FrameEvent_NormalDamage();
    EXPECT_EQ(foe.currentHp, foe.maxHp);
    // Read before the special attack below, which adds a number of its own.
    EXPECT_EQ(s.Numbers(), (std::vector<std::string>{Plain(0)}));
    EXPECT_EQ(effects, 1);
    s.heroEvents->FrameEvent_SpecialAttack04Damage();
    EXPECT_LT(foe.currentHp, foe.maxHp) << "specials are not reduced";
}

// A critical hit doubles the factor against a rival (0.2 to 0.4) and against a boss (1 to 2), but
// a foe that is both goes from 0.3 to 1. Only the plain boss shows the critical style; critical
// hits on rivals look like normal ones.
TEST(HeroAttack, RivalAndBossFactors) {
    struct Case {
        bool boss, pvp;
        int amount;
        float factor;
        bool marked;
    } cases[] = {
        {false, true, 69, 0.4f, false}, {false, true, 0, 0.2f, false}, {true, false, 69, 2, true},
        {true, false, 0, 1, false},     {true, true, 69, 1, false},    {true, true, 0, 0.3f, false},
    };
    for (const Case& c : cases) {
        EventStage s;
        s.pdata->currentCriticalAmount = c.amount;
        s.pdata->currentWeaponType = 5;  // no weapon part: b = B = 19
        EnemyDieResult& foe = s.Dummy({0, 0, 3}, [&](EnemyDieResult& r) {
            r.isBoss = c.boss;
            r.isPvp = c.pvp;
        });
        s.Target(foe);
        s.heroEvents->FrameEvent_NormalDamage();
        // The product is cut, not rounded: 19 x 0.4 = 7.6 gives 7, 19 x 0.2 = 3.8 gives 3, and 19
        // x 0.3 = 5.7 gives 5.
        int expected = static_cast<int>(19.0f * c.factor);
        EXPECT_EQ(foe.maxHp - foe.currentHp, expected) << c.boss << c.pvp << c.amount;
        EXPECT_EQ(s.Numbers().back(), c.marked ? Critical(expected) : Plain(expected));
        EXPECT_TRUE(foe.isHit);
    }
}

// The bounds follow from the factor: 96 to 116 for x4, 60 to 72 for x2.5 and 36 to 43 for x1.5.
TEST(HeroAttack, TargetedSpecialsTakeTheElementFactor) {
    // Special 04 (element 2): x4 against element 1 (marked), x2.5 same, x1.5 against 3.
    // r is in [5, 10] with skill class 0, so B + int(r) is 24..29.
    struct Case {
        int element;
        float factor;
        bool marked;
    } cases[] = {{1, 4, true}, {2, 2.5f, false}, {3, 1.5f, false}};
    for (const Case& c : cases) {
        EventStage s;
        EnemyDieResult& foe = s.Dummy({0, 0, 3});
        s.Target(foe);
        foe.property = c.element;
        // Set high enough that the strongest hit, 116, cannot use it up; otherwise the hit points
        // lost might not equal the damage.
        foe.currentHp = foe.maxHp = 1000;
        s.heroEvents->FrameEvent_SpecialAttack04Damage();
        int dealt = 1000 - foe.currentHp;
        EXPECT_GE(dealt, static_cast<int>(24 * c.factor));
        EXPECT_LE(dealt, static_cast<int>(29 * c.factor));
        EXPECT_EQ(s.Numbers().back(), c.marked ? Critical(dealt) : Plain(dealt));
        // The event leaves its final damage, element factor included, in this field.
        EXPECT_EQ(s.heroEvents->damage, dealt);
        EXPECT_FALSE(foe.isHit) << "specials set no hit reaction";
    }
}

TEST(HeroAttack, AreaSpecialsHitWhoIsInTheirReach) {
    // The skill point sits 1.5 ahead of the hero, who faces +z.
    struct Case {
        void (BattleFrameEvent::*event)();
        Vector3 at;
        bool hit;
    } cases[] = {
        {&BattleFrameEvent::FrameEvent_SpecialAttack01Damage, {0, 0, 4.4f}, true},
        {&BattleFrameEvent::FrameEvent_SpecialAttack01Damage, {0, 0, 4.6f}, false},
        {&BattleFrameEvent::FrameEvent_SpecialAttack02Damage, {0, 0, 6}, true},
        {&BattleFrameEvent::FrameEvent_SpecialAttack02Damage, {0, 0, -1}, false},    // behind, yet within 5
        {&BattleFrameEvent::FrameEvent_SpecialAttack02Damage, {3, 0, 1}, true},      // 72 degrees
        {&BattleFrameEvent::FrameEvent_SpecialAttack02Damage, {3, 0, 0.4f}, false},  // 82 degrees
        {&BattleFrameEvent::FrameEvent_SpecialAttack05Damage, {0, 0, -3}, true},
        {&BattleFrameEvent::FrameEvent_SpecialAttack06Damage, {0, 0, -3.9f}, true},
        {&BattleFrameEvent::FrameEvent_SpecialAttack06Damage, {0, 0, 4.1f}, false},
        {&BattleFrameEvent::FrameEvent_SpecialAttack03Damage, {0, 0, 2}, false},  // no target
    };
    for (const Case& c : cases) {
        EventStage s;
        // This also leaves the hero without a target, which the special 03 case relies on to deal
        // nothing.
        s.player->SetEnabled(false);  // neither locks on nor turns
        EnemyDieResult& foe = s.Dummy(c.at);
        s.engine.Step();
        (s.heroEvents->*c.event)();
        EXPECT_EQ(foe.currentHp < foe.maxHp, c.hit) << c.at.x << "," << c.at.z;
    }
}

TEST(HeroAttack, EffectEventsAndTheEndOfAKnockDown) {
    EventStage s;
    GameObject* rig = NewObject("Camera_Shake");
    auto& rigAni = rig->AddComponent<Animation>();
    rigAni.AddClip(MakeClip("CameraShake", 0.5f));
    // The rig, with its clip, is complete before the Step, so the first effect event finds a shake
    // ready to start.
    auto& shake = rig->AddComponent<CameraShake>();
    int spawned = 0;
    s.player->skillFxs.push_back(MakePrefab("Fx0", [&](GameObject&) { ++spawned; }));
    s.engine.Step();
    s.heroEvents->FrameEvent_SkillFx(0);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(shake.isShake);
    s.heroEvents->FrameEvent_SkillFxNoShke(0);
    // Index 7 lies past the single effect added above and must be ignored, so the count stays at 2
    // after the two valid calls.
    s.heroEvents->FrameEvent_SkillFx(7);  // no such effect: nothing
    EXPECT_EQ(spawned, 2);
    s.heroEvents->FrameEvent_Attack02TrailOn();
    EXPECT_TRUE(s.player->playerFxs[3]->activeSelf());
    s.heroState->isDown = true;
    s.heroEvents->FrameEvent_DownFinish();
    EXPECT_FALSE(s.heroState->isDown);
}

}  // namespace
}  // namespace vrpg
