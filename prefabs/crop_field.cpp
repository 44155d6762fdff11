/*
 * Builds the crop plots with their shared hints, and the trigger areas of the pet farm. The hints
 * and the use button come first, because each plot is given pointers to the same set of them.
 * Every plot is then entered in both the farm screen's list and the field's FarmManager, in index
 * order.
 */
#include "prefabs/crop_field.h"

#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "facilities/manager_farm.h"
#include "facilities/manager_pet.h"
#include "prefabs/ui_kit.h"
#include "village/farm/farm_goin_check.h"
#include "village/farm/farm_manager.h"
#include "village/farm/grow_crops_process.h"

namespace vrpg {

namespace {
constexpr int kPlotsPerRow = 6;
// Plots stand this far apart, so the avatar's trigger contact is with one plot at a time.
constexpr float kPlotSpacing = 4;
// With a spacing of 4 this leaves a gap of 0.6 between neighbouring triggers.
constexpr Vector3 kPlotSize{3.4f, 1, 3.4f};
constexpr float kMarkerHeight = 1.2f;

void AddTrigger(GameObject& o, Vector3 size) {
    auto& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // Raises the box by half its height, so its bottom lies at the object's origin, not its
    // middle.
    box.center = {0, size.y / 2, 0};
}

struct PlotHints {
    std::array<GameObject*, 5> images{};
    Text* count = nullptr;
};

PlotHints BuildHints(GameObject& hub) {
    static const char* const kNames[5] = {"WaterHint", "ManureHint", "PesticideHint", "GrowthHint",
                                          "HarvestHint"};
    static const char* const kCaptions[5] = {"Needs water", "Needs manure", "Needs pesticide", "Growth item",
                                             "Ripe: harvest"};
    PlotHints h;
    for (size_t i = 0; i < h.images.size(); ++i) {
        // The hints all occupy the same spot, so they are meant to be shown one at a time; they
        // start hidden.
        GameObject& image = UiPanel(hub, kNames[i], {1160, 220}, {200, 60});
        UiLabel(image, "Text", kCaptions[i], {1130, 220}, {140, 56});
        image.SetActive(false);
        h.images[i] = &image;
    }
    // Hangs on the hub, not on a hint, so one count serves all five and hiding a hint leaves it
    // alone.
    h.count = &UiLabel(hub, "PlotItemCount", "", {1240, 220}, {60, 40});
    return h;
}
}  // namespace

void BuildCropField(GameObject& hub, Manager_Farm& farm, Vector3 origin) {
    const PlotHints hints = BuildHints(hub);
    Button& use = UiButton(hub, "UseItemButton", "Use", {1160, 150}, {200, 64});
    use.onClick.BindMethod(farm, method::kButtonEvent_UseItem);
    use.gameObject().SetActive(false);
    // Set before the loop below, which copies this pointer into each plot.
    farm.button_UseItem = &use.gameObject();
    GameObject* field = NewObject("CropField");
    field->transform().SetPosition(origin);
    FarmManager& list = field->AddComponent<FarmManager>();
    for (int i = 0; i < kCropPlots; ++i) {
        // Plot 7, for example, has column 7 % 6 = 1 and row 7 / 6 = 1, so it stands at origin +
        // (4, 0, -4).
        const Vector3 at = origin + Vector3(kPlotSpacing * static_cast<float>(i % kPlotsPerRow), 0,
                                            -kPlotSpacing * static_cast<float>(i / kPlotsPerRow));
        GameObject* o = NewObject("CropPlot" + std::to_string(i), &field->transform());
        o->SetTag("Acre");
        // A world position, because `at` already includes the origin; as a local one under the
        // field it would count the origin twice.
        o->transform().SetPosition(at);
        AddTrigger(*o, kPlotSize);
        GrowCropsProcess& plot = o->AddComponent<GrowCropsProcess>();
        plot.indexNumber = i;
        plot.mManager = &farm;
        for (size_t k = 0; k < hints.images.size(); ++k) plot.itemImages[k] = hints.images[k];
        plot.itemCount = hints.count;
        plot.button_UseItem = farm.button_UseItem;
        // indexNumber, both cropList entries and the fxPosition entry below share the index i, so
        // the pushes must stay in step.
        farm.cropList.emplace_back(&plot);
        list.cropList.emplace_back(&plot);

        GameObject* anchor = NewObject("CropMarker" + std::to_string(i), &field->transform());
        anchor->transform().SetPosition(at + Vector3(0, kMarkerHeight, 0));
        farm.fxPosition.emplace_back(anchor);
    }
}

void BuildPetFarmAreas(Manager_Pet& pet, Vector3 center, float radius) {
    constexpr float kGateDepth = 1.5f;
    GameObject* inner = NewObject("PetFarmInside");
    inner->transform().SetPosition(center);
    AddTrigger(*inner, {2 * radius, 2, 2 * radius});
    inner->AddComponent<FarmGoinCheck>().fManager = &pet;

    GameObject* outer = NewObject("PetFarmGate");
    // The gate's near edge meets the inner area's south edge. With radius 6 the inner area ends at
    // z - 6, and the gate, centred at z - 6.75 and 1.5 deep, covers z - 7.5 to z - 6.
    outer->transform().SetPosition(center - Vector3(0, 0, radius + kGateDepth / 2));
    AddTrigger(*outer, {2 * radius, 2, kGateDepth});
    FarmGoinCheck& gate = outer->AddComponent<FarmGoinCheck>();
    gate.fManager = &pet;
    gate.isOutDoor = true;
}

}  // namespace vrpg
