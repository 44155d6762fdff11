#pragma once
// Whole-file reads and writes for small data files such as saves. A write replaces the
// file whole or leaves the old one as it was: a crash or a full disk mid-write never
// leaves half a file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg::file_io {

struct ReadResult {
    std::optional<std::vector<uint8_t>> bytes;  // set on success
    std::string error;
};

// Reads regular files only, and never waits to open one (a FIFO or device in the file's place
// is refused at once, as "not a regular file"). Refuses files larger than maxBytes unread.
[[nodiscard]] ReadResult ReadFile(const std::filesystem::path& path, size_t maxBytes);

// Writes a temporary file beside the target, flushes it to the disk and renames it over
// the target. False (with *error set) when any step fails; the old file is then untouched.
// The temporary file is new and ours alone ("<name>.tmp.XXXXXX", created exclusively), so
// nothing that stands at a temporary path is written through or in the way.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                       std::string* error);

// Removes the temporary files a killed write left beside `path` (never following a link).
void RemoveStaleTemporaries(const std::filesystem::path& path);

// A write past the process's file-size limit fails (a failed save) instead of ending the
// process with SIGXFSZ. Called once at start-up by the programs that write saves.
void IgnoreFileSizeLimitSignal();

// Renames the file to path+suffix+"-<UTC time stamp>" (and "-2", "-3", ... should that be
// taken), never replacing anything. Returns the new path.
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                             std::string_view suffix, std::string* error);

}  // namespace vrpg::file_io
