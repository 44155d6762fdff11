/*
 * Turns a row number and the language code into a reference to one text of the tables. Each getter
 * names its table and the three language columns of the wanted text, and InLanguage does the rest:
 * it checks the code, finds the row and picks the column. Getters with a selector go through
 * Selected first, which chooses one set of columns from a small array. The random getters draw a
 * row number and pass it to GetDescription. No text is copied on the way, and each failure ends at
 * the same empty string.
 */
#include "core/tables/text_lookup.h"

#include <array>

#include "content/tables/row_ids.h"

namespace vrpg {

namespace {

// Lives at namespace scope because the getters return references: a local empty string would be
// gone by the time the caller reads it.
const std::string kEmptyText;

// The three language columns of one text, as pointers to members, so one function can serve tables
// whose columns have different names. The braced lists below fill it by position: Korean, English,
// Japanese. All three have the same type, so a swapped pair would still compile and show the wrong
// language.
template <typename Table>
struct TextColumns {
    std::string Table::Param::*kor;
    std::string Table::Param::*eng;
    std::string Table::Param::*jap;
};

// Steps of every text getter: no column for an unknown code, else the row's column of the code.
template <typename Table>
const std::string& InLanguage(int code, const Table& table, int row, TextColumns<Table> c) {
    // Tested before the row is looked up, so an unknown code such as 0 or 4 ends here even when
    // the row is missing too.
    if (code < 1 || code > 3) return kEmptyText;
    const auto* param = FindFirstSheetRow(table, row);
    if (param == nullptr) return kEmptyText;
    // The condition picks a member pointer, which is then applied to the row. Code 2 with the
    // columns of GetItemName gives ItemNameEng. The last branch needs no test of its own, since
    // only 3 is left after the range check.
    return param->*(code == 1 ? c.kor : code == 2 ? c.eng : c.jap);
}

// Adds a choice of text in front of InLanguage: the position in choices is the selectType. N comes
// from the array's size, so a new entry at the end widens the accepted range by itself, while
// reordering entries changes what callers get for a number.
template <typename Table, std::size_t N>
const std::string& Selected(int code, const Table& table, int row, int selectType,
                            const std::array<TextColumns<Table>, N>& choices) {
    // The negative test comes first so that the cast to an unsigned type sees only values from 0
    // up. With three choices, 0 to 2 pass, while -1 and 3 give the empty text.
    if (selectType < 0 || static_cast<std::size_t>(selectType) >= N) return kEmptyText;
    return InLanguage(code, table, row, choices[static_cast<std::size_t>(selectType)]);
}

using Desc = DescriptionList::Param;
using Npc = NpcDialogList::Param;
using Shop = ShopDialogList::Param;
using EnemyName = EnemyNameList::Param;
using Plant = PlantNameList::Param;
using Item = ItemNameList::Param;
using Fish = FishNameList::Param;
using NpcName = NpcNameList::Param;
using Cooking = CookingNameList::Param;
using Gem = GemNameList::Param;
using Training = TrainingNameList::Param;
using Loss = EventLossList::Param;
using Shield = ShieldDataList::Param;
using Area = HaxagonNameList::Param;
using RankClass = HaxagonClassDataList::Param;
using EnemyLine = EnemyDialogList::Param;
using Weapon = WeaponDataList::Param;
using Smithy = SmithyNameList::Param;
using Quest = QuestDataList::Param;
using NpcQuest = NpcQuestList::Param;
using Business = BusinessDialogList::Param;

}  // namespace

// Also serves the four random getters at the end, which differ only in the range of rows they draw
// from.
const std::string& TextLookup::GetDescription(int Num) const {
    return InLanguage<DescriptionList>(languageCode_, tables_.descriptionData, Num,
                                       {&Desc::desKor, &Desc::desEng, &Desc::desJap});
}
const std::string& TextLookup::GetNpcDialog(int Num) const {
    return InLanguage<NpcDialogList>(languageCode_, tables_.npcDialogData, Num,
                                     {&Npc::NPCDialog_Kor, &Npc::NPCDialog_Eng, &Npc::NPCDialog_Jap});
}
const std::string& TextLookup::GetShopDialog(int Num) const {
    return InLanguage<ShopDialogList>(languageCode_, tables_.shopDialog, Num,
                                      {&Shop::ShopDialogKor, &Shop::ShopDialogEng, &Shop::ShopDialogJap});
}
const std::string& TextLookup::GetEnemyName(int Num) const {
    return InLanguage<EnemyNameList>(
        languageCode_, tables_.enemyNameData, Num,
        {&EnemyName::EnemyNameKor, &EnemyName::EnemyNameEng, &EnemyName::EnemyNameJap});
}
// Shares plantData with GetSeedName: the same Num gives the plant here and its seed there.
const std::string& TextLookup::GetPlantName(int Num) const {
    return InLanguage<PlantNameList>(languageCode_, tables_.plantData, Num,
                                     {&Plant::PlantNameKor, &Plant::PlantNameEng, &Plant::PlantNameJap});
}
const std::string& TextLookup::GetSeedName(int Num) const {
    return InLanguage<PlantNameList>(languageCode_, tables_.plantData, Num,
                                     {&Plant::SeedNameKor, &Plant::SeedNameEng, &Plant::SeedNameJap});
}
const std::string& TextLookup::GetItemName(int Num) const {
    return InLanguage<ItemNameList>(languageCode_, tables_.itemData, Num,
                                    {&Item::ItemNameKor, &Item::ItemNameEng, &Item::ItemNameJap});
}
const std::string& TextLookup::GetFishName(int Num) const {
    return InLanguage<FishNameList>(languageCode_, tables_.fishData, Num,
                                    {&Fish::FishNameKor, &Fish::FishNameEng, &Fish::FishNameJap});
}
const std::string& TextLookup::GetNpcName(int Num) const {
    return InLanguage<NpcNameList>(languageCode_, tables_.npcData, Num,
                                   {&NpcName::NpcNameKor, &NpcName::NpcNameEng, &NpcName::NpcNameJap});
}
const std::string& TextLookup::GetCookingName(int Num) const {
    return InLanguage<CookingNameList>(
        languageCode_, tables_.cookingData, Num,
        {&Cooking::CookingNameKor, &Cooking::CookingNameEng, &Cooking::CookingNameJap});
}
// The Korean column of this table is called just Name, without a language suffix.
const std::string& TextLookup::GetGemName(int Num) const {
    return InLanguage<GemNameList>(languageCode_, tables_.gemData, Num,
                                   {&Gem::Name, &Gem::NameEng, &Gem::NameJap});
}
const std::string& TextLookup::GetTrainingName(int Num) const {
    return InLanguage<TrainingNameList>(
        languageCode_, tables_.trainingData, Num,
        {&Training::ClassNameKor, &Training::ClassNameEng, &Training::ClassNameJap});
}
// The mine, carriage and port getters read three different texts of one LossData row, so a row
// added for one of them needs the texts of the other two as well.
const std::string& TextLookup::GetMineLossDialog(int Num) const {
    return InLanguage<EventLossList>(languageCode_, tables_.LossData, Num,
                                     {&Loss::MineLossKor, &Loss::MineLossEng, &Loss::MineLossJap});
}
const std::string& TextLookup::GetCarriageLossDialog(int Num) const {
    return InLanguage<EventLossList>(
        languageCode_, tables_.LossData, Num,
        {&Loss::CarriageLossKor, &Loss::CarriageLossEng, &Loss::CarriageLossJap});
}
const std::string& TextLookup::GetPortLossDialog(int Num) const {
    return InLanguage<EventLossList>(languageCode_, tables_.LossData, Num,
                                     {&Loss::PortLossKor, &Loss::PortLossEng, &Loss::PortLossJap});
}
const std::string& TextLookup::GetShieldName(int Num) const {
    return InLanguage<ShieldDataList>(
        languageCode_, tables_.shieldData, Num,
        {&Shield::ShieldNameKor, &Shield::ShieldNameEng, &Shield::ShieldNameJap});
}
const std::string& TextLookup::GetHaxagonName(int Num) const {
    return InLanguage<HaxagonNameList>(languageCode_, tables_.haxagonData, Num,
                                       {&Area::AreaNameKor, &Area::AreaNameEng, &Area::AreaNameJap});
}
// Takes the same row number as RowLookup::GetHaxagonClassData, so a class's name and its tax
// values can be fetched with one number.
const std::string& TextLookup::GethaxagonClassName(int Num) const {
    return InLanguage<HaxagonClassDataList>(
        languageCode_, tables_.haxagonClassDataList, Num,
        {&RankClass::classNameKor, &RankClass::classNameEng, &RankClass::classNameJap});
}
const std::string& TextLookup::GetEnemyDialog(int indexNumber) const {
    return InLanguage<EnemyDialogList>(
        languageCode_, tables_.enemyDialogData, indexNumber,
        {&EnemyLine::Dialog_Kor, &EnemyLine::Dialog_Eng, &EnemyLine::Dialog_Jap});
}

// The array is built once, on the first call, and holds only member pointers, no table data or
// language, so all TextLookup objects can share it. With language code 2, GetWeaponName(4, 1)
// takes kinds[1], then its eng entry, and returns AxeNameEng of row 4.
const std::string& TextLookup::GetWeaponName(int Num, int selectType) const {
    static const std::array<TextColumns<WeaponDataList>, 3> kinds{{
        {&Weapon::SwordNameKor, &Weapon::SwordNameEng, &Weapon::SwordNameJap},
        {&Weapon::AxeNameKor, &Weapon::AxeNameEng, &Weapon::AxeNameJap},
        {&Weapon::MaceNameKor, &Weapon::MaceNameEng, &Weapon::MaceNameJap},
    }};
    return Selected(languageCode_, tables_.weaponData, Num, selectType, kinds);
}
// The row number picks the outfit and selectType one of its three texts, so a name and its two
// specialties come from calls with the same Num.
const std::string& TextLookup::GetSmithyName(int Num, int selectType) const {
    static const std::array<TextColumns<SmithyNameList>, 3> kinds{{
        {&Smithy::ArmorNameKor, &Smithy::ArmorNameEng, &Smithy::ArmorNameJap},
        {&Smithy::Specialty01Kor, &Smithy::Specialty01Eng, &Smithy::Specialty01Jap},
        {&Smithy::Specialty02Kor, &Smithy::Specialty02Eng, &Smithy::Specialty02Jap},
    }};
    return Selected(languageCode_, tables_.smithyData, Num, selectType, kinds);
}
// The five entries follow the selector order, not the column order of the table, where the
// Japanese description stands before the Japanese chapter. With code 3, selectType 4 gives
// DescriptionJap and 0 gives ChapterJap.
const std::string& TextLookup::GetQuestDescription(int indexNumber, int selectType) const {
    static const std::array<TextColumns<QuestDataList>, 5> kinds{{
        {&Quest::ChapterKor, &Quest::ChapterEng, &Quest::ChapterJap},
        {&Quest::TItleKor, &Quest::TItleEng, &Quest::TItleJap},
        {&Quest::AreaKor, &Quest::AreaEng, &Quest::AreaJap},
        {&Quest::TargetKor, &Quest::TargetEng, &Quest::TargetJap},
        {&Quest::DescriptionKor, &Quest::DescriptionEng, &Quest::DescriptionJap},
    }};
    return Selected(languageCode_, tables_.questData, indexNumber, selectType, kinds);
}
// Only two texts can be chosen here, so selectType 2, an area in GetQuestDescription, gives the
// empty text.
const std::string& TextLookup::GetNpcQuestDescription(int indexNumber, int selectType) const {
    static const std::array<TextColumns<NpcQuestList>, 2> kinds{{
        {&NpcQuest::TargetNameKor, &NpcQuest::TargetNameEng, &NpcQuest::TargetNameJap},
        {&NpcQuest::DialogKor, &NpcQuest::DialogEng, &NpcQuest::DialogJap},
    }};
    return Selected(languageCode_, tables_.npcQuestData, indexNumber, selectType, kinds);
}
// One row holds a whole exchange: the three answers and the merchant's line belong together when
// they are read with the same indexNumber.
const std::string& TextLookup::GetBusinessDialog(int indexNumber, int selectType) const {
    static const std::array<TextColumns<BusinessDialogList>, 4> kinds{{
        {&Business::Anger_Kor, &Business::Anger_Eng, &Business::Anger_Jap},
        {&Business::Discretion_Kor, &Business::Discretion_Eng, &Business::Discretion_Jap},
        {&Business::Grovel_Kor, &Business::Grovel_Eng, &Business::Grovel_Jap},
        {&Business::Merchant_Kor, &Business::Merchant_Eng, &Business::Merchant_Jap},
    }};
    return Selected(languageCode_, tables_.businessData, indexNumber, selectType, kinds);
}

// The draw is an argument of GetDescription, so it is made before the language code is checked.
// Moving that check in front of it would make the random stream depend on the language. The End
// constant is one past the last row that can be drawn, so Begin 10 and End 14 would give rows 10
// to 13.
const std::string& TextLookup::GetPickItemDialog(RandomStream& random) const {
    return GetDescription(random.Range(desc::kPickUpLinesBegin, desc::kPickUpLinesEnd));
}
const std::string& TextLookup::GetPickNpcQuesItemDialog(RandomStream& random) const {
    return GetDescription(random.Range(desc::kFieldRequestLinesBegin, desc::kFieldRequestLinesEnd));
}
// The lines must stay in one unbroken block of the description table; a row inserted before or
// inside it means adjusting the Begin and End constants.
const std::string& TextLookup::GetPullItemDialog(RandomStream& random) const {
    return GetDescription(random.Range(desc::kBagFullLinesBegin, desc::kBagFullLinesEnd));
}
const std::string& TextLookup::GetPickFruitDialog(RandomStream& random) const {
    return GetDescription(random.Range(desc::kFruitLinesBegin, desc::kFruitLinesEnd));
}

}  // namespace vrpg
