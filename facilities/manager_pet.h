#pragma once
// The magicmon shop: sells the eight magicmons at one price and picks the one that goes
// into the stages; makes magicmon food from a recipe of two gem kinds drawn among those
// held, at a price that rises with the foods made; drops food in the pet farm for the
// owned magicmons; and refills their MP, once when the village starts and then on the
// event clock.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/prefab.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;
class VillagePlayer;

class Manager_Pet : public FacilityScreen {
    VRPG_COMPONENT(Manager_Pet)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_SelectMagicmon, &Manager_Pet::ButtonEvent_SelectMagicmon);
        t.Add(method::kButtonEvent_BuyMagicmon, &Manager_Pet::ButtonEvent_BuyMagicmon);
        t.Add(method::kButtonEvent_MakeItem, &Manager_Pet::ButtonEvent_MakeItem);
        t.Add(method::kButtonEvent_InstantiateFood, &Manager_Pet::ButtonEvent_InstantiateFood);
        t.Add(method::kMagicmonMpCalculation, &Manager_Pet::MagicmonMpCalculation);
    }
    static constexpr int kMagicmons = 8;
    static constexpr int kMaxLevel = 30;
    static constexpr int kCostCounterCap = 400;
    static constexpr int kBuySound = 30, kMountSound = 29, kFoodMadeSound = 18, kFoodDropSound = 19;
    static constexpr const char* kFoodTag = "Food";

    int selectMagicmonNum = 1;  // the magicmon shown, 1..8
    int buyMagicmonCost = 0;    // gold price of any magicmon
    // The food recipe of the current cost tier: each gem's count, gold and spirit exp.
    int stuffPlantLimit = 1;
    int itemCost = 0;
    int itemExp = 0;
    Ref<GameObject> magicmonWindow;
    Ref<GameObject> button_MagicmonFood;  // the food drop button, shown by the pet farm's areas
    Ref<Image> baseMagicmonImage;
    std::array<std::string, kMagicmons> magicImages;  // picture of magicmon k at k - 1
    std::array<Ref<Text>, 5> explanText;              // name, level line, three feature lines
    std::array<Ref<Text>, 6> itemText;                // the food recipe lines
    std::array<Ref<Text>, 2> buttonText;              // buy price or mount label, food button label
    Ref<Text> itemButtonText;                         // the food count on the drop button
    std::array<Ref<Image>, kMagicmons> magicmonMpGauges;
    Prefab foodTemplate;                                    // the food dropped in the pet farm, tagged "Food"
    std::array<Ref<GameObject>, kMagicmons> showMagicmons;  // the pet farm's magicmons
    Ref<VillagePlayer> vPlayer;
    std::array<int, 2> stuff{};          // the recipe's two gem kinds
    std::array<int, 2> randomNumbers{};  // the two drawn positions
    std::vector<int> numbers;            // draw workspace: positions
    std::vector<int> stuffGems;          // gem kinds held in the needed count
    bool isFail = false;                 // the last draw found fewer than two such kinds

    void Awake() override;
    GameObject* screenWindow() const override { return magicmonWindow.get(); }
    void UIUpdateView() override;

    void ButtonEvent_SelectMagicmon(int selectNumber);
    void ButtonEvent_BuyMagicmon();
    void ButtonEvent_MakeItem();
    void ButtonEvent_InstantiateFood();

    // Each magicmon below its MP cap (level x 5 + 30) gains 5, up to the cap.
    void MagicmonMpCalculation();
    void UIItemCountView();
    // Sets the tier's prices and draws two different gem kinds among those held in the
    // needed count, then writes the recipe lines.
    void StuffListCalcu();
    void RandomNumberProcess();
    void ShowMagicmonCheck();

    struct FoodTier {
        int gold, spiritExp, gemsEach;
    };
    static FoodTier TierOf(int foodsMade);

  protected:
    void OnOpenEdge() override;
    void OnCloseEdge() override { isFail = false; }
    void OnJobEnd() override { StuffListCalcu(); }

  private:
    bool Owned(int k) const;
    void WriteRecipe();
};

}  // namespace vrpg
