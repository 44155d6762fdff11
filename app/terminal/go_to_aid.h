#pragma once
// The "go to" aid: a key chooses, nearest first, among the things near the hero worth walking
// to (villagers, the quest board and other places, gates, sign boards, pick-ups, the quest
// point, enemies to fight), another walks the hero there, steering the stick each frame as a finger would.
#include <optional>
#include <string>

#include "app/front/front_view.h"
#include "engine/math/vector.h"

namespace vrpg {

// Where the walk ends: within talking reach of a villager and inside a gate's or a sign
// board's trigger.
inline constexpr float kGoToArrive = 1.6f;
// A pick-up is taken within 1.5 of it.
inline constexpr float kGoToArrivePickUp = 1.0f;

bool WorthReaching(MapKind kind);

class GoToAid {
  public:
    // Chooses the next (+1) or previous (-1) thing, in the order of distance.
    void Choose(const FrontView& view, int step);
    // The chosen thing as it is now (of that name, the nearest to where it was); null when
    // it is gone.
    const MapMark* Chosen(const FrontView& view) const;
    std::string ChosenCaption(const FrontView& view) const;
    // How far the chosen thing is; 0 when nothing is chosen.
    float Distance(const FrontView& view) const;
    void Go() { walking_ = !name_.empty(); }
    void Stop() { walking_ = false; }
    bool walking() const { return walking_; }
    // While walking: the stick direction (right, up) toward the chosen thing; none once
    // there or when it is out of sight (the walk ends then).
    std::optional<Vector2> Steer(const FrontView& view);
    // Follows the chosen thing as it moves.
    void Track(const FrontView& view);

  private:
    // The chosen thing: its name and where it was last seen, so that of many of one name
    // (the pick-ups of a stage) the same one stays chosen.
    std::string name_;
    Vector3 seenAt_{};
    bool walking_ = false;
};

}  // namespace vrpg
