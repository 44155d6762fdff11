/*
 * Saves and loads the player and hexagon records as files and reports the outcome of saves to an
 * optional SaveStatus. A save is encoded in memory before the file is touched, so a failed
 * encoding leaves the old file alone. A load that finds an unreadable file moves it aside; if that
 * fails too, the path is protected in the status, and later saves with that status refuse it. The
 * player and hexagon functions only choose the layout and file name for the shared templates.
 */
#include "core/state/save_system.h"

#include "core/state/record_stream.h"
#include "core/state/save_status.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace vrpg::SaveSystem {

namespace {

// Unscaled seconds, as SaveStatus::Record expects, or 0 when there is no current engine.
double Now() { return Engine::Current() ? Engine::Current()->preciseUnscaledTime() : 0; }

template <class Record>
bool SaveRecord(const Record& record, const RecordLayout<Record>& layout, const std::filesystem::path& path,
                SaveStatus* status) {
    // Returns before Record, so a refused save does not change the failing state; SaveNoticeText
    // has its own notice for protected files.
    if (status && status->IsProtected(path)) {
        Log::Warning("Not saving " + path.string() + ": it holds a damaged save that could not be set aside");
        return false;
    }
    auto encoded = EncodeRecord(record, layout);
    std::string error = encoded.error;
    // The bytes are read only if encoding produced them. Otherwise nothing is written and error
    // keeps the encoder's reason.
    bool saved = encoded.bytes && WriteSaveFile(path, *encoded.bytes, &error);
    if (!saved) Log::Error("Could not save " + path.string() + " (" + error + "); the previous save is kept");
    // Successes are recorded too: the first one after a failure sets the recovery time.
    if (status) status->Record(saved, Now());
    return saved;
}

void SetAside(const std::filesystem::path& path, const std::string& why, SaveStatus* status) {
    std::string error;
    if (auto moved = file_io::MoveAside(path, kDamagedSuffix, &error)) {
        Log::Error("Save file " + path.string() + " cannot be read (" + why + "); moved it to " +
                   moved->string() + " and kept the current values");
        return;
    }
    Log::Error("Save file " + path.string() + " cannot be read (" + why + ") nor moved aside (" + error +
               "); kept the current values and will not save over it");
    // SaveRecord looks the file up by this path, so loading and saving must name the folder the
    // same way.
    if (status) status->Protect(path);
}

template <class Record>
std::optional<Record> LoadRecord(const RecordLayout<Record>& layout, const std::filesystem::path& path,
                                 SaveStatus* status) {
    // What a write killed half-way left behind; the save itself is whole either way.
    file_io::RemoveStaleTemporaries(path);
    std::error_code ec;
    // Only a definite absence counts as missing. If the check itself fails, the read below is
    // still tried, and its failure leads to SetAside.
    if (!std::filesystem::exists(path, ec) && !ec) {
        Log::Error("Save file not found in" + path.string());
        return std::nullopt;
    }
    auto file = file_io::ReadFile(path, kMaxSaveFileBytes);
    // Starts as the read error; DecodeRecord replaces it when the bytes were read but refused.
    std::string why = file.error;
    if (file.bytes) {
        if (auto record = DecodeRecord(*file.bytes, layout, &why)) return record;
    }
    SetAside(path, why, status);
    return std::nullopt;
}

}  // namespace

bool WriteSaveFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
    // The limit itself is allowed: 1048576 bytes are written, 1048577 are refused.
    if (bytes.size() > kMaxSaveFileBytes) {
        if (error)
            *error = std::to_string(bytes.size()) + " bytes, more than the " +
                     std::to_string(kMaxSaveFileBytes) + " a save may hold";
        return false;
    }
    return file_io::WriteFileAtomically(path, bytes, error);
}

bool SaveData(const PlayerState& player, const std::filesystem::path& folder, SaveStatus* status) {
    return SaveRecord(MakePlayerData(player), PlayerDataLayout(), folder / kPlayerFileName, status);
}

// A missing file and an unreadable one both give nullopt; only the log and the status tell them
// apart.
std::optional<PlayerData> LoadData(const std::filesystem::path& folder, SaveStatus* status) {
    return LoadRecord(PlayerDataLayout(), folder / kPlayerFileName, status);
}

// Shares the status with player saves, but protection goes by path, so a protected player file
// does not stop this one.
bool HexagonSaveData(const HexagonState& hexagon, const std::filesystem::path& folder, SaveStatus* status) {
    return SaveRecord(MakeHexagonData(hexagon), HexagonDataLayout(), folder / kHexagonFileName, status);
}

std::optional<HexagonData> HexagonLoadData(const std::filesystem::path& folder, SaveStatus* status) {
    return LoadRecord(HexagonDataLayout(), folder / kHexagonFileName, status);
}

}  // namespace vrpg::SaveSystem
