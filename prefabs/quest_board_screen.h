#pragma once
// The quest board's screen on the hub: the window "questWindow" with the quest's texts, the
// accept button, the progress bar and the close button, run by Manager_Quest on the hub.
// The scene links the gate (its animation and effect) afterwards.
namespace vrpg {

class GameObject;
class Manager_Quest;

Manager_Quest& BuildQuestBoardScreen(GameObject& hub);

}  // namespace vrpg
