/*
 * Turns the command line, the environment and two settings files into one GameOptions or an error
 * text. The order of the steps matters: the command line is gathered first as raw text, since it
 * may name the data folder, and the player's settings there may name the content folder, whose own
 * settings are read last. The three maps are then merged, stronger ones overwriting weaker, and
 * only the merged result is checked and converted. Help and version return before any settings
 * file is read.
 */
#include "app/options/game_options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "app/options/settings_file.h"
#include "app/terminal/key_help.h"
#include "engine/core/log.h"
#include "engine/net/web_settings.h"

namespace vrpg {

namespace {

// Every key a settings file or the command line may carry.
constexpr std::string_view kKeys[] = {"data-dir",     "content",    "system-language", "service-host",
                                      "reachability", "seed",       "frame-step",      "ad-unit-id",
                                      "store-link",   "app-version"};

bool KnownKey(std::string_view key) {
    for (auto k : kKeys)
        if (k == key) return true;
    return false;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "ko", "ko_KR.UTF-8", "ja-JP" -> the primary subtag; empty when it is no language tag.
std::string PrimaryLanguage(std::string_view tag) {
    size_t n = 0;
    while (n < tag.size() && std::isalpha(static_cast<unsigned char>(tag[n]))) ++n;
    // "ko_KR.UTF-8" stops at the underscore with n = 2 and gives "ko". "C" has n = 1 and gives
    // nothing, while "POSIX" passes as "posix" and is left to the locale lookup.
    if (n < 2 || n > 8) return {};
    if (n < tag.size() && tag[n] != '_' && tag[n] != '-' && tag[n] != '.' && tag[n] != '@') return {};
    return Lower(tag.substr(0, n));
}

bool ParseFloat(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    // The end check refuses trailing text: "1.5s" parses as 1.5 but stops before the "s". Unlike
    // strtof, from_chars does not depend on the locale's decimal point.
    return ec == std::errc{} && p == e;
}

// Converts the merged text into typed fields and stops at the first bad one, so after an error the
// options are only partly filled. A missing key leaves what `o` already holds, such as the
// locale's language or the 1/60 frame step.
std::string Check(const SettingMap& s, GameOptions& o) {
    auto get = [&](std::string_view key) -> const std::string* {
        auto it = s.find(key);
        return it == s.end() ? nullptr : &it->second;
    };
    if (auto* v = get("system-language")) {
        o.systemLanguage = PrimaryLanguage(*v);
        if (o.systemLanguage.empty()) return "system-language: not a language code: " + *v;
    }
    if (auto* v = get("reachability")) {
        std::string r = Lower(*v);
        // "local" is accepted as another word for "lan"; only "lan" is stored.
        if (r == "local") r = "lan";
        if (r != "none" && r != "carrier" && r != "lan")
            return "reachability: expected none, carrier or lan, got " + *v;
        o.reachability = r;
    }
    if (auto* v = get("seed")) {
        uint64_t seed = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        // For an unsigned target from_chars takes no minus sign, so "-1" is refused, as are "12x"
        // and numbers too large for 64 bits.
        if (v->empty() || ec != std::errc{} || p != v->data() + v->size())
            return "seed: expected a whole number, got " + *v;
        o.seed = seed;
    }
    if (auto* v = get("frame-step")) {
        // The range test below is written as a negation so that NaN, which from_chars can produce,
        // fails it too.
        float step = 0;
        // A step far below a frame would make any wait take for ever.
        if (!ParseFloat(*v, step) || !(step >= kMinFrameStep && step <= 1))
            return "frame-step: expected seconds from 0.0001 to 1, got " + *v;
        o.frameStep = step;
    }
    if (auto* v = get("service-host")) {
        if (!ParseServiceHost(*v))
            return "service-host: expected an address such as http://host:port/path, got " + *v;
        o.serviceHost = *v;
    }
    if (auto* v = get("app-version")) {
        // The number serves only as a check; the text is kept as written, so "1.20" does not
        // become "1.2". "1.2.3" is refused because parsing ends at the second dot.
        float version = 0;
        if (!ParseFloat(*v, version)) return "app-version: expected a number such as 1.2, got " + *v;
        o.appVersion = *v;
    }
    if (auto* v = get("ad-unit-id")) o.adUnitId = *v;
    if (auto* v = get("store-link")) o.storeLink = *v;
    return {};
}

}  // namespace

std::string ProcessEnv(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise; hence the copy.
    const char* v = std::getenv(std::string(name).c_str());
    return v ? v : "";
}

std::string DefaultDataDir(const EnvLookup& env) {
    std::string xdg = env("XDG_DATA_HOME");
    // The XDG rules ignore a relative path here.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/village-rpg";
    std::string home = env("HOME");
    if (home.empty()) return {};
    return home + "/.local/share/village-rpg";
}

std::string SystemLanguageFromLocale(const EnvLookup& env) {
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C with
    // LANG=ko_KR.UTF-8 gives "en", not "ko".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = env(var);
        if (v.empty()) continue;
        std::string lang = PrimaryLanguage(v);
        return lang.empty() || lang == "c" || lang == "posix" ? "en" : lang;
    }
    return "en";
}

OptionsResult ParseGameOptions(const std::vector<std::string>& args, const EnvLookup& env,
                               const std::string& builtInContent) {
    OptionsResult r;
    GameOptions& o = r.options;
    SettingMap cli;
    bool haveCommand = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Everything after the command goes to the save tool untouched, even words like --help.
        // The program's entry handles a leading "save" itself, so this serves one that follows
        // options, as in `--seed 3 save ...`.
        if (haveCommand && o.command == FrontCommand::Save) {
            o.toolArgs.push_back(a);
            continue;
        }
        if (a == "-h" || a == "--help" || a == "help") {
            o.command = FrontCommand::Help;
            return r;
        }
        if (a == "--version") {
            o.command = FrontCommand::Version;
            return r;
        }
        if (a.rfind("--", 0) == 0) {
            std::string key = a.substr(2), value;
            // Splits at the first "=", so a value may contain more of them. "--seed=" counts as an
            // empty value and does not take the next argument.
            size_t eq = key.find('=');
            if (eq != std::string::npos) {
                value = key.substr(eq + 1);
                key.resize(eq);
            }
            if (!KnownKey(key)) {
                r.error = "unknown option --" + key;
                return r;
            }
            if (eq == std::string::npos) {
                if (i + 1 >= args.size()) {
                    r.error = "option --" + key + " needs a value";
                    return r;
                }
                // The next argument is the value whatever it looks like, and advancing `i` keeps
                // the loop from reading it again.
                value = args[++i];
            }
            // A repeated option overwrites the earlier one, so the last wins.
            cli[key] = value;
            continue;
        }
        // A bare word after the command can only be the script's path, and only once. With no
        // command at all, the default Play stands.
        if (haveCommand) {
            if (o.command == FrontCommand::RunScript && o.scriptPath.empty()) {
                o.scriptPath = a;
                continue;
            }
            r.error = "unexpected argument " + a;
            return r;
        }
        haveCommand = true;
        if (a == "play") {
            o.command = FrontCommand::Play;
        } else if (a == "run-script") {
            o.command = FrontCommand::RunScript;
        } else if (a == "save") {
            o.command = FrontCommand::Save;
        } else {
            r.error = "unknown command " + a;
            return r;
        }
    }
    if (o.command == FrontCommand::RunScript && o.scriptPath.empty()) {
        r.error = "run-script needs a script file";
        return r;
    }

    auto it = cli.find("data-dir");
    // An option given with an empty value is an error below instead of falling back to the default
    // folder.
    o.dataDir = it != cli.end() ? it->second : DefaultDataDir(env);
    if (o.dataDir.empty()) {
        r.error = it != cli.end()
                      ? "data-dir: expected a folder, got an empty value"
                      : "no data folder: give --data-dir DIR (neither XDG_DATA_HOME nor HOME is set)";
        return r;
    }
    SettingMap player;
    // The result is not needed: a missing file simply leaves the map empty.
    ReadSettingsFile((std::filesystem::path(o.dataDir) / "settings.ini").string(), player);
    if (player.erase("data-dir"))
        Log::Warning("settings.ini: data-dir cannot be set from inside the data folder; ignored");
    for (auto i = player.begin(); i != player.end();) {
        if (KnownKey(i->first)) {
            ++i;
            continue;
        }
        Log::Warning("settings.ini: unknown setting " + i->first + ", ignored");
        // erase returns the next entry, so the loop advances by hand only past entries it keeps.
        i = player.erase(i);
    }

    // Settled before the content's settings are read, so a "content" key in that file has no
    // effect.
    if (auto c = cli.find("content"); c != cli.end()) {
        o.contentDir = c->second;
    } else if (auto p = player.find("content"); p != player.end()) {
        o.contentDir = p->second;
    } else {
        o.contentDir = builtInContent;
    }
    // Filled weakest first: with seed = 5 in the player's file and --seed 7, the 7 is written last
    // and stays.
    SettingMap merged;
    ReadSettingsFile((std::filesystem::path(o.contentDir) / "settings.ini").string(), merged);
    for (auto& [k, v] : player) merged[k] = v;
    for (auto& [k, v] : cli) merged[k] = v;

    // Must come before Check, which replaces it when system-language is set.
    o.systemLanguage = SystemLanguageFromLocale(env);
    // A host found only in the content's settings does not count as the player's choice.
    o.serviceHostChosen = cli.count("service-host") > 0 || player.count("service-host") > 0;
    r.error = Check(merged, o);
    return r;
}

std::string UsageText() {
    return "usage: village-rpg [play] [options]\n"
           "       village-rpg --version | --help\n"
           "       village-rpg run-script FILE [options]\n"
           "       village-rpg save ...\n"
           "options:\n"
           "  --data-dir DIR           the player's data folder (default: $XDG_DATA_HOME/village-rpg)\n"
           "  --content DIR            the game's content folder (default: the shipped content)\n"
           "  --system-language CODE   the phone's language: ko, en, ja, fr, ... (default: the locale)\n"
           "  --service-host URL       the game's web service (default: play starts its own on this "
           "machine)\n"
           "  --reachability MODE      none, carrier or lan\n"
           "  --seed N                 the random seed\n"
           "  --frame-step SECONDS     the length of one frame (default 1/60)\n"
           "The same keys (without --) may stand in <data dir>/settings.ini, one \"key = value\" a line;\n"
           "ad-unit-id, store-link and app-version are settings too.\n"
           "\n" +
           KeyHelpText();
}

}  // namespace vrpg
