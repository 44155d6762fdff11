// The clip library's text form: what content writes, and what happens to bad lines.
#include "engine/animation/animation_library.h"

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine/animation/event_probe.h"

namespace vrpg {
namespace {

// A raw string, so the spacing reaches the parser untouched, down to the two spaces inside the Say
// text. The exit rule needs both a cast played through and isSet false, and isSet starts true, so
// the angler stays in FishingCasting until the test clears it.
constexpr const char* kAngler = R"(# the angler at the fishing spot
clip angler Idle 1 loop
clip angler FishingCasting 0.5 once
event 0.25 Say string <color=#099802>cast  away</color>
event 0.5 Count int 20
clip angler FishingFail 1 clampforever
event 1 End

controller angler
param state int 0
param isSet bool true
layer Base Idle
state Idle angler/Idle
state FishingCasting angler/FishingCasting
state FishingFail angler/FishingFail 2
intstates state 0=Idle 20=FishingCasting 25=FishingFail
rule FishingCasting Idle exit 1 !isSet
)";

TEST(AnimationLibraryTest, TheTextFormDefinesClipsAndAWorkingController) {
    Engine engine{EngineConfig{0.125f, 1}};
    LogCapture log;
    auto& lib = engine.Service<AnimationLibrary>();
    ASSERT_TRUE(lib.LoadText(kAngler, "angler.anim"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_EQ(lib.Set("angler").size(), 3u);
    ClipRef cast = lib.Clip("angler", "FishingCasting");
    ASSERT_TRUE(cast);
    EXPECT_FLOAT_EQ(cast->length, 0.5f);
    ASSERT_EQ(cast->events.size(), 2u);
    // std::get throws when the variant holds another type, so these two lines check the parsed
    // argument's type as well as its value.
    EXPECT_EQ(std::get<std::string>(cast->events[0].argument), "<color=#099802>cast  away</color>");
    EXPECT_EQ(std::get<int>(cast->events[1].argument), 20);
    EXPECT_EQ(lib.Clip("angler", "FishingFail")->wrapMode, AnimationWrapMode::ClampForever);

    GameObject* angler = engine.NewObject("Angler");
    auto& probe = angler->AddComponent<testing::EventProbe>();
    auto& ani = angler->AddComponent<Animator>();
    ani.SetController(lib.Controller("angler"));
    EXPECT_TRUE(ani.GetBool("isSet"));
    ani.SetInteger("state", 20);
    // Four frames of 0.125 s make 0.5 s, the full length of the cast. Count sits exactly on that
    // end and must still fire in the fourth frame.
    engine.RunFrames(4);
    EXPECT_EQ(probe.Names(),
              (std::vector<std::string>{"Say(<color=#099802>cast  away</color>)", "Count(20)"}));
    // The cast has already played through, so isSet was the one condition still holding the exit
    // rule back.
    ani.SetBool("isSet", false);
    ani.SetInteger("state", 7);  // no rule for 7: the exit rule takes the angler back
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Idle");

    // The same clips serve the legacy component.
    auto& legacy = engine.NewObject("Bobber")->AddComponent<Animation>();
    legacy.AddClips(lib.Set("angler"));
    EXPECT_EQ(legacy.GetClipCount(), 3);
}

TEST(AnimationLibraryTest, BadLinesAreLoggedWithTheirPlaceAndSkipped) {
    // Lines before the bad one are valid and only set the scene: "event 2 Hit" needs a clip of
    // length 1 above it, or the complaint would be about the missing clip instead of the time.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"clip s A abc once", "bad clip length"},
        {"clip s A 1 sometimes", "bad wrap mode"},
        {"clip s A 1", "clip needs"},
        {"event 0.5 Hit", "event before any clip"},
        {"clip s A 1 once\nevent 2 Hit", "past the clip's length"},
        {"clip s A 1 once\nevent 0.5 Hit int x", "bad int argument"},
        {"clip s A 1 once\nevent 0.5 Hit double 2", "event argument must be"},
        {"param state int", "param before any controller"},
        {"controller c\nparam state number", "bad parameter type"},
        {"controller c\nlayer Base Idle\nstate Idle nosuch/clip", "unknown clip"},
        {"controller c\nlayer Base Idle\nintstates state 1:Run", "value=state"},
        {"controller c\nlayer Base Idle\nrule * Run exit -1", "bad exit time"},
        {"dance", "unknown item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh library for each case, so that no clip or controller from an earlier text gives
        // a stray event or param line something to attach to.
        AnimationLibrary lib;
        LogCapture log;
        EXPECT_FALSE(lib.LoadText(c.text, "bad.anim"));
        EXPECT_TRUE(log.Contains(c.error)) << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_TRUE(log.Contains("bad.anim:"));
    }
    // Good lines around a bad one still count.
    AnimationLibrary lib;
    LogCapture log;
    EXPECT_FALSE(
        lib.LoadText("clip s A 1 once\nevent x Hit\nevent 0.5 End\nclip s B 2 loop\n", "mixed.anim"));
    EXPECT_TRUE(log.Contains("mixed.anim:2:"));
    ASSERT_EQ(lib.Set("s").size(), 2u);
    EXPECT_EQ(lib.Clip("s", "A")->events.size(), 1u);
    EXPECT_FALSE(lib.LoadFile("/nonexistent/clips.anim"));
}

}  // namespace
}  // namespace vrpg
