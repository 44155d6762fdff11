#pragma once
// The village's ad window on the hub (the object tagged "UIManager"): the ad button with the
// cool-down beside it, the window with the tier marks, the watch button and the reward box
// opener, the offline caution, and the waiting indicator and blocker over everything.
namespace vrpg {

class GameObject;
class MoneyUIAnimation;
class UI_SaleButtonManager;

UI_SaleButtonManager& BuildAdWindow(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
