#pragma once
// The village's single characters as the scene places them: the guide Caley, Albert and the
// player's dog, each wandering between five waypoints. Caley and Albert carry a speech bubble;
// the dog has none.
#include <array>

#include "engine/math/vector.h"

namespace vrpg {

class AlbertFSM;
class CaleyFSM;
class Dog_FSM;
class GuidanceProcess;

// Their npc ids choose their villager windows: Caley the quest board's, the dog the dog
// trainer's, Albert the castle's.
inline constexpr int kCaleyNpcId = 27;
inline constexpr int kDogNpcId = 29;
inline constexpr int kAlbertNpcId = 30;

using WanderPoints = std::array<Vector3, 5>;

CaleyFSM& BuildCaley(const WanderPoints& points, GuidanceProcess* guidance);
AlbertFSM& BuildAlbert(const WanderPoints& points);
Dog_FSM& BuildDog(const WanderPoints& points);

}  // namespace vrpg
