#pragma once
// The shop keeper as the village places her: her body, bubble and route (point 0 at the
// counter inside the start trigger, point 2 at the finish trigger, 1 to 4 her wandering
// points), the counter's two triggers, and her level screen on the hub.
#include <array>

#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class LaraFSM;
class MoneyUIAnimation;

struct ShopKeeperLayout {
    std::array<Vector3, 5> wayPoints;  // [0] the counter, [2] the return point
};

LaraFSM& BuildShopKeeper(const ShopKeeperLayout& layout, MoneyUIAnimation& money);
// Her level screen on the hub; returns its window.
GameObject& BuildLaraLevelScreen(GameObject& hub, MoneyUIAnimation& money, LaraFSM& lara);

}  // namespace vrpg
