#pragma once
// The village's currency display on the hub: gold, spirit exp and bait counters, each with
// its pop-up, on the object "Image_Gold".
namespace vrpg {

class GameObject;
class MoneyUIAnimation;

MoneyUIAnimation& BuildCurrencyHud(GameObject& hub);

}  // namespace vrpg
