#pragma once
// What each adventure stage scene holds besides its quests: the area, the melee kinds its
// monster groups draw from, the two drop-table settings and the props of its ground.
#include <string>
#include <vector>

namespace vrpg {

// What stands in a stage besides the trees, boxes and hidden items every stage gets.
enum class StageFixture {
    Stone,
    OasisDoor,
    StoneBox,
    Coffin,
    Gravestone,
    Cannon,
    Gear,
    RollingLog,
    Lava,
    StoneThrower,
    KeyDoor,    // its key lies at kDoorKeyOffset from it
    LeverDoor,  // its levers lie at kLeverOffsets from it
};
struct FixturePlace {
    StageFixture kind;
    float x, z;
};

struct StageInfo {
    int number;                      // the scene's build index, as quests name it in StageNumber
    std::string name;                // scene name
    std::vector<std::string> kinds;  // melee kinds of the monster groups, at least two
    int itemLength;                  // shop items 0..itemLength drop here
    int expMaxLimitLevel;            // enemies from this level on leave smaller gems
    bool rival = false;              // the rival adventurer roams this stage
    std::vector<FixturePlace> fixtures;
};

inline constexpr float kDoorKeyOffset[2] = {-22, -8};                         // x, z
inline constexpr float kLeverOffsets[3][2] = {{-20, -6}, {20, -6}, {0, 10}};  // x, z

inline constexpr int kFirstStage = 3;
inline constexpr int kLastStage = 24;

const std::vector<StageInfo>& StageCatalogue();
// Null for a number that is not a stage.
const StageInfo* FindStage(int number);

}  // namespace vrpg
