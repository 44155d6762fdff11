#include "scenes/stage_catalogue.h"

#include <algorithm>

namespace vrpg {
namespace {

StageInfo Stage(int number, std::string name, std::vector<std::string> kinds) {
    // Later stages drop dearer goods and keep full gems for stronger enemies.
    int step = number - kFirstStage;
    // The rival adventurer walks the roads between the chapters' lands.
    const bool rival = number == 6 || number == 12 || number == 17 || number == 21;
    return {number, std::move(name), std::move(kinds), std::min(40, 4 + 2 * step), 8 + 2 * step, rival};
}

}  // namespace

const std::vector<StageInfo>& StageCatalogue() {
    static const std::vector<StageInfo> stages = {
        Stage(3, "WhisperingForest", {"Slime", "WildHare", "Toadstool"}),
        Stage(4, "WindmillHill", {"Wolf", "Boar", "RedSlime"}),
        Stage(5, "SunnyMeadow", {"Wolf", "Boar", "Slime"}),
        Stage(6, "BanditPass", {"Bandit", "Wolf"}),
        Stage(7, "SpiderCave", {"CaveSpider", "GiantBat"}),
        Stage(8, "GoblinCamp", {"Goblin", "Boar"}),
        Stage(9, "MistyGraveyard", {"Skeleton", "Zombie"}),
        Stage(10, "RuinedChapel", {"Ghost", "Skeleton"}),
        Stage(11, "BoneCatacomb", {"Skeleton", "Zombie", "Ghost"}),
        Stage(12, "ScorpionDunes", {"Scorpion", "SandWorm"}),
        Stage(13, "OasisRuins", {"Scorpion", "Mummy"}),
        Stage(14, "PharaohsTomb", {"Mummy", "SandWorm"}),
        Stage(15, "FoggyMarsh", {"FrogWarrior", "Lizardman", "Toadstool"}),
        Stage(16, "LizardSwamp", {"Lizardman", "FrogWarrior", "CaveSpider"}),
        Stage(17, "FrozenValley", {"IceWolf", "Yeti"}),
        Stage(18, "YetiPeak", {"Yeti", "IceWolf"}),
        Stage(19, "EmberVolcano", {"FireImp", "LavaGolem"}),
        Stage(20, "OrcFortress", {"Orc", "Troll"}),
        Stage(21, "TrollBridge", {"Troll", "Orc", "Minotaur"}),
        Stage(22, "HarpyCliffs", {"Harpy", "Gargoyle"}),
        Stage(23, "DarkCastleGate", {"DarkKnight", "Gargoyle"}),
        Stage(24, "DemonLordsHall", {"DarkKnight", "Drake"}),
    };
    return stages;
}

const StageInfo* FindStage(int number) {
    for (const StageInfo& s : StageCatalogue())
        if (s.number == number) return &s;
    return nullptr;
}

}  // namespace vrpg
