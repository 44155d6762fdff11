#pragma once
// The peddler service on the hub (Manager_PersonalBusiness) and the peddler window's contents:
// the goods picture, name and price, the buy button and the villager's purse line, with a
// caution window of its own. The avatar is linked by the scene once it exists.
namespace vrpg {

class GameObject;
class Manager_PersonalBusiness;
class MoneyUIAnimation;
class UI_NpcStateWindow;

Manager_PersonalBusiness& BuildPeddlers(GameObject& hub, UI_NpcStateWindow& windows, MoneyUIAnimation& money);

}  // namespace vrpg
