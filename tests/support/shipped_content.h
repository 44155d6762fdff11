#pragma once
// The shipped content for tests: the thirty tables are read once per test run and shared by
// every engine a test makes.
#include <memory>

#include "core/tables/data_tables.h"

namespace vrpg {
class Engine;
namespace testing {

std::shared_ptr<const DataTables> ShippedTables();
// Gives the engine the shipped tables, so a state object created in it holds them.
void UseShippedContent(Engine& engine);

}  // namespace testing
}  // namespace vrpg
