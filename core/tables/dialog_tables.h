/*
 * Declares the tables of text lines. Each column list is a macro that takes another macro C, so
 * VRPG_DATA_TABLE can expand it once into row fields and once into the list of expected headers. A
 * name written here is thus both the member name and the CSV header, and the order here is the
 * file's order.
 */
#pragma once
// Line tables: UI texts by description index and the characters' lines.
#include <string>

#include "core/tables/data_table.h"

namespace vrpg {

#define VRPG_DESCRIPTION_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(std::string, desKor)               \
    C(std::string, desEng)               \
    C(std::string, desJap)
VRPG_DATA_TABLE(DescriptionList, VRPG_DESCRIPTION_LIST_COLUMNS);

// The underscore before the language ending belongs to the header text; the shop lines below are
// spelled without one.
#define VRPG_NPC_DIALOG_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(std::string, NPCDialog_Kor)       \
    C(std::string, NPCDialog_Eng)       \
    C(std::string, NPCDialog_Jap)
VRPG_DATA_TABLE(NpcDialogList, VRPG_NPC_DIALOG_LIST_COLUMNS);

#define VRPG_SHOP_DIALOG_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(std::string, ShopDialogKor)        \
    C(std::string, ShopDialogEng)        \
    C(std::string, ShopDialogJap)
VRPG_DATA_TABLE(ShopDialogList, VRPG_SHOP_DIALOG_LIST_COLUMNS);

// One LossCost serves the nine texts of its row: three ventures in three languages, grouped by
// language first.
#define VRPG_EVENT_LOSS_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(int, LossCost)                    \
    C(std::string, MineLossKor)         \
    C(std::string, CarriageLossKor)     \
    C(std::string, PortLossKor)         \
    C(std::string, MineLossEng)         \
    C(std::string, CarriageLossEng)     \
    C(std::string, PortLossEng)         \
    C(std::string, MineLossJap)         \
    C(std::string, CarriageLossJap)     \
    C(std::string, PortLossJap)
// Rows added to the file widen the loss draw without a code change, because DrawEventLossRow takes
// RowCount() as its bound.
VRPG_DATA_TABLE(EventLossList, VRPG_EVENT_LOSS_LIST_COLUMNS);

// Each row carries four lines per language, twelve texts in all, so one position selects the
// matching line for all four.
#define VRPG_BUSINESS_DIALOG_LIST_COLUMNS(C) \
    C(int, Index)                            \
    C(std::string, Anger_Kor)                \
    C(std::string, Discretion_Kor)           \
    C(std::string, Grovel_Kor)               \
    C(std::string, Merchant_Kor)             \
    C(std::string, Anger_Eng)                \
    C(std::string, Discretion_Eng)           \
    C(std::string, Grovel_Eng)               \
    C(std::string, Merchant_Eng)             \
    C(std::string, Anger_Jap)                \
    C(std::string, Discretion_Jap)           \
    C(std::string, Grovel_Jap)               \
    C(std::string, Merchant_Jap)
VRPG_DATA_TABLE(BusinessDialogList, VRPG_BUSINESS_DIALOG_LIST_COLUMNS);

#define VRPG_ENEMY_DIALOG_LIST_COLUMNS(C) \
    C(int, Index)                         \
    C(std::string, Dialog_Kor)            \
    C(std::string, Dialog_Eng)            \
    C(std::string, Dialog_Jap)
VRPG_DATA_TABLE(EnemyDialogList, VRPG_ENEMY_DIALOG_LIST_COLUMNS);

}  // namespace vrpg
