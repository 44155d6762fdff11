#pragma once
// The five endpoints the game calls, with the reply formats it reads.
namespace httplib {
class Server;
}

namespace vrpg::service {

class ServiceStore;

void AddServiceRoutes(httplib::Server& server, ServiceStore& store);

}  // namespace vrpg::service
