#include "village/villagers/character_motion.h"

namespace vrpg {

std::string_view CharacterMotionName(CharacterMotion motion) {
    switch (motion) {
        case CharacterMotion::Idle:
            return "Idle";
        case CharacterMotion::Walk:
            return "Walk";
        case CharacterMotion::Run:
            return "Run";
        case CharacterMotion::DialogA:
            return "DialogA";
        case CharacterMotion::DialogB:
            return "DialogB";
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
            return "FishingCasting";
        case CharacterMotion::FishingIdle:
            return "FishingIdle";
        case CharacterMotion::FishingHooking:
            return "FishingHooking";
        case CharacterMotion::FishingPull:
            return "FishingPull";
        case CharacterMotion::FishingUntie:
            return "FishingUntie";
        case CharacterMotion::FishingFail:
            return "FishingFail";
        case CharacterMotion::Max:
            return "Max";
    }
    return {};
}

}  // namespace vrpg
