#pragma once
// A building site's sign board: while the avatar stands in its trigger the board shows the
// build button and hands its site to the construction screen; walking off takes both back.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Manager_Building;

class SignBoardController : public Component {
    VRPG_COMPONENT(SignBoardController)

    int boardShopIndex = 0;
    int boardHouseIndex = 0;
    int boardDescriptionIndex = 0;
    Ref<GameObject> buildingButton;
    Ref<GameObject> buildingWindow;
    Ref<Manager_Building> mBuiding;
    bool isBoardShop = false;
    bool isBoardHouse = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace vrpg
