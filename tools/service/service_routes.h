#pragma once
// The five endpoints the game calls, with the reply formats it reads.
namespace httplib {
class Server;
}

namespace vrpg::service {

class ServiceStore;

void AddServiceRoutes(httplib::Server& server, ServiceStore& store);

// Connections that send nothing, or trickle their headers, must not keep the game's requests
// waiting: short read and write timeouts, a bounded keep-alive, and enough worker threads to
// outlast a crowd of them. A busy kept-alive connection is closed after this many requests:
// seldom enough that reconnecting (and the worker hand-off that follows) is lost beside them.
inline constexpr int kServiceWorkers = 256;
inline constexpr int kServiceIoTimeoutSeconds = 1;
inline constexpr int kServiceKeepAliveRequests = 1000;
void ConfigureServer(httplib::Server& server);

}  // namespace vrpg::service
