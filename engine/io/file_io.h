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

// Refuses files larger than maxBytes without reading them.
[[nodiscard]] ReadResult ReadFile(const std::filesystem::path& path, size_t maxBytes);

// Writes a temporary file beside the target, flushes it to the disk and renames it over
// the target. False (with *error set) when any step fails; the old file is then untouched.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                       std::string* error);

// Renames the file to the first free name of path+suffix, path+suffix.1, path+suffix.2, ...
// so that nothing already set aside is overwritten. Returns the new path.
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                             std::string_view suffix, std::string* error);

}  // namespace vrpg::file_io
