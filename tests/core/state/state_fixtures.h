#pragma once
// The seed-1 fixture records (written by the .NET serializer, dumped to JSON beside them).
#include <stdexcept>
#include <string>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "core/state/record_json.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

template <class Record>
Record RecordFromFixtureJson(const std::string& name, const RecordLayout<Record>& layout) {
    std::string error;
    auto record = RecordFromJson(ReadFixtureText(name), layout, &error);
    if (!record) throw std::runtime_error(name + ": " + error);
    return *record;
}

inline PlayerData FixturePlayer() {
    return RecordFromFixtureJson("saves/player-seed1.sav.json", PlayerDataLayout());
}
inline HexagonData FixtureHexagon() {
    return RecordFromFixtureJson("saves/hexagon-seed1.sav.json", HexagonDataLayout());
}

}  // namespace vrpg::testing
