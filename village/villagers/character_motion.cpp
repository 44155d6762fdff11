/*
 * Translates a motion state into the text under which FSMBase looks up the routine in a
 * character's method table. It is a plain mapping that keeps no data.
 */
#include "village/villagers/character_motion.h"

#include "core/scene/method_names.h"

namespace vrpg {

// The states a character has a routine for are named by their method names.
std::string_view CharacterMotionName(CharacterMotion motion) {
    // There is no default label: a number without an enumerator, such as 15, matches no case and
    // reaches the empty result at the end.
    switch (motion) {
        case CharacterMotion::Idle:
            return method::kIdle;
        case CharacterMotion::Walk:
            return method::kWalk;
        case CharacterMotion::Run:
            return method::kRun;
        case CharacterMotion::DialogA:
            return method::kDialogA;
        case CharacterMotion::DialogB:
            return method::kDialogB;
        // A name does not promise a routine: if the character's table has no entry for it, FSMBase
        // logs a warning and waits for another state.
        case CharacterMotion::Attack01:
            return "Attack01";
        case CharacterMotion::Attack02:
            return "Attack02";
        case CharacterMotion::Attack03:
            return "Attack03";
        case CharacterMotion::Die:
            return "Die";
        case CharacterMotion::BackJump:
            return "BackJump";
        case CharacterMotion::Hit:
            return "Hit";
        case CharacterMotion::Find:
            return "Find";
        case CharacterMotion::AttackIdle:
            return "AttackIdle";
        case CharacterMotion::FishingCasting:
            return method::kFishingCasting;
        case CharacterMotion::FishingIdle:
            return method::kFishingIdle;
        case CharacterMotion::FishingHooking:
            return method::kFishingHooking;
        case CharacterMotion::FishingPull:
            return method::kFishingPull;
        case CharacterMotion::FishingUntie:
            return method::kFishingUntie;
        case CharacterMotion::FishingFail:
            return method::kFishingFail;
        case CharacterMotion::Max:
            return "Max";
    }
    // FSMBase tests for this empty view before it searches the table.
    return {};
}

}  // namespace vrpg
