/*
 * Sets up the game's layers and then fills the scene registry, pairing build indices and names
 * with builder functions. The builders are only handed over here, not called. Stage and trip
 * scenes add their own entries through the same registry.
 */
#include "scenes/game_scenes.h"

#include "core/scene/game_layers.h"
#include "engine/core/scene.h"
#include "ranked/hexagon_ui_manager.h"
#include "scenes/castle_front_scene.h"
#include "scenes/ending_scene.h"
#include "scenes/load_scene.h"
#include "scenes/not_built_scene.h"
#include "scenes/opening_scene.h"
#include "scenes/ranked_battle_scene.h"
#include "scenes/ranked_lobby_scene.h"
#include "scenes/stage_scene.h"
#include "scenes/title_scene.h"
#include "scenes/trip_scenes.h"
#include "scenes/village_scene.h"

namespace vrpg {

void RegisterGameScenes(SceneRegistry& scenes) {
    DefineGameLayers();
    scenes.Register(0, "TitleScene", BuildTitleScene);
    scenes.Register(-1, "LoadScene", BuildLoadScene);
    scenes.Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
    scenes.Register(1, "OpeningScene", BuildOpeningScene);
    RegisterStageScenes(scenes);
    scenes.Register(kEndingSceneIndex, kEndingSceneName, BuildEndingScene);
    scenes.Register(kCastleFrontSceneIndex, kCastleFrontSceneName, BuildCastleFrontScene);
    scenes.Register(kRankedLobbySceneIndex, kRankedLobbySceneName, BuildRankedLobbyScene);
    scenes.Register(kRankedBattleScene, kRankedBattleSceneName, BuildRankedBattleScene);
    RegisterTripScenes(scenes);
    // Unlike the registered builders, which take no arguments, the fallback takes the requested
    // index and name, because its notice has to say which scene was asked for.
    scenes.SetFallback(BuildNotBuiltScene);
}

}  // namespace vrpg
