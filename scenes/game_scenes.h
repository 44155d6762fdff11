#pragma once
// Every scene the game has, by build index and name, and the notice shown for a scene
// whose builder does not exist yet.
namespace vrpg {

class SceneRegistry;

void RegisterGameScenes(SceneRegistry& scenes);

}  // namespace vrpg
