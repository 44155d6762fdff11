#pragma once
// The game's named object layers, defined once when the game's scenes are registered.
namespace vrpg {

// Scenery that can block the camera's view of the hero and turns see-through.
inline constexpr int kExceptLayer = 8;
inline constexpr const char* kExceptLayerName = "Except";

void DefineGameLayers();

}  // namespace vrpg
