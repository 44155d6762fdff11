#pragma once
// The port and carriage screens, twins that differ only in their texts, window and mover: a
// start costs gold and a stake of three distinct crop kinds holding enough units, drawn
// again at every redraw; it sends the screen's prop (the ship, the carriage) off.
#include <array>
#include <vector>

#include "core/scene/method_names.h"
#include "facilities/venture_screen.h"

namespace vrpg {

class VentureMover;

class TradeVentureScreen : public VentureScreen {
    VRPG_COMPONENT(TradeVentureScreen)
    int stuffPlantLimit = 1;  // units of each staked crop kind
    int ventureCost = 100;    // gold of a start (`portCost`, `carriageCost`)
    std::array<int, 3> stuffPlants{};
    std::vector<int> goodsPlants;  // crop kinds holding the stake
    std::vector<int> numbers;
    std::array<int, 3> randomNumbers{};
    bool isFail = false;  // fewer than three crop kinds hold the stake

    Ref<GameObject> ventureWindow;  // `portWindow`, `merchantWindow`
    std::array<Ref<Text>, 4> stuffText;
    Ref<GameObject> prop;     // the ship or the carriage (`ship`, `carriageMesh`)
    Ref<VentureMover> mover;  // its mover (`sMove`, `cMove`)

    void Awake() override;
    GameObject* screenWindow() const override { return ventureWindow.get(); }
    void UIUpdateView() override;
    void GoodsListCalcu();
    void RandomNumberProcess();
    // The start button of either screen.
    void StartTrade();

  protected:
    // Starts counted modulo 19 (`port_TradeCount`, `carriage_TradeCount`); nothing reads it.
    virtual int PlayerState::*tradeCount() const = 0;
};

class Manager_Port : public TradeVentureScreen {
    VRPG_COMPONENT(Manager_Port)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_ProgressPort, &Manager_Port::ButtonEvent_ProgressPort);
    }
    void ButtonEvent_ProgressPort() { StartTrade(); }

  protected:
    const Kind& kind() const override;
    int PlayerState::*tradeCount() const override;
};

class Manager_Carriage : public TradeVentureScreen {
    VRPG_COMPONENT(Manager_Carriage)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_ProgressCarriage, &Manager_Carriage::ButtonEvent_ProgressCarriage);
    }
    void ButtonEvent_ProgressCarriage() { StartTrade(); }

  protected:
    const Kind& kind() const override;
    int PlayerState::*tradeCount() const override;
};

}  // namespace vrpg
