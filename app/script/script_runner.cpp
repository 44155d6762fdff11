/*
 * Plays parsed commands in order against a GameSession and stops at the first that fails.
 * RunScriptFile parses the script, starts the session and calls RunScript; RunLines then echoes
 * each command and passes it to Run. For until and loop, Run calls RunUntil, which comes back to
 * Run for the expectation and to RunLines for a loop's body. A command reports failure as a
 * non-empty string, which RunLines joins to its line in a Failure. A quit signal is looked for
 * after each command and outranks other outcomes.
 */
#include "app/script/script_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/front/front_view.h"
#include "app/front/view_printer.h"
#include "app/game_session.h"
#include "app/quit_signal.h"
#include "engine/core/engine.h"

namespace vrpg {

namespace {

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Quoted(const std::vector<std::string>& texts) {
    if (texts.empty()) return "(no visible text)";
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return out;
}

// A null `at` means success. It points into the command list being run, so that list has to
// outlive the Failure. `what` stays empty when a quit signal ended the run.
struct Failure {
    const ScriptCommand* at = nullptr;  // the innermost line that failed
    std::string what;
};

Failure RunLines(GameSession& s, const std::vector<ScriptCommand>& lines, std::ostream& out, int depth);
std::string Run(GameSession& s, const ScriptCommand& c, std::ostream& out, int depth, Failure& inner);

// Stream formatting gives 2.5 and 10 where std::to_string would give 2.500000 and 10.000000.
std::string Seconds(double s) {
    std::ostringstream text;
    text << s;
    return text.str();
}

// until and loop: the expectation is looked at before every frame (until) or every pass of
// the body (loop), and the wait ends in failure once its seconds of unscaled time are spent.
std::string RunUntil(GameSession& s, const ScriptCommand& c, std::ostream& out, int depth, Failure& inner) {
    const Engine& e = s.engine();
    const double deadline = e.unscaledTime() + c.number;
    for (;;) {
        // The parser allows only plain expectations as a condition, and Run fills its last
        // argument only for until and loop, so nothing is lost by ignoring it.
        Failure unused;
        std::string missing = Run(s, c.condition.front(), out, depth, unused);
        // Asked before the limits below, so an expectation that already holds costs no frame, one
        // that comes true in the last frame still counts, and one that holds once the game has
        // quit succeeds.
        if (missing.empty()) return {};
        if (s.hasQuit()) return "the game quit before it held: " + missing;
        // Tested between passes only, so a loop's body that has begun is not cut short by it: with
        // a limit of 5 s and a body of 2 s, passes start at about 0, 2 and 4, and the failure
        // comes at about 6.
        if (e.unscaledTime() >= deadline) return "not within " + Seconds(c.number) + " s: " + missing;
        if (c.op == ScriptOp::Until) {
            s.Step();
            continue;
        }
        const int64_t frame = e.frameCount();
        inner = RunLines(s, c.body, out, depth + 1);
        // This text is not printed: RunLines reports `inner`, the line in the body, in its place.
        if (inner.at) return "in the loop";
        // The deadline comes nearer only as frames pass. A body of show alone would otherwise
        // repeat for ever, so a pass without a frame is a failure.
        if (e.frameCount() == frame) return "the loop's lines let no game time pass";
    }
}

// Runs one command; returns what went wrong, or an empty string. A failure inside a loop's
// body also names that line in `inner`.
std::string Run(GameSession& s, const ScriptCommand& c, std::ostream& out, int depth, Failure& inner) {
    const auto& w = c.words;
    // Expectations stay allowed so that a script can check what the game left behind after
    // quitting, such as its saved files.
    if (s.hasQuit() && !IsExpectation(c.op)) return "the game has quit; only show and expect-... may follow";
    switch (c.op) {
        case ScriptOp::Wait:
            s.RunSeconds(static_cast<float>(c.number));
            return {};
        case ScriptOp::Frames:
            // The parser lets only whole numbers through, so the cast cuts off no fraction.
            s.RunFrames(static_cast<int>(c.number));
            return {};
        case ScriptOp::WaitReplies:
            return s.RunUntilRepliesDelivered();
        case ScriptOp::Press:
            return s.Press(w[0]);
        case ScriptOp::Type:
            return s.Type(w[0], w[1]);
        case ScriptOp::Stick: {
            // A refused stick returns before any time passes. Otherwise it is held for the given
            // seconds and then released, so the push does not run on into the next command.
            std::string error = s.HoldStick({static_cast<float>(c.dx), static_cast<float>(c.dy)});
            if (!error.empty()) return error;
            s.RunSeconds(static_cast<float>(c.number));
            s.ReleaseStick();
            return {};
        }
        case ScriptOp::Back:
            s.TapBack();
            s.Step();  // the game sees the key in this frame
            return {};
        case ScriptOp::Pause:
            s.Pause(true);
            return {};
        case ScriptOp::Resume:
            s.Pause(false);
            return {};
        case ScriptOp::Quit:
            s.Quit();
            return {};
        case ScriptOp::Set:
            return s.SetState(w[0], w[1]);
        case ScriptOp::ExpectState:
            return s.ExpectState(w[0], w[1]);
        case ScriptOp::Goto:
            return s.Goto(w[0]);
        case ScriptOp::Show:
            PrintView(s.View(), out);
            return {};
        case ScriptOp::ExpectScene: {
            const Engine& e = s.engine();
            // An argument of digits alone is compared with the index as text, so "3" matches scene
            // 3 but "03" does not, and a scene whose name is all digits can be asked for only by
            // its index.
            bool match =
                AllDigits(w[0]) ? std::to_string(e.activeSceneIndex()) == w[0] : e.activeSceneName() == w[0];
            if (match) return {};
            return "the scene is " + (e.activeSceneName().empty() ? "(unnamed)" : e.activeSceneName()) +
                   " (" + std::to_string(e.activeSceneIndex()) + ")";
        }
        case ScriptOp::ExpectText: {
            std::vector<std::string> texts = s.View().AllTexts();
            // Part of one text is enough, with upper and lower case as written; words spread over
            // two texts do not match.
            for (const std::string& t : texts)
                if (t.find(w[0]) != std::string::npos) return {};
            return "no visible text contains it; visible: " + Quoted(texts);
        }
        case ScriptOp::ExpectGauge: {
            // The percent as `show` prints it, rounded to a whole number.
            std::vector<std::string> shown;
            for (const ViewWindow& window : s.View().windows)
                for (const ViewGauge& g : window.gauges) {
                    // A fill of 0.756 becomes "76". The argument is compared as text, so a script
                    // writes 76 without a percent sign.
                    const std::string percent = std::to_string(std::lround(g.fill * 100));
                    if (g.name == w[0] && percent == w[1]) return {};
                    shown.push_back(g.name + " " + percent + "%");
                }
            return "no gauge " + w[0] + " at " + w[1] + "%; gauges shown: " + Quoted(shown);
        }
        case ScriptOp::ExpectFile: {
            // Three words ask for a saved field and its value, one word only for the file's
            // existence.
            if (w.size() == 3) return s.ExpectSavedField(w[0], w[1], w[2]);
            std::string error;
            if (s.DataFileExists(w[0], error)) return {};
            return error.empty() ? "no file " + w[0] + " in " + s.options().dataDir : error;
        }
        case ScriptOp::ExpectCaptions: {
            // One view serves all the checks, so they judge the same moment. Their findings are
            // joined with "; " so that one run shows them together, and no finding leaves the
            // string empty, which is success.
            const FrontView view = s.View();
            std::vector<std::string> named = NamesShownAsCaptions(view);
            std::vector<std::string> english = EnglishLeftovers(view);
            std::string failure;
            if (!named.empty()) failure = "object names shown as texts: " + Quoted(named);
            std::vector<std::string> bare = ButtonsWithoutCaption(view);
            if (!bare.empty())
                failure +=
                    (failure.empty() ? "" : "; ") + std::string("buttons without a caption: ") + Quoted(bare);
            if (!english.empty())
                failure += (failure.empty() ? "" : "; ") + std::string("English texts in a ") +
                           (view.languageCode == 1 ? "Korean" : "Japanese") + " game: " + Quoted(english);
            return failure;
        }
        case ScriptOp::Until:
        case ScriptOp::Loop:
            return RunUntil(s, c, out, depth, inner);
    }
    return {};
}

// Ends at the first failure. `depth` is the number of loops around these lines and indents their
// echo by two blanks each.
Failure RunLines(GameSession& s, const std::vector<ScriptCommand>& lines, std::ostream& out, int depth) {
    for (const ScriptCommand& c : lines) {
        // Flushed: whoever watches the transcript sees how far the script has come.
        out << std::string(2 * depth, ' ') << "> " << c.source << std::endl;
        Failure inner;
        std::string failure = Run(s, c, out, depth, inner);
        // Tested before the failure, because a command cut short by the signal may report one. The
        // levels around do the same, so for a signal inside a loop the outermost loop is the line
        // named.
        if (QuitSignalReceived()) return {&c, {}};
        // The line inside the loop goes before the loop's own, as it shows where the script really
        // stopped.
        if (inner.at) return inner;
        if (!failure.empty()) return {&c, failure};
    }
    return {};
}

// Included scripts are looked up beside the script, then in its parent folder (so that the
// later starts in NAME/ share the openings of NAME.vrs); only relative names that stay
// inside those folders.
ScriptOpener ScriptFileOpener(const std::string& scriptPath) {
    namespace fs = std::filesystem;
    // The returned function keeps its own copy of the folder and so does not depend on scriptPath
    // living on.
    const fs::path folder = fs::path(scriptPath).parent_path();
    return [folder](const std::string& name, std::string* error) -> std::optional<std::string> {
        const fs::path relative(name);
        // Judged by the written path alone: "a/../b.vrs" is refused although it leads back to the
        // same folder.
        bool inside = !relative.empty() && relative.is_relative();
        for (const fs::path& part : relative)
            if (part == "..") inside = false;
        if (!inside) {
            *error = "an include names a relative path without \"..\"";
            return std::nullopt;
        }
        // The script's own folder comes first, so a file there hides one of the same name in the
        // parent. The error_code form of the test gives false for a missing file instead of
        // throwing.
        for (const fs::path& base : {folder, folder.parent_path()}) {
            std::error_code ec;
            if (!fs::is_regular_file(base / relative, ec)) continue;
            std::ifstream in(base / relative, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (in.bad()) break;
            return text.str();
        }
        *error = "no such script beside " + folder.string() + " or in its parent folder";
        return std::nullopt;
    };
}

}  // namespace

int RunScript(GameSession& session, const std::vector<ScriptCommand>& commands, std::ostream& out) {
    Failure failure = RunLines(session, commands, out, 0);
    if (int signal = QuitSignalReceived()) {
        session.Quit();  // a signal between frames has not quit the game yet
        // `at` is null when the signal came after the last command's check; the line is then given
        // as 0.
        out << "STOPPED at line " << (failure.at ? failure.at->line : 0) << " by signal " << signal
            << ": the game quit, as a player's quit does, before the script finished\n";
        return 1;
    }
    if (failure.at) {
        out << "FAILED at line " << failure.at->line << ": " << failure.at->source << "\n  " << failure.what
            << "\n";
        return 1;
    }
    out << "script finished: every expectation held\n";
    return 0;
}

int RunScriptFile(const GameOptions& options, std::ostream& out) {
    std::ifstream in(options.scriptPath, std::ios::binary);
    if (!in) {
        out << "cannot read the script " << options.scriptPath << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsed before the session is made, so a bad script is reported without starting a game.
    ScriptParseResult parsed = ParseScript(text.str(), ScriptFileOpener(options.scriptPath));
    if (!parsed.error.empty()) {
        out << options.scriptPath << ": " << parsed.error << "\n";
        return 1;
    }
    GameOptions opts = options;
    if (!opts.seed) opts.seed = 1;  // scripts replay the same game
    GameSession session(opts);
    session.WaitForRepliesEachFrame(true);
    if (std::string error = session.Start(); !error.empty()) {
        out << error << "\n";
        return 1;
    }
    return RunScript(session, parsed.commands, out);
}

}  // namespace vrpg
