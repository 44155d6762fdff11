// The special and shield gauges on a party stage: the limits by level, the gains of swings
// and guarded hits, the slots that open by fifths and shuffle through the learned specials,
// the special button and its chain, the knock-down that cancels it, and the Defence button.
#include "skills/hud/ui_special_attack_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/party/attack_state.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// The fixture sets the hero's level on a party stage and runs one frame, so the special gauge's
// limit already follows that level when a case begins. The cases then raise the gauge through hero
// events or set its fill directly, let frames open and shuffle the slots, press the buttons, and
// read back fills, slot names and pictures. Changes made by hand to the gauge need a frame before
// the slot count follows them. The seed steers the random draws of the shuffle.
struct SpecialStage : PartyStage {
    explicit SpecialStage(int heroLevel = 10, uint64_t seed = 1) : PartyStage(seed) {
        pdata->currentLevel = heroLevel;
        engine.Step();
    }
    float Gauge() const { return Fill(special->specialgauge); }
    // Slots count from zero, so slot 0 is the first to open. The name may still change from frame
    // to frame until the shuffle ends.
    std::string Slot(int i) const { return player->SpecialAttackState[static_cast<size_t>(i)]->attackName; }
    std::string Picture(int i) const { return special->skillBaseImages[static_cast<size_t>(i)]->sprite; }
};

// The levels sit on both sides of each ten, where the limit steps up by 0.2. With the second
// argument true the limit stops at 0.4 from level 10 on.
TEST(SpecialGauge, TheLimitFollowsTheHeroLevelAtTheStageStart) {
    struct Case {
        int level;
        float limit, hexagonLimit;
    } cases[] = {{1, 0.2f, 0.2f},  {9, 0.2f, 0.2f},  {10, 0.4f, 0.4f}, {19, 0.4f, 0.4f}, {20, 0.6f, 0.4f},
                 {29, 0.6f, 0.4f}, {30, 0.8f, 0.4f}, {39, 0.8f, 0.4f}, {40, 1.0f, 0.4f}, {45, 1.0f, 0.4f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UI_SpecialAttackManager::LimitFor(c.level, false), c.limit) << c.level;
        EXPECT_FLOAT_EQ(UI_SpecialAttackManager::LimitFor(c.level, true), c.hexagonLimit) << c.level;
    }
    SpecialStage s(9);
    EXPECT_FLOAT_EQ(s.Fill(s.special->specialLimitGauge), 0.2f);
    // A level-up in the stage leaves the limit as it was.
    s.pdata->currentLevel = 40;
    // A whole second of frames gives the manager the chance to pick up level 40, which would show
    // as a limit of 1.0.
    s.Run(1);
    EXPECT_FLOAT_EQ(s.Fill(s.special->specialLimitGauge), 0.2f);
}

TEST(SpecialGauge, SwingsAndGuardedHitsFillItFasterBeforeTheFirstSlot) {
    SpecialStage s;                           // armour SkillPoint 0.01, currentSkillPoint 0.02, limit 0.4
    s.heroEvents->FrameEvent_NormalDamage();  // a swing without a target still counts
    // The gauge starts empty, so one swing leaves 0.071.
    EXPECT_NEAR(s.Gauge(), 0.01f + 0.051f + 0.01f, 1e-6f);
    // A guarded hit gains, with the guard's extra.
    s.heroState->isShield = true;
    const float before = s.Gauge();
    s.heroState->PlayerDamage(20, false);
    // The gain of 0.091 brings the gauge to about 0.162, still short of the 0.2 that opens the
    // first slot.
    EXPECT_NEAR(s.Gauge() - before, 0.071f + 0.02f, 1e-6f);
    s.heroState->isShield = false;
    // Once the first slot opens the base part drops to 0.07.
    while (s.special->activeSkillCount == 0) {
        // One more swing takes 0.162 to about 0.233. The frame after it is needed because the slot
        // opens in the manager's update.
        s.heroEvents->FrameEvent_NormalDamage();
        s.engine.Step();
    }
    const float opened = s.Gauge();
    s.heroEvents->FrameEvent_NormalDamage();
    // From about 0.233 this gain of 0.08 stays clear of the 0.4 limit, so the difference is the
    // full gain and not a clamped one.
    EXPECT_NEAR(s.Gauge() - opened, 0.07f + 0.01f, 1e-6f);
    // It never passes the limit.
    for (int i = 0; i < 20; ++i) s.heroEvents->FrameEvent_NormalDamage();
    // Twenty swings would add far more than the room left, so the exact 0.4 shows the clamp at
    // level 10.
    EXPECT_FLOAT_EQ(s.Gauge(), 0.4f);
}

TEST(SpecialGauge, SlotsOpenByFifthsAndSettleOnLearnedSpecials) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Level 40 has the limit 1.0, the only one that leaves room for all five fifths.
        SpecialStage s(40, seed);
        s.pdata->skill_studyCount = 3;
        s.special->specialgauge->SetFillAmount(1.0f);
        s.engine.Step();
        EXPECT_EQ(s.special->activeSkillCount, 5) << "several slots open in one frame";
        s.Run(1.2f);  // eleven draws over a second; the last stays
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(s.Slot(i) == "Special01" || s.Slot(i) == "Special02" || s.Slot(i) == "Special03")
                << s.Slot(i);
            // Cutting eight characters drops "Special0", so "Special02" has to show the picture
            // "special2".
            EXPECT_EQ(s.Picture(i), "special" + s.Slot(i).substr(8)) << i;
        }
    }
    // Nothing learned: always the first special.
    SpecialStage s(10);
    s.pdata->skill_studyCount = 0;
    // A fill of 0.4 is two fifths, hence slots 0 and 1 are the ones read below.
    s.special->specialgauge->SetFillAmount(0.4f);
    s.Run(1.2f);
    EXPECT_EQ(s.Slot(0), "Special01");
    EXPECT_EQ(s.Slot(1), "Special01");
    // At level 9 the gauge stops at 0.2: one slot only.
    SpecialStage low(9);
    // Ten swings of 0.071 would come to 0.71, enough for three slots if the level 9 limit did not
    // hold the gauge at 0.2.
    for (int i = 0; i < 10; ++i) low.heroEvents->FrameEvent_NormalDamage();
    low.Run(0.1f);
    EXPECT_EQ(low.special->activeSkillCount, 1);
}

// Each case starts from one open slot at exactly 0.2, then breaks a single condition.
TEST(SpecialGauge, TheButtonIsRefusedUntilASlotIsOpenAndUnderDebuffs) {
    struct Case {
        const char* what;
        void (*set)(SpecialStage&);
    } cases[] = {
        {"no slot", [](SpecialStage& s) { s.special->activeSkillCount = 0; }},
        {"gauge below 0.2", [](SpecialStage& s) { s.special->specialgauge->SetFillAmount(0.19f); }},
        {"illusion", [](SpecialStage& s) { s.player->isIllusion = true; }},
        {"hard", [](SpecialStage& s) { s.player->isHard = true; }},
        {"curse", [](SpecialStage& s) { s.player->isCurse = true; }},
        {"dead", [](SpecialStage& s) { s.heroState->isDie = true; }},
        {"already special", [](SpecialStage& s) { s.player->isSpecial = true; }},
    };
    for (const Case& c : cases) {
        SpecialStage s;
        s.special->specialgauge->SetFillAmount(0.2f);
        s.engine.Step();
        ASSERT_EQ(s.special->activeSkillCount, 1);
        c.set(s);
        // No frame runs between the change and the press, so the button has to check the current
        // state itself: at 0.19 the slot count is still 1.
        s.special->ButtonEvent_SpecialAttack();
        EXPECT_FALSE(s.special->isSpecialAttackOn) << c.what;
    }
}

TEST(SpecialGauge, TheChainPlaysTheOpenSlotsFromTheTopAndEmptiesTheGauge) {
    SpecialStage s;
    s.pdata->skill_studyCount = 7;
    s.special->specialgauge->SetFillAmount(0.4f);
    // The shuffle has to be over before the names are set by hand, or a later draw would overwrite
    // them.
    s.Run(1.2f);
    ASSERT_EQ(s.special->activeSkillCount, 2);
    s.player->SpecialAttackState[0]->attackName = "Special01";
    s.player->SpecialAttackState[1]->attackName = "Special04";
    s.special->ButtonEvent_SpecialAttack();
    EXPECT_TRUE(s.player->isSpecial);
    EXPECT_FLOAT_EQ(s.special->skillMarkImage->color.a, 0.2f);
    std::vector<std::string> played;
    // The cap of 200 frames ends the loop even if the chain never finishes; the check after it
    // then fails.
    for (int i = 0; i < 200 && s.player->isSpecial; ++i) {
        s.engine.Step();
        const std::string now = s.player->GetCurrentPlayingAnimation();
        // The rfind at position 0 is a prefix test. A name is added only when it changes, so two
        // equal specials in a row would count as one; that is why the slots hold different ones.
        if (now.rfind("Special", 0) == 0 && (played.empty() || played.back() != now)) played.push_back(now);
    }
    EXPECT_FALSE(s.player->isSpecial);
    // Slot 1 holds Special04 and plays before slot 0.
    EXPECT_EQ(played, (std::vector<std::string>{"Special04", "Special01"}));
    EXPECT_EQ(s.special->activeSkillCount, 0);
    EXPECT_FLOAT_EQ(s.Gauge(), 0);
    EXPECT_FALSE(s.special->isSpecialAttackOn);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Picture(i), "empty");
}

TEST(SpecialGauge, APressFreezesAShufflingSlotAndNoSlotOpensDuringTheChain) {
    SpecialStage s(40);
    s.pdata->skill_studyCount = 7;
    s.special->specialgauge->SetFillAmount(0.2f);
    s.Run(0.25f);  // slot 1 is still shuffling
    s.special->ButtonEvent_SpecialAttack();
    // Read after the press, so it is the name the chain was started with.
    const std::string frozen = s.Slot(0);
    // Without the running chain a fill of 0.9 would open four slots.
    s.special->specialgauge->SetFillAmount(0.9f);  // guarded hits raise it during the chain
    s.Run(0.3f);
    EXPECT_EQ(s.Slot(0), frozen);
    EXPECT_EQ(s.special->activeSkillCount, 1) << "no slot opens while the chain runs";
    EXPECT_FALSE(s.special->isSpecialAttackSlot[1]);
    EXPECT_NEAR(s.Gauge(), 0.9f - 0.1f * 0.3f, 0.005f) << "the chain drains 0.1 a second";
}

TEST(SpecialGauge, AKnockDownCancelsTheChainAndEmptiesTheGauge) {
    SpecialStage s;
    s.special->specialgauge->SetFillAmount(0.4f);
    s.Run(1.2f);
    s.special->ButtonEvent_SpecialAttack();
    s.Run(0.2f);
    // The chain must still be running here, or the knock-down would have nothing to cancel.
    ASSERT_TRUE(s.player->isSpecial);
    s.heroState->isDown = true;
    s.engine.Step();
    EXPECT_FALSE(s.player->isSpecial);
    EXPECT_FALSE(s.special->isSpecialAttackOn);
    EXPECT_EQ(s.special->activeSkillCount, 0);
    EXPECT_FLOAT_EQ(s.Gauge(), 0);
}

TEST(ShieldGauge, ChargesToFullThenTheDefenceButtonGuardsUntilItRunsDry) {
    SpecialStage s;
    s.special->shieldGauge->SetFillAmount(0);
    s.Run(4);
    // Charging runs at 0.12 a second, so four seconds give 0.48.
    EXPECT_NEAR(s.Fill(s.special->shieldGauge), 0.12f * 4, 0.01f);
    s.special->shieldGauge->SetFillAmount(0.99f);
    s.special->ButtonEvent_Defence();
    EXPECT_FALSE(s.heroState->isShield) << "0.99 is not full";
    // At that rate 0.2 s adds 0.024, more than the missing 0.01, and the fill stops at 1.
    s.Run(0.2f);
    ASSERT_FLOAT_EQ(s.Fill(s.special->shieldGauge), 1);
    EXPECT_FLOAT_EQ(s.special->shieldMarkImage->color.a, 1);
    s.special->ButtonEvent_Defence();
    EXPECT_TRUE(s.heroState->isShield);
    EXPECT_FLOAT_EQ(s.special->shieldMarkImage->color.a, 0.2f);
    s.Run(1);
    // A second of guarding costs about 0.7 of the gauge.
    EXPECT_NEAR(s.Fill(s.special->shieldGauge), 0.3f, 0.02f);
    EXPECT_TRUE(s.heroState->isShield);
    // Dropped by a drag, the rest drains faster; empty, the guard is over.
    s.heroState->isShield = false;
    s.Run(0.2f);
    // Without the guard 0.2 s takes about 0.2, roughly 1 a second.
    EXPECT_NEAR(s.Fill(s.special->shieldGauge), 0.1f, 0.02f);
    // The flag is raised again so that the last check shows the manager clearing it. The 0.1 left
    // lasts about 0.14 s at the guarding rate, well within the 0.3 s run.
    s.heroState->isShield = true;
    s.Run(0.3f);
    EXPECT_FALSE(s.special->isShieldOn);
    EXPECT_FALSE(s.heroState->isShield);
}

}  // namespace
}  // namespace vrpg
