#pragma once
// What the front end was asked to do and with which settings. Settings come, weakest first,
// from the shipped defaults (<content>/settings.ini), the player's settings file
// (<data dir>/settings.ini) and the command line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

enum class FrontCommand { Play, RunScript, Save, Help, Version };

// The shortest frame a front end takes, so a script's `wait` always ends.
inline constexpr float kMinFrameStep = 1e-4f;

struct GameOptions {
    FrontCommand command = FrontCommand::Play;
    std::string scriptPath;             // run-script FILE
    std::vector<std::string> toolArgs;  // everything after "save"

    std::string dataDir;
    std::string contentDir;
    std::string systemLanguage;        // primary language subtag, lower case: "ko", "en", "fr"
    std::string serviceHost;           // base URL of the web service
    bool serviceHostChosen = false;    // set by the player (command line or their settings)
    std::string reachability = "lan";  // none | carrier | lan
    std::optional<uint64_t> seed;      // unset: play draws one, scripts use 1
    float frameStep = 1.0f / 60.0f;
    std::string adUnitId;
    std::string storeLink;
    std::string appVersion;
};

struct OptionsResult {
    GameOptions options;
    std::string error;  // empty when the command line and settings were usable
};

// Reads an environment variable; empty when unset. Injectable for tests.
using EnvLookup = std::function<std::string(std::string_view name)>;
std::string ProcessEnv(std::string_view name);

// `builtInContent` is the content folder used when no setting names one.
OptionsResult ParseGameOptions(const std::vector<std::string>& args, const EnvLookup& env,
                               const std::string& builtInContent);

// The data folder when none is given: $XDG_DATA_HOME/village-rpg, else
// ~/.local/share/village-rpg; empty when neither variable is set.
std::string DefaultDataDir(const EnvLookup& env);
// The system language from the locale variables, "en" for the C locale or none.
std::string SystemLanguageFromLocale(const EnvLookup& env);

std::string UsageText();

}  // namespace vrpg
