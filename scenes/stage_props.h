#pragma once
// The props of a stage's ground: the stage set-up's trees and boxes with their points, and
// the stage's own fixtures (stones, oasis doors, coffins, gravestones, traps and doors).
namespace vrpg {

class StageManager;
struct StageInfo;

void AddStageProps(StageManager& manager, const StageInfo& stage);

}  // namespace vrpg
