#pragma once
// Motion states of every animated character. Battle characters feed the same numbers to
// their animators' "state" parameter, so the values are fixed; 12 to 18 have no name.
#include <string_view>

namespace vrpg {

enum class CharacterMotion : int {
    Idle = 0,
    Walk = 1,
    Run = 2,
    DialogA = 3,
    DialogB = 4,
    Attack01 = 5,
    Attack02 = 6,
    Attack03 = 7,
    Die = 8,
    BackJump = 9,
    Hit = 10,
    Find = 11,
    AttackIdle = 19,
    FishingCasting = 20,
    FishingIdle = 21,
    FishingHooking = 22,
    FishingPull = 23,
    FishingUntie = 24,
    FishingFail = 25,
    Max = 26,
};

// The state's name, which is also the name of the routine that runs it; empty for the
// unnamed values.
std::string_view CharacterMotionName(CharacterMotion motion);

}  // namespace vrpg
