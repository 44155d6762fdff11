#pragma once
// What the magicmon's skill objects share: the magicmon skill roll (a base attack plus a
// random share of it between a magicmon level's factors, one draw per hit), the live state
// every object fetches when it starts, and the rival side's way of finding and hurting the
// party: the hero, its golem and the ranked own units, searched anew tag by tag.
#include "combat/health/battle_ally_state.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class PVPPlayer;
class PlayerBaseData;

namespace magicmon_skill {

// Party side: the hero's base attack and the chosen magicmon's level row. Rival side (a
// rival given): the rival's level's base attack and the row of the local player's magicmon
// the rival's set-up selects (always the first). BA + int(r x BA), r a random real in
// [MinAttack, MaxAttack]; 0 without the live state or a valid magicmon.
int Roll(const PlayerBaseData* pdata, const PVPPlayer* rival = nullptr);
// The roll scaled by a real share, truncated.
int Share(const PlayerBaseData* pdata, float share);
void Link(Ref<PlayerBaseData>& pdata);
// The rival when `isPvp`, else null.
PVPPlayer* LinkRival(bool isPvp);
// A random point on `center`'s level at most `radius` from it, from the game's stream.
Vector3 RandomSpherInPoint(float radius, Vector3 center);

// The party's fighters the rival's objects hit, in search order.
inline constexpr const char* kPartyTags[] = {"Player", "Golem", "Friendly"};

// The first party fighter strictly within `radius` of `from`, in tag then search order.
GameObject* FirstPartyWithin(Vector3 from, float radius, float& distance);

// How a rival object lands `damage` on `target` found under `tag`: with `marks`, a guarded
// hero or golem is flagged as guard-hit (normal strength) first and `rival` becomes the
// knock-back source after; without, only the damage (the record applies its own guard).
void HitParty(BattleAllyState& target, const char* tag, int damage, GameObject& rival, bool marks);
// The knock-back source of a rival object: the rival, or the object itself without one.
GameObject& Attacker(const PVPPlayer* rival, GameObject& self);

// Every party fighter with a health record strictly within `radius` takes its own `draw()`
// through HitParty; `damage` keeps the last.
template <class Draw>
void StrikePartyWithin(Vector3 from, float radius, float& distance, int& damage, GameObject& rival,
                       bool marks, Draw&& draw) {
    for (const char* tag : kPartyTags)
        for (GameObject* fighter : FindGameObjectsWithTag(tag)) {
            distance = Vector3::Distance(from, fighter->transform().position());
            if (distance >= radius) continue;
            auto* state = fighter->GetComponent<BattleAllyState>();
            if (!state) continue;
            damage = draw();
            HitParty(*state, tag, damage, rival, marks);
        }
}

}  // namespace magicmon_skill
}  // namespace vrpg
