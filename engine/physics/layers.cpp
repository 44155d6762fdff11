/*
 * Keeps one table of 32 layer names for the whole program, which Define writes and the lookups
 * read by number or name. MaskOf turns names into mask bits, and an unknown one contributes no
 * bit.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace vrpg {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

bool Layers::Define(int number, std::string_view name) {
    if (number < 0 || number >= kCount || name.empty()) {
        Log::Error("layer " + std::to_string(number) + " \"" + std::string(name) + "\" cannot be defined");
        return false;
    }
    auto& names = Names();
    if (names[number] == name) return true;
    if (!names[number].empty())
        Log::Warning("layer " + std::to_string(number) + " renamed from \"" + names[number] + "\" to \"" +
                     std::string(name) + "\"");
    // Takes the name off its former number before the new one gets it: Define(7, "UI") leaves 5
    // unnamed. Run after the assignment, this loop would wipe the new entry too.
    for (auto& n : names)
        if (n == name) n.clear();
    names[number] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int number) {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return number >= 0 && number < kCount ? Names()[number] : none;
}

int LayerMask::MaskOf(std::string_view name) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) Log::Warning("layer mask: no layer is named \"" + std::string(name) + "\"");
    return Layers::Bit(layer);
}

}  // namespace vrpg
