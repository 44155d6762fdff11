#pragma once
// Pieces every battle scene has besides its own content: the camera rig that follows the
// hero (with its shake), and the scene's sound player with its music.
#include <string>

namespace vrpg {

class GameObject;

GameObject& BuildBattleCamera(GameObject& hero);
// "SoundManager" playing `music` in a loop.
GameObject& BuildSoundManager(const std::string& music);

}  // namespace vrpg
