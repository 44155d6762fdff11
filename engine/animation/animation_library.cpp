/*
 * Keeps clips by set name and controllers by name, and fills both from a line-based text form.
 * LoadFile reads a whole file and passes it to LoadText, which cuts it into lines and words and
 * gives each line to a Reader. The Reader holds one unfinished clip and one unfinished controller,
 * because their details come on later lines, and hands them to Define and DefineController when
 * the next one starts or the text ends. Order in the text therefore matters: a state can only name
 * a clip defined above it or already in the library.
 */
#include "engine/animation/animation_library.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace vrpg {

// A null clip is dropped before sets_[set] runs, so it cannot create an empty set that HasSet
// would then report.
void AnimationLibrary::Define(const std::string& set, ClipRef clip) {
    if (!clip) return;
    auto& clips = sets_[set];
    for (auto& c : clips)
        if (c->name == clip->name) {
            // Replaced in its own slot, so the order of the set stays the same and names stay
            // unique within it.
            c = std::move(clip);
            return;
        }
    clips.push_back(std::move(clip));
}

// A controller of the same name is replaced in the map; null is ignored.
void AnimationLibrary::DefineController(AnimatorControllerRef controller) {
    if (!controller) return;
    std::string name = controller->name;
    controllers_[name] = std::move(controller);
}

// Scans the set in order, comparing names. A missing set and a missing clip end in the same error
// line, so the message alone does not tell which of the two was absent.
ClipRef AnimationLibrary::Clip(std::string_view set, std::string_view name) const {
    auto it = sets_.find(set);
    if (it != sets_.end())
        for (const ClipRef& c : it->second)
            if (c->name == name) return c;
    Log::Error("animation library: no clip " + std::string(set) + "/" + std::string(name));
    return nullptr;
}

// The reference is to the stored list itself, so a later Define on the same set changes what the
// caller sees and can invalidate iterators into it.
const std::vector<ClipRef>& AnimationLibrary::Set(std::string_view set) const {
    // Static, so the empty result outlives the call that returns it by reference.
    static const std::vector<ClipRef> none;
    auto it = sets_.find(set);
    if (it != sets_.end()) return it->second;
    Log::Error("animation library: no clip set " + std::string(set));
    return none;
}

// Unlike Set, asks without logging an error, so it suits sets that may be absent.
bool AnimationLibrary::HasSet(std::string_view set) const { return sets_.find(set) != sets_.end(); }

AnimatorControllerRef AnimationLibrary::Controller(std::string_view name) const {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    Log::Error("animation library: no animator controller " + std::string(name));
    return nullptr;
}

// ---------------------------------------------------------------- text form

namespace {

// Splits at spaces and tabs without copying: each word is a view into the line, valid only while
// the line's text lives. ParseEvent also relies on this to find where a word sits in its line. A
// blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave start at the end of the line, and the check keeps them from adding
        // an empty word.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be a finite number: "1.5x" fails because parsing stops before the end, and
// "inf" or "nan" fails the isfinite check. The output may already be written when this returns
// false, so callers must not use it then.
bool ToFloat(std::string_view w, float& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

// Whole word again, so "2.5" is refused because parsing stops at the dot; a value outside the
// range of int is refused through the error code.
bool ToInt(std::string_view w, int& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// Looks a word up in a small table by exact, case-sensitive match. The output is left alone when
// nothing matches.
template <class E, size_t N>
bool FromWord(std::string_view w, const std::pair<std::string_view, E> (&table)[N], E& out) {
    for (const auto& [word, value] : table)
        if (w == word) {
            out = value;
            return true;
        }
    return false;
}

// "once" and "clamp" are two spellings of the same mode.
constexpr std::pair<std::string_view, AnimationWrapMode> kWrapModes[] = {
    {"once", AnimationWrapMode::Once},
    {"clamp", AnimationWrapMode::Once},
    {"loop", AnimationWrapMode::Loop},
    {"clampforever", AnimationWrapMode::ClampForever},
};
constexpr std::pair<std::string_view, AnimatorParameterType> kParamTypes[] = {
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"float", AnimatorParameterType::Float},
    {"trigger", AnimatorParameterType::Trigger},
};
// Only the comparisons written with an operator are here; ParseRule sets IfTrue and IfFalse itself
// from a bare or "!" name.
constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
    {"==", AnimatorConditionMode::Equals},
    {"!=", AnimatorConditionMode::NotEqual},
    {">", AnimatorConditionMode::Greater},
    {"<", AnimatorConditionMode::Less},
};

// Reads one file's worth of lines into a library; each Parse* returns an error text or "".
class Reader {
  public:
    explicit Reader(AnimationLibrary& lib) : lib_(lib) {}
    // Flush empties what it hands over, so running again after LoadText's own call adds nothing
    // twice.
    ~Reader() { Flush(); }

    // Picks the parser by the first word, so the caller must pass at least one word. The raw line
    // goes along for events, whose text argument needs the original spacing.
    std::string Line(const std::vector<std::string_view>& w, std::string_view raw) {
        std::string_view k = w[0];
        if (k == "clip") return ParseClip(w);
        if (k == "event") return ParseEvent(w, raw);
        if (k == "controller") return ParseController(w);
        if (k == "param") return ParseParam(w);
        if (k == "layer") return ParseLayer(w);
        if (k == "state") return ParseState(w);
        if (k == "rule") return ParseRule(w);
        if (k == "intstates") return ParseIntStates(w);
        return "unknown item \"" + std::string(k) + "\"";
    }

    void Flush() {
        FlushClip();
        if (controller_) lib_.DefineController(std::move(controller_));
        controller_.reset();
    }

  private:
    // The clip is built here and not in ParseClip because its events arrive on the lines after it.
    // Only the events are moved out, so the reset is what marks the clip as done.
    void FlushClip() {
        if (!clip_) return;
        lib_.Define(clipSet_,
                    MakeClip(clip_->name, clip_->length, clip_->wrapMode, std::move(clip_->events)));
        clip_.reset();
    }

    std::string ParseClip(const std::vector<std::string_view>& w) {
        // The previous clip is finished before this line is checked. If the line is bad, no clip
        // is pending, and the events below it are refused instead of landing on the wrong clip.
        FlushClip();
        if (w.size() != 5) return "clip needs: set name length wrap";
        auto c = std::make_unique<AnimationClip>();
        c->name = std::string(w[2]);
        if (!ToFloat(w[3], c->length) || c->length < 0)
            return "bad clip length \"" + std::string(w[3]) + "\"";
        if (!FromWord(w[4], kWrapModes, c->wrapMode)) return "bad wrap mode \"" + std::string(w[4]) + "\"";
        // Members are set only after every check has passed, so a half-read clip never becomes the
        // pending one.
        clipSet_ = std::string(w[1]);
        clip_ = std::move(c);
        return {};
    }

    std::string ParseEvent(const std::vector<std::string_view>& w, std::string_view raw) {
        // A state or controller line also finishes the pending clip, so events must follow their
        // clip before either of those.
        if (!clip_) return "event before any clip";
        if (w.size() < 3) return "event needs: time method";
        AnimationEvent e;
        if (!ToFloat(w[1], e.time) || e.time < 0) return "bad event time \"" + std::string(w[1]) + "\"";
        e.method = std::string(w[2]);
        if (w.size() > 3) {
            if (w[3] == "int" && w.size() == 5) {
                int v = 0;
                if (!ToInt(w[4], v)) return "bad int argument";
                e.argument = v;
            } else if (w[3] == "float" && w.size() == 5) {
                float v = 0;
                if (!ToFloat(w[4], v)) return "bad float argument";
                e.argument = v;
            } else if (w[3] == "string" && w.size() >= 5) {
                // The text runs to the end of the line, inner spaces kept.
                size_t at = static_cast<size_t>(w[4].data() - raw.data());
                // The words are views into raw, so the pointer difference is the text's offset in
                // the line. For "event 0.4 Say string Hello  there" it is 21, and the argument is
                // "Hello  there" with both spaces.
                std::string_view text = raw.substr(at);
                while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
                e.argument = std::string(text);
            } else {
                return "event argument must be: int <n> | float <x> | string <text>";
            }
        }
        // An event exactly at the clip's length is accepted; only a later one is refused.
        if (e.time > clip_->length) return "event time past the clip's length";
        clip_->events.push_back(std::move(e));
        return {};
    }

    std::string ParseController(const std::vector<std::string_view>& w) {
        FlushClip();
        // The finished controller enters the library even when this line is bad. controller_ is
        // then empty, so the layers and rules that follow are refused too. Clip lines, by
        // contrast, leave the open controller as it is.
        if (controller_) lib_.DefineController(std::move(controller_));
        if (w.size() != 2) return "controller needs: name";
        controller_ = std::make_shared<AnimatorController>();
        controller_->name = std::string(w[1]);
        return {};
    }

    std::string ParseParam(const std::vector<std::string_view>& w) {
        if (!controller_) return "param before any controller";
        if (w.size() < 3 || w.size() > 4) return "param needs: name type [default]";
        AnimatorParameterType type{};
        if (!FromWord(w[2], kParamTypes, type)) return "bad parameter type \"" + std::string(w[2]) + "\"";
        // Defaults are floats whatever the type: "true" gives 1, "false" gives 0, and a missing
        // default gives 0.
        float def = 0;
        if (w.size() == 4) {
            if (w[3] == "true")
                def = 1;
            else if (w[3] == "false")
                def = 0;
            else if (!ToFloat(w[3], def))
                return "bad parameter default";
        }
        controller_->AddParameter(std::string(w[1]), type, def);
        return {};
    }

    std::string ParseLayer(const std::vector<std::string_view>& w) {
        if (!controller_) return "layer before any controller";
        if (w.size() != 3) return "layer needs: name defaultState";
        // The default state is kept as a name and not checked, because the layer's states come on
        // later lines. Animator logs an unknown one when it enters the defaults.
        controller_->AddLayer(std::string(w[1]), std::string(w[2]));
        return {};
    }

    std::string ParseState(const std::vector<std::string_view>& w) {
        if (!controller_ || controller_->layers.empty()) return "state before any layer";
        if (w.size() < 2 || w.size() > 4) return "state needs: name [set/clip | -] [speed]";
        // The clip just above may still be pending; without this the lookup below would not find
        // it.
        FlushClip();
        ClipRef clip;
        if (w.size() >= 3 && w[2] != "-") {
            // Splits at the first slash, so "goblin/Idle" gives set "goblin" and clip "Idle", and
            // any further slash belongs to the clip name.
            size_t slash = w[2].find('/');
            if (slash == std::string_view::npos) return "state clip must be set/clip";
            clip = lib_.Clip(w[2].substr(0, slash), w[2].substr(slash + 1));
            if (!clip) return "unknown clip " + std::string(w[2]);
        }
        float speed = 1;
        if (w.size() == 4 && !ToFloat(w[3], speed)) return "bad state speed";
        // The state keeps the clip found now; a later clip line with the same name does not change
        // it.
        controller_->layers.back().states.push_back({std::string(w[1]), std::move(clip), speed});
        return {};
    }

    std::string ParseRule(const std::vector<std::string_view>& w) {
        if (!controller_ || controller_->layers.empty()) return "rule before any layer";
        if (w.size() < 3) return "rule needs: from to [conditions]";
        AnimatorTransition t;
        // "*" is stored as an empty from name.
        t.from = w[1] == "*" ? std::string() : std::string(w[1]);
        t.to = std::string(w[2]);
        // Each round uses up one to three words. For "rule Idle Run exit 0.9 speed > 0.5 !dead" it
        // takes "exit 0.9", then "speed > 0.5", then "!dead", giving an exit time and two
        // conditions.
        for (size_t i = 3; i < w.size();) {
            // Tested before the conditions, so "exit" in this place is always read as the keyword
            // and not as a parameter.
            if (w[i] == "exit") {
                if (i + 1 >= w.size() || !ToFloat(w[i + 1], t.exitTime) || t.exitTime < 0)
                    return "bad exit time";
                i += 2;
                continue;
            }
            AnimatorCondition c;
            AnimatorConditionMode mode{};
            if (i + 2 < w.size() && FromWord(w[i + 1], kModes, mode)) {
                c.parameter = std::string(w[i]);
                c.mode = mode;
                if (!ToFloat(w[i + 2], c.threshold))
                    return "bad condition value \"" + std::string(w[i + 2]) + "\"";
                i += 3;
            } else if (w[i].starts_with('!')) {
                c.parameter = std::string(w[i].substr(1));
                c.mode = AnimatorConditionMode::IfFalse;
                ++i;
            } else {
                c.parameter = std::string(w[i]);
                c.mode = AnimatorConditionMode::IfTrue;
                ++i;
            }
            // Words are never empty, so this catches a lone "!".
            if (c.parameter.empty()) return "condition without a parameter";
            t.conditions.push_back(std::move(c));
        }
        // Added only once the whole line has parsed, and in text order, which the Animator uses as
        // priority.
        controller_->layers.back().transitions.push_back(std::move(t));
        return {};
    }

    std::string ParseIntStates(const std::vector<std::string_view>& w) {
        if (!controller_ || controller_->layers.empty()) return "intstates before any layer";
        if (w.size() < 3) return "intstates needs: param value=state...";
        std::vector<std::pair<int, std::string>> pairs;
        for (size_t i = 2; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            int v = 0;
            // Refuses an entry with no "=", with no whole number before it, or with nothing after
            // it. "2=Run" becomes the pair 2 and "Run".
            if (eq == std::string_view::npos || !ToInt(w[i].substr(0, eq), v) || eq + 1 == w[i].size())
                return "intstates entry must be value=state";
            pairs.emplace_back(v, std::string(w[i].substr(eq + 1)));
        }
        // All entries are read first, so one bad entry leaves the layer without any rule from this
        // line.
        AddIntStateRules(controller_->layers.back(), std::string(w[1]), pairs);
        return {};
    }

    AnimationLibrary& lib_;
    std::string clipSet_;
    std::unique_ptr<AnimationClip> clip_;
    std::shared_ptr<AnimatorController> controller_;
};

}  // namespace

// A bad line does not stop the load or undo earlier ones, so false can still mean that most of the
// text was taken in.
bool AnimationLibrary::LoadText(std::string_view text, std::string_view source) {
    bool ok = true;
    Reader reader(*this);
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a newline the rest is the last line, and clearing the text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Files with CRLF line ends would otherwise carry the "\r" into the last word and make
        // numbers and keywords fail.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = Words(line);
        // Tests the first word, so an indented "#" is a comment too, while a "#" further along is
        // ordinary text. Skipped lines have already been counted, which keeps the logged numbers
        // right.
        if (words.empty() || words[0].starts_with('#')) continue;
        std::string error = reader.Line(words, line);
        if (!error.empty()) {
            Log::Error(std::string(source) + ":" + std::to_string(number) + ": " + error);
            ok = false;
        }
    }
    // Hands over the last clip and controller, which have no following line to finish them.
    reader.Flush();
    return ok;
}

bool AnimationLibrary::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("animation library: cannot read " + path);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until LoadText returns, which is long enough for the views taken
    // from it; the Reader copies the names it keeps.
    return LoadText(buffer.str(), path);
}

}  // namespace vrpg
