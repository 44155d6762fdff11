#pragma once
// Scene 56, the ranked battle: the player's party at its start point, the two armies' spawn
// points with the spawner and the result keeper on "SpawnManager", the opponent's hero, the
// battle HUD with the mode's windows, the camera and the music.
namespace vrpg {

inline constexpr const char* kRankedBattleSceneName = "HexagonBattle";

void BuildRankedBattleScene();

}  // namespace vrpg
