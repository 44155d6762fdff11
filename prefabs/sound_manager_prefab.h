#pragma once
// The scene's sound player: an object named "SoundManager" with its music and effect
// sources and the three banks, every index the game plays filled with a named clip
// ("effect09", "event00", "music04").
namespace vrpg {

class GameObject;
class Transform;

GameObject& BuildSoundManager(Transform* parent = nullptr);

}  // namespace vrpg
