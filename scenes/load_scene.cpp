/*
 * Builds the loading screen: a world map with ten hidden area markers, the area's name, a progress
 * gauge and a turning circle. The parts are handed to a LoadingScene on the canvas and a
 * LoadingCircle on the spinner, which hold the references from then on.
 */
#include "scenes/load_scene.h"

#include "core/shell/loading_circle.h"
#include "core/shell/loading_scene.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
// Where each area lies on the map picture: the village, then the stages' areas 1-9.
constexpr Vector2 kMarkerSpots[10] = {{640, 300}, {520, 380}, {450, 470}, {380, 360}, {560, 520},
                                      {760, 540}, {860, 420}, {820, 300}, {700, 200}, {540, 180}};
}  // namespace

void BuildLoadScene() {
    GameObject& canvas = UiRoot("Canvas");
    LoadingScene& loading = canvas.AddComponent<LoadingScene>();
    GameObject& map = UiPanel(canvas, "Map", {640, 380}, {900, 520});
    map.GetComponent<Image>()->sprite = "world_map";
    for (int i = 0; i < 10; ++i) {
        GameObject& marker = UiPanel(map, "LocationPoint" + std::to_string(i), kMarkerSpots[i], {40, 40});
        marker.GetComponent<Image>()->sprite = "map_marker";
        marker.SetActive(false);
        // The slot number is the area number, so slot 0 is the village; reordering kMarkerSpots
        // would put markers on the wrong areas.
        loading.locationPoints[static_cast<size_t>(i)] = &marker;
    }
    loading.areaText = &UiLabel(canvas, "AreaText", "", {640, 90}, {600, 50});
    loading.areaText->alignment = TextAnchor::MiddleCenter;
    loading.progressGauge = &UiGauge(canvas, "ProgressGauge", {640, 40}, {900, 24});
    loading.progressGauge->SetFillAmount(0);

    GameObject& spinner = UiPanel(canvas, "LoadingCircle", {1180, 60}, {60, 60});
    LoadingCircle& circle = spinner.AddComponent<LoadingCircle>();
    // Positions are screen coordinates even for children, so the image repeats the spinner's
    // position instead of using an offset of zero.
    GameObject& image = UiPanel(spinner, "CircleImage", {1180, 60}, {60, 60});
    image.GetComponent<Image>()->sprite = "loading_circle";
    circle.loadCircleImage = &image;
    circle.timeStep = 0.1f;
    // Steps of 30 degrees divide a full turn into twelve.
    circle.oneStepAngle = -30;
}

}  // namespace vrpg
