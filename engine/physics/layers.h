#pragma once
// Object layers by number (0..31) and name, shared by the whole program like project
// settings: the game defines its layer names once at start-up; tests may add their own.
#include <string>
#include <string_view>

namespace vrpg {

class Layers {
  public:
    static constexpr int kCount = 32;
    // Names layer `number`; a name lives on one number only. False (and a log line) for a
    // number outside 0..31 or an empty name.
    static bool Define(int number, std::string_view name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range number.
    static const std::string& LayerToName(int number);
    // The mask bit of a layer; 0 for a number outside 0..31 (so an unknown layer masks nothing).
    static constexpr int Bit(int number) {
        return number >= 0 && number < kCount ? static_cast<int>(1u << static_cast<unsigned>(number)) : 0;
    }
    static constexpr bool InMask(int number, int mask) { return (Bit(number) & mask) != 0; }
};

struct LayerMask {
    // Mask of the named layers; a name no layer has adds nothing and logs a warning.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return (0 | ... | MaskOf(std::string_view(names)));
    }
    static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
    static const std::string& LayerToName(int number) { return Layers::LayerToName(number); }

  private:
    static int MaskOf(std::string_view name);
};

}  // namespace vrpg
