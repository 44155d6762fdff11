#pragma once
// The restaurant: raises the cooking level from 0 to 19 (shown as 1 to 20), which sets the
// stages' food time and carry limit. The next level's dish is paid at the press, but the
// level rises, and the success text is written, only when the cooking job ends.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;

class Manager_Restaurant : public FacilityScreen {
    VRPG_COMPONENT(Manager_Restaurant)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_CookingFood, &Manager_Restaurant::ButtonEvent_CookingFood);
    }
    static constexpr int kTopLevel = 19;
    static constexpr int kCookingSound = 13;
    static constexpr int kDishPictures = 22;  // one per row, and the last for the top level

    Ref<GameObject> restaurantWindow;
    std::array<Ref<Text>, 7> explanText;  // labels; [6] the state line
    std::array<Ref<Text>, 9> setText;     // food time, carry limit, level, dish, gold label, four plants
    std::array<Ref<Text>, 5> amountText;  // gold price, four plants held / needed
    Ref<Image> baseFoodImage;
    std::array<std::string, kDishPictures> foodImages;

    Manager_Restaurant() {
        jobSpeed = 0.4f;
        jobLoopSound = kCookingSound;
    }

    void Awake() override;
    GameObject* screenWindow() const override { return restaurantWindow.get(); }
    void UIUpdateView() override;
    void ButtonEvent_CookingFood();

  protected:
    void OnJobEnd() override;
};

}  // namespace vrpg
