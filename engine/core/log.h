#pragma once
// One log sink for the whole game. Tests capture it; the terminal front end shows it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Replaces the sink (stderr by default); returns the previous one.
using Sink = std::function<void(const LogLine&)>;
Sink SetSink(Sink sink);
}  // namespace Log

// Records every line written while it lives; the previous sink is restored after.
class LogCapture {
  public:
    explicit LogCapture(bool forward = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const;
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
    bool forward_;
};

}  // namespace vrpg
