#pragma once
// The village (build index 2, "Village"): the hero's avatar with the stick and the follow
// camera, the hub tagged "UIManager" with the villager windows, the currency display and
// the facility screens, the sound player, the villagers in their houses along the street,
// Caley, Albert and the dog, the shop counter, the quest board by the village gate, the
// animal race along the street and the fishing pond past its west end.
namespace vrpg {

inline constexpr int kVillageSceneIndex = 2;
inline constexpr const char* kVillageSceneName = "Village";

void BuildVillageScene();

}  // namespace vrpg
