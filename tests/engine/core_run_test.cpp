// The frame's quick answers (whether a component's callbacks run, isActiveAndEnabled, the
// tag looked up last) follow every way what they stand for can change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

// Counts into the test's own tally, which outlives a destroyed counter.
struct Tally {
    int updates = 0, lateUpdates = 0;
};

// Counts only when a tally is attached, so `early`, which has none, can run its onUpdate without
// adding to the scene's numbers.
class Counter : public Component {
    VRPG_COMPONENT(Counter)
    Tally* tally = nullptr;
    std::function<void()> onUpdate;  // runs once, from inside the frame
    void Update() override {
        if (tally) ++tally->updates;
        // The action is moved into a local before it runs, so it may assign a new onUpdate without
        // replacing the function that is executing.
        if (auto act = std::move(onUpdate)) {
            // A moved-from std::function is left in an unspecified state; without this reset the
            // next Update could run the action a second time.
            onUpdate = nullptr;
            act();
        }
    }
    void LateUpdate() override {
        if (tally) ++tally->lateUpdates;
    }
};

// `counter` sits on `object` under `parent`; `early` updates before it every frame.
struct Scene {
    // Members initialise in declaration order, and the objects below are made through `engine`, so
    // it has to stay first.
    Engine engine;
    Tally tally;
    GameObject* parent = engine.NewObject("parent");
    GameObject* object = engine.NewObject("object", &parent->transform());
    // Its object is made after `object`, but this component is added before `counter`; the
    // in-frame cases need its Update to come first.
    Counter* early = &engine.NewObject("early")->AddComponent<Counter>();
    Counter* counter = &object->AddComponent<Counter>();
    Scene() { counter->tally = &tally; }
};

struct Change {
    const char* name;
    std::function<void(Scene&)> act;
    bool runsAfter;  // what isActiveAndEnabled and the frame say once it is done
};

// The actions take the Scene as an argument, so one shared table can be applied to a fresh scene
// for each run.
const std::vector<Change>& Changes() {
    static const std::vector<Change> changes{
        {"disabled", [](Scene& s) { s.counter->SetEnabled(false); }, false},
        {"disabled and enabled again",
         [](Scene& s) {
             s.counter->SetEnabled(false);
             s.counter->SetEnabled(true);
         },
         true},
        {"object switched off", [](Scene& s) { s.object->SetActive(false); }, false},
        {"parent switched off", [](Scene& s) { s.parent->SetActive(false); }, false},
        {"parent switched off and on",
         [](Scene& s) {
             s.parent->SetActive(false);
             s.parent->SetActive(true);
         },
         true},
        {"moved under a switched off object",
         [](Scene& s) {
             GameObject* off = s.engine.NewObject("off");
             // Switched off before the move, so that SetParent alone has to turn the counter's
             // answer to false.
             off->SetActive(false);
             s.object->transform().SetParent(&off->transform());
         },
         false},
        {"component destroyed", [](Scene& s) { s.engine.Destroy(s.counter); }, false},
        {"object destroyed", [](Scene& s) { s.engine.Destroy(s.object); }, false},
        {"parent destroyed", [](Scene& s) { s.engine.Destroy(s.parent); }, false},
    };
    return changes;
}

// Applies each change in two ways, between frames and from inside early's Update, and compares
// both isActiveAndEnabled and the callback counts with runsAfter.
TEST(FrameRunTest, ACallbackRunsExactlyWhileItsComponentAndObjectAreLiveAfterEveryChange) {
    for (bool inFrame : {false, true})
        for (const Change& change : Changes()) {
            SCOPED_TRACE(std::string(change.name) + (inFrame ? ", inside a frame" : ", between frames"));
            Scene s;
            // Lets the counter start and run once, so that the change meets a component already
            // being updated.
            s.engine.Step();
            ASSERT_EQ(s.tally.updates, 1);
            ASSERT_TRUE(s.counter->isActiveAndEnabled());
            bool activeAndEnabled = true;
            auto act = [&] {
                change.act(s);
                // Read right after the change, while a destroyed counter still exists; after the
                // frames below the pointer could dangle.
                activeAndEnabled = s.counter->isActiveAndEnabled();
            };
            if (inFrame)
                s.early->onUpdate = act;  // before the counter's turn in the same walk
            else
                act();
            s.tally = {};
            // With inFrame the change happens during the first of these two frames, before the
            // counter's turn. A counter disabled there must therefore show 0 updates, not 1, and
            // one switched off and on again must show 2.
            s.engine.RunFrames(2);
            EXPECT_EQ(activeAndEnabled, change.runsAfter);
            const int want = change.runsAfter ? 2 : 0;
            EXPECT_EQ(s.tally.updates, want);
            EXPECT_EQ(s.tally.lateUpdates, want);
        }
}

// Steps one frame for each entry of updatesPerFrame. {0, 1} means nothing in the first frame, then
// a start and an update together in the second, once `later` has switched the component on.
TEST(FrameRunTest, AComponentRunsFromTheFrameItStartsIn) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Counter&)> before;  // just after it is added
        std::function<void(Scene&, Counter&)> later;   // after a frame, if set
        std::vector<int> updatesPerFrame;
    };
    const std::vector<Case> cases{
        {"added between frames", {}, {}, {1, 1}},
        {"added on a switched off object, switched on after a frame",
         [](Scene&, Counter& c) { c.gameObject().SetActive(false); },
         [](Scene&, Counter& c) { c.gameObject().SetActive(true); },
         {0, 1}},
        {"disabled before its start, enabled after a frame",
         [](Scene&, Counter& c) { c.SetEnabled(false); },
         [](Scene&, Counter& c) { c.SetEnabled(true); },
         {0, 1}},
        {"never enabled", [](Scene&, Counter& c) { c.SetEnabled(false); }, {}, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        s.engine.Step();
        Tally tally;
        GameObject* host = s.engine.NewObject("host");
        Counter& added = host->AddComponent<Counter>();
        added.tally = &tally;
        // Already true before the first Start, so this answer alone does not tell whether Update
        // will be called.
        EXPECT_EQ(added.isActiveAndEnabled(), true);
        if (k.before) k.before(s, added);
        std::vector<int> seen;
        for (size_t frame = 0; frame < k.updatesPerFrame.size(); ++frame) {
            // Runs between the first and the second frame; the cases without a `later` simply go
            // on.
            if (frame == 1 && k.later) k.later(s, added);
            // Cleared each time, so `seen` holds the count of each frame and not a running total.
            tally = {};
            s.engine.Step();
            seen.push_back(tally.updates);
        }
        EXPECT_EQ(seen, k.updatesPerFrame);
    }
}

TEST(FrameRunTest, AComponentAddedDuringTheWalkWaitsForItsStart) {
    Scene s;
    s.engine.Step();
    Tally tally;
    // Enough new updaters that the list moves to new storage while it is walked.
    s.early->onUpdate = [&] {
        // Runs in early's Update, with s.counter still to come in the same walk.
        for (int i = 0; i < 64; ++i) s.engine.NewObject("new")->AddComponent<Counter>().tally = &tally;
    };
    s.tally = {};
    s.engine.Step();
    // The new counters are enabled but not started, so this frame passes them over; the next one
    // starts and updates each of them once.
    EXPECT_EQ(tally.updates, 0);
    EXPECT_EQ(s.tally.updates, 1);  // the walk went on over what was listed before
    s.engine.Step();
    EXPECT_EQ(tally.updates, 64);
}

TEST(FrameRunTest, TheTagLookedUpLastIsComparedByTextNotByWhereItLives) {
    Engine engine;
    GameObject* player = engine.NewObject("player");
    player->SetTag("Player");
    GameObject* other = engine.NewObject("other");
    other->SetTag("Plater");  // same length, one letter apart
    // Longer than the inline buffer of the common std::string implementations, so its text lives
    // on the heap and not inside the string object.
    const std::string longTag(40, 'x');
    GameObject* longOne = engine.NewObject("long");
    longOne->SetTag(longTag);
    GameObject* empty = engine.NewObject("empty");
    empty->SetTag("");

    std::string reused = "Player";  // one buffer, its text changed between lookups
    EXPECT_EQ(engine.FindWithTag(reused), player);
    // Index 3 is the 'y' of "Player", so the buffer now reads "Plater" at the same address and
    // length; a check of pointer and size alone would still return `player`.
    reused[3] = 't';
    EXPECT_EQ(engine.FindWithTag(reused), other);
    reused[3] = 'y';
    EXPECT_EQ(engine.FindWithTag(reused), player);
    // A prefix of the last tag found, which must not pass for a match.
    reused = "Playe";
    EXPECT_EQ(engine.FindWithTag(reused), nullptr);
    // Mixes repeats, switches between tags and a miss, so an answer is asked for both when its tag
    // was the last one looked up and when another came between.
    const struct {
        std::string tag;
        GameObject* want;
    } lookups[] = {{"Player", player}, {"Player", player},    {longTag, longOne}, {"Player", player},
                   {longTag, longOne}, {"", empty},           {"Player", player}, {"", empty},
                   {"Plater", other},  {"Untagged", nullptr}, {"Player", player}};
    for (const auto& l : lookups) EXPECT_EQ(engine.FindWithTag(l.tag), l.want) << '"' << l.tag << '"';
    // The remembered list follows what happens to its objects.
    player->SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
    player->SetActive(true);
    GameObject* second = engine.NewObject("second");
    second->SetTag("Player");
    // The destruction is still pending at the next lookup, as no frame has run, yet `player` must
    // already be passed over in favour of `second`.
    engine.Destroy(player);
    EXPECT_EQ(engine.FindWithTag("Player"), second);
}

}  // namespace
}  // namespace vrpg
