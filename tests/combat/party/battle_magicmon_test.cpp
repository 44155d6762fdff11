// The magicmon ally on a party stage: home and roaming, the shot on its cool-down and the
// gauge its hits fill while it has MP, the shot's damage and its one victim, and the skill
// order with its MP charge.
#include "combat/party/battle_magicmon.h"

#include <gtest/gtest.h>

#include "combat/party/battle_magicmon_event.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "prefabs/party_allies.h"
#include "skills/projectiles/bullet_magicmon.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// The pet is kind 2, and the save's per-kind arrays are indexed by kind - 1, so its MP is at index
// 1, where Mp() reads it.
struct PetStage : PartyStage {
    explicit PetStage(int level = 5, int mp = 35) {
        pet = SpawnMagicmon(2, level, mp);
        events = pet->GetComponentInChildren<BattleMagicmon_Event>();
        agent = pet->GetComponent<NavMeshAgent>();
        engine.Step();
    }
    int Mp() const { return pdata->magicmon_CurrentMp[1]; }
    int State() const { return pet->GetComponentInChildren<Animator>()->GetInteger("state"); }
    BattleMagicmon* pet = nullptr;
    BattleMagicmon_Event* events = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST(BattleMagicmon, GoesHomeWithoutFoesAndRoamsARingAroundTheHeroWithThem) {
    PetStage s;
    // No foe is on the stage yet, so the pet heads home: state 2 at speed 8, against the 6 it uses
    // once it roams.
    EXPECT_EQ(s.State(), 2);
    EXPECT_FLOAT_EQ(s.agent->speed, 8);
    EXPECT_FLOAT_EQ(s.agent->stoppingDistance, 2);
    EXPECT_LT(Vector3::Distance(s.agent->destination(), Find("MagicMon_Point")->transform().position()),
              0.2f);
    EXPECT_EQ(s.events->magicmonNameText->text, "Lv5 d125");
    EXPECT_EQ(s.events->mpText->text, "35/55");

    s.Dummy({3, 0, 3});
    s.Run(0.1f);  // the first roaming frame picks a point at once
    EXPECT_FLOAT_EQ(s.agent->speed, 6);
    const float reach = Vector3::Distance(s.pet->besetPoint, s.hero->transform().position());
    // The roaming point lies 6 to 8 from the hero. The 1e-3 on both ends only absorbs float
    // rounding in the distance.
    EXPECT_GE(reach, 6 - 1e-3f);
    EXPECT_LE(reach, 8 + 1e-3f);
    EXPECT_GE(s.pet->newPathTime, 1);
    EXPECT_LE(s.pet->newPathTime, 2);
}

TEST(BattleMagicmon, ShootsAListedFoeOnItsCoolDownAndHitsFillTheGaugeWhileItHasMp) {
    // The same fight runs with MP and without. The shot has to land both times, and the gauge
    // alone may differ.
    for (int mp : {35, 0}) {
        PetStage s(5, mp);
        EnemyDieResult& foe = s.Dummy({2, 0, 4});
        foe.hpValue = 100;
        // Just past the cool-down, so the attack has begun and a target is chosen. The 1.5 s that
        // follow cover the shot's flight and the rest of the clip.
        s.Run(s.pet->attackTime + 0.1f);
        EXPECT_TRUE(s.pet->isAttack);
        EXPECT_EQ(s.pet->target.get(), &foe.gameObject());
        s.Run(1.5f);
        EXPECT_LT(foe.currentHp, foe.maxHp) << "the shot flew and hit";
        EXPECT_FALSE(s.pet->isAttack) << "the clip's end";
        // Compares two bools: with 35 MP the fill must be above 0, with 0 MP it must not be.
        EXPECT_EQ(s.Fill(s.magicmons->magicmongauge) > 0, mp > 0) << mp;
    }
}

TEST(BattleMagicmon, ShotDamageIsTheLevelsDrawPlusTheArmourRaisedShareOfTheBaseAttack) {
    PartyStage s;
    for (int outfit : {0, 5}) {
        int low = 1000, high = 0;
        for (int i = 0; i < 300; ++i) {
            const int d = Bullet_Magicmon::Damage(100, 1, 0.2f, outfit);
            low = std::min(low, d), high = std::max(high, d);
        }
        // The share of the base attack is 100 x 0.2 = 20, which leaves a draw of 3 to 6 and so 23
        // to 26. Outfit 5 moves both ends up by 30, to 53 and 56. The bounds are exact, so the 300
        // draws have to reach both ends.
        EXPECT_EQ(low, outfit == 5 ? 53 : 23);
        EXPECT_EQ(high, outfit == 5 ? 56 : 26);
    }
}

TEST(BattleMagicmon, AShotHitsOnlyTheFirstEnemyInReachAndSparesAnAttackersReaction) {
    PetStage s;
    // The two enemies stand 0.3 apart and the shot starts between them, so an unhurt second enemy
    // means the shot stopped at one victim.
    EnemyDieResult& first = s.Dummy({10, 0, 10});
    EnemyDieResult& second = s.Dummy({10.3f, 0, 10});
    s.engine.Step();
    // Set before the shot exists, so the hit is sure to find the enemy attacking.
    first.isAttack = true;
    GameObject* shot = Instantiate(MagicmonShotPrefab(), {10.1f, 0.5f, 10}, Quaternion::identity());
    s.engine.Step();
    s.engine.Step();
    EXPECT_LT(first.currentHp, first.maxHp);
    EXPECT_FALSE(first.isHit) << "an attacking enemy takes no reaction";
    EXPECT_EQ(second.currentHp, second.maxHp);
    EXPECT_TRUE(shot->GetComponent<Bullet_Magicmon>()->isStop);
    // A clone's shot fills no gauge.
    const float gauge = s.Fill(s.magicmons->magicmongauge);
    // Makes sure the first shot did fill the gauge. Otherwise the equality at the end could hold
    // with nothing ever filled.
    EXPECT_GT(gauge, 0);
    // Placed on the far side of the second enemy, 0.5 from it and 0.8 from the first.
    GameObject* clone = Instantiate(MagicmonShotPrefab(), {10.8f, 0.5f, 10}, Quaternion::identity());
    // Marked before the next frame runs, so the hit already counts as a clone's.
    clone->GetComponent<Bullet_Magicmon>()->isAlter = true;
    s.Run(0.1f);
    EXPECT_LT(second.currentHp, second.maxHp);
    EXPECT_FLOAT_EQ(s.Fill(s.magicmons->magicmongauge), gauge);
}

TEST(BattleMagicmon, ASkillChargesItsLevelsMpLessInOutfitsSevenAndNineNeverBelowZero) {
    // Levels 1, 2 and 3 cost 4, 6 and 8 MP, and outfits 7 and 9 take one off: 35 - 3 = 32 and 35 -
    // 7 = 28. Level 3 with 5 MP stops at 0, and level 0 costs nothing.
    struct Case {
        int level, outfit, mp, left;
    } cases[] = {{1, 0, 35, 31}, {2, 0, 35, 29}, {3, 0, 35, 27}, {1, 7, 35, 32},
                 {3, 9, 35, 28}, {3, 0, 5, 0},   {1, 0, 0, 0},   {0, 0, 35, 35}};
    for (const Case& c : cases) {
        PetStage s;
        s.pdata->smithy_SelectArmor = c.outfit;
        s.pdata->magicmon_CurrentMp[1] = c.mp;
        s.pet->skillState = c.level;
        // Called by hand in place of the clip. This one call spends the MP, resets skillState and
        // rewrites the MP label.
        s.events->FrameEvent_StonemonSkillDamage();
        EXPECT_EQ(s.Mp(), c.left) << c.level << " " << c.outfit << " " << c.mp;
        EXPECT_EQ(s.pet->skillState, 0);
        EXPECT_EQ(s.events->mpText->text, std::to_string(c.left) + "/55");
    }
}

TEST(BattleMagicmon, AnOrderedSkillIsCastWhereThePetStandsAndEndsWithItsClip) {
    PetStage s;
    s.Dummy({3, 0, 3});
    s.Run(0.2f);
    // A fill of 0.33 on both gauges gives a level-1 skill, whose cost of 4 leaves 31 of the 35 MP.
    s.magicmons->magicmongauge->SetFillAmount(0.33f);
    s.magicmons->magicmonLimitGauge->SetFillAmount(0.33f);
    s.engine.Step();
    s.magicmons->ButtonEvent_MagicmonAttack();
    s.engine.Step();
    EXPECT_EQ(s.State(), 7);
    EXPECT_FLOAT_EQ(s.agent->speed, 0);
    s.Run(1.5f);
    EXPECT_FALSE(s.pet->isSkill);
    EXPECT_EQ(s.Mp(), 31) << "a level-1 skill";
}

}  // namespace
}  // namespace vrpg
