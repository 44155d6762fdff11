/*
 * Holds the rules of a build apart from the screen: pricing, checking and applying it to a
 * PlayerState passed in. A site is priced by picking a row and then reading that row's shop or
 * house columns. ApplyBuilt is the one function here that changes the state.
 */
#include "facilities/construction/building_site.h"

#include <tuple>

namespace vrpg {

namespace {
template <class Flags>
bool InRange(const Flags& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size());
}
constexpr int kHouseSites = static_cast<int>(std::tuple_size_v<decltype(PlayerState::buildingHouse)>);
}  // namespace

int BuildingCostRow(const BuildingSite& site, const PlayerState& p) {
    // With two houses built, the next house is priced from row 2, whichever house site it is.
    return site.isShop ? site.shopIndex : p.buildingHouseCount;
}

BuildingCost SiteCost(const BuildingSite& site, const BuildingStuffDataList::Param& row) {
    if (site.isShop) return {row.ShopCost, row.ShopWood, row.ShopTool};
    return {row.HouseCost, row.HouseWood, row.HouseTool};
}

bool SiteIndexValid(const BuildingSite& site) {
    // A default PlayerState is made just to read the size of its flag array.
    if (site.isShop) return InRange(PlayerState{}.buildingShop, site.shopIndex);
    if (site.isHouse) return InRange(PlayerState{}.buildingHouse, site.houseIndex);
    return false;
}

bool SiteBuilt(const BuildingSite& site, const PlayerState& p) {
    if (!SiteIndexValid(site)) return false;
    return site.isShop ? p.buildingShop[site.shopIndex] == 1 : p.buildingHouse[site.houseIndex] == 1;
}

FacilityChecks BuildingChecks(const PlayerState& p, const BuildingCost& cost) {
    return FacilityChecks{}
        .Gold(p.currentGold, cost.gold)
        .Material(p.wood, cost.wood)
        .Material(p.mine_Tool, cost.tools);
}

std::string BuildingNeedLine(const std::string& label, int held, int need) {
    // Held 3 of 5 is short and coloured; held 5 of 5 is not.
    const bool shortOf = held < need;
    return label + (shortOf ? "  <color=#DB2718>" : "  ") + std::to_string(held) +
           (shortOf ? "</color> / " : " / ") + std::to_string(need);
}

// Indexes the flags unchecked, so the site must have passed SiteIndexValid.
bool ApplyBuilt(PlayerState& p, const BuildingSite& site, const BuildingCost& cost) {
    bool firstShopStillOpen = false;
    if (site.isShop) {
        // Read before the flag is written, so building shop 0 itself also returns true.
        firstShopStillOpen = p.buildingShop[0] == 0;
        p.buildingShop[site.shopIndex] = 1;
    } else {
        p.buildingHouse[site.houseIndex] = 1;
    }
    p.wood -= cost.wood;
    p.mine_Tool -= cost.tools;
    if (site.isHouse && p.buildingHouseCount < kHouseSites) ++p.buildingHouseCount;
    return firstShopStillOpen;
}

}  // namespace vrpg
