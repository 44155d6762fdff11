/*
 * Builds the quit window and wires its two buttons to a GameEnd, which also receives the window
 * and the three empty texts: the question first, then the end and cancel captions.
 */
#include "prefabs/quit_dialog.h"

#include "core/scene/method_names.h"
#include "core/shell/game_end.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

GameEnd& BuildQuitDialog(GameObject& canvas) {
    // The GameEnd sits beside the window rather than in it, so hiding the window does not switch
    // its owner off.
    GameObject* holder = NewObject("GameEnd", &canvas.transform());
    GameEnd& end = holder->AddComponent<GameEnd>();
    GameObject& window = UiCover(canvas, "EndGameWindow");
    GameObject& panel = UiPanel(window, "EndGamePanel", {640, 360}, {640, 300});
    end.endGameWindow = &window;
    end.endGameText[0] = &UiLabel(panel, "EndGameText", "", {640, 420}, {600, 60});
    Button& quit = UiButton(panel, "EndButton", "", {520, 300}, {200, 70});
    Button& cancel = UiButton(panel, "CancelButton", "", {760, 300}, {200, 70});
    quit.onClick.BindMethod(end, method::kButtonEvent_End);
    cancel.onClick.BindMethod(end, method::kButtonEvent_Cancel);
    end.endGameText[1] = &UiCaption(quit);
    end.endGameText[2] = &UiCaption(cancel);
    return end;
}

}  // namespace vrpg
