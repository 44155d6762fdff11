#include "scenes/final_stage.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "prefabs/stage_props.h"
#include "prefabs/ui_kit.h"
#include "scenes/scene_point.h"
#include "stages/story/final_stage_dialog.h"

namespace vrpg {
namespace {
// Past the quest point on the way to the boss, out of its waking range.
constexpr Vector3 kDialogPoint{-10, 0, 30}, kExitPoint{10, 0, 36}, kFinalBox{-4, 0, 40};
}  // namespace

void AddFinalStage(GameObject& battleHud) {
    auto& dialogs = battleHud.AddComponent<UI_FinalDialogManager>();
    GameObject& window = UiPanel(battleHud, "FinalDialogWindow", {640, 140}, {900, 140});
    dialogs.dialogText = &UiLabel(window, "FinalDialogText", "", {640, 140}, {860, 120});
    window.SetActive(false);
    dialogs.dialogWindow = &window;

    GameObject* holder = NewObject("FinalStageDialog");
    auto& finale = holder->AddComponent<FinalStageDialog>();
    finale.dialogPoint = NewPoint("FinalDialogPoint", kDialogPoint);
    finale.dialogPoint->SetTag(kLandmarkTag);  // where the player is to go, on the map
    finale.exitPoint = NewPoint("FinalExitPoint", kExitPoint);
    GameObject* marker = NewObject("ExitPointMarker", &finale.exitPoint->transform());
    marker->SetTag(kLandmarkTag);  // on the front end's map once shown
    marker->SetActive(false);
    finale.exitPointObj = marker;

    Instantiate(BoxPrefab(BoxKind::Final), kFinalBox, Quaternion::identity());
}

}  // namespace vrpg
