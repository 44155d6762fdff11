/*
 * Turns the command line into a ServiceOptions in a single left-to-right pass, or into one error
 * message at the first argument it cannot accept. Apart from the help switches, options come as a
 * name followed by its value. The notice options share one path: the name selects a target field,
 * and the value is checked and stored there.
 */
#include "tools/service/service_options.h"

#include "engine/net/web_reply.h"

namespace vrpg::service {

namespace {
// The order must match the title and text arrays in ServiceOptions, because the same index picks
// both the suffix and the slot: 1 gives "--notice-title-en" and noticeTitles[1].
constexpr const char* kLanguages[3] = {"ko", "en", "ja"};
}

const char* ServiceUsage() {
    return "usage: village-rpg-service [options]\n"
           "  --port N                 port on 127.0.0.1 (default 8642; 0 picks a free port)\n"
           "  --db PATH                SQLite file (default village-rpg-service.sqlite)\n"
           "  --notice-version V       latest app version announced by the update notice\n"
           "  --notice-title-ko|en|ja TEXT   notice title in Korean, English, Japanese\n"
           "  --notice-text-ko|en|ja TEXT    notice text in Korean, English, Japanese\n"
           "Notice values may not contain \",\" (the reply separates its items with it).\n";
}

std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args, std::string& error) {
    ServiceOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Handled before the check for a value, as it takes none. Parsing goes on, so a bad option
        // after it is still an error.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + name;
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--db --help" names a file "--help".
        // A repeated option overwrites the earlier value.
        const std::string& value = args[++i];
        // Still null after the name tests below means that the name is unknown.
        std::optional<std::string>* notice = nullptr;
        if (name == "--port") {
            auto port = ParseWholeNumber(value);
            if (!port || *port < 0 || *port > 65535) {
                error = "--port takes a number from 0 to 65535";
                return std::nullopt;
            }
            options.port = *port;
            continue;
        }
        if (name == "--db") {
            options.databasePath = value;
            continue;
        }
        if (name == "--notice-version") notice = &options.noticeVersion;
        for (int k = 0; k < 3; ++k) {
            if (name == std::string("--notice-title-") + kLanguages[k]) notice = &options.noticeTitles[k];
            if (name == std::string("--notice-text-") + kLanguages[k]) notice = &options.noticeTexts[k];
        }
        if (!notice) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        // NoticeBody joins seven items with commas, so a title "a,b" would make eight and shift
        // those after it.
        if (value.find(',') != std::string::npos) {
            error = name + " may not contain \",\"";
            return std::nullopt;
        }
        *notice = value;
    }
    return options;
}

}  // namespace vrpg::service
