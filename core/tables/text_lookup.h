#pragma once
// Texts in the player's language: a table, a row by position and the column of the language
// code (1 Korean, 2 English, 3 Japanese). Any other code gives the empty text without touching
// a table. A row the table lacks gives the empty text and one logged error line.
//
// The returned references point into the tables (or at one shared empty text) and stay valid
// while the tables live; copy them to keep a text longer.
#include <string>

#include "core/tables/data_tables.h"
#include "engine/core/random.h"

namespace vrpg {

class TextLookup {
  public:
    TextLookup(const DataTables& tables, int languageCode) : tables_(tables), languageCode_(languageCode) {}

    // Row = the argument.
    const std::string& GetDescription(int Num) const;
    const std::string& GetNpcDialog(int Num) const;
    const std::string& GetShopDialog(int Num) const;
    const std::string& GetEnemyName(int Num) const;
    const std::string& GetPlantName(int Num) const;
    const std::string& GetSeedName(int Num) const;
    const std::string& GetItemName(int Num) const;
    const std::string& GetFishName(int Num) const;
    const std::string& GetNpcName(int Num) const;
    const std::string& GetCookingName(int Num) const;
    const std::string& GetGemName(int Num) const;
    const std::string& GetTrainingName(int Num) const;
    const std::string& GetMineLossDialog(int Num) const;
    const std::string& GetCarriageLossDialog(int Num) const;
    const std::string& GetPortLossDialog(int Num) const;
    const std::string& GetShieldName(int Num) const;
    const std::string& GetHaxagonName(int Num) const;
    const std::string& GethaxagonClassName(int Num) const;
    const std::string& GetEnemyDialog(int indexNumber) const;

    // A selector outside the listed values gives the empty text without reading the table.
    // selectType 0 sword, 1 axe, 2 mace.
    const std::string& GetWeaponName(int Num, int selectType) const;
    // selectType 0 outfit name, 1 first specialty, 2 second specialty.
    const std::string& GetSmithyName(int Num, int selectType) const;
    // selectType 0 chapter, 1 title, 2 area, 3 target, 4 description.
    const std::string& GetQuestDescription(int indexNumber, int selectType) const;
    // selectType 0 target name, 1 request dialog.
    const std::string& GetNpcQuestDescription(int indexNumber, int selectType) const;
    // selectType 0 anger, 1 discretion, 2 grovel (the hero's answers), 3 the merchant's line.
    const std::string& GetBusinessDialog(int indexNumber, int selectType) const;

    // A description drawn with random.Range(lo, hi) (hi excluded); the draw happens on every
    // call, whatever the language code, so the stream advances the same way in every language.
    const std::string& GetPickItemDialog(RandomStream& random) const;         // 235..244
    const std::string& GetPickNpcQuesItemDialog(RandomStream& random) const;  // 372..376
    const std::string& GetPullItemDialog(RandomStream& random) const;         // 250..254
    const std::string& GetPickFruitDialog(RandomStream& random) const;        // 288..292

  private:
    const DataTables& tables_;
    int languageCode_;
};

}  // namespace vrpg
