#pragma once
// Everything the device would tell the game about itself. The front end fills one
// AppSettings from its options and settings file; tests build their own.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/network_reachability.h"

namespace vrpg {

enum class SystemLanguage { Korean, English, Japanese, Other };

// Keys of the named string settings the game reads.
namespace AppSettingKeys {
inline constexpr std::string_view ServiceHost = "service_host";  // web service base address
inline constexpr std::string_view AdUnitId = "ad_unit_id";       // rewarded-ad unit
inline constexpr std::string_view StoreLink = "store_link";      // the app's store page
}  // namespace AppSettingKeys

struct AppSettings {
    std::string persistentDataPath = ".";  // the app's private data folder
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string version = "1.0";
    NetworkReachability internetReachability = NetworkReachability::LocalAreaNetwork;
    float screenDpi = 320;
    int screenWidth = 1280;
    int screenHeight = 720;
    int targetFrameRate = -1;  // -1: the platform's default
    int vSyncCount = 1;
    std::map<std::string, std::string, std::less<>> values;  // named settings, see AppSettingKeys
};

// Text forms for options and settings files: "ko"/"korean", "en"/"english", "ja"/"japanese",
// "other", in any case. Reachability words are read by ParseNetworkReachability.
[[nodiscard]] std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace vrpg
