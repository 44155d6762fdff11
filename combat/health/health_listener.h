#pragma once
// What the health records announce, for whoever shows or counts it: the battle HUD redraws
// the HP line and opens the defeat window, the special gauge fills on a guarded hit, the
// castle defence counts the castle's hits, the quest count and the loot hear of a kill. A
// listener is a component that implements the calls it cares about; a record finds the
// listeners on the objects it looks at (its own, the UI root, the stage) and calls them at
// the moment of the hit or the death, in the order found, so no event and no random draw
// moves, and the records need no HUD or stage header for any of it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class EnemyDieResult;

class HealthListener {
  public:
    // A party record's HP was set up, hit or healed.
    virtual void OnPartyHpChanged() {}
    // A party fighter took a hit on its guard.
    virtual void OnGuardedHit() {}
    // The hero's HP reached 0 where a defeat loses the stage.
    virtual void OnHeroDefeated() {}
    // The castle of the castle defence took `damage`.
    virtual void OnCastleHit(int /*damage*/) {}
    // An enemy's death clip ended: count the kill, drop the loot.
    virtual void OnEnemyDown(EnemyDieResult& /*enemy*/) {}
    // Asked before every party hit: once the stage's quest is done the party takes none.
    virtual bool IsQuestComplete() const { return false; }

  protected:
    ~HealthListener() = default;
};

// The listeners found on some objects, in the order found; a freed one is skipped.
class HealthListeners {
  public:
    static HealthListeners On(GameObject& object);

    template <class F>
    void Tell(F&& call) const {
        for (const Entry& e : entries_)
            if (e.alive) call(*e.listener);
    }

  private:
    struct Entry {
        Ref<Component> alive;
        HealthListener* listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace vrpg
