/*
 * Builds a one-object graph whose members are all null and keeps only the opening of its stream,
 * so the head comes from the graph writer and no second copy of the layout exists.
 */
#include "engine/serialization/record_shape.h"

#include "engine/serialization/graph_builder.h"
#include "engine/serialization/nrbf_writer.h"

namespace vrpg::nrbf {

RecordShape MakeRecordShape(std::string_view className, std::string_view libraryName,
                            std::span<const std::pair<std::string_view, MemberKind>> members) {
    Graph shape;
    shape.rootId = kRecordRootId;
    shape.libraries.push_back(Library{kRecordLibraryId, std::string(libraryName)});
    ClassObject root{std::string(className), kRecordLibraryId, {}};
    RecordShape out;
    for (const auto& [name, kind] : members) {
        // The null is a placeholder, since the head ends before the first value.
        root.members.push_back(ClassMember{std::string(name), kind, Null{}});
        out.kinds.push_back(kind);
    }
    shape.Add(kRecordRootId, std::move(root));
    out.head = StreamHead(shape);
    return out;
}

}  // namespace vrpg::nrbf
