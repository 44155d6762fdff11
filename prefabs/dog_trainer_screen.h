#pragma once
// The dog trainer's screen on the village hub: the window "dogWindow" with the dog's level
// line and bar, the two price lines and the level-up button, and its caution window, run by
// Manager_Dog.
namespace vrpg {

class GameObject;
class Manager_Dog;
class MoneyUIAnimation;

Manager_Dog& BuildDogTrainerScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
