#pragma once
// Game tests against the real local service: the game fixture, with the app's service host
// set to a service started for the test on a loopback port.
#include <string>

#include "engine/app/application.h"
#include "tests/support/game_fixture.h"
#include "tests/support/local_service.h"

namespace vrpg::testing {

// A base of its own, so that the service outlives the engine: the engine's open connections
// close first and the service stops at once.
struct ServiceForTest {
    LocalService service;
};

class WebGameFixture : public ServiceForTest, public GameFixture {
  public:
    WebGameFixture() { UseOwnService(); }
    void SetUp() override { ASSERT_TRUE(service.running()) << "village-rpg-service did not start"; }

    Application& app() { return engine.Service<Application>(); }
    // Points the app at `url` ("http://127.0.0.1:PORT/base").
    void SetServiceHost(const std::string& url) {
        app().SetSetting(std::string(AppSettingKeys::ServiceHost), url);
    }
    // Points the app back at the test's own service.
    void UseOwnService() { SetServiceHost("http://127.0.0.1:" + std::to_string(service.port())); }
};

}  // namespace vrpg::testing
