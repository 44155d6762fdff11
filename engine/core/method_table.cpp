/*
 * Converts the argument a by-name call carries to the type the method takes; an absent argument
 * gives 0 or an empty string.
 */
#include "engine/core/method_table.h"

#include <cstdlib>

namespace vrpg {

int MethodTable::AsInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Truncates toward zero: 2.9 gives 2, -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    // Reads leading digits only: "12abc" gives 12, "abc" gives 0.
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}

float MethodTable::AsFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

std::string MethodTable::AsString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}

}  // namespace vrpg
