#pragma once
// The golem workshop's screen on the village hub: the window "golemWindow" with the five
// kind buttons, the golem's picture, name, level and feature lines, the price lines, the
// mount and action buttons, and its caution and block windows, run by Manager_Golem.
namespace vrpg {

class GameObject;
class Manager_Golem;
class MoneyUIAnimation;

inline constexpr int kGolemPrice = 1000;

Manager_Golem& BuildGolemWorkshopScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
