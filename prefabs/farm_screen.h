#pragma once
// The farm's screen on the village hub, run by Manager_Farm: the window "farmWindow" with the
// four farm items, their picture, texts and the buy button; on the hub itself, as they are
// used with the window closed, the plots' use button with its five hints and stock count, the
// seed list and the no-seed window. Also the crop models and markers the plots show.
namespace vrpg {

class GameObject;
class Manager_Farm;
class MoneyUIAnimation;

Manager_Farm& BuildFarmScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
