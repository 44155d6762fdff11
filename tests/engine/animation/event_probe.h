/*
 * Turns calls arriving by method name into text entries such as "Count(3)@12", with the argument
 * in brackets and the frame after the "@". The entries gather in one list in arrival order, which
 * tests search by prefix or read back without frames.
 */
#pragma once
// A receiver of animation events that writes down what reached it, with the frame number.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace vrpg::testing {

class EventProbe : public Component {
    VRPG_COMPONENT(EventProbe)
    static void RegisterMethods(MethodTable& t) {
        t.Add("Hit", &EventProbe::Hit);
        t.Add("End", &EventProbe::End);
        t.Add("Count", &EventProbe::Count);
        t.Add("Say", &EventProbe::Say);
    }
    std::vector<std::string> seen;

    void Hit() { Note("Hit"); }
    void End() { Note("End"); }
    void Count(int n) { Note("Count(" + std::to_string(n) + ")"); }
    void Say(const std::string& s) { Note("Say(" + s + ")"); }
    int Times(const std::string& what) const {
        int n = 0;
        // The added "@" makes the match whole: "Count(1)" does not count "Count(12)@5", and plain
        // "Count" matches no entry that has an argument.
        for (auto& s : seen) n += s.starts_with(what + "@");
        return n;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& s : seen) out.push_back(s.substr(0, s.find('@')));
        return out;
    }

  private:
    void Note(const std::string& what) {
        seen.push_back(what + "@" + std::to_string(gameObject().engine().frameCount()));
    }
};

}  // namespace vrpg::testing
