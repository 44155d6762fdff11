/*
 * Holds the fixed table of adventure stages 3 to 24 with their names, enemy kinds and fixtures,
 * and looks up a stage by number. Small helpers build each entry: one derives the values that grow
 * with the stage number, the other adds extra fixtures to a shared set. The table is made once, on
 * first use, and is read-only after that.
 */
#include "scenes/stage_catalogue.h"

#include <algorithm>
#include <initializer_list>

namespace vrpg {
namespace {

using F = StageFixture;
// The grounds' own props, on the flanks of the field, clear of the quest point's ring.
const std::vector<FixturePlace> kGraveyard = {{F::Coffin, -10, 32},     {F::Coffin, 10, 32},
                                              {F::Gravestone, -22, 4},  {F::Gravestone, 22, 4},
                                              {F::Gravestone, -22, 24}, {F::Gravestone, 22, 24}};
const std::vector<FixturePlace> kDesert = {{F::Stone, -22, 4}, {F::Stone, 22, 4}, {F::StoneBox, 22, 24}};
const std::vector<FixturePlace> kCave = {{F::Stone, -22, 24}, {F::StoneBox, 22, 24}};
// The dungeons close the way to their boss with a door beyond the quest point.
constexpr FixturePlace kKeyDoor{F::KeyDoor, 0, 48};
// Stands at the same spot as the key door, so a stage takes one or the other. Both are short of
// the boss's spawn point at z 70.
constexpr FixturePlace kLeverDoor{F::LeverDoor, 0, 48};

StageInfo Stage(int number, std::string name, std::vector<std::string> kinds,
                std::vector<FixturePlace> fixtures = {}) {
    // Later stages drop dearer goods and keep full gems for stronger enemies.
    int step = number - kFirstStage;
    // The rival adventurer walks the roads between the chapters' lands.
    const bool rival = number == 6 || number == 12 || number == 17 || number == 21;
    // The first of the two growing values is capped and the second is not. Step 0 gives 4 and 8,
    // step 10 gives 24 and 28, and from step 18 the first stays at 40 while the second goes on
    // from 44. The values fill StageInfo by position, so their order must match its fields.
    return {number,       std::move(name), std::move(kinds),   std::min(40, 4 + 2 * step),
            8 + 2 * step, rival,           std::move(fixtures)};
}

// The base list is taken by value, so adding to it leaves the shared sets unchanged: With(kCave,
// {kKeyDoor}) returns three fixtures while kCave keeps its two.
std::vector<FixturePlace> With(std::vector<FixturePlace> base, std::initializer_list<FixturePlace> more) {
    base.insert(base.end(), more);
    return base;
}

}  // namespace

// The table is a constant local static, so references and pointers into it stay valid until the
// program shuts down. Stage numbers must stay unique, because the lookup below stops at the first
// match.
const std::vector<StageInfo>& StageCatalogue() {
    static const std::vector<StageInfo> stages = {
        Stage(3, "WhisperingForest", {"Slime", "WildHare", "Toadstool"}),
        Stage(4, "WindmillHill", {"Wolf", "Boar", "RedSlime"}, {{F::RollingLog, 24, -2}}),
        Stage(5, "SunnyMeadow", {"Wolf", "Boar", "Slime"}),
        Stage(6, "BanditPass", {"Bandit", "Wolf"}, {{F::Cannon, -22, 20}}),
        Stage(7, "SpiderCave", {"CaveSpider", "GiantBat"}, With(kCave, {kKeyDoor})),
        Stage(8, "GoblinCamp", {"Goblin", "Boar"}, {{F::Gear, -28, -8}}),
        Stage(9, "MistyGraveyard", {"Skeleton", "Zombie"}, kGraveyard),
        Stage(10, "RuinedChapel", {"Ghost", "Skeleton"}, kGraveyard),
        Stage(11, "BoneCatacomb", {"Skeleton", "Zombie", "Ghost"}, With(kGraveyard, {kLeverDoor})),
        Stage(12, "ScorpionDunes", {"Scorpion", "SandWorm"}, With(kDesert, {{F::StoneThrower, 0, 42}})),
        Stage(13, "OasisRuins", {"Scorpion", "Mummy"}, With(kDesert, {{F::OasisDoor, 0, 38}})),
        Stage(14, "PharaohsTomb", {"Mummy", "SandWorm"}, With(kDesert, {kKeyDoor})),
        Stage(15, "FoggyMarsh", {"FrogWarrior", "Lizardman", "Toadstool"}),
        Stage(16, "LizardSwamp", {"Lizardman", "FrogWarrior", "CaveSpider"}, {{F::RollingLog, -24, -2}}),
        Stage(17, "FrozenValley", {"IceWolf", "Yeti"}),
        Stage(18, "YetiPeak", {"Yeti", "IceWolf"}, kCave),
        Stage(19, "EmberVolcano", {"FireImp", "LavaGolem"}, {{F::Lava, -20, 20}, {F::Lava, 20, 20}}),
        Stage(20, "OrcFortress", {"Orc", "Troll"}, {{F::Cannon, -22, 20}, {F::Cannon, 22, 20}}),
        Stage(21, "TrollBridge", {"Troll", "Orc", "Minotaur"}, {{F::Gear, 22, -8}}),
        Stage(22, "HarpyCliffs", {"Harpy", "Gargoyle"}, {{F::StoneThrower, 0, 42}}),
        Stage(23, "DarkCastleGate", {"DarkKnight", "Gargoyle"}, {kLeverDoor, {F::Cannon, 22, 20}}),
        Stage(24, "DemonLordsHall", {"DarkKnight", "Drake"}),
    };
    return stages;
}

// Returns a pointer into the catalogue, which the caller must not delete. A number outside 3 to 24
// gives null, so callers have to check before using the result.
const StageInfo* FindStage(int number) {
    for (const StageInfo& s : StageCatalogue())
        if (s.number == number) return &s;
    return nullptr;
}

}  // namespace vrpg
