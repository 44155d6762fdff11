#pragma once
// The loading scene every move between the village and a stage goes through: it picks the
// next scene from the live state (the village when quest_goVillageCheck is 1, else the
// selected quest's stage), shows where the player goes, and loads it while a gauge fills.
#include <array>

#include "core/scene/method_names.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

class LoadingScene : public Component {
    VRPG_COMPONENT(LoadingScene)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kLoadLevel, &LoadingScene::LoadLevel); }
    static constexpr int kVillage = 2;

    Ref<Text> areaText;
    Ref<Image> progressGauge;
    std::array<Ref<GameObject>, 10> locationPoints;  // 0 the village, 1-9 the stages' areas
    Ref<PlayerBaseData> pdata;

    void Awake() override;
    Routine LoadAsynchronously(int sceneIndex);
    void LoadLevel(int sceneIndex) { StartRoutine(LoadAsynchronously(sceneIndex)); }
    void LocationPointShow();
};

// The gauge is full once the engine's load progress reaches 0.9.
float LoadGaugeFill(float progress);
// The map marker of a stage scene: 1-9, or -1 for a stage number below 3.
int LocationMarkerFor(int stageNumber);

}  // namespace vrpg
