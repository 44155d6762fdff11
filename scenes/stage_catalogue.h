#pragma once
// What each adventure stage scene holds besides its quests: the area, the melee kinds its
// monster groups draw from, and the two drop-table settings.
#include <string>
#include <vector>

namespace vrpg {

struct StageInfo {
    int number;                      // the scene's build index, as quests name it in StageNumber
    std::string name;                // scene name
    std::vector<std::string> kinds;  // melee kinds of the monster groups, at least two
    int itemLength;                  // shop items 0..itemLength drop here
    int expMaxLimitLevel;            // enemies from this level on leave smaller gems
    bool rival = false;              // the rival adventurer roams this stage
};

inline constexpr int kFirstStage = 3;
inline constexpr int kLastStage = 24;

const std::vector<StageInfo>& StageCatalogue();
// Null for a number that is not a stage.
const StageInfo* FindStage(int number);

}  // namespace vrpg
