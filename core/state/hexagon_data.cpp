/*
 * Ties the saved hexagon record to the live ranked-mode state through a single member list. The
 * list is expanded three times: into the record's layout, into the copy from live state and into
 * the copy back. A member added there therefore reaches all three, but it must exist under the
 * same name in both structs.
 */
#include "core/state/hexagon_data.h"

#include "core/state/record_copy.h"

namespace vrpg {

namespace {

// Every member of the hexagon save record, in stream order.
// clang-format off
#define VRPG_HEXAGON_DATA_MEMBERS(X) \
    X(hexagonFirstStartCheck) X(hexagonWinPoint) X(hexagonEntryAmount) X(hexagonClassIndex) \
    X(hexagonHighRandomCount) X(hexagonLowRandomCount) X(hexagonAdsitemIndex) \
    X(hexagonSoldierAmount) X(hexagonFriendlySockets) X(hexagonFriendlyProperty)
// clang-format on

using RecordType = HexagonData;
using LiveType = HexagonState;

const RecordMember<HexagonData> kMembers[] = {VRPG_HEXAGON_DATA_MEMBERS(VRPG_RECORD_LAYOUT_ENTRY)};
// Stops the build when the list changes length without this count, so the saved format cannot grow
// or shrink unnoticed.
static_assert(std::size(kMembers) == 10);

const RecordLayout<HexagonData> kLayout{"HexagonData", kMembers};

}  // namespace

const RecordLayout<HexagonData>& HexagonDataLayout() { return kLayout; }

HexagonData MakeHexagonData(const HexagonState& live) {
    HexagonData record;
    VRPG_HEXAGON_DATA_MEMBERS(VRPG_RECORD_FROM_LIVE)
    return record;
}

void CopyHexagonData(const HexagonData& record, HexagonState& live) {
    VRPG_HEXAGON_DATA_MEMBERS(VRPG_RECORD_TO_LIVE)
}

}  // namespace vrpg
