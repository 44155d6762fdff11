#pragma once
// A venture loss draws one row over the whole loss list; its cost and every venture's loss
// text are then read from that same row.
#include "core/tables/data_tables.h"
#include "engine/core/random.h"

namespace vrpg {

// random.Range(0, row count): one draw, also when the list is empty (then row 0, which the
// lookups answer with an empty row and a logged line).
inline int DrawEventLossRow(const DataTables& tables, RandomStream& random) {
    return random.Range(0, tables.LossData.RowCount());
}

}  // namespace vrpg
