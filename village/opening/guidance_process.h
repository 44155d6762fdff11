#pragma once
// The guide markers of the village: Caley's marker and the first building site's marker in
// the opening phase, then one marker at a time on the next shop still to be built.
#include <array>

#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

inline constexpr int kGuideCount = 13;

// The shop each guide marker stands at: marker 0 is the first building site, markers 1..12
// suggest the shops in this order.
inline constexpr std::array<int, kGuideCount> kGuideShopOrder = {0, 2, 3, 1, 12, 5, 4, 9, 6, 8, 7, 10, 11};

// The shops' built flags in guide order.
std::array<int, kGuideCount> ShopsInGuideOrder(const std::array<int, 13>& buildingShop);
// The first marker from 1 on whose shop is unbuilt; -1 when all of them are built.
int NextShopGuide(const std::array<int, kGuideCount>& makeShopsCheck);

class GuidanceProcess : public Component {
    VRPG_COMPONENT(GuidanceProcess)

    Ref<GameObject> guide_Caley;
    // Only the ranked-mode board shows and hides it.
    Ref<GameObject> guide_Hexagon;
    std::array<Ref<GameObject>, kGuideCount> guides;
    Ref<PlayerBaseData> pdata;
    std::array<int, kGuideCount> makeShopsCheck{};

    void Start() override;
    // Shows the marker of the next shop to build and hides the other shop markers; the first
    // site's marker is left as it is.
    void ShowGuides();
};

}  // namespace vrpg
