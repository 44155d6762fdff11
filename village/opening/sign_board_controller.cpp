/*
 * Passes this board's site to the construction screen on entering and resets the screen's fields
 * on leaving, ignoring colliders other than the avatar. If Start found no screen, the button still
 * comes and goes but no site is handed over.
 */
#include "village/opening/sign_board_controller.h"

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "engine/physics/collider.h"
#include "engine/ui/set_shown.h"
#include "facilities/construction/manager_building.h"

namespace vrpg {

namespace {
bool IsAvatar(const Collider& other) { return other.gameObject().CompareTag(kPlayerTag); }
}  // namespace

void SignBoardController::Start() {
    mBuiding = FindOnTag<Manager_Building>(kUIManagerTag, "SignBoardController");
    SetShown(buildingButton, false);
}

void SignBoardController::OnTriggerEnter(Collider& other) {
    if (!IsAvatar(other)) return;
    SetShown(buildingButton, true);
    if (Manager_Building* screen = mBuiding.get()) {
        screen->isShop = isBoardShop;
        screen->isHouse = isBoardHouse;
        screen->shopIndex = boardShopIndex;
        screen->houseIndex = boardHouseIndex;
        screen->descrptionIndex = boardDescriptionIndex;
    }
}

void SignBoardController::OnTriggerExit(Collider& other) {
    if (!IsAvatar(other)) return;
    SetShown(buildingButton, false);
    // The window goes too, since the site it would build on is cleared just below.
    SetShown(buildingWindow, false);
    if (Manager_Building* screen = mBuiding.get()) {
        screen->isShop = false;
        screen->isHouse = false;
        screen->shopIndex = 0;
        screen->houseIndex = 0;
        screen->descrptionIndex = 0;
    }
}

}  // namespace vrpg
