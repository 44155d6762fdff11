/*
 * Lays out the quest window once and hands its texts, buttons and gauge to the Manager_Quest it
 * puts on the hub and returns. The labels and captions are created empty, and the window starts
 * hidden. Accepting goes through the manager, while closing just switches the window off.
 */
#include "prefabs/quest_board_screen.h"

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_quest.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Quest& BuildQuestBoardScreen(GameObject& hub) {
    Manager_Quest& board = hub.AddComponent<Manager_Quest>();
    GameObject& window = UiPanel(hub, "questWindow", {640, 360}, {900, 580});
    board.questWindow = &window;

    // Positions are in the same screen space as the window's, not offsets from it: the window
    // covers x 190 to 1090 and y 70 to 650, so a line at y 620 lies near its top edge.
    auto line = [&](const char* name, Vector2 at, Vector2 size = {720, 36}) -> Text* {
        return &UiLabel(window, name, "", at, size);
    };
    board.explanText[0] = line("ChapterText", {640, 620});
    board.explanText[1] = line("TitleText", {640, 580});
    board.explanText[5] = line("AreaLabel", {300, 530}, {200, 34});
    board.explanText[3] = line("AreaText", {700, 530}, {560, 34});
    board.explanText[6] = line("GoalLabel", {300, 490}, {200, 34});
    board.explanText[4] = line("GoalText", {700, 490}, {560, 34});
    board.explanText[2] = line("DescriptionText", {640, 430}, {800, 70});
    board.rewardText[0] = line("RewardLabel", {300, 360}, {200, 34});
    board.rewardText[1] = line("RewardGoldText", {700, 360}, {560, 34});
    board.rewardText[2] = line("RewardExpText", {700, 322}, {560, 34});
    board.rewardText[3] = line("RewardGoodsText", {700, 284}, {560, 34});

    Button& accept = UiButton(window, "ProgressButton", "", {520, 150}, {300, 70});
    accept.onClick.BindMethod(board, method::kButtonEvent_ProgressQuest);
    board.progressButton = &accept.gameObject();
    board.buttonText[0] = &UiCaption(accept);

    // The bar covers x 260 to 780 and y 115 to 225, over the accept button's place, so it starts
    // hidden; the close button begins at x 790 and stays clear of both.
    GameObject& bar = UiPanel(window, "ProgressBar", {520, 170}, {520, 110});
    board.buttonText[2] = &UiLabel(bar, "ProgressLabel", "", {520, 205}, {480, 34});
    board.progressGauge = &UiGauge(bar, "ProgressGauge", {520, 170}, {480, 20});
    board.progressGauge->SetFillAmount(0);
    board.buttonText[3] = &UiLabel(bar, "ProgressCountText", "", {520, 135}, {480, 34});
    bar.SetActive(false);
    board.progressBar = &bar;

    Button& close = UiButton(window, "QuestCloseButton", "", {880, 150}, {180, 70});
    close.onClick.BindSetActive(window, false);
    board.buttonText[1] = &UiCaption(close);

    window.SetActive(false);
    return board;
}

}  // namespace vrpg
