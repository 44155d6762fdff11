/*
 * Decides at start whether the ranked board is absent, locked or open, and answers the hero's
 * visits accordingly. The result is kept in isCheck, which picks the object that the trigger
 * handlers show and hide: the enter button or the locked notice. The enter button's event then
 * checks the network before it loads the lobby.
 */
#include "ranked/hexagon_board_controller.h"

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/app/network_reachability.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "village/opening/guidance_process.h"

namespace vrpg {

namespace {

bool IsAvatar(const Collider& other) { return other.gameObject().CompareTag(kPlayerTag); }
}  // namespace

void HexagonBoardController::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonBoardController");
    SetShown(hexagonButton, false);
    SetShown(hexagonWindow, false);
    BoxCollider* trigger = GetComponent<BoxCollider>();
    // Missing player data counts as the opening phase, which also makes the pdata reads further
    // down valid.
    const bool opening = !pdata || pdata->gameOpeningCheck == 0;
    SetShown(signBoardObj, !opening);
    if (trigger) trigger->SetEnabled(!opening);
    // Level 9 stops here with the sign still up; level 10 goes on to replace the sign with the
    // effect.
    if (opening || pdata->currentLevel < kRankedBoardLevel) return;
    isCheck = true;
    SetShown(signBoardObj, false);
    SetShown(hexagonFx, true);
    if (guidance && pdata->hexagonActiveCheck == 0) SetShown(guidance->guide_Hexagon, true);
}

void HexagonBoardController::OnTriggerEnter(Collider& other) {
    if (!IsAvatar(other)) return;
    if (isCheck) {
        SetShown(hexagonButton, true);
        return;
    }
    if (pdata) {
        if (Text* title = boardText[0].get()) title->text = pdata->GetDescription(desc::kRankedLockedTitle);
        if (Text* info = boardText[1].get()) info->text = pdata->GetDescription(desc::kRankedLockedInfo);
    }
    SetShown(hexagonWindow, true);
}

void HexagonBoardController::OnTriggerExit(Collider& other) {
    if (!IsAvatar(other)) return;
    // Hides the same object that entering showed, as isCheck does not change after Start.
    SetShown(isCheck ? hexagonButton : hexagonWindow, false);
}

void HexagonBoardController::ButtonEvent_GoHexagonBattle() {
    if (!pdata) return;
    isNetwork = IsReachable(Application::Current().internetReachability());
    if (!isNetwork) {
        if (Text* caution = cautionText.get()) caution->text = pdata->GetDescription(desc::kNoNetwork);
        SetShown(cautionWindow, true);
        return;
    }
    // Set only once the network check has passed, so a failed try leaves the guide for the next
    // visit.
    pdata->hexagonActiveCheck = 1;
    if (guidance) SetShown(guidance->guide_Hexagon, false);
    LoadScene(kRankedLobbyScene);
}

}  // namespace vrpg
