#pragma once
// The front end's own words (its help, map legend, notices and the labels it gives gauges),
// in the three languages the game speaks. Texts of the game itself come from its content.
#include <string>

namespace vrpg {

enum class FrontWord {
    Help,
    HelpTitle,
    HelpKeys,
    HelpScreenOffers,
    HelpNoButtons,
    HelpWalks,
    HelpClose,
    Map,
    LegendYou,
    LegendVillager,
    LegendAlly,
    LegendEnemy,
    LegendPickUp,
    LegendPlace,
    LegendGateOpen,
    LegendGateClosed,
    LegendSign,
    LegendHouse,
    LegendQuestPoint,
    LegendGuide,
    LegendEdge,
    GoTo,
    GoToNone,
    MoreAbove,
    MoreBelow,
    HiddenWindows,
    TooSmall,
    Button,
    Gauge,
    NoUtf8,
    LogNotice,
    Count
};

// Language codes as the game keeps them: 1 Korean, 2 English, 3 Japanese; others read English.
const std::string& Word(FrontWord word, int languageCode);

}  // namespace vrpg
