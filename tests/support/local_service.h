#pragma once
// Runs the real village-rpg-service executable on a free loopback port for one test, with a
// fresh database in a temporary folder; stopped and cleaned up when the object goes.
#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/web_settings.h"
#include "tools/service/service_store.h"

namespace vrpg::testing {

class LocalService {
  public:
    explicit LocalService(std::vector<std::string> extraArgs = {});
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    ServiceHost host() const;
    const std::string& databasePath() const { return databasePath_; }
    // A second connection to the service's own file, to plant data the endpoints never write.
    service::ServiceStore& store();

  private:
    std::string folder_;
    std::string databasePath_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::unique_ptr<service::ServiceStore> store_;
};

// A loopback port with nothing listening on it (so a connection is refused).
int ClosedLoopbackPort();

// A loopback socket that takes connections but never answers; closed when it goes.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback socket that answers every request with the same raw HTTP reply, for replies
// the real service never sends (redirects and the like); stopped when it goes.
class CannedReplyServer {
  public:
    explicit CannedReplyServer(std::string reply);
    ~CannedReplyServer();
    CannedReplyServer(const CannedReplyServer&) = delete;
    CannedReplyServer& operator=(const CannedReplyServer&) = delete;
    ServiceHost host() const;

  private:
    void Serve();
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vrpg::testing
