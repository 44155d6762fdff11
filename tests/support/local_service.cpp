/*
 * Forks and executes the service with port 0, reads the port it chose from its standard output,
 * and gives tests that port and a second connection to its database. Destruction goes in order:
 * the extra connection, then the process, whose exit status is checked, then the folder. The other
 * helpers share one routine that binds a loopback socket, and play peers that refuse, stay silent
 * or send a fixed reply.
 */
#include "tests/support/local_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vrpg::testing {

namespace {

// Applies to each byte waited for, so it bounds a silence and not the whole start.
constexpr int kStartupWaitMs = 10000;

// Reads the service's first line ("... listening on http://127.0.0.1:PORT/") from `fd`.
int ReadAnnouncedPort(int fd) {
    std::string line;
    char c = 0;
    while (line.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kStartupWaitMs) <= 0) return 0;
        if (read(fd, &c, 1) != 1) return 0;  // the service ended before it listened
        line.push_back(c);
    }
    auto colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binding to port 0 lets the kernel pick a free port, which getsockname reads back. The caller
// owns the socket, which is not listening yet.
int BoundLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("no loopback socket");
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LocalService::LocalService(std::vector<std::string> extraArgs) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-service-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    databasePath_ = folder_ + "/service.sqlite";

    std::vector<std::string> args = {VRPG_SERVICE_EXE, "--port", "0", "--db", databasePath_};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The pointers are taken after the last insert, since growing args would move its strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The service must not outlive a test process that crashed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before the prctl call, no signal would come, so a changed parent id
        // ends the child here.
        if (getppid() != parent) _exit(1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // With the parent's write end closed, a child that dies gives end of file at once and not a
    // full wait.
    close(out[1]);
    // After a failed fork port_ stays 0 and pid_ negative, so running() is false and the
    // destructor signals nothing.
    if (pid_ < 0) {
        close(out[0]);
        return;
    }
    port_ = ReadAnnouncedPort(out[0]);
    close(out[0]);
}

LocalService::~LocalService() {
    store_.reset();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // A crash or a sanitizer report in the service fails the test that ran it.
        if (port_ > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            ADD_FAILURE() << "village-rpg-service did not stop cleanly (status " << status << ")";
    }
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

ServiceHost LocalService::host() const {
    ServiceHost h;
    h.scheme = "http";
    h.host = "127.0.0.1";
    h.port = port_;
    return h;
}

service::ServiceStore& LocalService::store() {
    if (!store_) store_ = std::make_unique<service::ServiceStore>(databasePath_);
    return *store_;
}

int ClosedLoopbackPort() {
    int port = 0;
    close(BoundLoopbackSocket(port));
    return port;
}

SilentListener::SilentListener() {
    fd_ = BoundLoopbackSocket(port_);
    // The kernel completes connections into the backlog without accept, so clients connect and
    // then wait.
    listen(fd_, 8);
}

SilentListener::~SilentListener() { close(fd_); }

CannedReplyServer::CannedReplyServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = BoundLoopbackSocket(port_);
    listen(fd_, 8);
    // Started last, because Serve uses the socket and the reply.
    thread_ = std::thread([this] { Serve(); });
}

CannedReplyServer::~CannedReplyServer() {
    stop_ = true;
    // The thread must end before the socket closes, as Serve still polls it.
    thread_.join();
    close(fd_);
}

ServiceHost CannedReplyServer::host() const {
    ServiceHost h;
    h.port = port_;
    return h;
}

void CannedReplyServer::Serve() {
    while (!stop_) {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;  // looks at stop_ every 20 ms
        int client = accept(fd_, nullptr, nullptr);
        if (client < 0) continue;
        // The request's head, then the reply, then the connection closes.
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0) break;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        for (size_t sent = 0; sent < reply_.size();) {
            // send may take only part of the reply. MSG_NOSIGNAL turns a client that has left into
            // an error, not a SIGPIPE that would end the test process.
            ssize_t n = send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        close(client);
    }
}

}  // namespace vrpg::testing
