#pragma once
// The two save files in the private data folder. A save replaces its file whole (through a
// temporary file, so a crash mid-write keeps the old save). A load logs "Save file not found
// in" followed by the path when the file is missing; a file that is there but cannot be
// read as its record is moved aside to "<name>.damaged" and logged, so that the first-run
// defaults that follow cannot overwrite what may still be recovered from it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"

namespace vrpg {
class SaveStatus;
}

namespace vrpg::SaveSystem {

inline constexpr std::string_view kPlayerFileName = "playersave.sav";
inline constexpr std::string_view kHexagonFileName = "hexagonsave.sav";
inline constexpr std::string_view kDamagedSuffix = ".damaged";
// Far above any real save (a few kilobytes); a larger file is not one of ours, and reading
// it would only cost memory.
inline constexpr size_t kMaxSaveFileBytes = 1u << 20;

// False when the file could not be written (logged; the old file stays). With a status, each
// outcome is recorded for the player's notice, and a file the status protects is not written.
[[nodiscard]] bool SaveData(const PlayerState& player, const std::filesystem::path& folder,
                            SaveStatus* status = nullptr);
[[nodiscard]] std::optional<PlayerData> LoadData(const std::filesystem::path& folder,
                                                 SaveStatus* status = nullptr);
[[nodiscard]] bool HexagonSaveData(const HexagonState& hexagon, const std::filesystem::path& folder,
                                   SaveStatus* status = nullptr);
[[nodiscard]] std::optional<HexagonData> HexagonLoadData(const std::filesystem::path& folder,
                                                         SaveStatus* status = nullptr);

// Writes encoded save bytes whole, refusing what the game would refuse to read back.
[[nodiscard]] bool WriteSaveFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                 std::string* error);

}  // namespace vrpg::SaveSystem
