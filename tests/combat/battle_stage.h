#pragma once
// A small stage for battle tests: the engine with a fixed step and seed, the state object
// with compact tables, the HUD object ("UIManager") with its sound hub, the hero, and
// templates for melee enemies, damage numbers and shots. Each test builds what it needs
// and steps the engine.
#include <string>

#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_frame_event.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "skills/hud/ui_interface_manager.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

// Rows the stage reads. Levels: MaxExp 100 x L, hero MaxHp 200 + 20 (L - 1), BaseAttack
// 10 + (L - 1); enemy NomalDamage 10 + (L - 1), MaxHp 100 + 10 (L - 1). Quests pay 100 gold
// and 50 spirit exp at a target of 3. Food time 120 s, carry limit 25. Descriptions read
// "d<N>" in English.
DataTables MakeBattleTables();

// Replaces a table's rows with `count` rows, row i given its index and filled by fill(row, i).
template <class Table, class Fill>
void FillRows(Table& table, int count, Fill fill) {
    table.sheets.assign(1, {});
    for (int i = 0; i < count; ++i) {
        typename Table::Param row{};
        row.Index = i;
        fill(row, i);
        table.sheets[0].list.push_back(row);
    }
}

struct BattleStage {
    explicit BattleStage(uint64_t seed = 1);

    LogCapture log;  // keeps the missing-save lines of a fresh folder out of the output
    TempFolder folder;
    Engine engine;
    PlayerBaseData* pdata = nullptr;
    DataTables& tables();

    // The HUD object with the sound hub and the battle HUD and its texts, gauges and windows.
    GameObject* ui = nullptr;
    UI_InterFaceManager* hud = nullptr;
    BattlePlayerSound* sound = nullptr;
    GameObject* BuildHud();

    // The stage's hero (under its party root) with its agent switched on.
    GameObject* hero = nullptr;
    BattlePlayer* player = nullptr;
    BattleAllyState* heroState = nullptr;
    Animation* heroAni = nullptr;
    BattleFrameEvent* heroEvents = nullptr;
    GameObject* BuildHero(Vector3 at = {});

    // A goblin (chase 12, reach 2.5) under its spawn anchor at `at`, awake at any distance and
    // with its agent on; returns the object tagged "Enemy".
    GameObject* SpawnMelee(Vector3 at, int level = 10, float hpValue = 1);

    Prefab damageNumber;   // the enemy side's damage number (red)
    int villageLoads = 0;  // loads of "LoadScene"

    void Run(float seconds) { engine.RunSeconds(seconds); }
    // Steps until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds);
};

}  // namespace vrpg::testing
