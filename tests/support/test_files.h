#pragma once
// Files for tests: the shipped fixtures, and a fresh folder per test that is removed after.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vrpg::testing {

std::filesystem::path FixturePath(const std::string& relative);
std::vector<uint8_t> ReadFixtureBytes(const std::string& relative);
std::string ReadFixtureText(const std::string& relative);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace vrpg::testing
