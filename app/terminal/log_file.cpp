/*
 * Appends log records to a file and moves it aside when it grows too large. The constructor checks
 * the size an earlier run left before opening; Write checks again ahead of each record and, when
 * needed, closes, rotates and reopens. A null file_ means the file could not be opened, and Write
 * then drops its records.
 */
#include "app/terminal/log_file.h"

#include <system_error>

#include "app/front/view_printer.h"

namespace vrpg {

LogFile::LogFile(std::filesystem::path folder, std::uintmax_t rotateBytes)
    : path_(std::move(folder) / kLogFileName), rotateBytes_(rotateBytes) {
    RotateIfFull();
    Open();
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

void LogFile::Open() {
    file_ = std::fopen(path_.c_str(), "a");
    // A line at a time, so what led to a crash is in the file.
    if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
}

void LogFile::RotateIfFull() {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (!ec && size >= rotateBytes_) Rotate();
}

void LogFile::Rotate() {
    std::error_code ec;
    auto older = [&](int n) { return std::filesystem::path(path_.string() + "." + std::to_string(n)); };
    // The older file moves first, or the second rename would overwrite it. Errors are ignored: on
    // a first rotation there is no ".1" to move.
    std::filesystem::rename(older(1), older(2), ec);
    std::filesystem::rename(path_, older(1), ec);
}

void LogFile::Write(const LogLine& line, std::time_t when) {
    if (!file_) return;
    const char* level = line.level == LogLevel::Error     ? "error: "
                        : line.level == LogLevel::Warning ? "warning: "
                                                          : "";
    std::string text = LogTimeStamp(when) + " " + level + ReadableLogText(line.text);
    // One record, one line: a line break inside the text would read as a second record.
    for (char& c : text)
        if (c == '\n') c = ' ';
    text = EscapeControls(text) + "\n";
    long at = std::ftell(file_);
    // With a limit of 524288, a 100-byte record at 524200 would end at 524300, so it goes to a new
    // file. An empty file is not rotated, however long the record.
    if (at > 0 && static_cast<std::uintmax_t>(at) + text.size() > rotateBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        Rotate();
        Open();
        if (!file_) return;
    }
    std::fputs(text.c_str(), file_);
}

std::string LogTimeStamp(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%SZ", &utc);
    return buf;
}

std::string ReadableLogText(std::string_view text) {
    constexpr std::string_view kNotFound = "not found in";
    std::string out(text);
    size_t at = out.find(kNotFound);
    if (at != std::string::npos) {
        size_t after = at + kNotFound.size();
        // A text that ends with the phrase, or already has the blank, stays unchanged.
        if (after < out.size() && out[after] != ' ') out.insert(after, " ");
    }
    return out;
}

}  // namespace vrpg
