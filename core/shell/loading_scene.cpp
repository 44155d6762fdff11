/*
 * Chooses the next scene in Awake, sets the area name and map marker for it, then starts a routine
 * that loads it and updates the gauge once per frame. Missing player state or an unknown quest
 * leads to the village, so a load is started on every path.
 */
#include "core/shell/loading_scene.h"

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace vrpg {

// Rescales 0 to 0.9 onto 0 to 1: progress 0.45 fills half the gauge, and anything above 0.9 stays
// at 1.
float LoadGaugeFill(float progress) { return Mathf::Clamp01(progress / 0.9f); }

// The spans are inclusive and leave no gap from 3 to 22, so stage 10 falls in 9 to 11 and gives
// marker 4.
int LocationMarkerFor(int stageNumber) {
    struct Span {
        int from, to, marker;
    };
    static constexpr Span kSpans[] = {{3, 3, 1},   {4, 4, 2},   {5, 8, 3},   {9, 11, 4},
                                      {12, 14, 5}, {15, 18, 6}, {19, 19, 7}, {20, 22, 8}};
    if (stageNumber >= 23) return 9;
    for (const Span& s : kSpans)
        if (stageNumber >= s.from && stageNumber <= s.to) return s.marker;
    return -1;
}

void LoadingScene::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (!pdata) {
        Log::Error("LoadingScene: no state object; going to the village");
        LoadLevel(kVillage);
        return;
    }
    int next = kVillage;
    // The selected number must be a valid row before the quest lookups below use it.
    bool questKnown = pdata->quest_SelectNumber >= 0 &&
                      pdata->quest_SelectNumber < DataManager::Tables().questData.RowCount();
    if (pdata->quest_goVillageCheck == 1 || !questKnown) {
        // A quest the table does not hold cannot lead to a stage; the village is safe ground.
        if (pdata->quest_goVillageCheck != 1)
            Log::Error("LoadingScene: quest " + std::to_string(pdata->quest_SelectNumber) +
                       " is not in the quest table; going to the village");
        if (locationPoints[0]) locationPoints[0]->SetActive(true);
        if (areaText) areaText->text = pdata->villageName;
    } else {
        LocationPointShow();
        next = pdata->GetQuestData(pdata->quest_SelectNumber).StageNumber;
    }
    LoadLevel(next);
}

// Needs pdata and a quest number already checked, as Awake does before calling it.
void LoadingScene::LocationPointShow() {
    if (areaText) areaText->text = pdata->GetQuestDescription(pdata->quest_SelectNumber, 2);
    for (const auto& point : locationPoints)
        if (point) point->SetActive(false);
    int marker = LocationMarkerFor(pdata->GetQuestData(pdata->quest_SelectNumber).StageNumber);
    // Testing for a positive marker keeps -1 from being cast to a huge unsigned index.
    if (marker > 0 && locationPoints[static_cast<size_t>(marker)])
        locationPoints[static_cast<size_t>(marker)]->SetActive(true);
}

Routine LoadingScene::LoadAsynchronously(int sceneIndex) {
    auto op = gameObject().engine().LoadSceneAsync(sceneIndex);
    while (!op->isDone) {
        if (progressGauge) progressGauge->SetFillAmount(LoadGaugeFill(op->progress));
        co_await NextFrame();
    }
}

}  // namespace vrpg
