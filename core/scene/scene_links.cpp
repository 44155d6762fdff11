/*
 * Builds one error line, copying both views into strings so they can be joined.
 */
#include "core/scene/scene_links.h"

#include <string>

#include "engine/core/log.h"

namespace vrpg {

void LogMissingPartner(std::string_view who, std::string_view tag) {
    Log::Error(std::string(who) + ": no partner on the object tagged \"" + std::string(tag) + "\"");
}

}  // namespace vrpg
