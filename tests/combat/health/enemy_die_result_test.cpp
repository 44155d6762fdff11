// The enemy health record: set-up HP by kind, hits and numbers, damage to the party, death
// and its clip event, the ranked set-up and the name plate.
#include "combat/health/enemy_die_result.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/health/enemy_hud.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "stages/item_manager.h"
#include "stages/quests/quest_check_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// The stage has a HUD and a hero before any enemy exists, since the records tested here look to
// the hero for a target and for the level used by trees and buildings.
struct RecordStage : BattleStage {
    RecordStage() {
        BuildHud();
        BuildHero();
    }
    EnemyDieResult& Spawn(int level = 1, float hpValue = 1,
                          std::function<void(EnemyDieResult&)> editor = {}) {
        GameObject* enemy = SpawnMelee({20, 0, 0}, level, hpValue);
        auto& record = *enemy->GetComponent<EnemyDieResult>();
        // The flags have to be set before the step, because the first frame picks the HP formula
        // and the target from them. An empty editor is skipped, as calling an empty std::function
        // would throw.
        if (editor) editor(record);
        engine.Step();
        return record;
    }
    std::vector<DamageTextProcess*> Numbers() { return engine.FindObjectsOfType<DamageTextProcess>(); }
};

// The level row gives 100 HP at level 1 and 10 more per level, times hpValue: a level 3 boss has
// 120 x 2 = 240. In a castle battle the factor just under 0.8 turns 240 into 191, not 192, because
// of truncation. Level 60 reads row 47, 100 + 46 x 10 = 560.
TEST(EnemyDieResult, SetUpHpByKind) {
    struct Case {
        const char* name;
        int level;
        float hpValue;
        std::function<void(EnemyDieResult&)> editor;
        int hp;
    } cases[] = {
        {"ordinary", 1, 1.5f, {}, 150},
        {"castle attacker", 1, 1.5f, [](EnemyDieResult& r) { r.isCastleBattle = true; },
         119},  // 0.79999995 x 150
        {"boss", 3, 2, [](EnemyDieResult& r) { r.isBoss = true; }, 240},
        {"castle middle boss", 3, 2, [](EnemyDieResult& r) { r.isMiddleBoss = r.isCastleBattle = true; },
         191},
        {"tree", 30, 9, [](EnemyDieResult& r) { r.isTree = true; }, 57},  // 0.3 x hero-level row 190
        {"building", 30, 9, [](EnemyDieResult& r) { r.isBuilding = true; }, 380},
        {"gravestone", 30, 9, [](EnemyDieResult& r) { r.isGravestone = true; }, 10},
        {"rival keeps its own", 3, 9,
         [](EnemyDieResult& r) {
             r.isPvp = true;
             r.currentHp = r.maxHp = 77;
         },
         77},
        {"level above the table", 60, 1, {}, 560},  // clamped to level 47
    };
    // Trees, buildings and gravestones carry level 30 and hpValue 9 on purpose. If either were
    // used, the HP would be far from the expected 57, 380 and 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordStage s;
        EnemyDieResult& r = s.Spawn(c.level, c.hpValue, c.editor);
        EXPECT_EQ(r.currentHp, c.hp);
        EXPECT_EQ(r.maxHp, c.hp);
        // The element differs from one spawn to the next, so only its range can be checked.
        EXPECT_TRUE(r.property >= 1 && r.property <= 3);
    }
}

TEST(EnemyDieResult, CastleAttackersFightTheCastleOthersTheHero) {
    RecordStage s;
    GameObject* castle = NewObject("Castle");
    EnemyDieResult& plain = s.Spawn();
    EXPECT_EQ(plain.target.get(), s.hero);
    EnemyDieResult& attacker = s.Spawn(1, 1, [&](EnemyDieResult& r) {
        // The castle is handed over together with the flag, before the first frame, since the
        // target is already settled when Spawn returns. The plain enemy above shares the stage
        // with the castle and still goes for the hero.
        r.isCastleBattle = true;
        r.castleTarget = castle;
    });
    EXPECT_EQ(attacker.target.get(), castle);
}

TEST(EnemyDieResult, HitsFloorHpAtZeroAndShowTheWholeHit) {
    RecordStage s;
    EnemyDieResult& r = s.Spawn();  // 100 HP
    r.EnemyDamage(30);
    EXPECT_EQ(r.currentHp, 70);
    // 500 on the remaining 70 HP stops at 0, yet the number shows 500. The text follows the hit,
    // not the HP lost, and so a later hit on 0 HP still shows its 5.
    r.EnemyDamageFromPlayer(500, true);
    EXPECT_EQ(r.currentHp, 0);
    r.EnemyDamage(5);
    EXPECT_EQ(r.currentHp, 0);
    // No frame runs between the hits and this read, so all three numbers still exist, and they are
    // compared in the order in which they were spawned.
    auto numbers = s.Numbers();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0]->tMesh->text, "<color=#E25047>30</color>");
    EXPECT_EQ(numbers[1]->tMesh->text, "<color=#FA6501><size=40>CRITICAL </size>500</color>");
    EXPECT_EQ(numbers[2]->tMesh->text, "<color=#E25047>5</color>");
    Transform* point = r.transform().Find("DamageTextPoint");
    // This must be an ASSERT: the next line dereferences the point.
    ASSERT_TRUE(point);
    EXPECT_EQ(numbers[1]->StartPos.get(), &point->gameObject());
    EXPECT_FLOAT_EQ(r.enemyHud->hpGauge->fillAmount(), 0);
}

TEST(EnemyDieResult, NoneDamageIgnoresEveryHit) {
    RecordStage s;
    EnemyDieResult& r = s.Spawn(1, 1, [](EnemyDieResult& e) { e.isNoneDamage = true; });
    // Both ways in are tried, the plain hit and the hero's hit. Each must return before HP changes
    // and before a number is spawned.
    r.EnemyDamage(30);
    r.EnemyDamageFromPlayer(30, false);
    EXPECT_EQ(r.currentHp, 100);
    EXPECT_TRUE(s.Numbers().empty());
}

TEST(EnemyDieResult, DamageToThePartyFollowsTheLevelRow) {
    RecordStage s;
    // Level 1 reads list[0] and level 5 reads list[4] further down: the row is the level minus
    // one.
    s.tables().enemyData.sheets[0].list[0].NomalDamage = 3;
    EnemyDieResult& weak = s.Spawn(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(weak.NormalDamageToPlayer(), 3);  // int(0.9) = 0: no spread
        EXPECT_EQ(weak.StrongDamageToPlayer(), 9);
    }
    // The spread is int(10 x 0.3) = 3 values, so a normal hit adds 0 to 2. A strong hit triples
    // one such draw, which gives only 30, 33 and 36; three separate draws would also give values
    // such as 31.
    s.tables().enemyData.sheets[0].list[4].NomalDamage = 10;
    EnemyDieResult& other = s.Spawn(5);
    std::set<int> normal, strong;
    for (int i = 0; i < 300; ++i)
        normal.insert(other.NormalDamageToPlayer()), strong.insert(other.StrongDamageToPlayer());
    EXPECT_EQ(normal, (std::set<int>{10, 11, 12}));
    EXPECT_EQ(strong, (std::set<int>{30, 33, 36}));
}

TEST(EnemyDieResult, DeathReleasesTheHeroOnlyFromThisFoe) {
    RecordStage s;
    EnemyDieResult& foe = s.Spawn();
    EnemyDieResult& other = s.Spawn();
    s.player->targetEnemy = &foe.gameObject();
    s.player->isAttack = true;
    s.player->isEnemyRunway = true;
    // The unrelated enemy dies first, while the hero's three fields are still set. After the real
    // target's death they are cleared and there would be nothing left to protect.
    other.Die();  // another enemy that was after the hero
    EXPECT_EQ(s.player->targetEnemy.get(), &foe.gameObject());
    EXPECT_TRUE(s.player->isAttack);
    foe.Die();
    EXPECT_FALSE(s.player->targetEnemy);
    EXPECT_FALSE(s.player->isAttack);
    EXPECT_FALSE(s.player->isEnemyRunway);
}

TEST(EnemyDieResult, DeathClipSwitchesTheRootOffAndRemovalFollows) {
    struct Case {
        std::function<void(EnemyDieResult&)> editor;
        float delay;
    } cases[] = {{{}, 1.5f},
                 {[](EnemyDieResult& r) { r.isTree = true; }, 1.0f},
                 {[](EnemyDieResult& r) { r.isFinalBoss = true; }, 2.5f}};
    for (const Case& c : cases) {
        RecordStage s;
        EnemyDieResult& r = s.Spawn(1, 1, c.editor);
        // The record sits on a child, and the object that is removed is its parent. The Ref turns
        // false once that object is destroyed, which a raw pointer could not tell.
        Ref<GameObject> root = &r.transform().parent()->gameObject();
        r.Die();
        // Called by hand in place of the clip's event. The root is switched off at once, but it
        // stays in existence until the delay has passed.
        r.FrameEvent_Result();
        EXPECT_FALSE(root->activeSelf());
        // The checks fall 0.05 s before and 0.05 s after the delay, so a removal that uses another
        // kind's delay fails on one side or the other.
        s.Run(c.delay - 0.05f);
        EXPECT_TRUE(root) << c.delay;
        s.Run(0.1f);
        EXPECT_FALSE(root) << c.delay;
    }
}

TEST(EnemyDieResult, DeathClipCountsTheKillAndDropsByKind) {
    struct Case {
        const char* name;
        std::function<void(EnemyDieResult&)> editor;
        bool npcQuest;
        int ordinaryFx, bossFx, weapons;
        int fewestGems, mostGems;  // over many deaths; -1: not this table's to say
    } cases[] = {
        {"ordinary", {}, false, 1, 0, 0, 1, 2},
        {"boss", [](EnemyDieResult& r) { r.isBoss = true; }, false, 0, 1, 1, 5, 12},
        {"middle boss", [](EnemyDieResult& r) { r.isMiddleBoss = true; }, false, 0, 1, 1, 4, 7},
        {"castle attacker", [](EnemyDieResult& r) { r.isCastleBattle = true; }, false, 0, 0, 0, -1, -1},
        {"field quest kill", {}, true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordStage s;
        int fx[2] = {0, 0}, weapons = 0, gems = 0;
        auto& drops = s.ui->AddComponent<Item_Manager>();
        // The order matters: effect 0 is for ordinary enemies and effect 1 for bosses and middle
        // bosses. The index is captured by value because the callback runs long after the loop
        // variable is gone.
        for (int i = 0; i < 2; ++i)
            drops.dieFxs.push_back(MakePrefab("DieFx", [&fx, i](GameObject&) { ++fx[i]; }));
        drops.weaponItem = MakePrefab("Weapon", [&](GameObject&) { ++weapons; });
        // All three gem prefabs raise the same counter, so the total is right whichever of them a
        // drop picks.
        for (int i = 0; i < 3; ++i) drops.gemItems.push_back(MakePrefab("Gem", [&](GameObject&) { ++gems; }));
        GameObject* enemy = s.SpawnMelee({20, 0, 0});
        auto& quest = *enemy->GetComponent<QuestCheckProcess>();  // a goblin, the running quest's target
        // A field-quest kill drops nothing and shows no effect, but it still counts for the
        // running main quest, as the check below expects.
        quest.isNpcQuest = c.npcQuest;
        auto& r = *enemy->GetComponent<EnemyDieResult>();
        if (c.editor) c.editor(r);
        s.engine.Step();
        r.FrameEvent_Result();
        // Read before the repeats further down, which go through the same event again.
        EXPECT_EQ(s.pdata->quest_ProcessCount, 1) << "every kill is counted";
        EXPECT_EQ(fx[0], c.ordinaryFx);
        EXPECT_EQ(fx[1], c.bossFx);
        EXPECT_EQ(weapons, c.weapons);
        EXPECT_FALSE(enemy->transform().parent()->gameObject().activeSelf());
        if (c.fewestGems < 0) continue;
        // The same death again and again: the gem count ranges over exactly this rank's band.
        int fewest = gems, most = gems;
        // The engine is not stepped here, so the delayed removal never comes due and the record
        // can be used again. The first death already set both bounds, and the many repeats are
        // there to reach both ends of the band.
        for (int i = 0; i < 400; ++i) {
            gems = 0;
            r.FrameEvent_Result();
            fewest = std::min(fewest, gems);
            most = std::max(most, gems);
        }
        EXPECT_EQ(fewest, c.fewestGems);
        EXPECT_EQ(most, c.mostGems);
    }
}

TEST(EnemyDieResult, RankedSetUpTakesTheSocketElementAndAClampedLevel) {
    struct Case {
        int userLevel, element;
        int levelLow, levelHigh, property;
    } cases[] = {
        {20, 0, 18, 22, 1}, {20, 2, 18, 22, 3}, {20, 7, 18, 22, 5}, {45, 1, 43, 45, 2}, {1, 0, 1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userLevel);
        RecordStage s;
        auto& h = *DataManager::Instance()->_hexagonData;
        h.hexagonUserLevel = c.userLevel;
        // The slot written here is the one passed to HexagonBattlecharacterIni below; the element
        // has to be read from that same slot.
        h.hexagonUserProperty[4] = c.element;
        EnemyDieResult& r = s.Spawn(1, 1, [](EnemyDieResult& e) { e.isHexagonBattleCharacter = true; });
        EXPECT_EQ(r.maxHp, 100) << "the ranked unit skips the stage set-up";
        r.hpValue = 2;
        std::set<int> levels;
        // The level is the user's level plus or minus 2, kept within 1 to 45: 20 gives 18 to 22,
        // 45 gives 43 to 45 and 1 gives 1 to 3. Sixty draws let every level of the band turn up.
        // The property is the element plus one, but 7 gives 5, not 8.
        for (int i = 0; i < 60; ++i) {
            r.HexagonBattlecharacterIni(4);
            levels.insert(r.currentLevel);
            // HP must match the level of this very draw: level 20 gives 2 x (200 + 380) = 1160.
            EXPECT_EQ(r.maxHp, 2 * (200 + 20 * (r.currentLevel - 1)));
        }
        EXPECT_EQ(*levels.begin(), c.levelLow);
        EXPECT_EQ(*levels.rbegin(), c.levelHigh);
        EXPECT_EQ(r.property, c.property);
    }
}

TEST(EnemyDieResult, HealingAddsAFifthUpToTheMaximum) {
    RecordStage s;
    EnemyDieResult& r = s.Spawn();
    r.maxHp = 99, r.currentHp = 0;
    r.EnemyHealing();
    EXPECT_EQ(r.currentHp, 19);
    // A fifth of 99 is 19 after truncation, and 95 + 19 = 114 would pass the maximum, so the
    // result stops at 99.
    r.currentHp = 95;
    r.EnemyHealing();
    EXPECT_EQ(r.currentHp, 99);
}

TEST(EnemyHud, ElementIconNameAndGauge) {
    struct Case {
        int element;
        const char* sprite;
    } cases[] = {{1, "element1"}, {2, "element2"}, {3, "element3"}, {5, "template"}};
    RecordStage s;
    EnemyDieResult& r = s.Spawn(7);
    EnemyHUD& hud = *r.enemyHud;
    for (const Case& c : cases) {
        // Reset on each pass, because element 5 has no icon and leaves the sprite alone. Without
        // the reset it would still show the icon of the case before.
        hud.baseImage->sprite = "template";
        hud.HUDUpdateView(c.element, 7, "Wolf");
        EXPECT_EQ(hud.baseImage->sprite, c.sprite);
    }
    EXPECT_EQ(hud.nameText->text, "Lv7 Wolf");
    hud.HpGaugeUpdateView(200, 50);
    EXPECT_FLOAT_EQ(hud.hpGauge->fillAmount(), 0.25f);
    hud.HpGaugeUpdateView(0, 0);
    EXPECT_FLOAT_EQ(hud.hpGauge->fillAmount(), 0) << "no maximum reads empty, not NaN";
    // With this flag the name comes from the description text, level and given name are ignored,
    // and the element icon is hidden.
    hud.isNoneName = true;
    hud.descriptionIndex = 12;
    hud.HUDUpdateView(1, 7, "Wolf");
    EXPECT_EQ(hud.nameText->text, "d12");
    EXPECT_FALSE(hud.baseImage->gameObject().activeSelf());
}

TEST(EnemyHud, SetUpWritesThePlate) {
    RecordStage s;
    // The name index is set before the first frame, which writes the name, the level and a full
    // gauge without any call from the test.
    EnemyDieResult& r = s.Spawn(7, 1, [](EnemyDieResult& e) { e.nameIndex = 4; });
    EXPECT_EQ(r.enemyHud->nameText->text, "Lv7 Wolf4");
    EXPECT_FLOAT_EQ(r.enemyHud->hpGauge->fillAmount(), 1);
}

}  // namespace
}  // namespace vrpg
