/*
 * Runs a helper program as a child process and learns its address from what it prints. Start
 * forks, leads the child's standard output into a pipe, reads until the first line break and keeps
 * the URL found there. Stop ends the child, closes the pipe and resets the fields; the destructor,
 * a restart and a failed start all go through it. A pid_ or out_ of -1 means there is nothing to
 * end or close, so Stop may be called at any time.
 */
#include "app/terminal/local_service.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <regex>
#include <thread>

namespace vrpg {

namespace {
constexpr int kStartWaitMs = 5000;
constexpr int kStopWaitMs = 3000;

// Waits for the child to end, at most `ms`; true when it did.
bool Reap(pid_t pid, int ms) {
    // ECHILD counts as ended, since no such child is left to wait for. The check comes before the
    // time limit, so even an `ms` of 0 looks once.
    for (int waited = 0;; waited += 10) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) return true;
        if (waited >= ms) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
}  // namespace

LocalService::~LocalService() { Stop(); }

std::string LocalService::Start(const std::filesystem::path& exe, const std::filesystem::path& dataDir) {
    Stop();
    if (access(exe.c_str(), X_OK) != 0) return exe.string() + " is not there";
    std::string db = (dataDir / "service.sqlite").string();
    std::string log = (dataDir / "village-rpg-service.log").string();
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
    // Taken before the fork, for the child to compare with: if the game died before prctl took
    // effect, no death signal would come, so the child leaves by itself.
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return std::string("cannot start the service: ") + std::strerror(errno);
    }
    if (pid == 0) {
        // Its own process group: Ctrl-C and a closed terminal reach the game, which stops
        // the service after its quit save; and it ends when the game does, whatever the way.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        dup2(pipeFds[1], STDOUT_FILENO);
        int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (logFd >= 0) dup2(logFd, STDERR_FILENO);
        int nullFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nullFd >= 0) dup2(nullFd, STDIN_FILENO);
        execl(exe.c_str(), exe.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this copy left open, read would not report the end of the pipe when the child dies, and
    // Start would wait out its full time.
    close(pipeFds[1]);
    pid_ = pid;
    out_ = pipeFds[0];

    // The first line names the address: "village-rpg-service listening on http://127.0.0.1:N/".
    std::string line;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
    while (line.find('\n') == std::string::npos) {
        // The deadline is fixed, so output arriving in pieces does not extend it: after 1200 ms,
        // poll gets at most 3800.
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                .count());
        pollfd p{out_, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) break;
        char buf[256];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    std::smatch m;
    static const std::regex kAddress(R"(http://127\.0\.0\.1:(\d+)/)");
    // The slash after the digits is required, so a port number cut off mid-read does not match.
    if (!std::regex_search(line, m, kAddress)) {
        Stop();
        return "the service did not start (see " + log + ")";
    }
    host_ = m[0].str();
    return {};
}

void LocalService::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (!Reap(pid_, kStopWaitMs)) {
            kill(pid_, SIGKILL);
            Reap(pid_, kStopWaitMs);
        }
    }
    if (out_ >= 0) close(out_);
    pid_ = -1;
    out_ = -1;
    host_.clear();
}

}  // namespace vrpg
