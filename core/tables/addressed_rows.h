#pragma once
// The least row count of each table that the game addresses, so shipped content can be checked
// once (at start-up or in a test) instead of failing in the middle of a stage.
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/data_tables.h"

namespace vrpg {

struct AddressedRows {
    std::string_view table;
    int rows;              // the first sheet must hold at least this many
    std::string_view why;  // which rows the game reads
};

const std::vector<AddressedRows>& AddressedRowCounts();

// Empty when every table's first sheet holds its addressed rows; else the first shortfall.
std::string FindMissingRows(const DataTables& tables);

}  // namespace vrpg
