/*
 * Runs the quit dialog and the ad cool-down from one Update, and decides per scene what is saved.
 * Awake finds the two state components that the later methods share, and each use checks them for
 * null. Opening the dialog sets the time scale to 0, and leaving it through the cancel button sets
 * it back to 1.
 */
#include "core/shell/game_end.h"

#include <algorithm>

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace vrpg {

void GameEnd::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (endGameWindow) endGameWindow->SetActive(false);
    // Tested once: a network that comes back later does not count in this scene.
    isNetwork = IsReachable(gameObject().engine().Service<Application>().internetReachability());
}

// GetKey is true while the key is held, so this block repeats each frame; repeating it just sets
// the same values again.
void GameEnd::Update() {
    if (Input::GetKey(KeyCode::Escape)) {
        Time::SetTimeScale(0);
        const int descriptions[] = {desc::kQuitQuestion, desc::kQuitButton, desc::kCancelButton};
        for (size_t i = 0; i < endGameText.size(); ++i)
            if (endGameText[i] && pdata) endGameText[i]->text = pdata->GetDescription(descriptions[i]);
        if (endGameWindow) endGameWindow->SetActive(true);
    }
    adsTimer();
}

// Adds scaled frame time, so the count stands still while the dialog holds time at 0. The last
// step is cut to exactly 900.
void GameEnd::adsTimer() {
    if (!isNetwork || !pdata || pdata->adsCountTime >= kAdsCoolDown) return;
    pdata->adsCountTime += Time::deltaTime();
    if (pdata->adsCountTime >= kAdsCoolDown) pdata->adsCountTime = kAdsCoolDown;
}

void GameEnd::SaveBoth() {
    if (pdata) pdata->DataSave();
    if (hdata) hdata->HexagonDataSave();
}

// In the ranked battle the loot comes off before SaveBoth, or the save would include it: 500 gold
// held with 120 picked up is saved as 380. Other scenes save nothing here.
void GameEnd::ButtonEvent_End() {
    int scene = gameObject().engine().activeSceneIndex();
    if (scene == kVillage || scene == kRankedLobby) {
        SaveBoth();
    } else if (scene == kRankedBattle && pdata && hdata) {
        // Take back what was picked up in this battle. The loot is part of the gold held, so
        // the floor only guards against a state set from outside.
        pdata->currentGold = std::max(0, pdata->currentGold - hdata->hexagonGetTotalGoldAmount);
        pdata->currentSpiritExp = std::max(0, pdata->currentSpiritExp - hdata->hexagonGetTotalExpAmount);
        SaveBoth();
    }
    if (endGameWindow) endGameWindow->SetActive(false);
    gameObject().engine().Service<Application>().Quit();
}

void GameEnd::ButtonEvent_Cancel() {
    Time::SetTimeScale(1);
    if (endGameWindow) endGameWindow->SetActive(false);
}

void GameEnd::OnApplicationPause(bool paused) {
    if (!paused) return;
    int scene = gameObject().engine().activeSceneIndex();
    if (scene == kVillage || scene == kRankedLobby) SaveBoth();
}

}  // namespace vrpg
