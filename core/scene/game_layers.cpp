/*
 * Ties the layer's number to its name in the engine's table.
 */
#include "core/scene/game_layers.h"

#include "engine/physics/layers.h"

namespace vrpg {

void DefineGameLayers() { Layers::Define(kExceptLayer, kExceptLayerName); }

}  // namespace vrpg
