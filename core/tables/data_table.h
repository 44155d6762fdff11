#pragma once
// The shape every content table shares: a list of sheets, each a name and a list of rows.
// Only the first sheet is ever read and rows are addressed by position; the Index column is
// carried but never looked at.
//
// A table type is declared once from its column list (VRPG_DATA_TABLE below), which gives the
// row struct (member names = column names, in column order) and the column list the loader
// checks a file's header against, so the two can never disagree.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vrpg {

template <typename Param>
struct TableSheet {
    std::string name;
    std::vector<Param> list;
};

template <typename Param>
struct TableColumn {
    std::string_view name;
    std::variant<int Param::*, float Param::*, std::string Param::*> member;
};

// Logs one error line naming the table and the position asked for.
void LogMissingRow(std::string_view table, int position, std::size_t rowsInFirstSheet, bool hasSheet);

// Row `position` of the first sheet, or nullptr (with one logged line) when the table has no
// sheet or the first sheet has no such row.
template <typename Table>
const typename Table::Param* FindFirstSheetRow(const Table& table, int position) {
    if (!table.sheets.empty()) {
        const auto& list = table.sheets.front().list;
        if (position >= 0 && static_cast<std::size_t>(position) < list.size())
            return &list[static_cast<std::size_t>(position)];
        LogMissingRow(Table::kName, position, list.size(), true);
    } else {
        LogMissingRow(Table::kName, position, 0, false);
    }
    return nullptr;
}

}  // namespace vrpg

#define VRPG_TABLE_FIELD_(type, name) type name{};
#define VRPG_TABLE_COLUMN_(type, name) ::vrpg::TableColumn<Param>{#name, &Param::name},

// Declares `struct Name` with nested `Param` and `Sheet`, the field `sheets`, and:
//   Row(position)  first-sheet row by position; a default row and one logged line when absent
//   RowCount()     rows in the first sheet (0 without a sheet)
//   Columns()      the columns in file order
#define VRPG_DATA_TABLE(Name, COLUMNS)                                                                     \
    struct Name {                                                                                          \
        static constexpr std::string_view kName = #Name;                                                   \
        struct Param {                                                                                     \
            COLUMNS(VRPG_TABLE_FIELD_)                                                                     \
        };                                                                                                 \
        using Sheet = ::vrpg::TableSheet<Param>;                                                           \
        std::vector<Sheet> sheets;                                                                         \
                                                                                                           \
        const Param& Row(int position) const {                                                             \
            static const Param kDefaultRow{};                                                              \
            const Param* row = ::vrpg::FindFirstSheetRow(*this, position);                                 \
            return row ? *row : kDefaultRow;                                                               \
        }                                                                                                  \
        int RowCount() const { return sheets.empty() ? 0 : static_cast<int>(sheets.front().list.size()); } \
        static const std::vector<::vrpg::TableColumn<Param>>& Columns() {                                  \
            static const std::vector<::vrpg::TableColumn<Param>> columns{COLUMNS(VRPG_TABLE_COLUMN_)};     \
            return columns;                                                                                \
        }                                                                                                  \
    }
