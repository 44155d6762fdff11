#pragma once
// The smithy: makes the ten outfits for sale (rows 1 to 10 of the outfit table) and lets
// the hero wear any outfit owned. Each purchase unlocks the next outfit button and is worn
// at once; the screen dresses the village avatar in the worn outfit with the current weapon
// and shield whenever it shows that outfit.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Equipment_Manager;
class Image;
class Text;

class Manager_Smithy : public FacilityScreen {
    VRPG_COMPONENT(Manager_Smithy)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_SelectEquipment, &Manager_Smithy::ButtonEvent_SelectEquipment);
        t.Add(method::kButtonEvent_MakeEquipment, &Manager_Smithy::ButtonEvent_MakeEquipment);
    }
    static constexpr int kOutfitsForSale = 10;
    static constexpr int kWorkingSound = 4, kWearSound = 35;

    int selectEquipment = 1;  // the outfit button and outfit row shown, 1..10
    Ref<GameObject> smithyWindow;
    std::array<Ref<Image>, kOutfitsForSale> selectButtonImage;
    std::array<Ref<Image>, 3> gauges;     // the outfit's three stat bars
    Ref<Text> buttonText;                 // the action label
    std::array<Ref<Text>, 6> explanText;  // name, three bar labels, two specialties
    std::array<Ref<Text>, 6> stuffText;   // the price lines
    Ref<Image> baseCharacterImage;
    std::array<std::string, kOutfitsForSale> characterImages;  // picture of row i + 1 at i
    std::array<int, kOutfitsForSale> buttonCheck{};            // 1: the button is unlocked
    Ref<Equipment_Manager> eManager;

    Manager_Smithy() {
        jobSpeed = 0.4f;
        jobLoopSound = kWorkingSound;
    }

    void Awake() override;
    GameObject* screenWindow() const override { return smithyWindow.get(); }
    // Also mounts the worn outfit, weapon and shield when the shown outfit is the worn one.
    void UIUpdateView() override;

    void ButtonEvent_SelectEquipment(int selectNumber);
    void ButtonEvent_MakeEquipment();

  protected:
    void OnOpenEdge() override { selectEquipment = 1; }

  private:
    void WritePrices(const PlayerBaseData& p, int row);
    void Mount(const PlayerBaseData& p);
};

}  // namespace vrpg
