/*
 * Builds the world that battle tests run in: tables filled by formula, an engine with a step of
 * 1/60 s, and a player state at level 10. The constructor sets up what the rest relies on;
 * BuildHud, BuildHero and SpawnMelee then add objects as a test asks for them, and the first two
 * keep plain pointers to the parts that tests read and change. Time moves only when a test steps
 * the engine, directly or through Run and RunUntil.
 */
#include "tests/combat/battle_stage.h"

#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_party.h"
#include "stages/follow_object.h"

namespace vrpg::testing {

namespace {

// Makes a named object under `parent` with one component on it and returns the component, so that
// a HUD slot is filled in one line.
template <class T>
T& Child(GameObject& parent, const std::string& name) {
    GameObject* o = NewObject(name, &parent.transform());
    return o->AddComponent<T>();
}

}  // namespace

// Level tables hold level L in row L - 1. Row 9 is level 10: MaxExp 1000, hero MaxHp 380 and
// BaseAttack 19; an enemy of level 10 has NomalDamage 19 and MaxHp 190. Tests compute their bounds
// from these numbers, so a changed formula moves them too.
DataTables MakeBattleTables() {
    DataTables t;
    FillRows(t.playerData, 45, [](auto& r, int i) {
        r.Level = i + 1, r.MaxExp = 100 * (i + 1), r.MaxHp = 200 + 20 * i, r.BaseAttack = 10 + i;
    });
    FillRows(t.enemyData, 47, [](auto& r, int i) {
        r.Level = i + 1, r.NomalDamage = 10 + i, r.MaxHp = 100 + 10 * i, r.StunTime = 3, r.StunDamag = 5;
    });
    // Row 0 has no attack and no defence; the other ten rows share the same values.
    FillRows(t.smithyData, 11, [](auto& r, int i) {
        r.Attack = i == 0 ? 0.0f : 0.1f, r.Defence = i == 0 ? 0.0f : 0.2f, r.SkillPoint = 0.01f;
    });
    FillRows(t.questData, 97, [](auto& r, int i) {
        r.Cost = 100, r.Exp = 50, r.TargetAmount = 3, r.StageNumber = 10;
        r.TargetEng = "Wolves" + std::to_string(i);
        r.TargetID = "Goblin";
    });
    FillRows(t.cookingData, 21, [](auto& r, int i) { r.Level = i, r.StayTime = 120, r.MaxWeight = 25; });
    FillRows(t.golemData, 30,
             [](auto& r, int i) { r.Level = i + 1, r.MaxHp = 1.5f, r.MinAttack = 0.5f, r.MaxAttack = 1; });
    FillRows(t.magicmonData, 30,
             [](auto& r, int i) { r.Level = i + 1, r.MinAttack = 0.5f, r.MaxAttack = 1; });
    FillRows(t.descriptionData, 504, [](auto& r, int i) { r.desEng = "d" + std::to_string(i); });
    FillRows(t.enemyNameData, 48, [](auto& r, int i) { r.EnemyNameEng = "Wolf" + std::to_string(i); });
    FillRows(t.plantData, 19, [](auto& r, int i) { r.SeedNameEng = "Seed" + std::to_string(i); });
    return t;
}

// The save folder and the tables are in place before the state object is built. `log` and `folder`
// are declared ahead of `engine`, so they exist before it and are destroyed after it.
BattleStage::BattleStage(uint64_t seed) : engine(EngineConfig{1.0f / 60.0f, seed}) {
    engine.Service<Application>().SetPersistentDataPath(folder.path().string());
    engine.Service<ContentTables>().Use(std::make_shared<const DataTables>(MakeBattleTables()));
    // Loading this scene builds nothing and just counts, so a test can see that the load happened.
    engine.scenes().Register(3, "LoadScene", [this] { ++villageLoads; });

    GameObject* state = NewObject("DataManager");
    BuildStateObject(*state);
    pdata = state->GetComponent<PlayerBaseData>();
    PlayerBaseData& p = *pdata;
    p.selectLanguage = 2;
    p.currentLevel = 10;
    p.currentWeaponType = 0, p.currentWeaponIndex = 10, p.currentShieldIndex = 13;
    p.currentWeaponAttack = 5, p.currentCriticalAmount = 5;
    p.currentShieldDefence = 0.55f, p.currentSkillPoint = 0.02f;
    p.quest_SelectNumber = 3, p.quest_ProgressCheck = 1;

    damageNumber = DamageNumberPrefab(false);
}

// The tables as the current state object gives them, open to change by a test; the constructor has
// already built that object.
DataTables& BattleStage::tables() { return *DataManager::Instance(); }

// Puts the sound hub and the battle HUD on one object and fills the HUD's slots with bare parts.
// The death text and event gauge hang under the event window, and the result lines and gauge under
// the quest result window, so each window must be made before its parts.
GameObject* BattleStage::BuildHud() {
    ui = NewObject("UI_Root");
    ui->SetTag("UIManager");
    ui->AddComponent<AudioSource>();
    sound = &ui->AddComponent<BattlePlayerSound>();
    // The index is part of the clip's name, so the name of a played clip tells which slot it came
    // from.
    for (int i = 0; i < 20; ++i) sound->soundClips.push_back(MakeAudioClip("sfx" + std::to_string(i), 0.2f));
    for (int i = 0; i < 7; ++i) sound->eventClips.push_back(MakeAudioClip("event" + std::to_string(i), 1));
    hud = &ui->AddComponent<UI_InterFaceManager>();
    UI_InterFaceManager& h = *hud;
    for (int i = 0; i < 4; ++i) h.setText[i] = &Child<Text>(*ui, "Line" + std::to_string(i));
    for (int i = 0; i < 3; ++i) h.wtText[i] = &Child<Text>(*ui, "WeightText" + std::to_string(i));
    h.foodTimeText = &Child<Text>(*ui, "FoodTime");
    h.foodImages[0] = &Child<Image>(*ui, "FoodIcon");
    h.foodImages[1] = &Child<Image>(*ui, "FoodGauge");
    h.foodSprites = {"food0", "food1"};
    h.hpGauge = &Child<Image>(*ui, "HpGauge");
    h.wtGauge = &Child<Image>(*ui, "WeightGauge");
    h.levelGauge = &Child<Image>(*ui, "LevelGauge");
    h.questGauge = &Child<Image>(*ui, "QuestGauge");
    h.eventWindow = NewObject("EventWindow", &ui->transform());
    h.dieText = &Child<Text>(*h.eventWindow, "DieText");
    h.eventGauge = &Child<Image>(*h.eventWindow, "EventGauge");
    h.eventGauge->SetFillAmount(0);
    h.questResultWindow = NewObject("QuestResult", &ui->transform());
    for (int i = 0; i < 5; ++i)
        h.resultText[i] = &Child<Text>(*h.questResultWindow, "Result" + std::to_string(i));
    h.resultGauge = &Child<Image>(*h.questResultWindow, "ResultGauge");
    h.resultGauge->SetFillAmount(0);
    h.wtWindow = NewObject("WeightWindow", &ui->transform());
    h.panal_Contents = NewObject("StunPanel", &ui->transform());
    // Five empty templates, one for each index, told apart by name alone.
    for (int type = 0; type < 5; ++type)
        h.stunprefabs.push_back(MakePrefab("Stun" + std::to_string(type), [](GameObject&) {}));
    for (int i = 0; i < 5; ++i) {
        h.ButtonBaseImages[i] = &Child<Image>(*ui, "Button" + std::to_string(i));
        h.buttonSprites[i] = "button" + std::to_string(i);
    }
    h.stunSprites = {"hard", "illusion", "curse"};
    return ui;
}

// Builds the whole party but keeps pointers only into its "Player" object. The animation and the
// frame events are searched for among the hero's children as well. A second call would make the
// pointers follow the new hero.
GameObject* BattleStage::BuildHero(Vector3 at) {
    hero = &BuildStageParty(at).transform().Find("Player")->gameObject();
    hero->GetComponent<NavMeshAgent>()->SetEnabled(true);  // as the stage set-up does
    player = hero->GetComponent<BattlePlayer>();
    heroState = hero->GetComponent<BattleAllyState>();
    heroAni = hero->GetComponentInChildren<Animation>();
    heroEvents = hero->GetComponentInChildren<BattleFrameEvent>();
    return hero;
}

// The fighter is the "Enemy" child of the anchor, so `at` places the anchor. Level and hpValue are
// written before the next engine step, and so are in place for whatever that step reads.
GameObject* BattleStage::SpawnMelee(Vector3 at, int level, float hpValue) {
    GameObject* anchor = Instantiate(MeleeEnemyPrefab(*FindMeleeKind("Goblin")), at, Quaternion::identity());
    // Awake at any distance: the tests place the hero where they need it.
    anchor->GetComponentInChildren<FollowObject>(true)->isDefence = true;
    GameObject* enemy = &anchor->transform().Find("Enemy")->gameObject();
    enemy->GetComponent<NavMeshAgent>()->SetEnabled(true);
    auto& record = *enemy->GetComponent<EnemyDieResult>();
    record.currentLevel = level;
    record.hpValue = hpValue;
    return enemy;
}

// The condition is checked before each step and once more after the last, so one that already
// holds costs no step. The limit is rounded up: 0.02 s at 1/60 s a step is 1.2, cut to 1, plus 1,
// so at most two steps.
bool BattleStage::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    int frames = static_cast<int>(limitSeconds / engine.frameStep()) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        engine.Step();
    }
    return condition();
}

}  // namespace vrpg::testing
