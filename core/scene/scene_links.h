#pragma once
// The partners a component finds when it starts: a component on the object with a
// tag ("DataManager", "UIManager", "Player"). A missing partner is logged, naming who looked,
// and reads as null; callers then leave that part of their work undone.
#include <string_view>

#include "engine/core/engine.h"

namespace vrpg {

void LogMissingPartner(std::string_view who, std::string_view tag);

template <class T>
T* FindOnTag(std::string_view tag, std::string_view who) {
    GameObject* object = FindWithTag(tag);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) LogMissingPartner(who, tag);
    return found;
}

}  // namespace vrpg
