#pragma once
// The local web service started beside the game, so the online features work out of the
// box: on a free loopback port, its database in the data folder, stopped with the game.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace vrpg {

class LocalService {
  public:
    LocalService() = default;
    ~LocalService();  // stops it
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Starts `exe --port 0 --db <dataDir>/service.sqlite`, its request log going to
    // <dataDir>/village-rpg-service.log, and waits (at most a few seconds) for the line
    // naming its address. Returns what went wrong, or an empty string.
    [[nodiscard]] std::string Start(const std::filesystem::path& exe, const std::filesystem::path& dataDir);
    // Asks it to stop (SIGTERM) and waits for it; a service that does not stop is killed.
    void Stop();

    bool running() const { return pid_ > 0; }
    const std::string& host() const { return host_; }  // "http://127.0.0.1:PORT/"

  private:
    pid_t pid_ = -1;
    int out_ = -1;  // the read end of its standard output
    std::string host_;
};

}  // namespace vrpg
