// The dog ally on a party stage: its bite and steal with their outfit factors and the drop
// limit, the run out on its cool-down, the hidden items it sniffs out ahead and digs up, and
// the slowing stun it shares with the hero.
#include "combat/party/battle_dog.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/health/stun_process.h"
#include "combat/party/battle_dog_event.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "prefabs/party_allies.h"
#include "prefabs/stun_effects.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// The seed goes to the party stage so that the random rolls repeat from run to run. The tests set
// outfit and dog level on pdata afterwards, and fire the bite by hand through events instead of
// waiting for a clip.
struct DogStage : PartyStage {
    explicit DogStage(uint64_t seed = 1) : PartyStage(seed) {
        pdata->currentLevel = 30;  // base attack 39: the bite's random part is int(3 .. 3.9) = 3
        engine.Step();
        events = dog->GetComponentInChildren<BattleDog_Event>();
    }
    int State() const { return dog->GetComponentInChildren<Animator>()->GetInteger("state"); }
    BattleDog_Event* events = nullptr;
};

// Each expected value is a fixed part plus the constant 3, so 9 + 3 demands exactly 12 on every
// bite. A roll of 1 in stillNumber marks a bite that steals, which has its own damage column.
TEST(BattleDog, BitesOrStealsWithTheOutfitsFactorsUpToTheFoesDropLimit) {
    struct Case {
        int outfit, dogLevel;
        int bite, afterSteals;
    } cases[] = {
        {0, 1, 9 + 3, 8 + 3}, {1, 1, 29 + 3, 23 + 3}, {0, 10, 27 + 3, 15 + 3}, {1, 10, 46 + 3, 23 + 3}};
    for (const Case& c : cases) {
        DogStage s;
        s.pdata->smithy_SelectArmor = c.outfit;
        s.pdata->dogLevel = c.dogLevel;
        EnemyDieResult& foe = s.Dummy({5, 0, 5}, 10, 100);
        // With a limit of 1 the first steal takes the only item. Later steals must leave itemCount
        // at 1 and still deal the steal damage.
        foe.maxDropItemAmount = 1;
        s.engine.Step();
        s.dog->target = &foe.gameObject();
        int steals = 0;
        for (int i = 0; i < 30; ++i) {
            const int before = foe.currentHp;
            // Used only in the failure message: 0 means the first steal failed the check, 1 a
            // later one.
            const int robbedBefore = foe.itemCount;
            s.events->FrameEvent_NormalDamage();
            const int dealt = before - foe.currentHp;
            if (s.events->stillNumber == 1) {
                ++steals;
                EXPECT_EQ(foe.itemCount, 1) << "robbed once, never again";
                EXPECT_EQ(dealt, c.afterSteals) << "the robbing bite too: " << robbedBefore;
            } else {
                EXPECT_EQ(dealt, c.bite) << c.outfit << " " << c.dogLevel;
            }
            EXPECT_TRUE(foe.isHit);
        }
        // Without this check the steal branch could go unvisited and the test would still pass.
        EXPECT_GT(steals, 0);
    }
}

// The set shows which values can be rolled, not how often. Since 1 is the steal, {0, 1} makes it
// one in two and {0, 1, 2} one in three. With equal chances, a hundred rolls miss one of three
// values with odds of about (2/3)^100. No foe is placed, so the roll must not depend on one.
TEST(BattleDog, StealsOneTimeInThreeOrOneInTwoInOutfitSix) {
    for (int outfit : {0, 6}) {
        DogStage s;
        s.pdata->smithy_SelectArmor = outfit;
        std::set<int> rolls;
        for (int i = 0; i < 100; ++i) {
            s.events->FrameEvent_NormalDamage();
            rolls.insert(s.events->stillNumber);
        }
        EXPECT_EQ(rolls, outfit == 6 ? (std::set<int>{0, 1}) : (std::set<int>{0, 1, 2}));
    }
}

TEST(BattleDog, RunsOutOnItsCoolDownToBiteAListedFoeAndWaitsBackAtItsPoint) {
    DogStage s;
    EnemyDieResult& foe = s.Dummy({2, 0, 3}, 10, 100);
    s.engine.Step();
    ASSERT_TRUE(s.player->targetEnemy);
    // Stops 0.2 s short of the cool-down; the later 0.3 s then crosses it by 0.1 s, which brackets
    // the moment the dog sets out.
    s.Run(s.dog->attackTime - 0.2f);
    EXPECT_FALSE(s.dog->isAttack);
    EXPECT_EQ(s.State(), 19) << "waiting at its point while the hero fights";
    const int before = foe.currentHp;
    s.Run(0.3f);
    EXPECT_TRUE(s.dog->isAttack);
    EXPECT_TRUE(s.dog->isTimeStop) << "the cool-down stops while it is out";
    ASSERT_TRUE(s.RunUntil([&] { return !s.dog->isAttack; }, 5));
    EXPECT_LT(foe.currentHp, before);
    // The attack is over but the dog may still be on its way back. The timer stands still until
    // isTimeStop clears, so exactly 0 can be expected here.
    EXPECT_FLOAT_EQ(s.dog->coolTime, 0);
    ASSERT_TRUE(s.RunUntil([&] { return !s.dog->isTimeStop; }, 5)) << "back at its point";
    EXPECT_EQ(s.State(), 19);
}

TEST(BattleDog, SniffsOutAHiddenItemAheadAndDigsItUpWhileTheHeroFightsNobody) {
    DogStage s;
    // Facing +z makes the offsets below readable as ahead, behind and sideways.
    s.dog->transform().SetRotation(Quaternion::identity());
    const Vector3 at = s.dog->transform().position();
    GameObject* behind = Instantiate(HiddenItemPrefab(), at + Vector3{0, 0, -3}, Quaternion::identity());
    GameObject* far = Instantiate(HiddenItemPrefab(), at + Vector3{0, 0, 7}, Quaternion::identity());
    // About 56 degrees off the dog's heading and 3.6 away, so nearer than the item that wins (4.1
    // away, 14 degrees off). Only the angle can rule it out, just as only the distance can rule
    // out the one at 7.
    GameObject* wide = Instantiate(HiddenItemPrefab(), at + Vector3{3, 0, 2}, Quaternion::identity());
    GameObject* ahead = Instantiate(HiddenItemPrefab(), at + Vector3{1, 0, 4}, Quaternion::identity());
    // Emptied so that only sounds played by the find itself are counted below.
    s.engine.Service<AudioSystem>().ClearLog();
    s.engine.Step();
    ASSERT_TRUE(s.dog->isFind);
    EXPECT_EQ(s.dog->targetItem.get(), ahead);
    EXPECT_EQ(s.dog->speechText->text, "d255");
    EXPECT_TRUE(s.dog->speechBuble->activeSelf());
    // Either sound will do, so the two counts are added and must come to exactly one.
    EXPECT_EQ(s.engine.Service<AudioSystem>().Find(AudioAction::PlayOneShot, "sfx11").size() +
                  s.engine.Service<AudioSystem>().Find(AudioAction::PlayOneShot, "sfx12").size(),
              1u);
    const float found = s.engine.time();
    ASSERT_TRUE(s.RunUntil([&] { return !s.dog->isFind; }, 6));
    // Waits until 2.1 s after the find, however long the digging took. If it took 1.5 s, this runs
    // 0.6 s more; if it took 3 s, the max keeps the wait at zero.
    s.Run(std::max(0.0f, found + 2.1f - s.engine.time()));
    EXPECT_FALSE(ahead->activeSelf()) << "used up";
    EXPECT_TRUE(behind->activeSelf() && far->activeSelf() && wide->activeSelf());
    EXPECT_FALSE(s.dog->speechBuble->activeSelf()) << "the bubble hides itself after 2 s";
}

TEST(BattleDog, NeverSniffsWhileTheHeroHasATarget) {
    DogStage s;
    s.Dummy({2, 0, 3});
    s.engine.Step();
    // The test means nothing unless the hero really holds a target before the item appears.
    ASSERT_TRUE(s.player->targetEnemy);
    Instantiate(HiddenItemPrefab(), s.dog->transform().position() + Vector3{0, 0, 2}, Quaternion::identity());
    s.Run(1);
    EXPECT_FALSE(s.dog->isFind);
}

TEST(BattleDog, ASlowingStunSlowsTheDogUntilItEndsAndRunsWithoutADogToo) {
    {
        DogStage s;
        s.hud->stunprefabs = StunIconPrefabs();
        GameObject* icon =
            Instantiate(s.hud->stunprefabs[StunProcess::kSlow], &s.hud->panal_Contents->transform());
        // Shortened so that the effect is active at 0.2 s and over at 1.2 s.
        icon->GetComponent<StunProcess>()->maxTime = 1;
        s.Run(0.2f);
        EXPECT_TRUE(s.dog->isSlow);
        EXPECT_FLOAT_EQ(s.dog->RunSpeed(), 2);
        s.Run(1);
        EXPECT_FALSE(s.dog->isSlow);
    }
    DogStage s;
    Destroy(&s.dog->gameObject());
    // Lets the destruction take effect before the stun icon is created, so the effect never meets
    // a dog.
    s.engine.Step();
    s.hud->stunprefabs = StunIconPrefabs();
    GameObject* icon =
        Instantiate(s.hud->stunprefabs[StunProcess::kSlow], &s.hud->panal_Contents->transform());
    icon->GetComponent<StunProcess>()->maxTime = 1;
    // A Ref turns false once its object is destroyed, whereas the raw icon pointer could not be
    // tested after that.
    Ref<GameObject> kept = icon;
    s.Run(1.5f);
    EXPECT_FALSE(kept) << "the effect ran its course without a dog";
    EXPECT_FALSE(s.player->isSlow);
}

TEST(StunIcons, AStunTypeWithoutATemplateSpawnsNothing) {
    // One type below the first index and two that have no template either. The repeated calls
    // would also reveal an icon that spawned only some of the time.
    for (int type : {-1, 5, 6}) {
        PartyStage s;
        s.hud->stunprefabs = StunIconPrefabs();
        s.engine.Step();
        for (int i = 0; i < 20; ++i) s.hud->StrongStunAttack(type, 10);
        EXPECT_EQ(s.hud->panal_Contents->transform().childCount(), 0u) << type;
        EXPECT_TRUE(s.log.Contains("no stun icon for stun type " + std::to_string(type)));
    }
}

}  // namespace
}  // namespace vrpg
