#pragma once
// The game's log lines, kept in a file in the data folder instead of drawn over the game.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace vrpg {

inline constexpr const char* kLogFileName = "village-rpg.log";

class LogFile {
  public:
    // Appends to <folder>/village-rpg.log. A file past `rotateBytes` moves to ".1" (the one
    // there to ".2", the oldest is dropped), at the start and whenever a line takes it past.
    explicit LogFile(std::filesystem::path folder, std::uintmax_t rotateBytes = 512 * 1024);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // "2026-12-27 23:40:01Z error: text", one line per line, control characters escaped.
    void Write(const LogLine& line, std::time_t when);
    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void Open();
    void RotateIfFull();
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t rotateBytes_;
    std::FILE* file_ = nullptr;
};

// UTC, to the second: "2026-12-27 23:40:01Z".
std::string LogTimeStamp(std::time_t when);
// A log line as a person reads it: the save loader's "Save file not found in/path/x" gets
// its blank before the path.
std::string ReadableLogText(std::string_view text);

}  // namespace vrpg
