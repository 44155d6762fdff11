// Stun effects on a small stage: icons spawned by the HUD with the enemy level's time, the
// damage ticks, the debuff of each kind, the end that clears every debuff, and the stand-in
// body a hardened hero fights with.
#include "combat/health/stun_process.h"

#include <gtest/gtest.h>

#include "combat/health/stun_character.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/stun_effects.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// The icon prefabs go in once the HUD exists and before anything can stun. The last step lets the
// party finish its set-up, so a test can add icons at once.
struct StunStage : BattleStage {
    StunStage() {
        BuildHud();
        hud->stunprefabs = StunIconPrefabs();
        BuildHero();  // the stage party carries the stun bodies
        engine.Step();
    }
    // An icon of `kind` placed as the HUD places it, with its own time.
    StunProcess& Icon(int kind, float maxTime, int enemyLevel = 10) {
        // The kind is the index into the HUD's prefab list. Placing the icon directly avoids the
        // chance in StrongStunAttack, and the time and level are written before the icon's first
        // frame reads them.
        GameObject* icon =
            Instantiate(hud->stunprefabs[static_cast<size_t>(kind)], &hud->panal_Contents->transform());
        auto& stun = *icon->GetComponent<StunProcess>();
        stun.maxTime = maxTime;
        stun.enemyLevel = enemyLevel;
        return stun;
    }
    // Counts the children of the panel, so an icon is included until it is really destroyed.
    int Icons() const { return static_cast<int>(hud->panal_Contents->transform().childCount()); }
};

TEST(StunEffect, TheHudGivesTheIconTheEnemyLevelsTimeAndItTicksUntilItEnds) {
    StunStage s;
    s.tables().enemyData.sheets[0].list[11].StunTime = 2.0f;  // level 12
    // A strong hit does not stun every time, so it is repeated, up to 40 times. The loop stops at
    // the first icon, otherwise a second one would add its own ticks.
    for (int i = 0; i < 40 && s.Icons() == 0; ++i) s.hud->StrongStunAttack(StunProcess::kDamageOverTime, 12);
    ASSERT_EQ(s.Icons(), 1);
    StunProcess& stun =
        *s.hud->panal_Contents->transform().GetChild(0)->gameObject().GetComponent<StunProcess>();
    EXPECT_EQ(stun.enemyLevel, 12);
    EXPECT_FLOAT_EQ(stun.maxTime, 2.0f);
    Ref<GameObject> icon = &stun.gameObject();
    // Cleared just before the icon's first frame, so the one sound found is the one the effect
    // plays as it starts.
    s.engine.Service<AudioSystem>().ClearLog();
    s.engine.Step();
    EXPECT_EQ(stun.stunText->text, "d275");
    EXPECT_EQ(s.engine.Service<AudioSystem>().Find(AudioAction::PlayOneShot, "sfx5").size(), 1u);

    // A tick once 0.5 s have gathered; the timer restarts at 0, so with 0.2 s frames the 0.1 s
    // overshoot is lost and ticks come every 0.6 s. Each is 1..StunDamag.
    s.engine.SetFrameStep(0.2f);
    // With 0.2 s frames the ticks fall near 0.6, 1.2 and 1.8 s, so three of them fit into the 2 s
    // of the effect.
    std::vector<int> ticks;
    std::vector<float> at;
    int hp = s.heroState->currentHp;
    // The time limit keeps the loop from running for ever if the icon never ends.
    while (icon && s.engine.time() < 5) {
        s.engine.Step();
        if (s.heroState->currentHp != hp) {
            ticks.push_back(hp - s.heroState->currentHp);
            at.push_back(s.engine.time());
            hp = s.heroState->currentHp;
        }
        // The step may just have destroyed the icon, and `stun` refers to a component on it, so
        // the gauge is read only while the Ref still holds.
        if (icon) {
            EXPECT_NEAR(stun.stunGauge->fillAmount(), std::max(0.0f, stun.coolTime / 2.0f), 1e-5f);
        }
    }
    ASSERT_FALSE(icon) << "the icon removes itself";
    ASSERT_EQ(ticks.size(), 3u);
    for (int t : ticks) {
        EXPECT_GE(t, 1);
        EXPECT_LE(t, 5);
    }
    EXPECT_NEAR(at[1] - at[0], 0.6f, 1e-4f);
    EXPECT_NEAR(at[2] - at[1], 0.6f, 1e-4f);
    EXPECT_TRUE(s.player->playerFxs[7]->activeSelf()) << "the stun-end effect";
}

TEST(StunEffect, EachKindSetsItsDebuffUntilItsEndClearsThemAll) {
    struct Case {
        int kind;
        bool slow, illusion, hard, curse, ticks, clearsDown;
        const char* sound;
    } cases[] = {
        {StunProcess::kDamageOverTime, false, false, false, false, true, false, "sfx5"},
        {StunProcess::kSlow, true, false, false, false, true, false, "sfx6"},
        {StunProcess::kIllusion, false, true, false, false, false, false, "sfx7"},
        {StunProcess::kHard, false, false, true, false, false, true, "sfx7"},
        {StunProcess::kCurse, false, false, false, true, false, true, "sfx7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        StunStage s;
        s.engine.Service<AudioSystem>().ClearLog();
        StunProcess& stun = s.Icon(c.kind, 1.5f);
        Ref<GameObject> icon = &stun.gameObject();
        const int hp = s.heroState->currentHp;
        s.Run(0.2f);
        EXPECT_EQ(s.engine.Service<AudioSystem>().Find(AudioAction::PlayOneShot, c.sound).size(), 1u);
        // Set while the effect runs. The hard and curse kinds lift it again on their next frame;
        // with the other kinds the hero stays down until the effect ends.
        s.heroState->isDown = true;  // a strong hit knocks the hero down
        s.Run(0.5f);
        BattlePlayer& p = *s.player;
        EXPECT_EQ(p.isSlow, c.slow);
        EXPECT_EQ(p.isIllusion, c.illusion);
        EXPECT_EQ(p.isHard, c.hard);
        EXPECT_EQ(p.isCurse, c.curse);
        // By now 0.7 s have passed, enough for the first tick at 0.5 s, so a kind that ticks must
        // already have cost HP.
        EXPECT_EQ(s.heroState->currentHp < hp, c.ticks);
        if (c.clearsDown) {
            EXPECT_FALSE(s.heroState->isDown) << "up again on the effect's next frame";
        }
        // The usual speed is 7. Slow brings it to 3 and hard stops the hero altogether; the other
        // kinds leave it alone.
        EXPECT_EQ(s.player->speed, c.slow ? 3.0f : c.hard ? 0.0f : 7.0f);
        // About 0.8 s of the 1.5 s are left, so the limit of 1 s is enough. The end clears isDown
        // too, even for the kinds that never lifted it themselves.
        ASSERT_TRUE(s.RunUntil([&] { return !icon; }, 1.0f));
        EXPECT_FALSE(p.isSlow || p.isIllusion || p.isHard || p.isCurse || s.heroState->isDown);
    }
}

TEST(StunEffect, AnEndingEffectClearsTheOthersForOneFrame) {
    StunStage s;
    // The illusion lasts longer than the slow, so it is still running when the slow ends and wipes
    // the flags.
    s.Icon(StunProcess::kIllusion, 3.0f);
    Ref<GameObject> slowIcon = &s.Icon(StunProcess::kSlow, 0.5f).gameObject();
    EXPECT_TRUE(s.RunUntil([&] { return s.player->isSlow && s.player->isIllusion; }, 0.1f));
    // The icon is gone at the end of the frame its effect ended in.
    ASSERT_TRUE(s.RunUntil([&] { return !slowIcon; }, 1));
    EXPECT_FALSE(s.player->isIllusion) << "the end clears every debuff";
    EXPECT_FALSE(s.player->isSlow);
    // A running effect writes its flag again each frame, so the shared clearing lasts only until
    // the illusion's next turn. The slow stays off because its icon is gone.
    s.engine.Step();
    EXPECT_TRUE(s.player->isIllusion) << "the illusion sets it again on its next frame";
    EXPECT_FALSE(s.player->isSlow);
    EXPECT_EQ(s.Icons(), 1);
}

TEST(StunEffect, ALevelWithoutAStunTimeEndsAtOnceWithAnEmptyGauge) {
    StunStage s;
    LogCapture log;
    for (int i = 0; i < 40 && s.Icons() == 0; ++i) s.hud->StrongStunAttack(StunProcess::kHard, 80);
    ASSERT_EQ(s.Icons(), 1);
    StunProcess& stun =
        *s.hud->panal_Contents->transform().GetChild(0)->gameObject().GetComponent<StunProcess>();
    EXPECT_FLOAT_EQ(stun.maxTime, 0);
    Ref<GameObject> icon = &stun.gameObject();
    Ref<Image> gauge = stun.stunGauge;
    float fill = -1;
    // The icon is destroyed within the single step below, so its gauge has to be read during the
    // frame. The fill starts at -1, which means a hook that never ran cannot pass for an empty
    // gauge.
    s.engine.AddPhaseHook(FramePhase::LateUpdate, [&] {
        if (gauge) fill = gauge->fillAmount();
    });
    s.engine.Step();
    EXPECT_FALSE(icon);
    EXPECT_FLOAT_EQ(fill, 0) << "no 0 / 0 in the gauge";
    EXPECT_FALSE(s.player->isHard);
    EXPECT_EQ(s.Icons(), 0);
}

TEST(StunBody, AHardenedHeroFightsWithItsStandInBody) {
    StunStage s;
    GameObject* foe = s.SpawnMelee({0, 0, 3});
    // With its AI off the foe stays where it was put, within the reach of 4, and does not disturb
    // the timing.
    foe->GetComponent<EnemyAI_Melee>()->SetEnabled(false);
    auto& record = *foe->GetComponent<EnemyDieResult>();
    s.engine.Step();
    s.Icon(StunProcess::kHard, 10);
    s.Run(0.1f);
    GameObject& body = *s.player->stunHardMesh;
    ASSERT_TRUE(body.activeSelf());
    EXPECT_FALSE(s.hero->transform().Find("PlayerMesh")->gameObject().activeSelf());
    Animation& ani = *body.GetComponent<Animation>();
    auto& stand = *body.GetComponent<StunCharacter>();
    EXPECT_FLOAT_EQ(ani.State("Idle")->speed, 0.5f);
    EXPECT_FLOAT_EQ(ani.State("Run")->speed, 1.5f);
    EXPECT_EQ(ani.State("StunAttack")->layer, 2);
    ASSERT_EQ(s.player->targetEnemy.get(), foe) << "the hero still locks on";

    // A swing 2 s after the target is within 4; its hit is 5..int(B x 0.5) - 1 (B 19 at level 10).
    EXPECT_TRUE(stand.isAttackCheck);
    const int full = record.currentHp;
    // Together with the 0.1 s above this stops short of the 2 s swing. A loss here could only come
    // from the hero's hidden body.
    s.Run(1.8f);
    EXPECT_EQ(record.currentHp, full) << "the hidden body lands no hits";
    ASSERT_TRUE(s.RunUntil([&] { return record.currentHp < full; }, 1.2f));
    // int(19 x 0.5) is 9, less 1 makes 8, so a hit takes 5 to 8.
    EXPECT_GE(full - record.currentHp, 5);
    EXPECT_LE(full - record.currentHp, 8);

    // Steered, it runs and does not swing.
    s.player->isMove = true;
    s.engine.Step();
    EXPECT_TRUE(ani.IsPlaying("Run"));
}

}  // namespace
}  // namespace vrpg
