#pragma once
// The village's event-window messages: fixed texts for each of the three languages, picked
// by the language code (1 Korean, 2 English, 3 Japanese; any other code gives an empty text).
#include <string>

namespace vrpg {

// A sale by the shop keeper: `amount` units of `itemName` for `money` gold in all.
std::string SaleMessage(int language, const std::string& itemName, int amount, int money);
// The shop keeper's salary, taken from the hero's gold.
std::string SalaryMessage(int language, int money);
// A crop of the named kind harvested.
std::string HarvestMessage(int language, const std::string& plantName);
// Goods gained by a venture step.
std::string ItemGainMessage(int language, const std::string& name, int amount);
// Gems mined by a mine step.
std::string GemMinedMessage(int language, const std::string& name, int amount);
// Tools (`tools` true) or gunpowder mined by a mine step; named `name`.
std::string MineSupplyMessage(int language, bool tools, const std::string& name, int amount);
// Gold made by a carriage or port step.
std::string ProfitMessage(int language, int gold);
// A venture loss: the loss row's text and the gold it takes.
std::string LossMessage(const std::string& lossText, int gold);

}  // namespace vrpg
