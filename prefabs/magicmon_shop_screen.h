#pragma once
// The magicmon shop's screen on the village hub: the window "magicmonWindow" with the
// eight magicmon buttons and their MP bars, the magicmon's picture, name, level and feature
// lines, the buy or mount button, the food recipe and its button, and its caution and block
// windows; and the food drop button on the hub (hidden until the pet farm shows it), run by
// Manager_Pet. The pet farm's magicmons (showMagicmons) are linked by the scene that has them.
namespace vrpg {

class GameObject;
class Manager_Pet;
class MoneyUIAnimation;

inline constexpr int kMagicmonPrice = 1200;

Manager_Pet& BuildMagicmonShopScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
