#pragma once
// Pieces every battle scene has besides its own content: the camera rig that follows the
// hero (with its shake and its occlusion check), and the scene's sound player and music
// player.
#include <string>

namespace vrpg {

class GameObject;

GameObject& BuildBattleCamera(GameObject& hero);
// "SoundManager" for the effects, and "BGMManager" looping `music` (clip 0), with its
// victory tune as clip 1.
GameObject& BuildSoundManager(const std::string& music);

}  // namespace vrpg
