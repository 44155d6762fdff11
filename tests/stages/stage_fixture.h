#pragma once
// A small stage on the game fixture (engine, shipped tables, first-run state in English): a
// hero tagged "Player" with its speech point, and the "UIManager" object carrying the drop
// tables with every loot template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace vrpg {

class Item_Manager;

namespace testing {

class StageFixture : public GameFixture {
  protected:
    StageFixture();

    // Creates the hero (tag "Player", with its BattlePlayer) and a child "SpeechPosition".
    GameObject& AddHero(Vector3 at = {});
    // Creates "UIManager" with the drop tables and their templates.
    Item_Manager& AddItemManager();

    // Steps whole frames for `seconds` of game time.
    void Run(float seconds) { engine.RunSeconds(seconds); }
    // The text of the hero's bubble, empty when none is shown.
    std::string HeroBubble() const;
    // Objects tagged "Item" that are still in the scene.
    std::vector<GameObject*> Pickups() const { return engine.FindGameObjectsWithTag("Item"); }

    PlayerBaseData* pdata = nullptr;
    HexagonBaseData* hdata = nullptr;
    GameObject* hero = nullptr;
};

}  // namespace testing
}  // namespace vrpg
