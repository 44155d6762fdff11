#pragma once
// Builds the graph of one flat record: the root class gets object id 1, its library id 2,
// and every string and array after that an id of its own in the order they are added.
// Equal texts are stored once and shared, which the format allows.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/serialization/nrbf_graph.h"

namespace vrpg::nrbf {

// The ids a flat record's stream gives its root and library, and the first one it gives the
// objects after them.
inline constexpr ObjectId kRecordRootId = 1;
inline constexpr int32_t kRecordLibraryId = 2;
inline constexpr ObjectId kFirstObjectId = 3;

class GraphBuilder {
  public:
    GraphBuilder(std::string className, std::string libraryName);

    void AddInt32(std::string name, int32_t value);
    void AddSingle(std::string name, float value);
    void AddString(std::string name, const std::optional<std::string>& value);
    void AddInt32Array(std::string name, std::span<const int32_t> values);
    void AddSingleArray(std::string name, std::span<const float> values);
    void AddStringArray(std::string name, std::span<const std::optional<std::string>> values);

    Graph Take();

  private:
    ObjectId NextId() { return next_id_++; }
    MemberValue StringValue(const std::optional<std::string>& text);
    void AddMember(std::string name, MemberKind kind, MemberValue value);

    Graph graph_;
    ClassObject root_;
    ObjectId next_id_ = kFirstObjectId;
    std::unordered_map<std::string, ObjectId> strings_;
};

}  // namespace vrpg::nrbf
