#pragma once
// The coal mine's venture screen: a start costs gold, mine tools and mine powder and sends
// the mine train running for 7 s.
#include <array>

#include "core/scene/method_names.h"
#include "facilities/venture_screen.h"

namespace vrpg {

class Manager_Mine : public VentureScreen {
    VRPG_COMPONENT(Manager_Mine)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_ProgressMine, &Manager_Mine::ButtonEvent_ProgressMine);
        t.Add(method::kHideTrain, &Manager_Mine::HideTrain);
    }
    static constexpr int kStartSound = 7;
    static constexpr float kTrainRun = 7;

    int mineCost = 100;
    int mineToolAmount = 2;
    int minePowderAmount = 2;
    Ref<GameObject> train;  // its animation holds the clip "Run"
    bool isMove = false;    // the train is running
    Ref<GameObject> mineWindow;
    std::array<Ref<Text>, 3> stuffText;

    void Awake() override;
    GameObject* screenWindow() const override { return mineWindow.get(); }
    void UIUpdateView() override;
    void MineCostCalcu();
    void ButtonEvent_ProgressMine();
    void HideTrain() { isMove = false; }

  protected:
    const Kind& kind() const override;
};

}  // namespace vrpg
