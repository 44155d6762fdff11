#pragma once
// The scene "Ending": the hero and the dog walking over scrolling ground, passing trees, the
// credit cards and the fades, then the title.
namespace vrpg {

class SceneRegistry;

inline constexpr const char* kEndingSceneName = "Ending";
inline constexpr int kEndingSceneIndex = -2;

void BuildEndingScene();

}  // namespace vrpg
