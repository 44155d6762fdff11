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

#define VRPG_LAYOUT_ENTRY(f)                       \
    RecordMember<HexagonData>{#f, &HexagonData::f, \
                              record_copy::kFixedLength<decltype(HexagonState::f)>},
const RecordMember<HexagonData> kMembers[] = {VRPG_HEXAGON_DATA_MEMBERS(VRPG_LAYOUT_ENTRY)};
static_assert(std::size(kMembers) == 10);
#undef VRPG_LAYOUT_ENTRY

const RecordLayout<HexagonData> kLayout{"HexagonData", kMembers};

}  // namespace

const RecordLayout<HexagonData>& HexagonDataLayout() {
    return kLayout;
}

HexagonData MakeHexagonData(const HexagonState& hexagon) {
    HexagonData record;
#define VRPG_TO_RECORD(f) record_copy::ToRecord(hexagon.f, record.f);
    VRPG_HEXAGON_DATA_MEMBERS(VRPG_TO_RECORD)
#undef VRPG_TO_RECORD
    return record;
}

void CopyHexagonData(const HexagonData& record, HexagonState& hexagon) {
#define VRPG_TO_LIVE(f) record_copy::ToLive(record.f, hexagon.f, kLayout.className, #f);
    VRPG_HEXAGON_DATA_MEMBERS(VRPG_TO_LIVE)
#undef VRPG_TO_LIVE
}

}  // namespace vrpg
