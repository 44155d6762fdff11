#pragma once
// The scene "CastleFront": the castle-defence battle before the village castle. The raid
// alarm of the village loads it by name; its end returns to the village.
namespace vrpg {

inline constexpr const char* kCastleFrontSceneName = "CastleFront";
inline constexpr int kCastleFrontSceneIndex = -3;

void BuildCastleFrontScene();

}  // namespace vrpg
