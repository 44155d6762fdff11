#pragma once
// Small helpers for table tests: a scratch folder of CSV files and tables built in code.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/tables/data_tables.h"

namespace vrpg::testing {

// A fresh folder under the system temp dir (per process, so parallel test runs never share
// one), removed again when the helper goes.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("vrpg-tables-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

// A first sheet holding `rows`, in order.
template <typename Table, typename... Rows>
void SetRows(Table& table, Rows... rows) {
    table.sheets.clear();
    table.sheets.push_back({"", {rows...}});
}

}  // namespace vrpg::testing
