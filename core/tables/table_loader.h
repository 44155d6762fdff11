#pragma once
// Fills one table from a parsed CSV file.
//
// File layout: the first record is the header, the column names in the table's own order
// (Index first). Every later record is a row of the current sheet. A record whose first field
// starts with "#sheet" begins a new sheet named by the rest of that field ("#sheet Spring
// prices" names it "Spring prices"); rows before any such record form the first sheet, which
// a "#sheet" record directly under the header may name. Only the first sheet is read by the
// game, but every sheet is checked, so a broken spare sheet is found at start-up too.
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/io/csv_reader.h"

namespace vrpg {

namespace table_loader_detail {

std::string Where(std::string_view file, int line);
std::string Where(std::string_view file, int line, int row, std::string_view column);
// Checks the header against the expected column names; empty when they match.
std::string CheckHeader(std::string_view file, const CsvRecord& header,
                        const std::vector<std::string_view>& expected);
[[nodiscard]] bool ParseInt(const std::string& text, int& out);
[[nodiscard]] bool ParseFloat(const std::string& text, float& out);
std::string BadValue(const std::string& text, std::string_view wanted);

}  // namespace table_loader_detail

// Empty on success; otherwise the first fault, naming `file` (as the message should show it).
template <typename Table>
std::string FillTable(const CsvDocument& doc, std::string_view file, Table& table) {
    namespace d = table_loader_detail;
    using Param = typename Table::Param;
    const auto& columns = Table::Columns();
    table.sheets.clear();

    if (doc.records.empty()) return std::string(file) + ": the header row is missing";
    std::vector<std::string_view> names;
    for (const auto& c : columns) names.push_back(c.name);
    if (std::string error = d::CheckHeader(file, doc.records.front(), names); !error.empty()) return error;

    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        const CsvRecord& record = doc.records[r];
        if (record.fields.empty()) continue;
        if (record.fields.front().starts_with("#sheet")) {
            std::string_view name = std::string_view(record.fields.front()).substr(6);
            while (name.starts_with(' ')) name.remove_prefix(1);
            table.sheets.push_back({std::string(name), {}});
            continue;
        }
        if (table.sheets.empty()) table.sheets.emplace_back();
        auto& list = table.sheets.back().list;
        const int row = static_cast<int>(list.size());
        if (record.fields.size() != columns.size())
            return d::Where(file, record.line) + ": row " + std::to_string(row) + " has " +
                   std::to_string(record.fields.size()) + " values, the header has " +
                   std::to_string(columns.size());
        Param param{};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string& text = record.fields[c];
            std::string problem;
            std::visit(
                [&](auto member) {
                    auto& field = param.*member;
                    using Field = std::remove_reference_t<decltype(field)>;
                    if constexpr (std::is_same_v<Field, int>) {
                        if (!d::ParseInt(text, field)) problem = d::BadValue(text, "a whole number");
                    } else if constexpr (std::is_same_v<Field, float>) {
                        if (!d::ParseFloat(text, field)) problem = d::BadValue(text, "a number");
                    } else {
                        field = text;
                    }
                },
                columns[c].member);
            if (!problem.empty()) return d::Where(file, record.line, row, columns[c].name) + ": " + problem;
        }
        list.push_back(std::move(param));
    }
    return {};
}

}  // namespace vrpg
