/*
 * Finds the content folder from the running executable, which Linux names through /proc/self/exe,
 * with the caller's path as the fallback.
 */
#include "app/options/install_paths.h"

#include <system_error>

namespace vrpg {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::string ContentFolder(const std::filesystem::path& exeFolder, const std::string& builtIn) {
    if (exeFolder.empty()) return builtIn;
    // /opt/game/bin leads to /opt/game/share/village-rpg, which counts only if it has a tables
    // folder.
    std::filesystem::path installed = exeFolder.parent_path() / "share" / "village-rpg";
    std::error_code ec;
    if (std::filesystem::is_directory(installed / "tables", ec)) return installed.lexically_normal().string();
    return builtIn;
}

}  // namespace vrpg
