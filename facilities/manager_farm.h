#pragma once
// The farm screen of the farm villager (npc id 3). It sells the four farm items (water,
// manure, pesticide, growth item) for gold and the same amount of spirit exp, each stock
// capped at 99, and it owns the village's crop plots: it plants seeds from a seed list whose
// buttons it makes, uses farm items on plots and harvests them with one use button, copies
// every plot into the live state each frame and rebuilds the plots from it at load.
//
// Departures from the other facility screens: no request is ignored while the caution window
// is up, the cap is checked after the costs, a purchase is delivered at once with no job and
// no message, and closing the window leaves the caution window as it is.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/prefab.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class GrowCropsProcess;
class Text;

class Manager_Farm : public FacilityScreen {
    VRPG_COMPONENT(Manager_Farm)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Water, &Manager_Farm::ButtonEvent_Water);
        t.Add(method::kButtonEvent_Manure, &Manager_Farm::ButtonEvent_Manure);
        t.Add(method::kButtonEvent_Pesticide, &Manager_Farm::ButtonEvent_Pesticide);
        t.Add(method::kButtonEvent_Growth, &Manager_Farm::ButtonEvent_Growth);
        t.Add(method::kButtonEvent_MakeItem, &Manager_Farm::ButtonEvent_MakeItem);
        t.Add(method::kButtonEvent_UseItem, &Manager_Farm::ButtonEvent_UseItem);
        t.Add(method::kButtonEvent_GrowSeed, &Manager_Farm::ButtonEvent_GrowSeed);
    }
    static constexpr int kWater = 0, kManure = 1, kPesticide = 2, kGrowth = 3;
    static constexpr int kItems = 4;
    static constexpr int kHarvestSound = 32, kUseSound = 33, kPlantSound = 34;
    // FxStatePrefabs: [0] stopped, [1] dies when ripe, [2] slowed, [3] growth item; [4] the
    // one-shot effect of a use or harvest, which removes itself.
    static constexpr int kBoostMarker = 3, kUseEffect = 4;

    int selectItemNumber = kWater;
    std::array<int, kItems> itemCost{};       // editor base prices; raised by the level at creation
    std::array<Ref<Text>, 6> farmExplanText;  // name, stock, explanation, gold, spirit exp, heading
    std::array<Prefab, 5> FxStatePrefabs;
    std::array<Ref<GameObject>, kItems> itemPictures;
    Ref<GameObject> farmWindow;
    Ref<GameObject> button_UseItem;
    Ref<GameObject> noneSeedWindow;
    Ref<Text> nomeSeedText;
    Ref<GameObject> panal_ScrollSelectSeed;
    Ref<GameObject> panal_Contents;
    Prefab button_SeedPrefab;                     // one seed button, with a text among its children
    std::vector<Prefab> cropsPrefabs;             // the ripe model of each seed kind
    std::array<Prefab, 4> cropsBase;              // the planted seed, growth stages 1 to 3
    std::vector<Ref<GameObject>> fxPosition;      // each plot's marker anchor
    std::vector<Ref<GrowCropsProcess>> cropList;  // in the order of the state's plot arrays

    void Awake() override;
    void Update() override;
    GameObject* screenWindow() const override { return farmWindow.get(); }
    // The selected item's view.
    void UIUpdateView() override;

    void ItemCostCalcu();
    void FirstSeedCheck();
    void FirstUIUpdateView();

    void ButtonEvent_Water() { SelectItem(kWater); }
    void ButtonEvent_Manure() { SelectItem(kManure); }
    void ButtonEvent_Pesticide() { SelectItem(kPesticide); }
    void ButtonEvent_Growth() { SelectItem(kGrowth); }
    void ButtonEvent_MakeItem();
    void ButtonEvent_UseItem();
    void ButtonEvent_GrowSeed(int selectSeed);

    void CreateSeedButtonList();
    void CloseSeedSelectScroll();
    static void ChildObjectClear(GameObject* container);

    // Models and anchors by number; null (logged) when the scene gave none.
    const Prefab* StageModel(int stage) const;
    const Prefab* RipeModel(int seedKind) const;
    GameObject* FxAnchor(int plot) const;

    // The stock field of farm item `item`, or null for a number outside 0..3.
    int* ItemStock(int item);

  protected:
    void OnOpenEdge() override { selectItemNumber = kWater; }
    void OnCloseEdge() override { selectItemNumber = kWater; }
    bool keepsCautionAtClose() const override { return true; }

  private:
    void SelectItem(int item);
    void Mirror();
    void RestorePlot(GrowCropsProcess& plot);
    void UseOn(GrowCropsProcess& plot, int index);
    void Harvest(GrowCropsProcess& plot, int index);
    void OneShotEffect(const GrowCropsProcess& plot);
    // The harvest message in the village's event window (through the currency display).
    void ShowHarvestMessage(int plantIndex);
};

}  // namespace vrpg
