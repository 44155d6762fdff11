#pragma once
// What a build works on and what it costs. A sign board hands its site over; the price of a
// shop depends on which shop it is, the price of a house on how many houses stand already.
#include <string>

#include "core/state/player_state.h"
#include "core/tables/level_tables.h"
#include "facilities/facility_checks.h"

namespace vrpg {

struct BuildingSite {
    bool isShop = false;
    bool isHouse = false;
    int shopIndex = 0;
    int houseIndex = 0;

    bool any() const { return isShop || isHouse; }
};

struct BuildingCost {
    int gold = 0;
    int wood = 0;
    int tools = 0;
};

// The BuildingStuffDataList row a site is priced from: the shop's index, or the count of
// houses built so far.
int BuildingCostRow(const BuildingSite& site, const PlayerState& p);
BuildingCost SiteCost(const BuildingSite& site, const BuildingStuffDataList::Param& row);

// The site's index lies within the built flags it names (a shop site is tested first).
bool SiteIndexValid(const BuildingSite& site);
// The site's own built flag is set. False for an invalid site.
bool SiteBuilt(const BuildingSite& site, const PlayerState& p);

// The build request's checks in order: gold, then wood and tools.
FacilityChecks BuildingChecks(const PlayerState& p, const BuildingCost& cost);

// One line of the construction window: the label, the held amount (red when short), " / "
// and the need.
std::string BuildingNeedLine(const std::string& label, int held, int need);

// The build's effect on the state once its gauge is full, gold aside (the currency display
// charges it): the site is marked built, wood and tools are lowered without a floor, and a
// house raises the house count up to the number of house sites. Returns whether this was a
// shop built while shop 0 still stood unbuilt (Caley's marker then shows its new texts).
bool ApplyBuilt(PlayerState& p, const BuildingSite& site, const BuildingCost& cost);

}  // namespace vrpg
