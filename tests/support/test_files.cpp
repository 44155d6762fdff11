/*
 * Reads and writes whole files as raw bytes, throwing when a file cannot be opened or written, and
 * keeps a temporary folder for as long as its owning object lives.
 */
#include "tests/support/test_files.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vrpg::testing {

std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(VRPG_FIXTURES_DIR) / relative;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, also for the text built from these bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> ReadFixtureBytes(const std::string& relative) {
    return ReadBytes(FixturePath(relative));
}

std::string ReadFixtureText(const std::string& relative) {
    auto bytes = ReadFixtureBytes(relative);
    return std::string(bytes.begin(), bytes.end());
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the
    // real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vrpg::testing
