// The text and row getters of the live player state: each one forwards to the lookups over
// the state object's tables, in the language the player chose.
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "core/tables/row_lookup.h"
#include "core/tables/text_lookup.h"
#include "engine/core/random.h"

namespace vrpg {

namespace {
// Built anew for each call, so a changed selectLanguage takes effect at the very next getter with
// nothing to refresh here. The getters return references obtained through this temporary, so the
// strings must live outside the TextLookup object itself.
TextLookup Texts(const PlayerBaseData& p) { return TextLookup(DataManager::Tables(), p.selectLanguage); }
// Takes no language, unlike Texts: the rows are chosen by number alone. The same lifetime rule
// holds, since the RowLookup is gone when the getter returns.
RowLookup Rows() { return RowLookup(DataManager::Tables()); }
}  // namespace

// With selectLanguage 2, the lookup is made with code 2 and gives the English text. A label that
// copied an earlier result keeps its old language until it is filled again, as
// TitleManager::UIUpdateView does.
const std::string& PlayerBaseData::GetDescription(int Num) const { return Texts(*this).GetDescription(Num); }
const std::string& PlayerBaseData::GetNpcDialog(int Num) const { return Texts(*this).GetNpcDialog(Num); }
const std::string& PlayerBaseData::GetShopDialog(int Num) const { return Texts(*this).GetShopDialog(Num); }
const std::string& PlayerBaseData::GetEnemyName(int Num) const { return Texts(*this).GetEnemyName(Num); }
const std::string& PlayerBaseData::GetPlantName(int Num) const { return Texts(*this).GetPlantName(Num); }
const std::string& PlayerBaseData::GetSeedName(int Num) const { return Texts(*this).GetSeedName(Num); }
const std::string& PlayerBaseData::GetItemName(int Num) const { return Texts(*this).GetItemName(Num); }
const std::string& PlayerBaseData::GetFishName(int Num) const { return Texts(*this).GetFishName(Num); }
const std::string& PlayerBaseData::GetNpcName(int Num) const { return Texts(*this).GetNpcName(Num); }
const std::string& PlayerBaseData::GetCookingName(int Num) const { return Texts(*this).GetCookingName(Num); }
const std::string& PlayerBaseData::GetGemName(int Num) const { return Texts(*this).GetGemName(Num); }
// `Num` is handed on unchanged, here and in the other text getters; no range test or offset is
// applied at this level.
const std::string& PlayerBaseData::GetTrainingName(int Num) const {
    return Texts(*this).GetTrainingName(Num);
}
const std::string& PlayerBaseData::GetMineLossDialog(int Num) const {
    return Texts(*this).GetMineLossDialog(Num);
}
const std::string& PlayerBaseData::GetCarriageLossDialog(int Num) const {
    return Texts(*this).GetCarriageLossDialog(Num);
}
const std::string& PlayerBaseData::GetPortLossDialog(int Num) const {
    return Texts(*this).GetPortLossDialog(Num);
}
const std::string& PlayerBaseData::GetShieldName(int Num) const { return Texts(*this).GetShieldName(Num); }
const std::string& PlayerBaseData::GetHaxagonName(int Num) const { return Texts(*this).GetHaxagonName(Num); }
const std::string& PlayerBaseData::GethaxagonClassName(int Num) const {
    return Texts(*this).GethaxagonClassName(Num);
}
const std::string& PlayerBaseData::GetEnemyDialog(int indexNumber) const {
    return Texts(*this).GetEnemyDialog(indexNumber);
}
// Two values choose the text in this and the next four getters: the number and `selectType`, both
// passed on as given.
const std::string& PlayerBaseData::GetWeaponName(int a, int selectType) const {
    return Texts(*this).GetWeaponName(a, selectType);
}
const std::string& PlayerBaseData::GetSmithyName(int a, int selectType) const {
    return Texts(*this).GetSmithyName(a, selectType);
}
const std::string& PlayerBaseData::GetQuestDescription(int a, int selectType) const {
    return Texts(*this).GetQuestDescription(a, selectType);
}
const std::string& PlayerBaseData::GetNpcQuestDescription(int a, int selectType) const {
    return Texts(*this).GetNpcQuestDescription(a, selectType);
}
const std::string& PlayerBaseData::GetBusinessDialog(int a, int selectType) const {
    return Texts(*this).GetBusinessDialog(a, selectType);
}
// This and the next three getters take no number; the shared random stream picks the line. Two
// calls can give different lines and each uses the stream, so code that shows one line in two
// places should call once and keep the result.
const std::string& PlayerBaseData::GetPickItemDialog() const {
    return Texts(*this).GetPickItemDialog(Random::Stream());
}
const std::string& PlayerBaseData::GetPickNpcQuesItemDialog() const {
    return Texts(*this).GetPickNpcQuesItemDialog(Random::Stream());
}
const std::string& PlayerBaseData::GetPullItemDialog() const {
    return Texts(*this).GetPullItemDialog(Random::Stream());
}
const std::string& PlayerBaseData::GetPickFruitDialog() const {
    return Texts(*this).GetPickFruitDialog(Random::Stream());
}
// Takes the level itself, counted from 1, and does no conversion to a row number here. After a
// load, ClampLoadedPlayer has brought currentLevel into 1..RowCount.
const PlayerDataList::Param& PlayerBaseData::GetPlayerData(int n) const { return Rows().GetPlayerData(n); }
const EnemyDataList::Param& PlayerBaseData::GetEnemyData(int n) const { return Rows().GetEnemyData(n); }
// Also takes a level. With ten castle rows, a loaded castleLevel of 0 becomes 1 and one of 14
// becomes 10 before it gets here.
const CastleDataList::Param& PlayerBaseData::GetCastleData(int n) const { return Rows().GetCastleData(n); }
// Weapons and shields go by row number from 0, so the load clamp ends at RowCount - 1: with 20
// weapon rows, a saved currentWeaponIndex of 25 becomes 19. That clamp runs only on loading, so
// later changes to the index must keep to the range themselves.
const WeaponDataList::Param& PlayerBaseData::GetWeaponData(int n) const { return Rows().GetWeaponData(n); }
const ShieldDataList::Param& PlayerBaseData::GetShieldData(int n) const { return Rows().GetShieldData(n); }
const SmithyNameList::Param& PlayerBaseData::GetSmithyData(int n) const { return Rows().GetSmithyData(n); }
const BuildingStuffDataList::Param& PlayerBaseData::GetBuildingData(int n) const {
    return Rows().GetBuildingData(n);
}
const NpcQuestList::Param& PlayerBaseData::GetNpcQuestData(int n) const { return Rows().GetNpcQuestData(n); }
// The player's quest_SelectNumber is a row number too, held to 0..RowCount - 1 on loading.
const QuestDataList::Param& PlayerBaseData::GetQuestData(int n) const { return Rows().GetQuestData(n); }
const HaxagonClassDataList::Param& PlayerBaseData::GetHaxagonClassData(int n) const {
    return Rows().GetHaxagonClassData(n);
}
// Gives the whole row, not a text in the chosen language; GetHaxagonName is the getter that
// follows selectLanguage.
const HaxagonNameList::Param& PlayerBaseData::GetHaxagonNameData(int n) const {
    return Rows().GetHaxagonNameData(n);
}

}  // namespace vrpg
