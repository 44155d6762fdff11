/*
 * Picks one mark of the view's map as the goal and gives the stick direction toward it until the
 * hero is there. Choose stores only a name and a position; the other methods find the mark again
 * through Chosen in the view they are given, so no pointer into an old view is kept. Steer updates
 * the stored position first, then ends the walk on arrival or when the mark is gone.
 */
#include "app/terminal/go_to_aid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vrpg {

bool WorthReaching(MapKind kind) {
    switch (kind) {
        case MapKind::Villager:
        case MapKind::Place:
        case MapKind::GateOpen:
        case MapKind::GateClosed:
        case MapKind::Sign:
        case MapKind::Item:
        case MapKind::QuestPoint:
        case MapKind::Guide:
        case MapKind::Enemy:  // to fight it
            return true;
        case MapKind::Hero:
        case MapKind::Ally:
        case MapKind::House:
            return false;
    }
    return false;
}

// Nothing is sorted by distance here: the steps follow the order of view.map, with Guide marks
// moved to the front.
void GoToAid::Choose(const FrontView& view, int step) {
    std::vector<const MapMark*> near;
    for (const MapMark& m : view.map)
        if (WorthReaching(m.kind)) near.push_back(&m);
    // Where the game points the player comes first: in a village of twenty villagers and
    // houses the next goal is otherwise many presses away.
    std::stable_partition(near.begin(), near.end(),
                          [](const MapMark* m) { return m->kind == MapKind::Guide; });
    walking_ = false;
    if (near.empty()) {
        name_.clear();
        return;
    }
    int n = static_cast<int>(near.size()), at = -1;
    const MapMark* chosen = Chosen(view);
    for (int i = 0; i < n; ++i)
        if (near[static_cast<size_t>(i)] == chosen) at = i;
    // With no current choice, +1 starts at the first mark and -1 at the last. Otherwise it wraps:
    // of 5 marks, -1 from index 0 gives (-1 + 5) % 5 = 4. The added n is needed because % keeps
    // the minus sign.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    name_ = near[static_cast<size_t>(next)]->name;
    seenAt_ = near[static_cast<size_t>(next)]->at;
}

const MapMark* GoToAid::Chosen(const FrontView& view) const {
    if (name_.empty()) return nullptr;
    const MapMark* best = nullptr;
    float bestDistance = 0;
    for (const MapMark& m : view.map) {
        if (m.name != name_ || !WorthReaching(m.kind)) continue;
        float d = (m.at - seenAt_).sqrMagnitude();
        if (!best || d < bestDistance) best = &m, bestDistance = d;
    }
    return best;
}

void GoToAid::Track(const FrontView& view) {
    if (const MapMark* m = Chosen(view)) seenAt_ = m->at;
}

float GoToAid::Distance(const FrontView& view) const {
    const MapMark* m = Chosen(view);
    return m ? std::sqrt(m->right * m->right + m->up * m->up) : 0;
}

std::string GoToAid::ChosenCaption(const FrontView& view) const {
    const MapMark* m = Chosen(view);
    if (!m) return {};
    char distance[32];
    std::snprintf(distance, sizeof distance, " (%.0f m)", std::sqrt(m->right * m->right + m->up * m->up));
    return m->caption + distance;
}

std::optional<Vector2> GoToAid::Steer(const FrontView& view) {
    Track(view);
    if (!walking_) return std::nullopt;
    const MapMark* m = Chosen(view);
    // A mark 0.9 right and 1.2 up is 1.5 away: a villager there counts as reached, within 1.6, but
    // for a pick-up the walk goes on to 1.0.
    float arrive = m && m->kind == MapKind::Item ? kGoToArrivePickUp : kGoToArrive;
    if (!m || std::sqrt(m->right * m->right + m->up * m->up) <= arrive) {
        // The name stays, so Go can set off for the same thing again.
        walking_ = false;
        return std::nullopt;
    }
    return Vector2{m->right, m->up}.normalized();
}

}  // namespace vrpg
