/*
 * Finds the player and hexagon data components by tag on waking, then overwrites a few of their
 * fields and saves both when the button event fires.
 */
#include "core/state/test_level_up_button.h"

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

void TestLevelUpButton::Awake() {
    GameObject* state = FindWithTag(kDataManagerTag);
    if (!state) {
        Log::Error("TestLevelUpButton: no object tagged DataManager");
        return;
    }
    pdata = state->GetComponent<PlayerBaseData>();
    hdata = state->GetComponent<HexagonBaseData>();
}

void TestLevelUpButton::ButtonEvent_TestLevelUp() {
    PlayerBaseData* p = pdata.get();
    HexagonBaseData* h = hdata.get();
    // Both are checked before any write, so with one missing neither record is changed or saved.
    if (!p || !h) return;
    p->currentLevel = 15;
    p->currentGold = 100000;
    p->currentSpiritExp = 100000;
    h->hexagonEntryAmount = 100;
    p->DataSave();
    h->HexagonDataSave();
}

}  // namespace vrpg
