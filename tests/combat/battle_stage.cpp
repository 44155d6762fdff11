#include "tests/combat/battle_stage.h"

#include "combat/health/enemy_hud.h"
#include "combat/party/attack_state.h"
#include "core/scene/delete_object.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"

namespace vrpg::testing {

namespace {

template <class Table, class Fill>
void Rows(Table& table, int count, Fill fill) {
    table.sheets.assign(1, {});
    for (int i = 0; i < count; ++i) {
        typename Table::Param row{};
        row.Index = i;
        fill(row, i);
        table.sheets[0].list.push_back(row);
    }
}

template <class T>
T& Child(GameObject& parent, const std::string& name) {
    GameObject* o = NewObject(name, &parent.transform());
    return o->AddComponent<T>();
}

ClipRef Clip(std::string name, float length, AnimationWrapMode mode = AnimationWrapMode::Once,
             std::vector<AnimationEvent> events = {}) {
    return MakeClip(std::move(name), length, mode, std::move(events));
}

}  // namespace

DataTables MakeBattleTables() {
    DataTables t;
    Rows(t.playerData, 45, [](auto& r, int i) {
        r.Level = i + 1, r.MaxExp = 100 * (i + 1), r.MaxHp = 200 + 20 * i, r.BaseAttack = 10 + i;
    });
    Rows(t.enemyData, 47, [](auto& r, int i) {
        r.Level = i + 1, r.NomalDamage = 10 + i, r.MaxHp = 100 + 10 * i, r.StunTime = 3, r.StunDamag = 5;
    });
    Rows(t.smithyData, 11, [](auto& r, int i) {
        r.Attack = i == 0 ? 0.0f : 0.1f, r.Defence = i == 0 ? 0.0f : 0.2f, r.SkillPoint = 0.01f;
    });
    Rows(t.questData, 97, [](auto& r, int i) {
        r.Cost = 100, r.Exp = 50, r.TargetAmount = 3, r.StageNumber = 10;
        r.TargetEng = "Wolves" + std::to_string(i);
    });
    Rows(t.cookingData, 21, [](auto& r, int i) { r.Level = i, r.StayTime = 120, r.MaxWeight = 25; });
    Rows(t.golemData, 30, [](auto& r, int i) { r.Level = i + 1, r.MaxHp = 1.5f, r.MinAttack = 0.5f, r.MaxAttack = 1; });
    Rows(t.descriptionData, 504, [](auto& r, int i) { r.desEng = "d" + std::to_string(i); });
    Rows(t.enemyNameData, 48, [](auto& r, int i) { r.EnemyNameEng = "Wolf" + std::to_string(i); });
    Rows(t.plantData, 19, [](auto& r, int i) { r.SeedNameEng = "Seed" + std::to_string(i); });
    return t;
}

BattleStage::BattleStage(uint64_t seed) : engine(EngineConfig{1.0f / 60.0f, seed}) {
    engine.Service<Application>().SetPersistentDataPath(folder.path().string());
    engine.Service<ContentTables>().Use(std::make_shared<const DataTables>(MakeBattleTables()));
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

    damageNumber = MakePrefab("DamageNumber", [](GameObject& root) {
        auto& number = root.AddComponent<DamageTextProcess>();
        number.tMesh = &root.AddComponent<TextMesh>();
        number.arc.speed = 2;
        root.AddComponent<DeleteObject>().deleteTime = 2;
    });
}

DataTables& BattleStage::tables() { return *DataManager::Instance(); }

GameObject* BattleStage::BuildHud() {
    ui = NewObject("UI_Root");
    ui->SetTag("UIManager");
    ui->AddComponent<AudioSource>();
    sound = &ui->AddComponent<BattlePlayerSound>();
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
    for (int i = 0; i < 5; ++i) h.resultText[i] = &Child<Text>(*h.questResultWindow, "Result" + std::to_string(i));
    h.resultGauge = &Child<Image>(*h.questResultWindow, "ResultGauge");
    h.resultGauge->SetFillAmount(0);
    h.wtWindow = NewObject("WeightWindow", &ui->transform());
    h.panal_Contents = NewObject("StunPanel", &ui->transform());
    for (int type = 0; type < 5; ++type)
        h.stunprefabs.push_back(MakePrefab("Stun" + std::to_string(type), [](GameObject&) {}));
    for (int i = 0; i < 5; ++i) {
        h.ButtonBaseImages[i] = &Child<Image>(*ui, "Button" + std::to_string(i));
        h.buttonSprites[i] = "button" + std::to_string(i);
    }
    h.stunSprites = {"hard", "illusion", "curse"};
    return ui;
}

GameObject* BattleStage::BuildHero(Vector3 at) {
    hero = NewObject("Player");
    hero->SetTag("Player");
    hero->transform().SetPosition(at);
    hero->AddComponent<NavMeshAgent>();
    heroState = &hero->AddComponent<BattleAllyState>();
    heroState->isPlayer = true;
    heroState->damageTextPrefab = damageNumber;
    NewObject("DamageTextPoint", &hero->transform())->transform().localPosition = {0, 2, 0};
    player = &hero->AddComponent<BattlePlayer>();
    GameObject* slots = NewObject("Slots", &hero->transform());
    for (int i = 0; i < 3; ++i) player->normalAttackState.push_back(&slots->AddComponent<AttackState>());
    for (int i = 0; i < 5; ++i) player->SpecialAttackState.push_back(&slots->AddComponent<AttackState>());
    for (int i = 0; i < 8; ++i) {
        GameObject* fx = NewObject("Fx" + std::to_string(i), &hero->transform());
        fx->SetActive(false);
        player->playerFxs.push_back(fx);
    }
    player->levelUpText = &Child<Text>(*hero, "LevelUpText");

    GameObject* body = NewObject("PlayerMesh", &hero->transform());
    heroAni = &body->AddComponent<Animation>();
    using W = AnimationWrapMode;
    for (const char* loop : {"Idle", "Run", "AttackIdle", "Defence"}) heroAni->AddClip(Clip(loop, 1, W::Loop));
    for (const char* swing : {"Attack01", "Attack02", "Attack03"})
        heroAni->AddClip(Clip(swing, 0.5f, W::Once, {{0.25f, "FrameEvent_NormalDamage", {}}}));
    for (int k = 1; k <= 7; ++k) {
        std::string name = "Special0" + std::to_string(k);
        heroAni->AddClip(Clip(name, 0.6f, W::Once, {{0.3f, "FrameEvent_SpecialAttack0" + std::to_string(k) + "Damage", {}}}));
    }
    heroAni->AddClip(Clip("DefenceHit", 0.4f));
    heroAni->AddClip(Clip("Down", 1, W::Once, {{1, "FrameEvent_DownFinish", {}}}));
    heroAni->AddClip(Clip("Die", 1.5f, W::ClampForever));
    heroEvents = &body->AddComponent<BattleFrameEvent>();
    NewObject("Player_SkillAttackPoint", &hero->transform())->transform().localPosition = {0, 0, 1.5f};
    return hero;
}

GameObject* BattleStage::SpawnMelee(Vector3 at, int level, float hpValue) {
    GameObject* anchor = NewObject("EnemyRoot");
    anchor->transform().SetPosition(at);
    GameObject* enemy = NewObject("Enemy", &anchor->transform());
    enemy->SetTag("Enemy");
    enemy->transform().localPosition = {};
    auto& agent = enemy->AddComponent<NavMeshAgent>();
    agent.speed = 6;
    using W = AnimationWrapMode;
    auto& ani = enemy->AddComponent<Animation>();
    ani.AddClip(Clip("Idle", 1, W::Loop));
    ani.AddClip(Clip("Run", 1, W::Loop));
    ani.AddClip(Clip("Attack01", 1.0f, W::Once,
                     {{0.1f, "FrameEvent_SFXMonsterAttackSound", {}},
                      {0.3f, "FrameEvent_StrongAttackOFinish", {}},
                      {0.5f, "FrameEvent_Damage", {}}}));
    ani.AddClip(Clip("Hit", 0.4f));
    ani.AddClip(Clip("BackJump", 0.8f, W::Once, {{0.8f, "FrameEvent_AvoidFinish", {}}}));
    ani.AddClip(Clip("Die", 1.0f, W::ClampForever, {{0.9f, "FrameEvent_Result", {}}}));
    auto& record = enemy->AddComponent<EnemyDieResult>();
    record.currentLevel = level;
    record.hpValue = hpValue;
    record.damageTextPrefab = damageNumber;
    auto& ai = enemy->AddComponent<EnemyAI_Melee>();
    ai.chaseRadius = 12;
    ai.attackRadius = 2.5f;
    ai.selectMonsterSFX = {0, 1, 2};
    NewObject("DamageTextPoint", &enemy->transform())->transform().localPosition = {0, 2, 0};
    ai.backPoint = NewObject("BackPoint", &enemy->transform());
    GameObject* plate = NewObject("EnemyHUD_Root", &enemy->transform());
    auto& hud = plate->AddComponent<EnemyHUD>();
    hud.propertyImages = {"element2", "element1", "element3"};
    hud.baseImage = &Child<Image>(*plate, "Element");
    hud.hpGauge = &Child<Image>(*plate, "Hp");
    hud.nameText = &Child<Text>(*plate, "Name");
    return enemy;
}

bool BattleStage::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    int frames = static_cast<int>(limitSeconds / engine.frameStep()) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        engine.Step();
    }
    return condition();
}

}  // namespace vrpg::testing
