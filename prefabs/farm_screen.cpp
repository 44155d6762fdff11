/*
 * Assembles the farm's window and gives Manager_Farm its parts through the manager's public
 * fields. BuildFarmScreen starts the shared frame, adds the manager to it, then fills in prices,
 * crop templates, texts, pictures and bound buttons. The seed list and the no-seed notice hang on
 * the hub and not on the window, so they can show while the window is closed. Finish comes last
 * because it wakes the manager, which then finds its fields set.
 */
#include "prefabs/farm_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "facilities/manager_farm.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
// Every farm item's price before the level raises it.
constexpr int kBasePrice = 20;
constexpr int kSeedKinds = 19;
constexpr float kUseEffectSeconds = 1.0f;

Prefab Model(const std::string& name) {
    return MakePrefab(name, [](GameObject&) {});
}

// The template destroys its own root after kUseEffectSeconds, so the code that places it has
// nothing to clean up.
Prefab UseEffect() {
    return MakePrefab("FarmUseFx", [](GameObject& root) { Destroy(&root, kUseEffectSeconds); });
}

// Built on the first call and kept, so later calls return the same template.
Prefab SeedButton() {
    static const Prefab button = MakePrefab("SeedButton", [](GameObject& root) {
        root.AddComponent<RectTransform>().SetSize({300, 48});
        root.AddComponent<Image>();
        root.AddComponent<Button>();
        GameObject* label = NewObject("Text", &root.transform());
        label->AddComponent<RectTransform>().Stretch();
        Text& t = label->AddComponent<Text>();
        // The label is stretched over the whole button, so it must let pointer rays through to the
        // button under it.
        t.raycastTarget = false;
        t.alignment = TextAnchor::MiddleCenter;
    });
    return button;
}

void FillModels(Manager_Farm& farm) {
    farm.cropsBase = {Model("CropSeed"), Model("CropStage1"), Model("CropStage2"), Model("CropStage3")};
    // Appending puts RipeCrop0 to RipeCrop18 at indexes 0 to 18 only if the list starts empty, so
    // run this once per manager.
    for (int k = 0; k < kSeedKinds; ++k) farm.cropsPrefabs.push_back(Model("RipeCrop" + std::to_string(k)));
    farm.FxStatePrefabs = {Model("FxStopped"), Model("FxDiesWhenRipe"), Model("FxSlowed"), Model("FxGrowth"),
                           UseEffect()};
}

// The seed list and its no-seed window, on the hub: the plot the avatar steps onto opens them.
void BuildSeedList(GameObject& hub, Manager_Farm& farm) {
    GameObject& list = UiPanel(hub, "SeedSelectScroll", {1040, 400}, {340, 440});
    UiLabel(list, "SeedSelectTitle", "Plant a seed", {1040, 600}, {320, 36});
    GameObject& contents = UiPanel(list, "SeedContents", {1040, 380}, {320, 380});
    contents.AddComponent<VerticalLayoutGroup>();
    list.SetActive(false);
    farm.panal_ScrollSelectSeed = &list;
    farm.panal_Contents = &contents;
    farm.button_SeedPrefab = SeedButton();

    GameObject& none = UiPanel(hub, "NoneSeedWindow", {1040, 400}, {340, 120});
    farm.nomeSeedText = &UiLabel(none, "NoneSeedText", "", {1040, 400}, {320, 100});
    none.SetActive(false);
    farm.noneSeedWindow = &none;
}

}  // namespace

Manager_Farm& BuildFarmScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "farm", money, false);
    Manager_Farm& farm = f.AddScreen<Manager_Farm>();
    GameObject& w = *f.window;
    farm.farmWindow = &w;
    farm.itemCost.fill(kBasePrice);
    FillModels(farm);

    // The heading takes slot 5; slots 0 to 4 hold the item's own lines, set further down.
    farm.farmExplanText[5] = &ScreenLabel(w, "FarmHeading", {640, 620}, {600, 40});
    // Row i here, in the two tables below and in itemPictures is the same item, so a moved or
    // added item must change in all of them.
    static const char* const kSelect[Manager_Farm::kItems][2] = {
        {"WaterButton", method::kButtonEvent_Water},
        {"ManureButton", method::kButtonEvent_Manure},
        {"PesticideButton", method::kButtonEvent_Pesticide},
        {"GrowthButton", method::kButtonEvent_Growth}};
    static const char* const kCaptions[Manager_Farm::kItems] = {"Water", "Manure", "Pesticide", "Growth"};
    static const char* const kPictures[Manager_Farm::kItems] = {"WaterPicture", "ManurePicture",
                                                                "PesticidePicture", "GrowthPicture"};
    for (int i = 0; i < Manager_Farm::kItems; ++i) {
        // Steps down 80 per item: 540, 460, 380, 300. With buttons 64 high that leaves 16 between
        // them.
        const float y = 540 - 80.0f * static_cast<float>(i);
        Button& b = UiButton(w, kSelect[i][0], kCaptions[i], {260, y}, {240, 64});
        b.onClick.BindMethod(farm, kSelect[i][1]);
        // The four pictures share one place and size, so they cover each other unless only one is
        // active.
        farm.itemPictures[static_cast<size_t>(i)] = &UiPanel(w, kPictures[i], {520, 440}, {160, 160});
    }
    farm.farmExplanText[0] = &ScreenLabel(w, "FarmItemName", {860, 540}, {440, 40});
    farm.farmExplanText[1] = &ScreenLabel(w, "FarmItemStock", {860, 500}, {440, 34});
    farm.farmExplanText[2] = &ScreenLabel(w, "FarmItemExplanation", {860, 420}, {440, 90});
    farm.farmExplanText[3] = &ScreenLabel(w, "FarmItemGold", {860, 330}, {440, 34});
    farm.farmExplanText[4] = &ScreenLabel(w, "FarmItemSpiritExp", {860, 290}, {440, 34});
    UiButton(w, "FarmBuyButton", "Buy", {860, 160}, {260, 64})
        .onClick.BindMethod(farm, method::kButtonEvent_MakeItem);
    BuildSeedList(hub, farm);
    f.Finish();
    return farm;
}

}  // namespace vrpg
