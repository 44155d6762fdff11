#pragma once
// The fixture for game tests: a fresh engine and data folder, the shipped tables, and the
// state object holding the first-run player state (English texts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg {
class Text;
namespace testing {

class GameFixture : public ::testing::Test {
  protected:
    GameFixture();

    PlayerBaseData& player() { return *DataManager::Instance()->_playerData; }
    std::string Description(int n) { return player().GetDescription(n); }

    // An object under `parent` (or at the root) with a Text component.
    Text& MakeText(const std::string& name, GameObject* parent = nullptr);
    // An object under `parent` (or at the root), hidden, as a window starts.
    GameObject* MakeWindow(const std::string& name, GameObject* parent = nullptr);
    // Every audio clip played or one-shot since the last call, by clip name.
    std::vector<std::string> TakeSounds();

    TempFolder folder;
    Engine engine;
    GameObject* stateObject = nullptr;
};

}  // namespace testing
}  // namespace vrpg
