/*
 * Picks the one shop marker to show by putting the built flags into guide order and searching
 * them. Start does so only when `gameOpeningCheck` is 1; otherwise the markers stay as they are.
 */
#include "village/opening/guidance_process.h"

#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/ui/set_shown.h"

namespace vrpg {

std::array<int, kGuideCount> ShopsInGuideOrder(const std::array<int, 13>& buildingShop) {
    std::array<int, kGuideCount> inOrder{};
    for (int i = 0; i < kGuideCount; ++i) inOrder[i] = buildingShop[kGuideShopOrder[i]];
    return inOrder;
}

// With shop 2 (marker 1) built and shop 3 (marker 2) unbuilt, the result is 2.
int NextShopGuide(const std::array<int, kGuideCount>& makeShopsCheck) {
    for (int i = 1; i < kGuideCount; ++i)
        if (makeShopsCheck[i] == 0) return i;
    return -1;
}

void GuidanceProcess::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "GuidanceProcess");
    if (pdata && pdata->gameOpeningCheck == 1) ShowGuides();
}

void GuidanceProcess::ShowGuides() {
    for (int i = 1; i < kGuideCount; ++i) SetShown(guides[i], false);
    if (!pdata) return;
    makeShopsCheck = ShopsInGuideOrder(pdata->buildingShop);
    int next = NextShopGuide(makeShopsCheck);
    if (next > 0) SetShown(guides[next], true);
}

}  // namespace vrpg
