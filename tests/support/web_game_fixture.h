#pragma once
// Game tests against the real local service: a fresh engine and data folder, the shipped
// tables, the state object with the first-run player state, and the app's service host set
// to a service started for the test on a loopback port.
#include <gtest/gtest.h>

#include "core/state/player_base_data.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "tests/support/local_service.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

class WebGameFixture : public ::testing::Test {
public:
    WebGameFixture();
    void SetUp() override { ASSERT_TRUE(service.running()) << "village-rpg-service did not start"; }

    Application& app() { return engine.Service<Application>(); }
    PlayerBaseData& player();
    // Points the app at `url` ("http://127.0.0.1:PORT/base").
    void SetServiceHost(const std::string& url);
    // Points the app back at the test's own service.
    void UseOwnService();

    LocalService service;
    TempFolder folder;
    Engine engine;
};

}  // namespace vrpg::testing
