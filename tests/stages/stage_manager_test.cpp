// Stage set-up: the party at the quest's spawn point at once, everything else 2 s later in
// a fixed order; quest groups by quest number; monster group spawners fired by the hero.
#include "stages/stage_manager.h"

#include <set>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/item_manager.h"
#include "stages/quests/quest_check_process.h"
#include "stages/quests/quest_group_process.h"
#include "stages/quests/quest_manager.h"
#include "stages/spawn_monster.h"
#include "tests/stages/stage_fixture.h"

namespace vrpg {
namespace {

// The templates capture just their name, so they reach the running test's list through this
// pointer. It is null outside a fixture's lifetime, and a template made then names its object and
// records nothing.
std::vector<std::string>* g_made = nullptr;

// A template that notes its name each time it is made.
Prefab Probe(const std::string& name) {
    // The name is captured by value because the builder runs whenever the template is made, long
    // after this call has returned.
    return MakePrefab(name, [name](GameObject& root) {
        root.SetName(name);
        if (g_made) g_made->push_back(name);
    });
}

// Builds the stage by hand: a party root with the hero below it, and one object carrying both
// StageManager and QuestManager. A test fills in the points and templates it needs before its
// first step, since that step already places the party.
class StageSetUpTest : public testing::StageFixture {
  protected:
    StageSetUpTest() {
        g_made = &made;
        AddItemManager();
        party = engine.NewObject("PlayerAllRoot");
        AddHero();
        hero->transform().SetParent(&party->transform());
        auto& agent = hero->AddComponent<NavMeshAgent>();
        // The agent starts switched off so that a test can tell that the stage switched it on.
        agent.SetEnabled(false);
        GameObject* root = engine.NewObject("StageManager");
        stage = &root->AddComponent<StageManager>();
        quests = &root->AddComponent<QuestManager>();
        stage->playerAllRoot = party;
        stage->agents = {&agent};
        stage->itemLength = 7;
        stage->expMaxLimitLevel = 12;
        // The points stand at x = 100, 200 and 300, so the place where the party ends up shows
        // which index was used: index 1 is x = 200.
        for (int i = 0; i < 3; ++i)
            stage->playerSpawnPoints.push_back(Point("Spawn", {100.0f * (i + 1), 0, 0}));
        quests->questPoint = Point("QuestPoint", {0, 0, 50});
    }
    // The list dies with the fixture, so the pointer must not outlive it.
    ~StageSetUpTest() override { g_made = nullptr; }

    GameObject* Point(const std::string& name, Vector3 at) {
        GameObject* p = engine.NewObject(name);
        p->transform().SetPosition(at);
        return p;
    }
    // Makes n points in a row at z = -20, with x running from 0 to n - 1.
    std::vector<Ref<GameObject>> Points(const std::string& name, int n) {
        std::vector<Ref<GameObject>> points;
        for (int i = 0; i < n; ++i) points.push_back(Point(name, {static_cast<float>(i), 0, -20}));
        return points;
    }
    int Made(const std::string& name) const {
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }

    std::vector<std::string> made;
    GameObject* party = nullptr;
    StageManager* stage = nullptr;
    QuestManager* quests = nullptr;
};

TEST_F(StageSetUpTest, ThePartyJumpsToTheQuestsPointAtOnceAndTheStageFillsTwoSecondsLater) {
    pdata->quest_SelectNumber = 1;  // spawn point 1
    stage->hideItemPrefab = Probe("HideItem");
    // There are more points than spawns for some kinds: 12 hide points take 10 items, 5 box points
    // take 3 boxes and 3 rival points take 1 rival. Trees and bosses fill all their points.
    stage->hideItemPoints = Points("HidePoint", 12);
    stage->treePrefab = Probe("Tree");
    stage->treePoints = Points("TreePoint", 4);
    stage->boxPrefabs = {Probe("BoxA"), Probe("BoxB")};
    stage->boxPoints = Points("BoxPoint", 5);
    stage->bossMonsters = {Probe("BossA"), Probe("BossB")};
    stage->bossSpawnPoints = Points("BossPoint", 2);
    stage->pvpAllRoot = Probe("Rival");
    stage->pvpPoints = Points("RivalPoint", 3);
    // The two lists run in parallel: questIndex[i] is the quest number that questGroups[i] belongs
    // to, so quest 1 gets the second group.
    quests->questIndex = {0, 1};
    quests->questGroups = {Probe("GroupOfQuest0"), Probe("GroupOfQuest1")};

    engine.Step();
    EXPECT_EQ(party->transform().position(), Vector3(200, 0, 0));
    EXPECT_TRUE(hero->GetComponent<NavMeshAgent>()->enabled());
    auto* items = FindWithTag("UIManager")->GetComponent<Item_Manager>();
    EXPECT_EQ(items->itemLength, 7);
    EXPECT_EQ(items->expMaxLimitLevel, 12);

    // With the step above, about 1.97 s have passed, just short of the 2 s delay. The next 0.1 s
    // crosses it.
    Run(1.95f);
    EXPECT_TRUE(made.empty());
    Run(0.1f);
    // Runs of names with the same first three letters collapse into one entry. BoxA and BoxB both
    // count as "Box", so the order of kinds can be checked whichever box or boss was drawn.
    std::vector<std::string> kinds;
    for (const std::string& m : made)
        if (kinds.empty() || kinds.back() != m.substr(0, 3)) kinds.push_back(m.substr(0, 3));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Hid", "Tre", "Box", "Bos", "Gro", "Riv"}));
    EXPECT_EQ(Made("HideItem"), 10);
    EXPECT_EQ(Made("Tree"), 4);
    // Which of the two templates lands on a point is random, so only the sum is fixed.
    EXPECT_EQ(Made("BoxA") + Made("BoxB"), 3);
    EXPECT_EQ(Made("BossA") + Made("BossB"), 2);
    EXPECT_EQ(Made("GroupOfQuest1"), 1);
    EXPECT_EQ(Made("GroupOfQuest0"), 0);
    EXPECT_EQ(Made("Rival"), 1);
    // A set drops repeats, so ten entries mean that ten different hide points were drawn.
    std::set<int> hidden(stage->randomItemNumbers.begin(), stage->randomItemNumbers.end());
    EXPECT_EQ(hidden.size(), 10u);
    EXPECT_EQ(engine.Find("GroupOfQuest1")->transform().position(), Vector3(0, 0, 50));
    Run(5);
    // 10 items + 4 trees + 3 boxes + 2 bosses + 1 group + 1 rival = 21.
    EXPECT_EQ(made.size(), 21u);  // once only
}

// Quest 4 stands at entries 0 and 2 of questIndex, so both of those groups are made, in list
// order, and the group of quest 3 is passed over. Empty prop and boss lists must not stop the
// set-up before it reaches the groups.
TEST_F(StageSetUpTest, AStageWithoutPropsOrBossesSpawnsOnlyItsQuestGroups) {
    pdata->quest_SelectNumber = 4;
    quests->questIndex = {4, 3, 4};
    quests->questGroups = {Probe("First"), Probe("Other"), Probe("Second")};
    Run(2.1f);
    EXPECT_EQ(made, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(StageSetUpTest, AQuestWithAMissingSpawnPointLeavesThePartyWhereItStands) {
    // Only index 0 is left, so the lookup for quest 2 finds no point. The party stays at the
    // origin with one error logged, and the agents are still switched on.
    stage->playerSpawnPoints.resize(1);
    pdata->quest_SelectNumber = 2;  // spawn point 2
    LogCapture log;
    engine.Step();
    EXPECT_EQ(party->transform().position(), Vector3());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(hero->GetComponent<NavMeshAgent>()->enabled());
}

TEST_F(StageSetUpTest, BoxesGoToDifferentPointsAndOneInFourIsOfTheFirstKind) {
    stage->boxPrefabs = {Probe("BoxA"), Probe("BoxB")};
    stage->boxPoints = Points("BoxPoint", 5);
    // One step starts the stage but stays far below the 2 s delay, so the boxes counted below come
    // from the direct calls alone.
    engine.Step();
    for (int i = 0; i < 400; ++i) {
        // Emptying the pool lets each round draw from all 5 points again; otherwise the numbers
        // used up by earlier rounds would be missing.
        stage->boxnumbers.clear();
        stage->BoxSpawn();
        ASSERT_EQ(std::set<int>(stage->randomBoxNumbers.begin(), stage->randomBoxNumbers.end()).size(), 3u);
    }
    // 400 rounds of 3 boxes make 1200. The spread of the share is about 0.0125, so 0.04 leaves
    // room for roughly three times that.
    EXPECT_NEAR(Made("BoxA") / 1200.0, 0.25, 0.04);
}

// The enemy keeps its QuestCheckProcess on a child, so the group has to search below the spawned
// root to replace "Template" with its own id. The agent sits on the root, switched off, to show
// that spawning switches it on.
TEST_F(StageSetUpTest, AQuestGroupPlacesItsObjectsAndStampsItsQuestIdOnItsEnemies) {
    Prefab enemy = MakePrefab("Enemy", [](GameObject& root) {
        GameObject* body = root.engine().NewObject("Body", &root.transform());
        body->AddComponent<QuestCheckProcess>().questId = "Template";
        root.AddComponent<NavMeshAgent>().SetEnabled(false);
    });
    Prefab group = MakePrefab("QuestGroup", [enemy](GameObject& root) {
        root.SetTag("QuestRoot");
        auto& g = root.AddComponent<QuestGroupProcess>();
        Engine& e = root.engine();
        // The points are children of the group, so they move with it: local x = 3 becomes (3, 0,
        // 50) once the group stands at the quest point.
        auto point = [&](float x) -> Ref<GameObject> {
            GameObject* p = e.NewObject("P", &root.transform());
            p->transform().SetLocalPosition({x, 0, 0});
            return p;
        };
        g.targetObject = Probe("Supply");
        g.targetObjectPoint = {point(1), point(2)};
        g.enemyType01 = enemy;
        g.enemyType01Point = {point(3), point(4), point(5)};
        g.enemyType02 = enemy;
        g.enemyType02Point = {point(6)};
        g.questId = "Slime";
        g.isQuestIdChange = true;
    });
    pdata->quest_SelectNumber = 0;
    quests->questIndex = {0};
    quests->questGroups = {group};
    Run(2.1f);
    EXPECT_EQ(Made("Supply"), 2);
    std::vector<Vector3> at;
    for (GameObject* o : engine.AllObjects())
        if (o->name() == "Enemy") {
            at.push_back(o->transform().position());
            EXPECT_TRUE(o->GetComponent<NavMeshAgent>()->enabled());
            EXPECT_EQ(o->GetComponentInChildren<QuestCheckProcess>(true)->questId, "Slime");
        }
    // The order matters too: the three enemies of the first type come before the one of the
    // second.
    EXPECT_EQ(at, (std::vector<Vector3>{{3, 0, 50}, {4, 0, 50}, {5, 0, 50}, {6, 0, 50}}));
}

class SpawnMonsterTest : public StageSetUpTest {
  protected:
    SpawnMonster& Spawner(Vector3 at, int points) {
        GameObject* o = Point("MonsterGroup", at);
        auto& s = o->AddComponent<SpawnMonster>();
        s.searchRange = 15;
        // Two placeholder slots, which the stage is expected to overwrite with kinds from
        // normalMonsters. "Unset" turning up among the made names would mean that a group spawned
        // before its kinds were drawn.
        s.monsters = {Probe("Unset"), Probe("Unset")};
        for (int i = 0; i < points; ++i)
            s.secondPoints.push_back(Point("MonsterPoint", at + Vector3(i, 0, 1)));
        // The stage redraws the groups in this list, so a spawner has to be entered here to take
        // part.
        stage->monsterGroupPoints.push_back(&s);
        return s;
    }
};

TEST_F(SpawnMonsterTest, AGroupFiresOnceWhenTheHeroComesNearAndRedrawsEveryGroupsKinds) {
    stage->normalMonsters = {Probe("Slime"), Probe("Hare"), Probe("Toad")};
    SpawnMonster& near = Spawner({0, 0, 40}, 3);
    SpawnMonster& far = Spawner({0, 0, 200}, 2);
    // The first step moves the party, and the hero with it, to a spawn point. The hero is
    // therefore placed only afterwards, or that jump would carry it away from the spot under test.
    engine.Step();
    hero->transform().SetPosition({0, 0, 24});  // 16 away
    engine.RunFrames(3);
    EXPECT_TRUE(made.empty());
    hero->transform().SetPosition({0, 0, 26});  // 14 away
    engine.Step();
    // One monster for each of the near group's 3 points, and none from the far group, which is
    // still 174 away.
    ASSERT_EQ(made.size(), 3u);
    for (const std::string& m : made) EXPECT_NE(m, "Unset");
    EXPECT_TRUE(near.isSecondCheck);
    EXPECT_FALSE(far.isSecondCheck);
    // The far group, not yet fired, got two different kinds of the stage.
    ASSERT_EQ(far.randomNumbers.size(), 2u);
    EXPECT_NE(far.randomNumbers[0], far.randomNumbers[1]);
    // randomNumbers[i] is the index into the stage's normalMonsters that filled slot i of the
    // group.
    EXPECT_EQ(far.monsters[0], stage->normalMonsters[static_cast<size_t>(far.randomNumbers[0])]);
    EXPECT_EQ(far.monsters[1], stage->normalMonsters[static_cast<size_t>(far.randomNumbers[1])]);

    // The hero leaves the range of 15 and then returns to the very centre of the group, which must
    // not make it fire again.
    hero->transform().SetPosition({0, 0, 100});
    engine.Step();
    hero->transform().SetPosition({0, 0, 40});
    engine.RunFrames(3);
    EXPECT_EQ(made.size(), 3u);  // a group fires once per visit
}

}  // namespace
}  // namespace vrpg

#include "combat/health/enemy_die_result.h"

namespace vrpg {
namespace {

// An enemy template with its health record on a body below the spawn anchor.
Prefab Fighter(const std::string& name) {
    return MakePrefab(name, [name](GameObject& root) {
        root.SetName(name);
        GameObject* body = root.engine().NewObject("Body", &root.transform());
        body->AddComponent<EnemyDieResult>();
        body->AddComponent<NavMeshAgent>().SetEnabled(false);
    });
}

// Unlike Probe, Fighter writes nothing to the made list; these tests find the spawned enemies
// through their health records instead.
class EnemySetUpTest : public StageSetUpTest {
  protected:
    std::vector<EnemyDieResult*> Records(const std::string& name) {
        std::vector<EnemyDieResult*> out;
        // The argument true brings in inactive objects as well. It is needed because most of the
        // bodies checked here are asleep. The name is on the parent, so a record has to sit below
        // one.
        for (EnemyDieResult* r : engine.FindObjectsOfType<EnemyDieResult>(true))
            if (r->transform().parent()->gameObject().name() == name) out.push_back(r);
        return out;
    }
};

TEST_F(EnemySetUpTest, SpawnersWriteLevelsAndHpFactorsAndLeaveOnlyTheFirstQuestKindAwake) {
    pdata->currentLevel = 1;
    stage->bossMonsters = {Fighter("Boss"), Fighter("Boss")};
    // Levels are random, so 40 bosses are spawned to make it nearly certain that each level of the
    // band turns up.
    for (int i = 0; i < 40; ++i) stage->bossSpawnPoints.push_back(Point("BossPoint", {0, 0, 30}));
    stage->bossHpValue = 12;
    Prefab group = MakePrefab("Group", [](GameObject& root) {
        auto& g = root.AddComponent<QuestGroupProcess>();
        for (int i = 0; i < 20; ++i) {
            g.enemyType01Point.push_back(root.engine().NewObject("P1", &root.transform()));
            g.enemyType02Point.push_back(root.engine().NewObject("P2", &root.transform()));
        }
        // The first type gets no factor of its own and so keeps the template's 1, while the second
        // gets 3 because its change flag is set. With isFinalBoss on, the first type also takes
        // its level from 35 to 40, though the hero is at level 1.
        g.enemyType01 = Fighter("FinalBoss");
        g.enemyType02 = Fighter("Guard");
        g.isFinalBoss = true;
        g.hpValue02 = 3;
        g.isChangeValue02 = true;
    });
    quests->questIndex = {0};
    quests->questGroups = {group};
    Run(2.1f);

    std::set<int> bossLevels;
    for (EnemyDieResult* r : Records("Boss")) {
        bossLevels.insert(r->currentLevel);
        EXPECT_EQ(r->hpValue, 12);
        EXPECT_FALSE(r->gameObject().activeSelf());
        EXPECT_TRUE(r->GetComponent<NavMeshAgent>()->enabled());
    }
    EXPECT_EQ(bossLevels, (std::set<int>{1, 2, 3}));  // -1 and 0 are raised to 1
    for (EnemyDieResult* r : Records("FinalBoss")) {
        EXPECT_GE(r->currentLevel, 35);
        EXPECT_LE(r->currentLevel, 40);
        EXPECT_EQ(r->hpValue, 1);  // the template's own factor
        EXPECT_TRUE(r->gameObject().activeSelf());
    }
    for (EnemyDieResult* r : Records("Guard")) {
        EXPECT_LE(r->currentLevel, 3);  // the hero's band, not the final boss's
        EXPECT_EQ(r->hpValue, 3);
        EXPECT_FALSE(r->gameObject().activeSelf());
    }
    // The loop over these records would pass on an empty list, so the count shows that all 20 were
    // really there.
    EXPECT_EQ(Records("FinalBoss").size(), 20u);
}

TEST_F(EnemySetUpTest, AMonsterGroupsMonstersAreOneLevelShortOfTheBandAndAsleep) {
    pdata->currentLevel = 20;
    stage->normalMonsters = {Fighter("Roamer"), Fighter("Roamer")};
    GameObject* o = Point("MonsterGroup", {0, 0, 40});
    auto& spawner = o->AddComponent<SpawnMonster>();
    spawner.searchRange = 10;
    spawner.monsterHpValue = 2;
    spawner.monsters = {stage->normalMonsters[0], stage->normalMonsters[1]};
    for (int i = 0; i < 60; ++i) spawner.secondPoints.push_back(Point("P", {0, 0, 41}));
    stage->monsterGroupPoints = {&spawner};
    engine.Step();
    // The hero is now 5 away from the group, within its range of 10, so the next step fires it.
    hero->transform().SetPosition({0, 0, 35});
    engine.Step();
    std::set<int> levels;
    for (EnemyDieResult* r : Records("Roamer")) {
        levels.insert(r->currentLevel);
        EXPECT_EQ(r->hpValue, 2);
        EXPECT_FALSE(r->gameObject().activeSelf());
    }
    // For a hero at level 20 the band runs from 20 - 2 to 20 + 1. With 60 monsters, a level
    // missing by chance is very unlikely.
    EXPECT_EQ(levels, (std::set<int>{18, 19, 20, 21}));
}

}  // namespace
}  // namespace vrpg
