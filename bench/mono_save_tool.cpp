/*
 * Runs the serializer as a child process and talks to it over two pipes, a line per request and a
 * line per answer. Shared starts the child on first use, handing it the stream in a temporary
 * file, and waits for its ready line. Time then writes a request and blocks for the reply, so
 * calls must not overlap.
 */
#include "bench/mono_save_tool.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

namespace vrpg::bench {

MonoSaveTool* MonoSaveTool::Shared(const std::vector<uint8_t>& stream, std::string* why) {
    static std::string error;
    // Runs once: later calls ignore their stream, and a failed start is reported again from the
    // static error, never retried.
    static std::unique_ptr<MonoSaveTool> tool = [&] {
        std::unique_ptr<MonoSaveTool> t(new MonoSaveTool);
        if (!t->Start(stream, &error)) t.reset();
        return t;
    }();
    if (!tool) *why = error;
    return tool.get();
}

bool MonoSaveTool::Start(const std::vector<uint8_t>& stream, std::string* why) {
    if (std::string(VRPG_MONO).empty() || std::string(VRPG_SAVE_TOOL).empty()) {
        *why =
            "Mono is not installed (scripts/setup installs mono-mcs and mono-runtime; then configure again)";
        return false;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-mono-XXXXXX").string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        *why = "no temporary file";
        return false;
    }
    ::close(fd);
    file_ = pattern;
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the child exists.
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(stream.data()), std::streamsize(stream.size()));
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        *why = "no pipe";
        return false;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[1]);
        ::close(out[0]);
        const char* argv[] = {VRPG_MONO, VRPG_SAVE_TOOL, "serve", file_.c_str(), nullptr};
        ::execv(VRPG_MONO, const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
    // With the child's pipe ends closed above, a child that dies gives end of file here, not an
    // endless wait.
    auto ready = Line();
    if (pid_ < 0 || !ready || ready->rfind("ready ", 0) != 0) {
        *why = "the .NET save tool did not start (" + ready.value_or("no answer") + ")";
        return false;
    }
    // "ready 812" leaves "812" after the six-character prefix.
    streamBytes_ = std::stoul(ready->substr(6));
    return true;
}

MonoSaveTool::~MonoSaveTool() {
    if (to_) std::fclose(to_);  // the tool ends at the end of its input
    if (from_) std::fclose(from_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    if (!file_.empty()) std::filesystem::remove(file_);
}

std::optional<std::string> MonoSaveTool::Line() {
    char buffer[256];
    if (!from_ || !std::fgets(buffer, sizeof buffer, from_)) return std::nullopt;
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::optional<int64_t> MonoSaveTool::Time(const char* op, int n) {
    std::fprintf(to_, "%s %d\n", op, n);
    // Output to a pipe is buffered; without the flush the request would stay here while Line()
    // waits for its answer.
    std::fflush(to_);
    auto line = Line();
    if (!line || line->empty() || !std::isdigit(static_cast<unsigned char>((*line)[0]))) return std::nullopt;
    return std::stoll(*line);
}

}  // namespace vrpg::bench
