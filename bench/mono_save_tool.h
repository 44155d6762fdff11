#pragma once
// The .NET serializer's side of the save benchmarks: bench/dotnet's tool run under Mono in its
// serving mode, given the player record's stream, timing BinaryFormatter at our request.
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vrpg::bench {

class MonoSaveTool {
  public:
    // The tool serving `stream` (ours: it reads it first), or nullptr with *why set when
    // Mono is not installed or the tool does not start.
    static MonoSaveTool* Shared(const std::vector<uint8_t>& stream, std::string* why);
    ~MonoSaveTool();

    // Nanoseconds the serializer took for n serializations ("write") or deserializations
    // ("read") of the record, as its own clock measured them.
    std::optional<int64_t> Time(const char* op, int n);
    // The size of the serializer's own stream of the record.
    size_t streamBytes() const { return streamBytes_; }

  private:
    MonoSaveTool() = default;
    bool Start(const std::vector<uint8_t>& stream, std::string* why);
    std::optional<std::string> Line();

    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    std::string file_;
    size_t streamBytes_ = 0;
};

}  // namespace vrpg::bench
