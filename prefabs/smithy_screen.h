#pragma once
// The smithy's screen on the village hub: the window "smithyWindow" with the ten outfit
// buttons, the outfit's picture, name, stat bars and specialties, the price lines, the
// action button, and its caution and block windows, run by Manager_Smithy. The avatar is
// dressed through the equipment mounter on the object tagged "UIManager".
namespace vrpg {

class GameObject;
class Manager_Smithy;
class MoneyUIAnimation;

Manager_Smithy& BuildSmithyScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
