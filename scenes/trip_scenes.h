#pragma once
// The trip scenes a raid alarm loads: the haggling trip "Business_Land" (a land venture's)
// and "Business_Sea" (a sea venture's), which differ only in their scenery, and the gem-box
// trip "Business_Mine". Each leads back to the village; each also starts on its own.
namespace vrpg {

class SceneRegistry;

void BuildBusinessLandScene();
void BuildBusinessSeaScene();
void BuildBusinessMineScene();
void RegisterTripScenes(SceneRegistry& scenes);

}  // namespace vrpg
