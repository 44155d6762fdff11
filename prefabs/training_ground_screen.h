#pragma once
// The training ground's screen on the village hub: the window "trainingWindow" with the
// seven skill buttons and pictures, the class name, the level, kind and price lines, the
// level-up button, and its caution and block windows, run by Manager_Training.
namespace vrpg {

class GameObject;
class Manager_Training;
class MoneyUIAnimation;

Manager_Training& BuildTrainingGroundScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
