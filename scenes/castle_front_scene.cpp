/*
 * Builds the castle-defence scene in code and hands its objects to one DefenceBattleManager. The
 * party comes first because the camera and the manager need the hero, and the HUD comes before the
 * repair bill, which hangs in the HUD's event window. The helpers then fill the manager's lists
 * and pointers, all working on the same `defence` object.
 */
#include "scenes/castle_front_scene.h"

#include <string>

#include "combat/health/battle_ally_state.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/battle_hud.h"
#include "prefabs/boss_enemies.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_party.h"
#include "prefabs/ui_kit.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/scene_point.h"
#include "scenes/walkable_area.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/castle/defence_battle_manager.h"
#include "stages/castle/defence_battle_result.h"

namespace vrpg {
namespace {

// The castle wall runs along x at z -20; the monsters come from the far side of the field.
constexpr Vector3 kPartyStart{0, 0, -14}, kPartySpawn{0, 0, -10};
constexpr Vector3 kCastleParts[] = {{-6, 0, -18}, {6, 0, -18}, {0, 0, -19}};  // [2] the bosses'
constexpr Vector3 kMonsterSpawns[] = {{-15, 0, 30}, {0, 0, 34}, {15, 0, 30}};
constexpr Vector3 kBossSpawn{0, 0, 40};
constexpr int kNormalKinds = 23;
// The castle's own record only takes the hits; the battle counts its HP in the manager.
constexpr int kCastleRecordHp = 1000000;

void AddCastle(DefenceBattleManager& defence) {
    GameObject* castle = NewPoint("VillageCastle", {0, 0, -20});
    // The push order keeps castleTarget in step with kCastleParts; index 2 must stay the bosses'
    // part.
    for (size_t i = 0; i < std::size(kCastleParts); ++i) {
        GameObject* part = NewPoint("CastleWall" + std::to_string(i), kCastleParts[i], &castle->transform());
        part->SetTag("Castle");
        auto& record = part->AddComponent<BattleAllyState>();
        record.isCastle = true;
        record.currentHp = record.maxHp = kCastleRecordHp;
        defence.castleTarget.push_back(part);
    }
    for (int i = 0; i < 3; ++i) {
        // i % 2 picks parts 0, 1 and 0, so the fires burn 3 above the two side parts and none
        // above part 2.
        GameObject* fire = NewPoint("CastleFire" + std::to_string(i), kCastleParts[i % 2] + Vector3(0, 3, 0),
                                    &castle->transform());
        defence.fxFire.push_back(fire);
    }
}

void AddMonsters(DefenceBattleManager& defence) {
    const auto& kinds = MeleeKinds();
    // The list has a fixed length of 23, so the kinds repeat in order: with 5 kinds, entry 7 would
    // be kinds[2]. The kind list must not be empty, since its size is the divisor.
    for (int i = 0; i < kNormalKinds; ++i)
        defence.normalMonsters.push_back(MeleeEnemyPrefab(kinds[static_cast<size_t>(i) % kinds.size()]));
    const auto& bosses = BossKinds();
    for (size_t i = 0; i < bosses.size(); ++i)
        (i < DefenceBattleManager::kMonsterSets ? defence.bossMonsters : defence.SecondbossMonsters)
            .push_back(BossEnemyPrefab(bosses[i]));
    // With no bosses left over, the second list reuses the first, so it is empty only if there are
    // no bosses at all.
    if (defence.SecondbossMonsters.empty()) defence.SecondbossMonsters = defence.bossMonsters;
    for (size_t i = 0; i < std::size(kMonsterSpawns); ++i)
        defence.monsterSpawnPoint.push_back(
            NewPoint("MonsterSpawnPoint" + std::to_string(i), kMonsterSpawns[i]));
    defence.bossSpawnPoint = NewPoint("BossSpawnPoint", kBossSpawn);
}

void AddCastleHud(GameObject& ui, DefenceBattleManager& defence) {
    GameObject& panel = UiPanel(ui, "CastleDefencePanel", {640, 620}, {520, 70});
    defence.defenceText = &UiLabel(panel, "CastleHpText", "", {640, 640}, {500, 26});
    defence.gauges[0] = &UiGauge(panel, "CastleHpGauge", {640, 614}, {480, 10});
    defence.gauges[1] = &UiGauge(panel, "KillGauge", {640, 596}, {480, 10});
    // The kill gauge starts empty, whereas the castle's gauge is left as UiGauge makes it.
    defence.gauges[1]->SetFillAmount(0);
}

void AddRepairBill(UI_InterFaceManager& hud, DefenceBattleManager& defence) {
    GameObject* endWindow = hud.eventWindow.get();
    if (!endWindow) return;
    GameObject* holder = NewObject("RepairBill", &endWindow->transform());
    auto& bill = holder->AddComponent<DefenceBattleResult>();
    bill.dManager = &defence;
    GameObject& window = UiPanel(*holder, "RepairBillWindow", {640, 300}, {560, 260});
    // Only the window is hidden; the bill component sits on the holder, so it is not switched off
    // along with it.
    window.SetActive(false);
    bill.resultWindow = &window;
    for (size_t i = 0; i < bill.resultText.size(); ++i)
        bill.resultText[i] = &UiLabel(window, "RepairLabel" + std::to_string(i), "",
                                      {520, 400 - 36.0f * static_cast<float>(i)}, {260, 30});
    // Amounts start one 36-unit row lower than the labels (364 against 400), so amount i stands
    // beside label i + 1 and label 0 has the top row to itself.
    for (size_t i = 0; i < bill.setText.size(); ++i)
        bill.setText[i] = &UiLabel(window, "RepairAmount" + std::to_string(i), "",
                                   {760, 364 - 36.0f * static_cast<float>(i)}, {180, 30});
}

}  // namespace

void BuildCastleFrontScene() {
    BuildStateObject(*NewObject("DataManager"));
    NewObject("Ground_CastleFront");
    GameObject& party = BuildStageParty(kPartyStart);
    // The party must have a child named "Player", as the result is used unchecked.
    GameObject& hero = party.transform().Find("Player")->gameObject();
    BuildBattleCamera(hero);
    BuildSoundManager("CastleFront");
    GameObject& ui = BuildBattleHud();
    auto* hud = ui.GetComponent<UI_InterFaceManager>();
    hud->isNotUseFoodTime = true;

    GameObject* root = NewObject("StageManager");
    auto& defence = root->AddComponent<DefenceBattleManager>();
    defence.playerAllRoot = &party;
    defence.playerSpawnPoint = NewPoint("PlayerSpawnPoint", kPartySpawn);
    defence.agents = {hero.GetComponent<NavMeshAgent>()};
    AddCastle(defence);
    AddMonsters(defence);
    AddCastleHud(ui, defence);
    AddRepairBill(*hud, defence);
    SetWalkableAreaFromLayout();
}

}  // namespace vrpg
