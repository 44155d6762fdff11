#pragma once
// What loot pick-ups and dropped equipment share: the step-on rule that takes a pick-up
// once per visit of the hero, and the speech bubble over the hero that names what was taken.
#include <string>

#include "core/scene/geometry.h"  // RandomSpherInPoint
#include "engine/core/prefab.h"

namespace vrpg {

class Animation;
class GameObject;
class NavMeshAgent;
class PlayerBaseData;
class Transform;

// The hero is within `reach`: true once per visit, and only after the hero has been `reach`
// or farther away on some earlier frame (a pick-up dropped at the hero's feet waits for the
// hero to step off and back). `isIn` marks the visit handled; `isCheck` arms the next one.
bool StepOntoPickup(float distance, float reach, bool& isIn, bool& isCheck);

// Distance within which the hero takes a pick-up.
inline constexpr float kPickupReach = 1.5f;
// Seconds a dropped pick-up slides before it lies still.
inline constexpr float kPickupSlideSeconds = 1.2f;

// The hero shows one bubble at a time: every child of the speech point is switched off and
// removed, then a new bubble is placed there with `text` in its first text.
void ShowHeroSpeech(Transform& speechPosition, const Prefab& bubble, const std::string& text);
void ClearSpeechPoint(Transform& speechPosition);
// The hero's child "SpeechPosition", or null.
GameObject* HeroSpeechPoint(GameObject& hero);

// The carry limit a pick-up works with, from the live state.
int PickupCarryLimit(const PlayerBaseData& p);
// The end of the slide: the agent stops and is switched off where it is.
void StopSliding(NavMeshAgent* agent);
// A good the bag has no room for: the pick-up's "ItemDrop" clip, the weight set to the limit
// (a weight above it comes down) and a bag-full line over the hero. The pick-up stays.
void RefuseForFullBag(PlayerBaseData& p, int maxWT, Animation* ani, GameObject* speechPosition,
                      const Prefab& bubble);

}  // namespace vrpg
