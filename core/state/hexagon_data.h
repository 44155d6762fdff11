#pragma once
// The hexagon save record as it is stored in "hexagonsave.sav": the ten saved fields of the
// live ranked-mode state, in the same order.
#include <cstdint>
#include <vector>

#include "core/state/hexagon_state.h"
#include "core/state/record_layout.h"

namespace vrpg {

struct HexagonData {
    int32_t hexagonFirstStartCheck = 0;
    int32_t hexagonWinPoint = 0;
    int32_t hexagonEntryAmount = 0;
    int32_t hexagonClassIndex = 0;
    int32_t hexagonHighRandomCount = 0;
    int32_t hexagonLowRandomCount = 0;
    int32_t hexagonAdsitemIndex = 0;
    std::vector<int32_t> hexagonSoldierAmount;
    std::vector<int32_t> hexagonFriendlySockets;
    std::vector<int32_t> hexagonFriendlyProperty;

    bool operator==(const HexagonData&) const = default;
};

const RecordLayout<HexagonData>& HexagonDataLayout();

HexagonData MakeHexagonData(const HexagonState& hexagon);
// Copies the ten saved fields; the battle fields keep their in-memory values.
void CopyHexagonData(const HexagonData& record, HexagonState& hexagon);

}  // namespace vrpg
