#pragma once
// The adventure stage scenes, one builder for every stage number of the catalogue: the party
// and its spawn points, the battle HUD, "StageManager" with the monster group spawners and
// the quest spawn groups of the quests that name this stage, the camera and the music.
namespace vrpg {

class SceneRegistry;
struct StageInfo;

void BuildStageScene(const StageInfo& stage);
// Registers every stage of the catalogue under its number and name.
void RegisterStageScenes(SceneRegistry& scenes);

}  // namespace vrpg
