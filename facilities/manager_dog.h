#pragma once
// The dog trainer: raises the dog's level from 1 to 20 at once, without a job. The price is
// the row of the shop keeper's level table at her current level, so it changes only when
// her level does.
#include <array>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;

class Manager_Dog : public FacilityScreen {
    VRPG_COMPONENT(Manager_Dog)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_LevelUp, &Manager_Dog::ButtonEvent_LevelUp);
    }
    static constexpr int kMaxLevel = 20;

    Ref<GameObject> dogWindow;
    std::array<Ref<Text>, 4> setText;  // level line, gold price, spirit exp price, button label
    Ref<Image> gaugeImage;             // level bar, level / 20

    GameObject* screenWindow() const override { return dogWindow.get(); }
    void UIUpdateView() override;
    void ButtonEvent_LevelUp();

  protected:
    bool keepsCautionAtClose() const override { return true; }
};

}  // namespace vrpg
