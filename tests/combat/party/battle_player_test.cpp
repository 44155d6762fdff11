// The hero on a small stage: the enemy list and lock-on, swings, steering and the guard,
// speeds and debuff views, the special chain, knock-down and death; the battle stick.
#include "combat/party/battle_player.h"

#include <gtest/gtest.h>

#include "combat/party/attack_state.h"
#include "combat/party/battle_joystick.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "skills/hud/damage_text_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

struct HeroStage : BattleStage {
    HeroStage() {
        BuildHud();
        BuildHero();
    }
    // An enemy that stands where it is put.
    EnemyDieResult& Dummy(Vector3 at) {
        GameObject* enemy = SpawnMelee(at);
        // Only the AI is switched off. EnemyDieResult keeps working, so the enemy can still be
        // listed, targeted and hurt.
        enemy->GetComponent<EnemyAI_Melee>()->SetEnabled(false);
        return *enemy->GetComponent<EnemyDieResult>();
    }
};

TEST(BattlePlayer, ListsEnemiesInSearchRangeAndLocksOnOnlyWithinReach) {
    HeroStage s;
    // The distances are 6, 5 and 12: the first two are inside the search range but beyond the
    // lock-on reach of 4, and the third is outside both.
    EnemyDieResult& near = s.Dummy({0, 0, 6});
    EnemyDieResult& nearer = s.Dummy({5, 0, 0});
    EnemyDieResult& far = s.Dummy({0, 0, 12});
    s.engine.Step();
    EXPECT_EQ(s.player->enemies.size(), 2u);
    EXPECT_TRUE(near.isFind && nearer.isFind);
    EXPECT_FALSE(far.isFind);
    EXPECT_FALSE(s.player->targetEnemy) << "nothing within 4 yet";

    // One comes within reach: the hero takes the nearest living listed enemy.
    near.transform().root().SetPosition({0, 0, 3.9f});
    // Now both are within reach, at 3.9 and 2. The farther one was spawned first, so taking the
    // first in the list would pick the wrong enemy.
    nearer.transform().root().SetPosition({2, 0, 0});
    s.engine.Step();
    EXPECT_EQ(s.player->targetEnemy.get(), &nearer.gameObject());

    // Leaving search range drops an enemy from the list; a dying one leaves it too.
    s.player->targetEnemy = nullptr;
    // With the target cleared, the hero has to choose again. The closer enemy is now dying, which
    // leaves the one at 3.9.
    nearer.isDie = true;
    far.transform().root().SetPosition({0, 0, 30});
    s.engine.Step();
    EXPECT_EQ(s.player->enemies.size(), 1u);
    EXPECT_EQ(s.player->targetEnemy.get(), &near.gameObject());
}

TEST(BattlePlayer, SteeringLocksOnNothing) {
    HeroStage s;
    s.Dummy({0, 0, 2});
    // The enemy at 2 is well within reach, so steering is all that holds back the lock-on. One
    // frame after isMove clears, the target is there.
    s.player->isMove = true;
    s.Run(0.5f);
    EXPECT_FALSE(s.player->targetEnemy);
    s.player->isMove = false;
    s.engine.Step();
    EXPECT_TRUE(s.player->targetEnemy);
}

TEST(BattlePlayer, ATargetOutOfReachStaysTheTarget) {
    HeroStage s;
    EnemyDieResult& first = s.Dummy({0, 0, 3});
    s.engine.Step();
    ASSERT_EQ(s.player->targetEnemy.get(), &first.gameObject());
    // The locked enemy goes out to 7 while a new one appears at 2. The hero must neither switch to
    // the closer one nor swing at the empty air, so he idles and the old target keeps its full HP.
    first.transform().root().SetPosition({0, 0, 7});
    s.Dummy({2, 0, 0});
    s.Run(1);
    EXPECT_EQ(s.player->targetEnemy.get(), &first.gameObject());
    EXPECT_FALSE(s.player->isAttackRangeIn);
    EXPECT_TRUE(s.heroAni->IsPlaying("Idle"));
    EXPECT_EQ(first.currentHp, first.maxHp);
}

TEST(BattlePlayer, SwingsEveryHalfSecondAndHitsFromTheClipEvent) {
    HeroStage s;
    EnemyDieResult& foe = s.Dummy({0, 0, 3});
    s.engine.Step();
    ASSERT_TRUE(s.player->targetEnemy);
    // The first swing waits out the 0.5 s cool-down; each swing clip hits once at 0.25 s.
    s.Run(0.45f);
    EXPECT_EQ(foe.currentHp, foe.maxHp);
    EXPECT_FALSE(s.player->isAttack);
    // Brings the wait to 0.55 s: past the cool-down, so the swing is running, but short of the hit
    // 0.25 s into its clip.
    s.Run(0.1f);
    EXPECT_TRUE(s.player->isAttack);
    // rfind with position 0 is a prefix test: it gives 0 if the name starts with "Attack0" and
    // npos otherwise.
    EXPECT_EQ(s.player->GetCurrentPlayingAnimation().rfind("Attack0", 0), 0u);
    s.Run(0.3f);
    int dealt = foe.maxHp - foe.currentHp;
    // The roll is left to chance, so two bands pass: 22 to 23 for a plain hit and 44 to 46 for
    // double that.
    EXPECT_TRUE((dealt >= 22 && dealt <= 23) || (dealt >= 44 && dealt <= 46)) << dealt;
    EXPECT_TRUE(foe.isCatch);
    EXPECT_EQ(foe.target.get(), s.hero);
    // Three swings go through the three slots and start over.
    s.Run(3.0f);
    EXPECT_GE(s.engine.FindObjectsOfType<DamageTextProcess>().size(), 3u);
    // The counter has to wrap and not keep growing, so it stays below 3 however many swings have
    // run.
    EXPECT_LT(s.player->normalAttackCount, 3);
    for (auto& slot : s.player->normalAttackState) EXPECT_EQ(slot->attackName.rfind("Attack0", 0), 0u);
}

TEST(BattlePlayer, DragRules) {
    // The first three fields are the state before the drag, the last two what it must leave
    // behind.
    struct Case {
        bool guard, hard, alreadySteering;
        bool steering, guardAfter;
    } cases[] = {
        {false, false, false, true, false},
        {true, false, false, false, true},   // a fresh drag while guarding does not steer
        {true, false, true, true, false},    // already steering: the drag lowers the guard
        {false, true, false, false, false},  // hardened
    };
    for (const Case& c : cases) {
        HeroStage s;
        s.engine.Step();
        s.heroState->isShield = c.guard;
        s.player->isHard = c.hard;
        s.player->isMove = c.alreadySteering;
        // Any object will do as a target here, since the test only looks at whether the drag
        // clears it.
        s.player->targetEnemy = s.ui;
        s.player->IsMoveProcess();
        EXPECT_EQ(s.player->isMove, c.steering);
        EXPECT_EQ(s.heroState->isShield, c.guardAfter);
        // The target is dropped exactly when the drag is accepted. A refused drag leaves it in
        // place.
        EXPECT_EQ(static_cast<bool>(s.player->targetEnemy), !c.steering);
    }
}

TEST(BattlePlayer, RunSpeedByDebuffAndOutfit) {
    // Outfits 1 and 8 raise the speed from 7 to 8.5. Slow overrides the outfit and also hardening:
    // with both debuffs the speed is 3, while hardening alone gives 0.
    struct Case {
        int armour;
        bool slow, hard;
        float speed;
    } cases[] = {{0, false, false, 7}, {1, false, false, 8.5f}, {8, false, false, 8.5f},
                 {1, true, false, 3},  {0, true, true, 3},      {8, false, true, 0}};
    for (const Case& c : cases) {
        HeroStage s;
        s.pdata->smithy_SelectArmor = c.armour;
        s.player->isSlow = c.slow;
        s.player->isHard = c.hard;
        // The speed is worked out during the hero's frame, so the flags take effect only after a
        // step.
        s.engine.Step();
        EXPECT_FLOAT_EQ(s.player->speed, c.speed) << c.armour;
    }
}

TEST(BattlePlayer, HardenedHeroShowsItsStunBodyAndReskinsTheButtons) {
    HeroStage s;
    // The mesh is added after the hero is built, and the first frame has to hide it and leave the
    // normal body showing.
    s.player->stunHardMesh = NewObject("StunHard", &s.hero->transform());
    s.engine.Step();
    GameObject* body = &s.hero->transform().Find("PlayerMesh")->gameObject();
    EXPECT_FALSE(s.player->stunHardMesh->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(s.hud->ButtonBaseImages[0]->sprite, "button0");
    s.player->isHard = true;
    s.engine.Step();
    EXPECT_TRUE(s.player->stunHardMesh->activeSelf());
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(s.hud->ButtonBaseImages[0]->sprite, "hard");
    // One frame after the flag clears, both the body and the button's own sprite must be back, so
    // hardening may not lose the sprite it replaced.
    s.player->isHard = false;
    s.engine.Step();
    EXPECT_FALSE(s.player->stunHardMesh->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(s.hud->ButtonBaseImages[0]->sprite, "button0");
}

TEST(BattlePlayer, SpecialChainPlaysTheOpenSlotsFromTheTopDown) {
    HeroStage s;
    s.engine.Step();
    // Slots 0, 1 and 2 get Special05, Special06 and Special07, so the names played reveal the slot
    // order.
    for (int i = 0; i < 3; ++i)
        s.player->SpecialAttackState[i]->attackName = "Special0" + std::to_string(i + 5);
    // SpecialChainStep changes this count as the chain goes on. At 3 it plays slot 2, then slot 1,
    // then slot 0, and at 0 the chain ends.
    int open = 3;
    s.player->isSpecial = true;
    std::vector<std::string> played;
    bool ended = false;
    // The cap of 600 frames turns a chain that never ends into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 600 && !ended; ++frame) {
        ended = s.player->SpecialChainStep(open);
        std::string now = s.player->GetCurrentPlayingAnimation();
        // A clip lasts many frames, so a name is stored only when it differs from the last one.
        // Clips without the prefix are skipped.
        if (now.rfind("Special", 0) == 0 && (played.empty() || played.back() != now)) played.push_back(now);
        s.engine.Step();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(played, (std::vector<std::string>{"Special07", "Special06", "Special05"}));
    EXPECT_EQ(open, 0);
    EXPECT_FALSE(s.player->isSpecial);
}

TEST(BattlePlayer, SpecialChainEndsWhenNoSlotIsOpen) {
    // The gauge may drain while a chain runs; with no open slot there is no clip to play.
    for (int open : {0, -1, 6}) {
        HeroStage s;
        s.engine.Step();
        s.player->isSpecial = true;
        s.player->isAttack = true;
        EXPECT_TRUE(s.player->SpecialChainStep(open));
        EXPECT_FALSE(s.player->isSpecial);
        EXPECT_FALSE(s.player->isAttack);
        EXPECT_EQ(open, 0);
    }
}

TEST(BattlePlayer, KnockDownPlaysDownUntilItsEndEvent) {
    HeroStage s;
    s.engine.Step();
    // Switched on by hand, so that the knock-down has something to turn off.
    s.player->playerFxs[3]->SetActive(true);
    s.heroState->isDown = true;
    s.engine.Step();
    EXPECT_TRUE(s.heroAni->IsPlaying("Down"));
    EXPECT_FALSE(s.player->playerFxs[3]->activeSelf()) << "trails go off while down";
    // The test never clears isDown itself. It waits for the clip's end event, and a missing event
    // fails here after 1.5 s.
    ASSERT_TRUE(s.RunUntil([&] { return !s.heroState->isDown; }, 1.5f));
}

TEST(BattlePlayer, DeadHeroPlaysDie) {
    HeroStage s;
    s.engine.Step();
    s.heroState->isDie = true;
    // Looking after 3 s and not after one frame also catches a hero who falls back to another clip
    // in the meantime.
    s.Run(3);
    EXPECT_TRUE(s.heroAni->IsPlaying("Die"));
}

struct StickStage : HeroStage {
    BattleJoystick* stick = nullptr;
    StickStage() {
        GameObject* root = NewObject("Stick");
        stick = &root->AddComponent<BattleJoystick>();
        GameObject* pad = NewObject("Pad", &root->transform());
        stick->pad = &pad->AddComponent<RectTransform>();
        // The pad's width sets how far the knob may travel: a quarter of 200 is 50.
        stick->pad->SetSize({200, 200});
        stick->stick = &NewObject("Knob", &pad->transform())->AddComponent<RectTransform>();
        stick->bPlayer = player;
        engine.Step();
    }
};

TEST(BattleJoystick, DragSteersTheHeroWithinAQuarterOfThePad) {
    StickStage s;
    PointerEventData e;
    e.position = {300, 200};
    // The pad jumps to where the finger lands, so later drags are measured from x 300.
    s.stick->OnPointerDown(e);
    EXPECT_TRUE(s.stick->pad->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.stick->pad->transform().position().x, 300);
    // This is 100 to the right of the press, twice the knob's travel. The knob stops at 50, while
    // the direction still has length 1.
    e.position = {400, 200};
    s.stick->OnDrag(e);
    EXPECT_TRUE(s.player->isMove);
    EXPECT_FLOAT_EQ(s.stick->stick->transform().localPosition().x, 50) << "clamped to 200 x 0.25";
    EXPECT_EQ(s.stick->moveDirection, Vector3(1, 0, 0));
    s.Run(1);
    // At the plain outfit's speed of 7, one second covers about 7. The 0.2 allows for frame
    // timing.
    EXPECT_NEAR(s.hero->transform().position().x, 7, 0.2f);
    EXPECT_TRUE(s.heroAni->IsPlaying("Run"));
    // Steering stops with the end of the drag. The zero direction and the hidden pad are checked
    // only once the pointer is up.
    s.stick->OnEndDrag(e);
    EXPECT_FALSE(s.player->isMove);
    s.stick->OnPointerUp(e);
    EXPECT_EQ(s.stick->moveDirection, Vector3::zero());
    EXPECT_FALSE(s.stick->pad->gameObject().activeSelf());
    const float x = s.hero->transform().position().x;
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(s.hero->transform().position().x, x);
}

TEST(BattleJoystick, GuardOrKnockDownHoldsTheHero) {
    StickStage s;
    PointerEventData e;
    s.stick->OnPointerDown(e);
    // Dragging up the screen steers along +z, so z is the coordinate that would change if the hero
    // moved.
    e.position = {0, 100};
    s.stick->OnDrag(e);
    // Set after the drag has begun, so a hero already being steered has to be held as well.
    s.heroState->isDown = true;
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(s.hero->transform().position().z, 0);
}

}  // namespace
}  // namespace vrpg
