#include "core/state/save_system.h"

#include "core/state/record_stream.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace vrpg::SaveSystem {

namespace {

template <class Record>
bool SaveRecord(const Record& record, const RecordLayout<Record>& layout, const std::filesystem::path& path) {
    auto encoded = EncodeRecord(record, layout);
    std::string error = encoded.error;
    if (encoded.bytes && file_io::WriteFileAtomically(path, *encoded.bytes, &error)) return true;
    Log::Error("Could not save " + path.string() + " (" + error + "); the previous save is kept");
    return false;
}

void SetAside(const std::filesystem::path& path, const std::string& why) {
    std::string error;
    if (auto moved = file_io::MoveAside(path, kDamagedSuffix, &error))
        Log::Error("Save file " + path.string() + " cannot be read (" + why + "); moved it to " +
                   moved->string() + " and kept the current values");
    else
        Log::Error("Save file " + path.string() + " cannot be read (" + why + ") nor moved aside (" + error +
                   "); kept the current values");
}

template <class Record>
std::optional<Record> LoadRecord(const RecordLayout<Record>& layout, const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        Log::Error("Save file not found in" + path.string());
        return std::nullopt;
    }
    auto file = file_io::ReadFile(path, kMaxSaveFileBytes);
    std::string why = file.error;
    if (file.bytes) {
        if (auto record = DecodeRecord(*file.bytes, layout, &why)) return record;
    }
    SetAside(path, why);
    return std::nullopt;
}

}  // namespace

bool SaveData(const PlayerState& player, const std::filesystem::path& folder) {
    return SaveRecord(MakePlayerData(player), PlayerDataLayout(), folder / kPlayerFileName);
}

std::optional<PlayerData> LoadData(const std::filesystem::path& folder) {
    return LoadRecord(PlayerDataLayout(), folder / kPlayerFileName);
}

bool HexagonSaveData(const HexagonState& hexagon, const std::filesystem::path& folder) {
    return SaveRecord(MakeHexagonData(hexagon), HexagonDataLayout(), folder / kHexagonFileName);
}

std::optional<HexagonData> HexagonLoadData(const std::filesystem::path& folder) {
    return LoadRecord(HexagonDataLayout(), folder / kHexagonFileName);
}

}  // namespace vrpg::SaveSystem
