/*
 * Every line passes through Write into one process-wide sink, which prints to stderr until SetSink
 * swaps it. LogCapture uses that swap to put itself in the path and hands the old sink back when
 * it ends, so nested captures must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace vrpg {

namespace {
void StderrSink(const LogLine& line) {
    const char* tag = line.level == LogLevel::Error     ? "error"
                      : line.level == LogLevel::Warning ? "warning"
                                                        : "info";
    std::fprintf(stderr, "[%s] %s\n", tag, line.text.c_str());
}
Log::Sink& CurrentSink() {
    // Built on first use, so logging works even during another file's static initialization.
    static Log::Sink sink = StderrSink;
    return sink;
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    // An empty sink drops the line.
    if (auto& sink = CurrentSink()) sink(LogLine{level, std::string(text)});
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
Sink SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}
}  // namespace Log

LogCapture::LogCapture(bool forward) : forward_(forward) {
    previous_ = Log::SetSink([this](const LogLine& line) {
        lines_.push_back(line);
        // Read through this on each call, because previous_ is assigned only after the lambda has
        // been installed.
        if (forward_ && previous_) previous_(line);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    // Empty text matches any line, so the result is then false only when nothing was recorded.
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

}  // namespace vrpg
