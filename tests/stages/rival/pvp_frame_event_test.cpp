// The rival's attack events: its base damage, the normal swing (reach, cone, guard, the
// critical one time in nine and the counters it drives), the seven specials and what each
// counts, and the death that stops its pets and drops its loot or lowers the ranked score.
#include "stages/rival/pvp_frame_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/state/hexagon_base_data.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/stage_loot.h"
#include "skills/hud/damage_text_process.h"
#include "stages/item_manager.h"
#include "stages/rival/rival_hits.h"
#include "tests/stages/rival/rival_stage.h"

namespace vrpg {
namespace {

using testing::RivalStage;

// Damage numbers on the party side: one per hit a party fighter takes.
int PartyHits(Engine& engine) {
    int n = 0;
    // Callers subtract two counts with no engine step in between, so no older number can expire
    // and hide a new one.
    for (DamageTextProcess* number : engine.FindObjectsOfType<DamageTextProcess>())
        if (number->isPlayer && !number->gameObject().destroyPending()) ++n;
    return n;
}

// The rival `ahead` in front of the hero and facing it, the hero tough enough to take
// anything, and the rival's target the hero.
void Stand(RivalStage& s, float ahead) {
    const Vector3 hero = s.hero->transform().position();
    s.rival->transform().SetPosition(hero + Vector3(0, 0, ahead));
    // The rival stands on the hero's +z side, so half a turn points it back at the hero.
    s.rival->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    // The agent is moved to the same point, so that its own position agrees with the transform's.
    s.rival->agent->Warp(s.rival->transform().position());
    s.record->target = s.hero;
    s.heroState->maxHp = s.heroState->currentHp = 1000000;
}

TEST(RivalHits, BaseDamageRangesByWeaponType) {
    // With attack 100 and base 50 the range widens with the type: 23 to 27, then 20 to 28, then 18
    // to 30. The first row also carries an outfit bonus of 0.1, the others none.
    struct Case {
        int type, attack, base;
        float outfitAttack;
        int lowest, highest;
    } cases[] = {{0, 100, 50, 0.1f, 23, 27}, {1, 100, 50, 0, 20, 28}, {2, 100, 50, 0, 18, 30}};
    for (const Case& c : cases) {
        // A fixed seed makes each run draw the same values, and a new stream per row keeps a row
        // from depending on those before it.
        RandomStream random(7);
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i)
            seen.insert(rival_hits::BaseDamage(random, c.type, c.attack, c.base, c.outfitAttack));
        // The set is sorted, so its first element is the lowest damage seen and its last the
        // highest. At most 13 different values are allowed, so 4000 draws reach the low end.
        EXPECT_EQ(*seen.begin(), c.lowest) << c.type;
        // The top needs the very top of the weapon share, which a draw all but never gives.
        EXPECT_GE(*seen.rbegin(), c.highest - 1) << c.type;
        EXPECT_LE(*seen.rbegin(), c.highest) << c.type;
    }
}

TEST(PVPFrameEvent, ASwingLandsOnlyInReachAndAheadAndCountsUnlessGuarded) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());  // base damage int((12..16 + 19) x 0.2): 6..7
    // The first two rows put the end of the reach between 3.4 and 3.6. The last two stand well
    // inside it, at 2, and put the edge of the cone between 40 and 50 degrees to one side.
    struct Case {
        float ahead, turn;
        bool lands;
    } reach[] = {{3.4f, 0, true}, {3.6f, 0, false}, {2, 50, false}, {2, 40, true}};
    for (const Case& c : reach) {
        Stand(s, c.ahead);
        // Set after Stand, which turns the rival squarely to the hero, so the row's angle is the
        // one that counts: at 180 + 50 the hero is 50 degrees off the forward direction.
        s.events->transform().SetRotation(Quaternion::Euler(0, 180 + c.turn, 0));
        const int before = PartyHits(s.engine);
        s.events->FrameEvent_PVPNormalDamage();
        EXPECT_EQ(PartyHits(s.engine) - before, c.lands ? 1 : 0) << c.ahead << " " << c.turn;
    }
    Stand(s, 2);
    s.events->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    // The swings that landed in the reach cases have already raised both counters, so they are
    // cleared before the exact count below.
    s.rival->goAroundCount = s.rival->skillCount = 0;
    std::set<int> plain, critical;
    const int swings = 900;
    for (int i = 0; i < swings; ++i) {
        const int before = s.heroState->currentHp;
        s.events->FrameEvent_PVPNormalDamage();
        // Plain hits deal 6 or 7 and criticals 12 to 14, so a split at 12 cannot mix them. Even
        // 900 criticals of 14 take 12600 of the hero's 1000000 HP, so it never falls on the way.
        const int dealt = before - s.heroState->currentHp;
        (dealt >= 12 ? critical : plain).insert(dealt);
    }
    // Just the 6 is demanded: int(31 x 0.2) = 6, while 7 needs the full 35 x 0.2, the very top of
    // the weapon share.
    EXPECT_TRUE(plain.count(6));
    EXPECT_TRUE(
        std::includes(std::set<int>{6, 7}.begin(), std::set<int>{6, 7}.end(), plain.begin(), plain.end()));
    EXPECT_TRUE(std::includes(std::set<int>{12, 13, 14}.begin(), std::set<int>{12, 13, 14}.end(),
                              critical.begin(), critical.end()));
    // An unguarded swing adds one to each counter whether it is critical or plain, so both equal
    // the number of swings.
    EXPECT_EQ(s.rival->goAroundCount, swings);
    EXPECT_EQ(s.rival->skillCount, swings);
    EXPECT_EQ(s.heroState->hitShieldTarget.get(), &s.rival->gameObject());
    // On a raised guard: the plain base damage as a guarded hit, and nothing counts.
    s.heroState->isShield = true;
    s.rival->goAroundCount = s.rival->skillCount = 0;
    for (int i = 0; i < 50; ++i) {
        // Cleared on each pass, so that each swing has to set it again.
        s.heroState->isShieldHit = false;
        const int before = s.heroState->currentHp;
        s.events->FrameEvent_PVPNormalDamage();
        const int dealt = before - s.heroState->currentHp;
        // The guard takes int(6 x 0.55) = 3 or int(7 x 0.55) = 3, which leaves 3 or 4. A critical
        // would leave more, so 50 swings also show that a guarded hit is not doubled.
        EXPECT_TRUE(dealt == 6 - 3 || dealt == 7 - 3) << "guard 0.55 of 6..7: " << dealt;
        EXPECT_TRUE(s.heroState->isShieldHit);
        EXPECT_EQ(s.heroState->shieldHitState, 0);
    }
    EXPECT_EQ(s.rival->goAroundCount, 0);
    EXPECT_EQ(s.rival->skillCount, 0);
}

TEST(PVPFrameEvent, EachSpecialHitsTheTargetOnceForEachObjectItCounts) {
    // The objects a special counts set the number of hits, but the hits land on the target.
    // Special 5 counts around the target, so the rival adds one at 3 units and none at 20. Special
    // 6 counts around the rival and includes it, so one monster gives 2 hits even on a target 20
    // away.
    struct Case {
        int special;
        const char* what;
        float heroAhead;  // the rival stands this far in front of the hero, facing it
        bool target;
        int dummiesNearHero, dummiesNearRival;
        int hits;
    } cases[] = {
        {1, "hero by the skill point", 3, true, 0, 0, 1},
        {1, "hero beyond 3 of it", 5, true, 0, 0, 0},
        {2, "hero ahead within 5", 5, true, 0, 0, 1},
        {2, "hero beyond 5", 7, true, 0, 0, 0},
        {3, "a target", 20, true, 0, 0, 1},
        {3, "no target", 20, false, 0, 0, 0},
        {4, "a target", 20, true, 0, 0, 1},
        {7, "a target", 20, true, 0, 0, 1},
        {5, "the rival and two monsters by the target", 3, true, 2, 0, 3},
        {5, "two monsters by a far target", 20, true, 2, 0, 2},
        {6, "the rival and a monster by it, target far", 20, true, 0, 1, 2},
        {6, "no target", 20, false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Each row gets its own stage, so monsters and damage numbers of one row cannot be counted
        // in the next.
        RivalStage s;
        s.SpawnRival({0, 0, 30}, RivalStage::Plain());
        Stand(s, c.heroAhead);
        const Vector3 hero = s.hero->transform().position();
        // The monsters stand at (1, -1) and (2, -1) from the hero, about 1.4 and 2.2 units away.
        for (int i = 0; i < c.dummiesNearHero; ++i) s.Dummy(hero + Vector3(1.0f + i, 0, -1));
        for (int i = 0; i < c.dummiesNearRival; ++i)
            s.Dummy(s.rival->transform().position() + Vector3(2, 0, 1));
        // This has to follow Stand, which makes the hero the target.
        if (!c.target) s.record->target = nullptr;
        const int before = PartyHits(s.engine);
        const int hpBefore = s.heroState->currentHp;
        // The event names are indexed from 0 and the specials from 1. The event is then called by
        // its name.
        const std::string event = method::kSpecialAttackDamageEvents[c.special - 1];
        s.events->CallMethod(event);
        const int hits = PartyHits(s.engine) - before;
        EXPECT_EQ(hits, c.hits) << c.special << ": " << c.what;
        // (19 + 5..10) times the special's factors, every hit on the hero.
        const auto& f = rival_hits::Specials()[static_cast<size_t>(c.special - 1)].factor;
        // A special may have several factors, so the bounds use the smallest with 19 + 5 = 24 and
        // the largest with 19 + 10 = 29. With no hits both bounds are 0, which also proves that a
        // miss deals no damage.
        const float lo = *std::min_element(f.begin(), f.end()), hi = *std::max_element(f.begin(), f.end());
        const int dealt = hpBefore - s.heroState->currentHp;
        EXPECT_GE(dealt, hits * static_cast<int>(24 * lo)) << c.special;
        EXPECT_LE(dealt, hits * static_cast<int>(29 * hi)) << c.special;
        EXPECT_EQ(s.rival->goAroundCount, 0) << "specials count toward nothing";
    }
}

TEST(PVPFrameEvent, TheEndsOfAGuardAndOfASpecial) {
    RivalStage s;
    s.SpawnRival({0, 0, 30}, RivalStage::Plain());
    PVPPlayer& r = *s.rival;
    // All five flags start raised, so one that the event left alone would show.
    r.isShield = r.isShieldHit = r.isDefenceCheck = r.isStop = r.isAttackStart = true;
    r.coolTime = 0;
    s.events->FrameEvent_DefenceOff();
    EXPECT_FALSE(r.isShield || r.isShieldHit || r.isDefenceCheck || r.isStop || r.isAttackStart);
    EXPECT_EQ(r.coolTime, 1) << "the next swing follows 0.3 s later";
    r.isSpecial = true;
    r.skillCount = 2;
    s.events->FrameEvent_SkillAttackOff();
    EXPECT_FALSE(r.isSpecial);
    EXPECT_EQ(r.skillCount, 0);
}

// The level, the golem level and the loot templates are set in the constructor because SpawnRival
// brings the pets and must find them ready.
struct DeathStage : RivalStage {
    DeathStage() {
        items = &ui->AddComponent<Item_Manager>();
        FillLootTemplates(*items);
        pdata->currentLevel = 12;  // both pets come
        pdata->golem_Level[0] = 1;
    }
    std::vector<GameObject*> Pickups() { return engine.FindGameObjectsWithTag("Item"); }
    Item_Manager* items = nullptr;
};

TEST(PVPFrameEvent, TheStageRivalsDeathStopsItsPetsAndDropsItsLoot) {
    DeathStage s;
    RivalProfile p = RivalStage::Plain(12);
    p.golemKind = 2, p.magicmonKind = 3;
    s.SpawnRival({0, 0, 40}, p);
    s.heroState->maxHp = s.heroState->currentHp = 1000000;
    // The pets are looked up while the rival still lives and kept, because their state is read
    // after its death.
    GameObject* golem = Find(kRivalGolemName);
    GameObject* magicmon = Find(kRivalMagicmonName);
    GameObject* dog = Find("PVPDog_Root");
    ASSERT_TRUE(golem && magicmon && dog);
    GameObject& top = s.rival->transform().root().gameObject();
    s.player->targetEnemy = &s.rival->gameObject();
    s.record->target = s.hero;
    // HP is set directly, without a hit, so the next step has to notice the 0 by itself and start
    // the death.
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.record->isDie);
    EXPECT_EQ(s.player->targetEnemy.get(), nullptr) << "the hero lets go of it";
    EXPECT_TRUE(s.rivalAni->IsPlaying("Die"));
    // Nothing drops when the HP runs out; the loot waits for the event in the death clip.
    EXPECT_TRUE(s.Pickups().empty());
    s.Run(1.3f);  // the death clip's event
    const size_t loot = s.Pickups().size();
    // Two weapons, two goods, 4..10 gold and three seeds.
    EXPECT_GE(loot, 11u);
    // The parts add up to 2 + 2 + 4 + 3 = 11 at the least and 2 + 2 + 10 + 3 = 17 at the most.
    EXPECT_LE(loot, 17u);
    EXPECT_FALSE(top.activeSelf());
    EXPECT_EQ(golem->GetComponent<EnemyDieResult>()->currentHp, 0);
    EXPECT_TRUE(golem->GetComponent<EnemyDieResult>()->isDie);
    EXPECT_TRUE(dog->GetComponent<BattleDog>()->isDie);
    EXPECT_TRUE(magicmon->GetComponent<BattleMagicmon>()->isDie);
    // With the 1.3 s already run this passes the 3 s mark.
    s.Run(2);
    EXPECT_EQ(Find(PVPPlayer::kRootName), nullptr) << "gone 3 s after its HP reached 0";
}

TEST(PVPFrameEvent, TheRankedRivalsDeathLowersTheOpponentsCountNeverBelowZero) {
    // From 2 the count falls to 1; from 0 it stays at 0.
    for (int count : {2, 0}) {
        DeathStage s;
        HexagonBaseData& h = *FindWithTag("DataManager")->GetComponent<HexagonBaseData>();
        h.hexagonUserLevel = 10;
        h.hexagonUserTotalCount = count;
        // Without a profile the ranked rival is built from HexagonBaseData, so the fields above
        // must be filled before this call.
        s.SpawnRival({0, 0, 40}, std::nullopt, true);
        s.record->currentHp = 0;
        s.Run(1.5f);
        EXPECT_EQ(h.hexagonUserTotalCount, std::max(0, count - 1));
        // 3..5 gold and 2..5 gems while the hero stands.
        EXPECT_GE(s.Pickups().size(), 5u);
        // 3 + 2 = 5 pickups at the least, 5 + 5 = 10 at the most.
        EXPECT_LE(s.Pickups().size(), 10u);
    }
}

}  // namespace
}  // namespace vrpg
