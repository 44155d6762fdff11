#include "scenes/game_scenes.h"

#include "engine/core/scene.h"
#include "scenes/not_built_scene.h"

namespace vrpg {

void RegisterGameScenes(SceneRegistry& scenes) { scenes.SetFallback(BuildNotBuiltScene); }

}  // namespace vrpg
