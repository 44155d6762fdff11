#pragma once
// The castle screen: raises the castle's level (a 2 s job, up to 20) and mends its HP by a
// quarter of its limit at once. Every price is read from the row of the castle's current
// level; a castle left at 0 HP is back at 10% of its limit when the village loads.
#include <array>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;

class Manager_Castle : public FacilityScreen {
    VRPG_COMPONENT(Manager_Castle)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_CastleLevelUp, &Manager_Castle::ButtonEvent_CastleLevelUp);
        t.Add(method::kButtonEvent_CastleMending, &Manager_Castle::ButtonEvent_CastleMending);
    }
    static constexpr int kMaxLevel = 20;

    Ref<GameObject> castleWindow;
    std::array<Ref<Text>, 3> explanText;
    std::array<Ref<Text>, 2> gaugeText;         // level line, HP line
    std::array<Ref<Text>, 2> levelUpStuffText;  // gold, wood, leather; powder, crop, gem
    Ref<Text> mendingStuffText;
    std::array<Ref<Image>, 2> gaugeImage;  // level / 20, HP / limit

    void Awake() override;
    GameObject* screenWindow() const override { return castleWindow.get(); }
    void UIUpdateView() override;
    void ButtonEvent_CastleLevelUp();
    void ButtonEvent_CastleMending();

  protected:
    void OnJobEnd() override;
};

}  // namespace vrpg
