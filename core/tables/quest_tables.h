/*
 * Declares the column lists of two quest tables, each mixing numbers with texts in three
 * languages. A row is read in two ways: RowLookup returns it whole, while TextLookup returns one
 * text of it, chosen by a selector and the language code. Both address the row by position, so the
 * same number passed to GetQuestData and GetQuestDescription means the same quest.
 */
#pragma once
// Quest tables: the main quests of the quest board and the villagers' field requests.
#include <string>

#include "core/tables/data_table.h"

namespace vrpg {

// A CSV row needs exactly 29 values, one for each column, or the load fails. The header must spell
// TItleKor, TItleEng and TItleJap with the capital I. The Japanese description comes before the
// other Japanese texts, while the Korean and English ones close their groups.
#define VRPG_QUEST_DATA_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(int, Cost)                        \
    C(int, Exp)                         \
    C(int, Leather)                     \
    C(int, Powder)                      \
    C(int, Wood)                        \
    C(int, Tool)                        \
    C(int, Bait)                        \
    C(int, Seed)                        \
    C(int, SeedType)                    \
    C(int, StageNumber)                 \
    C(int, SpawnPoint)                  \
    C(std::string, TargetID)            \
    C(int, TargetAmount)                \
    C(std::string, ChapterKor)          \
    C(std::string, TItleKor)            \
    C(std::string, AreaKor)             \
    C(std::string, TargetKor)           \
    C(std::string, DescriptionKor)      \
    C(std::string, ChapterEng)          \
    C(std::string, TItleEng)            \
    C(std::string, AreaEng)             \
    C(std::string, TargetEng)           \
    C(std::string, DescriptionEng)      \
    C(std::string, DescriptionJap)      \
    C(std::string, ChapterJap)          \
    C(std::string, TItleJap)            \
    C(std::string, AreaJap)             \
    C(std::string, TargetJap)
VRPG_DATA_TABLE(QuestDataList, VRPG_QUEST_DATA_LIST_COLUMNS);

// TargetID is text, so the loader stores whatever the cell holds, even nothing; Seed, Gem and the
// other int columns reject an empty cell.
#define VRPG_NPC_QUEST_LIST_COLUMNS(C) \
    C(int, Index)                      \
    C(std::string, TargetID)           \
    C(int, MaxCount)                   \
    C(int, Reward)                     \
    C(int, Exp)                        \
    C(int, Seed)                       \
    C(int, Gem)                        \
    C(int, SeedType)                   \
    C(int, GemType)                    \
    C(std::string, TargetNameKor)      \
    C(std::string, DialogKor)          \
    C(std::string, TargetNameEng)      \
    C(std::string, TargetNameJap)      \
    C(std::string, DialogEng)          \
    C(std::string, DialogJap)
VRPG_DATA_TABLE(NpcQuestList, VRPG_NPC_QUEST_LIST_COLUMNS);

}  // namespace vrpg
