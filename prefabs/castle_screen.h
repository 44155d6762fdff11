#pragma once
// The castle screen on the hub.
namespace vrpg {

class GameObject;
class Manager_Castle;
class MoneyUIAnimation;

Manager_Castle& BuildCastleScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
