// The golem's skill objects on a party stage: the golem skill roll behind each hit, the ice
// blast's one strike, the poison area's ticks and end, the knife ring riding the golem and
// hitting on every new touch (and ending with its golem), the healing ball, and the tree and
// ice golems' skill clips that make them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/golem/golem_skill.h"
#include "skills/golem/ice_golem_ice_attack.h"
#include "skills/golem/ice_golem_ice_knife.h"
#include "skills/golem/tree_golem_healing_ball.h"
#include "skills/golem/tree_golem_posion_area.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// Hero level 10 (base attack 19) and a level-1 golem (factors 0.5 .. 1): the roll is 9 .. 18.
struct SkillStage : PartyStage {
    explicit SkillStage(int kind = 4) {
        golem = SpawnGolem(kind, 1);
        engine.Step();
    }
    // Orders the golem's skill of `state` and lets its clip's event fire.
    void Order(int state) {
        golems->golemgauge->SetFillAmount(0.2f * static_cast<float>(state));
        golems->golemLimitGauge->SetFillAmount(1);
        engine.Step();
        golems->ButtonEvent_GolemAttack();
        Run(0.9f);
    }
    BattleGolem* golem = nullptr;
};

int Dealt(EnemyDieResult& foe) { return foe.maxHp - foe.currentHp; }

TEST(GolemSkillObjects, EachHitDrawsTheGolemRollAndScalesIt) {
    SkillStage s;
    int low = 1000, high = 0;
    for (int i = 0; i < 400; ++i) {
        const int r = golem_skill::Roll(s.pdata);
        low = std::min(low, r), high = std::max(high, r);
    }
    EXPECT_EQ(low, 9);
    EXPECT_EQ(high, 18);
    s.pdata->golem_SelectNumber = 0;
    EXPECT_EQ(golem_skill::Roll(s.pdata), 0);
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = golem_skill::RandomSpherInPoint(5, {2, 1, 3});
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_LE(Vector3::Distance(p, {2, 1, 3}), 5 + 1e-4f);
    }
}

TEST(GolemSkillObjects, TheIceBlastStrikesOnceWithinThreeAndGoesASecondLater) {
    SkillStage s;
    EnemyDieResult& in = s.Tough({20, 0, 22.9f});
    EnemyDieResult& out = s.Tough({20, 0, 23.1f});
    s.golems->isSkillPointUp = true;
    GameObject* blast = NewObject("Blast");
    blast->transform().SetPosition({20, 0, 20});
    blast->AddComponent<IceGolem_IceAttack>();
    s.engine.Step();
    EXPECT_GE(Dealt(in), 5);
    EXPECT_LE(Dealt(in), 10);
    EXPECT_EQ(Dealt(out), 0);
    EXPECT_FALSE(s.golems->isSkillPointUp);
    const int once = Dealt(in);
    Ref<GameObject> kept = blast;
    s.Run(1.1f);
    EXPECT_EQ(Dealt(in), once);
    EXPECT_FALSE(kept);
}

TEST(GolemSkillObjects, ThePoisonAreaTicksFifteenTimesSparesTheDyingAndTicksOnUntilGone) {
    SkillStage s(1);
    EnemyDieResult& in = s.Tough({20, 0, 23});
    EnemyDieResult& dying = s.Tough({20, 0, 21});
    dying.isDie = true;
    GameObject* area = NewObject("Poison");
    area->transform().SetPosition({20, 0, 20});
    auto& poison = area->AddComponent<TreeGolem_PosionArea>();
    poison.attackRange = 4;
    s.golems->isSkillPointUp = true;
    s.Run(0.45f);
    EXPECT_EQ(Dealt(in), 0);
    s.Run(0.1f);
    EXPECT_GT(Dealt(in), 0) << "first tick at 0.5 s";
    s.Run(14.15f);  // 14.7 s: the 15th tick (at 14.5 s) has come
    EXPECT_EQ(poison.delCount, 15);
    EXPECT_TRUE(poison.isStop);
    EXPECT_FALSE(s.golems->isSkillPointUp);
    EXPECT_EQ(Dealt(dying), 0);
    Ref<GameObject> kept = area;
    s.Run(1.1f);
    EXPECT_FALSE(kept);
}

TEST(GolemSkillObjects, TheKnifeRingRidesTheGolemHitsEachNewTouchAndEndsWithoutItsGolem) {
    SkillStage s;
    s.golem->FrameEvent_IceKnife();
    s.engine.Step();
    auto* knife = s.Spawned<IceGolem_IceKnife>();
    ASSERT_TRUE(knife);
    GameObject* ring = knife->rootPosition.get();
    s.golem->transform().SetPosition({30, 0, 30});
    s.engine.Step();
    EXPECT_EQ(ring->transform().position().x, 30);
    // An enemy walking into a knife, out and back in is hit on each entry.
    EnemyDieResult& foe = s.Tough({60, 0, 60});
    Transform* blade = ring->transform().GetChild(0);
    EXPECT_EQ(s.HitsOnEntries(foe, [&] { return blade->position(); }), 3);
    // The golem dies: the ring has nothing to ride and ends, releasing the lock.
    Ref<GameObject> kept = ring;
    s.golems->isSkillPointUp = true;
    Destroy(&s.golem->gameObject());
    s.Run(0.1f);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(s.golems->isSkillPointUp);
}

TEST(GolemSkillObjects, TheKnifeRingEndsAfterFiftySeconds) {
    SkillStage s;
    s.golem->FrameEvent_IceKnife();
    s.engine.Step();
    Ref<GameObject> ring = s.Spawned<IceGolem_IceKnife>()->rootPosition;
    s.Run(49.5f);
    EXPECT_TRUE(ring);
    s.Run(0.6f);
    EXPECT_FALSE(ring);
}

TEST(GolemSkillObjects, TheHealingBallHealsTheFirstLivingHeroWithinTwoByATenth) {
    SkillStage s(1);
    s.heroState->currentHp = 100;
    const int maxHp = s.heroState->maxHp;
    GameObject* ball = NewObject("Ball");
    ball->transform().SetPosition(s.hero->transform().position() + Vector3{2.1f, 0, 0});
    ball->AddComponent<TreeGolem_HealingBall>();
    s.engine.Step();
    EXPECT_EQ(s.heroState->currentHp, 100) << "just out of reach";
    s.heroState->isDie = true;
    ball->transform().SetPosition(s.hero->transform().position());
    s.engine.Step();
    EXPECT_EQ(s.heroState->currentHp, 100) << "a dead hero takes nothing";
    s.heroState->isDie = false;
    Ref<GameObject> kept = ball;
    s.engine.Step();
    EXPECT_EQ(s.heroState->currentHp, 100 + static_cast<int>(maxHp * 0.1f));
    s.engine.Step();
    EXPECT_FALSE(kept);
    // At full HP the ball is still taken and the HP stays at the top.
    GameObject* second = NewObject("Ball2");
    second->transform().SetPosition(s.hero->transform().position());
    second->AddComponent<TreeGolem_HealingBall>();
    s.heroState->currentHp = maxHp;
    s.Run(0.1f);
    EXPECT_EQ(s.heroState->currentHp, maxHp);
}

TEST(GolemSkillObjects, TheTreeAndIceGolemsSkillClipsMakeTheirObjects) {
    struct Case {
        int kind, state;
        bool (*made)(SkillStage&);
    } cases[] = {
        {1, 1, [](SkillStage& s) { return s.Spawned<TreeGolem_HealingBall>() != nullptr; }},
        {1, 2, [](SkillStage& s) { return s.Spawned<TreeGolem_PosionArea>() != nullptr; }},
        {4, 1, [](SkillStage& s) { return s.Spawned<IceGolem_IceAttack>() != nullptr; }},
        {4, 2, [](SkillStage& s) { return s.Spawned<IceGolem_IceKnife>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SkillStage s(c.kind);
        s.Order(c.state);
        EXPECT_TRUE(c.made(s)) << c.kind << " " << c.state;
    }
}

}  // namespace
}  // namespace vrpg
