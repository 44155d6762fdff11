#pragma once
// The boss of an adventure stage: the boss kind its quests name, placed by the stage set-up
// at the far end of the field.
namespace vrpg {

class StageManager;
struct StageInfo;

// Gives the stage manager its boss templates and spawn point when a quest of this stage
// names a boss kind; a stage without one gets none.
void AddStageBoss(StageManager& manager, const StageInfo& stage);

}  // namespace vrpg
