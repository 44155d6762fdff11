#pragma once
// What an ally needs of the fighter it follows: its foes in search range (the allies pick
// their targets from them), the foe it fights, whether it is dead or guarding. The hero is
// such a leader; so may another side's hero be, which is why an ally finds its leader by a
// tag and checks its foes by another rather than by fixed names.
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class AllyLeader {
  public:
    virtual ~AllyLeader() = default;
    virtual size_t LeaderFoeCount() const = 0;
    virtual GameObject* LeaderFoe(size_t index) const = 0;  // null when gone
    virtual GameObject* LeaderTarget() const = 0;
    virtual bool LeaderDead() const = 0;
    virtual bool LeaderGuarding() const = 0;
    // Whether the leader fights close enough for the magicmon to shoot: for the hero, any
    // foe listed; another leader may ask for more.
    virtual bool LeaderEngaged() const { return LeaderFoeCount() > 0; }
};

// Which side an ally fights for: its leader (the object of that name, or else the one with
// that tag) and the tag of the fighters it hits.
struct AllySide {
    std::string leaderTag = "Player";
    std::string foeTag = "Enemy";
    std::string leaderName;
    // The magicmon circles and shoots the foes' hero (the object with the foe tag) rather than
    // circling its leader and shooting a listed foe: the rival's magicmon harries the hero.
    bool besetsFoeHero = false;
};

// A handle on a leader component that reads null once it is gone.
class LeaderRef {
  public:
    LeaderRef() = default;
    explicit LeaderRef(Component* leader) : component_(leader) {}
    AllyLeader* get() const { return dynamic_cast<AllyLeader*>(component_.get()); }
    AllyLeader* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    GameObject* object() const { return component_ ? &component_->gameObject() : nullptr; }

  private:
    Ref<Component> component_;
};

// The leader of the side: the first component with the leader role on the object with the
// leader tag; empty when there is none.
LeaderRef FindLeader(const AllySide& side);

}  // namespace vrpg
