/*
 * Gathers a flat record's members in root_, while strings and arrays go into graph_ as separate
 * objects that members refer to by id. Numbers are stored in the member itself. Take adds the root
 * and moves the graph out, so call it once, after the last member has been added.
 */
#include "engine/serialization/graph_builder.h"

namespace vrpg::nrbf {

GraphBuilder::GraphBuilder(std::string className, std::string libraryName) {
    graph_.rootId = kRecordRootId;
    graph_.libraries.push_back(Library{kRecordLibraryId, std::move(libraryName)});
    root_.name = std::move(className);
    root_.libraryId = kRecordLibraryId;
}

void GraphBuilder::AddMember(std::string name, MemberKind kind, MemberValue value) {
    root_.members.push_back(ClassMember{std::move(name), kind, value});
}

void GraphBuilder::AddInt32(std::string name, int32_t value) {
    AddMember(std::move(name), MemberKind::Int32, value);
}

void GraphBuilder::AddSingle(std::string name, float value) {
    AddMember(std::move(name), MemberKind::Single, value);
}

MemberValue GraphBuilder::StringValue(const std::optional<std::string>& text) {
    // An absent text becomes Null and uses up no id, unlike an empty one, which is stored as a
    // string object.
    if (!text) return Null{};
    // The 0 is a placeholder: an id is drawn only when the text is new, so repeats leave no gaps
    // in the numbering.
    auto [it, added] = strings_.try_emplace(*text, 0);
    if (added) {
        it->second = NextId();
        graph_.Add(it->second, StringObject{*text});
    }
    return Reference{it->second};
}

void GraphBuilder::AddString(std::string name, const std::optional<std::string>& value) {
    AddMember(std::move(name), MemberKind::String, StringValue(value));
}

void GraphBuilder::AddInt32Array(std::string name, std::span<const int32_t> values) {
    ObjectId id = NextId();
    graph_.Add(id, Int32Array{{values.begin(), values.end()}});
    AddMember(std::move(name), MemberKind::Int32Array, Reference{id});
}

void GraphBuilder::AddSingleArray(std::string name, std::span<const float> values) {
    ObjectId id = NextId();
    graph_.Add(id, SingleArray{{values.begin(), values.end()}});
    AddMember(std::move(name), MemberKind::SingleArray, Reference{id});
}

void GraphBuilder::AddStringArray(std::string name, std::span<const std::optional<std::string>> values) {
    ObjectId id = NextId();
    StringArray array;
    array.length = int32_t(values.size());
    // The array's id comes before its elements', as the .NET serializer numbers them.
    for (size_t i = 0; i < values.size(); ++i) {
        // Null elements are left out of items, and length still counts them. On a fresh builder,
        // "a", null, "a" gives the array id 3 and the text id 4, with length 3 and items (0, 4)
        // and (2, 4).
        if (auto v = StringValue(values[i]); auto* ref = std::get_if<Reference>(&v))
            array.items.emplace_back(int32_t(i), ref->id);
    }
    graph_.Add(id, std::move(array));
    AddMember(std::move(name), MemberKind::StringArray, Reference{id});
}

Graph GraphBuilder::Take() {
    graph_.Add(kRecordRootId, std::move(root_));
    return std::move(graph_);
}

}  // namespace vrpg::nrbf
