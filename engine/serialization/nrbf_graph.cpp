/*
 * Lookups over an object graph: objects sit in a vector in insertion order, and a hash map turns
 * an id into a position in that vector. Text goes through the same typed lookup as the header's
 * FindAs, so an unknown id and an object of another kind look alike to the caller.
 */
#include "engine/serialization/nrbf_graph.h"

#include <algorithm>

namespace vrpg::nrbf {

std::string_view MemberKindName(MemberKind kind) {
    switch (kind) {
        case MemberKind::Int32:
            return "Int32";
        case MemberKind::Single:
            return "Single";
        case MemberKind::String:
            return "String";
        case MemberKind::Int32Array:
            return "Int32[]";
        case MemberKind::SingleArray:
            return "Single[]";
        case MemberKind::StringArray:
            return "String[]";
    }
    return "?";
}

std::optional<ObjectId> StringArray::At(int32_t slot) const {
    // Binary search, so items must stay sorted by slot; length is not consulted.
    auto it = std::lower_bound(items.begin(), items.end(), slot,
                               [](const auto& item, int32_t s) { return item.first < s; });
    if (it == items.end() || it->first != slot) return std::nullopt;
    return it->second;
}

bool Graph::Add(ObjectId id, Object object) {
    // The index entry is claimed first, with the position the object is about to take, so a
    // duplicate id leaves both containers as they were.
    if (!index_.emplace(id, objects_.size()).second) return false;
    objects_.emplace_back(id, std::move(object));
    return true;
}

const Object* Graph::Find(ObjectId id) const {
    auto it = index_.find(id);
    // Points into the vector, so a later Add may invalidate it.
    return it == index_.end() ? nullptr : &objects_[it->second].second;
}

std::optional<std::string_view> Graph::Text(ObjectId id) const {
    const auto* s = FindAs<StringObject>(id);
    if (!s) return std::nullopt;
    return std::string_view(s->value);
}

std::optional<std::string_view> Graph::Text(const MemberValue& value) const {
    const auto* ref = std::get_if<Reference>(&value);
    if (!ref) return std::nullopt;
    return Text(ref->id);
}

const Library* Graph::FindLibrary(int32_t id) const {
    for (const auto& lib : libraries)
        if (lib.id == id) return &lib;
    return nullptr;
}

}  // namespace vrpg::nrbf
