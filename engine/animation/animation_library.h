#pragma once
// Clips and animator controllers that content defines, found by name. Clips come in sets,
// one per model ("goblin", "angler"), since models share clip names such as "Idle".
//
// Text form (one item per line; a line starting with '#' is a comment):
//   clip <set> <name> <length> <once|loop|clamp|clampforever>
//   event <time> <method> [int <n> | float <x> | string <text...>]    (belongs to the last clip)
//   controller <name>
//   param <name> <int|bool|float|trigger> [default]
//   layer <name> <defaultState>
//   state <name> [<set>/<clip> | -] [speed]
//   rule <from|*> <to> [exit <normalizedTime>] [<param> <==|!=|>|<> <value> | <param> | !<param>]...
//   intstates <param> <value>=<state>...
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace vrpg {

class Engine;

class AnimationLibrary {
  public:
    AnimationLibrary() = default;
    explicit AnimationLibrary(Engine&) {}

    // A clip of the same name in the set is replaced.
    void Define(const std::string& set, ClipRef clip);
    void DefineController(AnimatorControllerRef controller);

    // Missing names log an error and give null / an empty set.
    ClipRef Clip(std::string_view set, std::string_view name) const;
    const std::vector<ClipRef>& Set(std::string_view set) const;
    AnimatorControllerRef Controller(std::string_view name) const;
    bool HasSet(std::string_view set) const;

    // Reads the text form; a bad line is logged with its source and number and skipped.
    // Returns false when any line was bad.
    bool LoadText(std::string_view text, std::string_view source);
    bool LoadFile(const std::string& path);

  private:
    std::map<std::string, std::vector<ClipRef>, std::less<>> sets_;
    std::map<std::string, AnimatorControllerRef, std::less<>> controllers_;
};

}  // namespace vrpg
