#pragma once
// Comma-separated text as RFC 4180 has it: a quoted field may hold commas, doubled quotes and
// line breaks. The content tables are read through this; the game never opens files itself.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

struct CsvRecord {
    int line = 0;  // 1-based line of the file on which the record starts
    std::vector<std::string> fields;
};

enum class CsvStatus { Ok, Missing, Unreadable, Malformed };

struct CsvDocument {
    CsvStatus status = CsvStatus::Ok;
    std::string error;  // what went wrong; empty when status is Ok
    int errorLine = 0;  // 1-based line of a Malformed fault
    std::vector<CsvRecord> records;

    bool ok() const { return status == CsvStatus::Ok; }
};

// Fields are kept byte for byte (no trimming); blank lines are skipped; a UTF-8 byte order
// mark at the start is dropped. A stray quote or an unclosed quoted field is Malformed.
[[nodiscard]] CsvDocument ParseCsv(std::string_view text);
[[nodiscard]] CsvDocument ReadCsvFile(const std::filesystem::path& file);

}  // namespace vrpg
