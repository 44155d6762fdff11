#pragma once
// One small stage for tests: an engine with the shipped tables, the state object with the
// first-run player state in English, a hero tagged "Player" with its speech point, and the
// "UIManager" object carrying the drop tables with every loot template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "tests/support/shipped_content.h"
#include "tests/support/test_files.h"

namespace vrpg {

class Item_Manager;

namespace testing {

class StageFixture : public ::testing::Test {
protected:
    StageFixture();

    // Creates the hero (tag "Player") with a child "SpeechPosition".
    GameObject& AddHero(Vector3 at = {});
    // Creates "UIManager" with the drop tables and their templates.
    Item_Manager& AddItemManager();

    // Steps whole frames for `seconds` of game time.
    void Run(float seconds) { engine.RunSeconds(seconds); }
    // The text of the hero's bubble, empty when none is shown.
    std::string HeroBubble() const;
    // Objects tagged "Item" that are still in the scene.
    std::vector<GameObject*> Pickups() const { return engine.FindGameObjectsWithTag("Item"); }

    TempFolder folder;
    Engine engine;
    PlayerBaseData* player = nullptr;
    HexagonBaseData* hexagon = nullptr;
    GameObject* hero = nullptr;
};

}  // namespace testing
}  // namespace vrpg
