#include "engine/app/app_settings.h"

#include <algorithm>
#include <cctype>

namespace vrpg {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

bool ParseSystemLanguage(std::string_view text, SystemLanguage& out) {
    std::string t = Lower(text);
    if (t == "ko" || t == "korean") out = SystemLanguage::Korean;
    else if (t == "en" || t == "english") out = SystemLanguage::English;
    else if (t == "ja" || t == "japanese") out = SystemLanguage::Japanese;
    else if (t == "other") out = SystemLanguage::Other;
    else return false;
    return true;
}

bool ParseNetworkReachability(std::string_view text, NetworkReachability& out) {
    std::string t = Lower(text);
    if (t == "none") out = NetworkReachability::NotReachable;
    else if (t == "carrier") out = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (t == "local") out = NetworkReachability::ReachableViaLocalAreaNetwork;
    else return false;
    return true;
}

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return "korean";
        case SystemLanguage::English: return "english";
        case SystemLanguage::Japanese: return "japanese";
        case SystemLanguage::Other: break;
    }
    return "other";
}

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "none";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
        case NetworkReachability::ReachableViaLocalAreaNetwork: break;
    }
    return "local";
}

}  // namespace vrpg
