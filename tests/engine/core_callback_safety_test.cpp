// What the engine promises when callbacks do awkward things: change the component list, destroy
// themselves mid-routine, throw, build under what is going, or destroy twice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/saturating.h"

namespace vrpg {
namespace {

// Set while a CallbackSafety fixture is alive and null otherwise. Seen checks it, so a callback
// that fires during engine teardown is dropped instead of writing to a dead list.
std::vector<std::string>* g_seen = nullptr;
void Seen(const std::string& e) {
    if (g_seen) g_seen->push_back(e);
}

// Records its callbacks; each hook (set per case) runs inside the callback it names.
class Actor : public Component {
    VRPG_COMPONENT(Actor)
    static void RegisterMethods(MethodTable& t) { t.Add("Ping", &Actor::Ping); }
    std::string id = "a";
    // Empty unless a case sets them, hence the check before each call. A hook that captures by
    // reference needs its target to outlive the frame in which it fires.
    std::function<void(Actor&)> onEnable, onDisable, onDestroy, onStart, onUpdate;
    void Awake() override { Seen(id + ".Awake"); }
    void OnEnable() override {
        // The entry is written before the hook runs, here and in the other callbacks, so a hook
        // that throws or destroys the object still leaves its record.
        Seen(id + ".OnEnable");
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        Seen(id + ".OnDisable");
        if (onDisable) onDisable(*this);
    }
    void Start() override {
        Seen(id + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Seen(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Seen(id + ".LateUpdate"); }
    void OnDestroy() override {
        Seen(id + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void Ping() { Seen(id + ".Ping"); }
};

class Extra : public Component {
    VRPG_COMPONENT(Extra)
    void Awake() override { Seen("extra.Awake"); }
};

// The destructor body clears g_seen before the members go. The engine, declared last, is then
// destroyed first, while the list still exists.
struct CallbackSafety : ::testing::Test {
    std::vector<std::string> seen;
    Engine engine;
    CallbackSafety() { g_seen = &seen; }
    ~CallbackSafety() override { g_seen = nullptr; }
    Actor& Make(const std::string& id, Transform* parent = nullptr) {
        Actor& a = engine.NewObject(id, parent)->AddComponent<Actor>();
        // Set after AddComponent returns, so anything recorded during that call carries the
        // default id "a".
        a.id = id;
        return a;
    }
    int Times(const std::string& e) const { return int(std::count(seen.begin(), seen.end(), e)); }
};

// Enough to make the object's component list move in memory while the engine walks it.
void AddMany(Actor& a) {
    for (int i = 0; i < 64; ++i) a.gameObject().AddComponent<Extra>();
}

TEST_F(CallbackSafety, CallbacksThatAddComponentsLeaveTheWalkIntact) {
    struct Case {
        const char* what;
        void (*arm)(Actor&);
        void (*act)(Engine&, Actor&);
        int awakened;  // added components that woke: only an active object's do
    };
    const Case cases[] = {
        {"OnEnable on re-activation", [](Actor& a) { a.onEnable = AddMany; },
         [](Engine&, Actor& a) {
             a.gameObject().SetActive(false);
             a.gameObject().SetActive(true);
         },
         64},
        {"OnDisable", [](Actor& a) { a.onDisable = AddMany; },
         [](Engine&, Actor& a) { a.gameObject().SetActive(false); }, 0},
        {"OnDestroy", [](Actor& a) { a.onDestroy = AddMany; },
         [](Engine& e, Actor& a) { e.Destroy(&a.gameObject()); }, 0},
    };
    for (const Case& c : cases) {
        Actor& a = Make("a");
        Make("b");
        engine.Step();
        // Armed after the first Step, so the hook fires from the act under test and not from the
        // initial activation.
        c.arm(a);
        seen.clear();
        c.act(engine, a);
        // Destroy leaves work for the frame, so the Step is needed before the destroy case can be
        // judged.
        engine.Step();
        // Re-activation leaves the object active, so its 64 additions wake. In the other two cases
        // the object is inactive or dying, so none may.
        EXPECT_EQ(Times("extra.Awake"), c.awakened) << c.what;
        // Empties the engine so that the next case starts with just its own two objects.
        for (GameObject* o : engine.AllObjects()) engine.Destroy(o);
        engine.Step();
    }
}

class Nester : public Component {
    VRPG_COMPONENT(Nester)
    std::function<void(Nester&)> beforeChild;
    Routine Child() {
        // Endless on purpose: had the child started, it would write an entry at once and another
        // on each later frame, so a count of zero proves it never ran.
        for (;;) {
            Seen("child step");
            co_await NextFrame();
        }
    }
    Routine Parent() {
        // Moves beforeChild out of StartRoutine and into a frame, where the engine is the one
        // resuming this routine. The body then still reaches the nested co_await after its
        // component was destroyed or stopped.
        co_await NextFrame();
        beforeChild(*this);
        co_await Child();
    }
};

TEST_F(CallbackSafety, AStoppedOrDyingRoutineStartsNoNestedRoutine) {
    struct Case {
        const char* what;
        void (*beforeChild)(Nester&);
    };
    const Case cases[] = {
        {"destroys its component", [](Nester& n) { Destroy(&n); }},
        {"destroys its object", [](Nester& n) { Destroy(&n.gameObject()); }},
        {"stops every routine", [](Nester& n) { n.StopAllRoutines(); }},
        {"switches its object off", [](Nester& n) { n.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject* o = engine.NewObject("n");
        // The raw pointer may dangle after the frames run. The Ref tests false once the object is
        // gone, so it decides whether the cleanup below may touch it.
        Ref<GameObject> left(o);  // gone by now in the destroy cases
        Nester& n = o->AddComponent<Nester>();
        n.beforeChild = c.beforeChild;
        seen.clear();
        n.StartRoutine(n.Parent());
        // One frame reaches beforeChild; the others give a wrongly started child time to show
        // itself.
        engine.RunFrames(5);
        EXPECT_EQ(Times("child step"), 0) << c.what;
        if (left) engine.Destroy(left.get());
        engine.Step();
    }
}

TEST_F(CallbackSafety, WhatADestroyCallbackPutsUnderTheDyingGoesWithIt) {
    // A child made in OnDestroy under the object being destroyed.
    Actor& parent = Make("parent");
    Ref<GameObject> child;
    // The new object is parented to the one being destroyed, so it must go along with it. The
    // reference capture is sound because the Ref outlives the Step that fires the hook.
    parent.onDestroy = [&child](Actor& a) { child = NewObject("late child", &a.transform()); };
    engine.Step();
    engine.Destroy(&parent.gameObject());
    engine.Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(engine.objectCount(), 0u);

    // An object made in OnDestroy while a scene is torn down stays out of the next scene.
    engine.scenes().Register(0, "Old", [this] {
        // Unlike the late child above, this object gets no parent, so no dying parent can take it
        // along; the scene change itself has to remove it.
        Make("old").onDestroy = [](Actor&) { NewObject("straggler")->AddComponent<Extra>(); };
    });
    engine.scenes().Register(1, "New", [this] { Make("new"); });
    engine.LoadSceneNow(0);
    // Replacing scene 0 destroys "old", and its OnDestroy makes the straggler in the middle of the
    // change.
    engine.LoadSceneNow(1);
    engine.Step();
    EXPECT_EQ(engine.Find("straggler"), nullptr);
    // Guards against a false pass: the missing straggler means something only if the new scene's
    // own object was kept.
    EXPECT_NE(engine.Find("new"), nullptr);
}

TEST_F(CallbackSafety, DestroyingTwiceInAnyOrderRunsEachCallbackOnce) {
    struct Case {
        const char* what;
        void (*act)(Engine&, Actor& parent, Actor& child);
    };
    const Case cases[] = {
        {"child, then parent",
         [](Engine& e, Actor& p, Actor& c) {
             e.Destroy(&c.gameObject());
             e.Destroy(&p.gameObject());
         }},
        {"parent, then child",
         [](Engine& e, Actor& p, Actor& c) {
             e.Destroy(&p.gameObject());
             e.Destroy(&c.gameObject());
         }},
        {"child's component, then parent",
         [](Engine& e, Actor& p, Actor& c) {
             e.Destroy(&c);
             e.Destroy(&p.gameObject());
         }},
        {"component, then its own object",
         [](Engine& e, Actor& p, Actor& c) {
             e.Destroy(&c);
             e.Destroy(&c.gameObject());
             e.Destroy(&p.gameObject());
         }},
        {"the parent from the component's own OnDestroy",
         [](Engine& e, Actor&, Actor& c) {
             // The parent's subtree holds the very component whose OnDestroy is running, so the
             // teardown comes back to it and must not call it again.
             c.onDestroy = [](Actor& self) { Destroy(&self.transform().parent()->gameObject()); };
             e.Destroy(&c);
         }},
    };
    for (const Case& c : cases) {
        Actor& parent = Make("parent");
        Actor& child = Make("child", &parent.transform());
        engine.Step();
        // Drops the entries from creation and the first frame, leaving those of the teardown.
        seen.clear();
        c.act(engine, parent, child);
        engine.Step();
        // Exactly once matters both ways: zero would mean a skipped callback, two a repeated one.
        for (const char* e : {"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"})
            EXPECT_EQ(Times(e), 1) << c.what << ": " << e;
        // Where a case destroys only the component at first, the child's object must still go with
        // its parent.
        EXPECT_EQ(engine.objectCount(), 0u) << c.what;
    }
}

// Objects are made as x, y, z and destroyed as z, y, x, so the expected list shows that the order
// of the Destroy calls decides, not that of creation.
TEST_F(CallbackSafety, ManyObjectsGoInTheDecidedOrderWithTheirRoutinesAndTimedCalls) {
    // Every OnDisable of the batch, then every OnDestroy, each in the order destroyed; no
    // timed call or routine of theirs runs in the frame they go.
    class Busy : public Actor {
      public:
        Routine Tick() {
            for (;;) {
                Seen(id + ".tick");
                co_await NextFrame();
            }
        }
    };
    std::vector<GameObject*> made;
    for (const char* id : {"x", "y", "z"}) {
        GameObject* o = engine.NewObject(id);
        Busy& b = o->AddComponent<Busy>();
        b.id = id;
        b.StartRoutine(b.Tick());
        // A zero delay and a period of one frame make the call due in the frame of the teardown
        // too, so a Ping that slipped through would show up in the exact comparison below.
        b.InvokeRepeating("Ping", 0, engine.frameStep());
        made.push_back(o);
    }
    // Lets the routines and repeating calls get going before the list is cleared.
    engine.Step();
    seen.clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it) engine.Destroy(*it);
    engine.Step();
    // The whole list is compared, so a stray ".tick", ".Ping" or ".Update" fails the test as
    // surely as a wrong order does.
    EXPECT_EQ(seen, (std::vector<std::string>{"z.OnDisable", "y.OnDisable", "x.OnDisable", "z.OnDestroy",
                                              "y.OnDestroy", "x.OnDestroy"}));
}

TEST_F(CallbackSafety, ATimedCallAskedForByADyingObjectNeverRuns) {
    Actor& a = Make("a");
    engine.Step();
    a.onUpdate = [](Actor& self) {
        Destroy(&self.gameObject());
        // Scheduled after Destroy in the same callback. The object is still usable here because it
        // is not freed until later, but the request must come to nothing.
        self.Invoke("Ping", 0);
    };
    seen.clear();
    engine.Step();
    EXPECT_EQ(Times("a.Ping"), 0);
}

TEST_F(CallbackSafety, AThrowingCallbackEndsOnlyItself) {
    struct Case {
        const char* what;
        void (*arm)(Actor&);
        // The entry that "b" must still record although "a", made before it, threw in the same
        // kind of callback.
        const char* othersStillSee;
    };
    const Case cases[] = {
        {"Update", [](Actor& a) { a.onUpdate = [](Actor&) { throw std::runtime_error("boom"); }; },
         "b.Update"},
        {"Start", [](Actor& a) { a.onStart = [](Actor&) { throw std::runtime_error("boom"); }; }, "b.Start"},
        {"OnDestroy", [](Actor& a) { a.onDestroy = [](Actor&) { throw std::runtime_error("boom"); }; },
         "b.OnDestroy"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Actor& a = Make("a");
        Actor& b = Make("b");
        // Armed before the first Step, so the Start and Update hooks throw in that frame, while
        // the OnDestroy hook throws in the second one.
        c.arm(a);
        Ref<Actor> ra(&a), rb(&b);
        seen.clear();
        engine.Step();
        engine.Destroy(&a.gameObject());
        engine.Destroy(&b.gameObject());
        engine.Step();
        // At least once rather than exactly once, because a callback such as Update may run in
        // more than one frame.
        EXPECT_GE(Times(c.othersStillSee), 1) << c.what;
        EXPECT_GE(Times("b.LateUpdate"), 1) << c.what;  // the frame went on
        EXPECT_FALSE(ra) << c.what;                     // the batch was freed
        EXPECT_FALSE(rb) << c.what;
        EXPECT_TRUE(log.Contains("boom")) << c.what;
    }
}

TEST_F(CallbackSafety, LoadSceneNowInsideAFrameWaitsForTheFrameToEnd) {
    engine.scenes().Register(0, "Old", [this] {
        // "old" is made first, so its request arrives while "after" is still waiting for its
        // Update in the same frame.
        Make("old").onUpdate = [](Actor&) { Engine::Current()->LoadSceneNow(1); };
        Make("after");
    });
    engine.scenes().Register(1, "New", [this] { Make("new"); });
    engine.LoadSceneNow(0);
    LogCapture log;
    engine.Step();  // "after" still updates: nothing was freed under the frame
    EXPECT_EQ(Times("after.Update"), 1);
    EXPECT_EQ(Times("after.LateUpdate"), 1);
    // The wait lasts no longer than the frame: the new scene is already active when Step returns.
    EXPECT_EQ(engine.activeSceneName(), "New");
    // Asking for an immediate load inside a frame is answered with one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A start phase where each Start makes the next starter; a destroy cascade where each
// OnDestroy destroys the next. Both finish in their own frame, however long the chain.
TEST_F(CallbackSafety, ChainsOfStartsAndDestroysFinishWithinTheirPhase) {
    constexpr int kChain = 200;
    // It captures itself by reference, so the copies stored in onStart call back into this local,
    // which must stay alive through the Step. The number comes from the id: "s17" gives 17 and
    // makes "s18", and at 200 the chain ends.
    std::function<void(Actor&)> spawnNext = [&](Actor& self) {
        int n = std::stoi(self.id.substr(1));
        if (n < kChain) Make("s" + std::to_string(n + 1)).onStart = spawnNext;
    };
    Make("s1").onStart = spawnNext;
    engine.Step();
    // One Step was run, so the last starter can have started only if the phase kept taking in
    // objects made during it.
    EXPECT_EQ(Times("s" + std::to_string(kChain) + ".Start"), 1);

    std::vector<GameObject*> objects;
    for (int i = 0; i < kChain; ++i) objects.push_back(engine.NewObject("d"));
    // Stops one short because the last object has no successor to destroy; it gets no Actor.
    for (int i = 0; i + 1 < kChain; ++i) {
        Actor& a = objects[size_t(i)]->AddComponent<Actor>();
        GameObject* next = objects[size_t(i) + 1];
        // Captures the pointer by value, since the loop variable is gone by the time the hook
        // runs.
        a.onDestroy = [next](Actor&) { Destroy(next); };
    }
    // Only the head is destroyed directly; the other 199 go through the hooks, one after another.
    engine.Destroy(objects.front());
    engine.Step();
    EXPECT_EQ(engine.Find("d"), nullptr);
    size_t left = 0;
    // Counts by name because the starters of the first half are still alive, so the total object
    // count would not be zero.
    for (GameObject* o : engine.AllObjects()) left += o->name() == "d";
    EXPECT_EQ(left, 0u);
}

TEST_F(CallbackSafety, TwoAsyncLoadsStartedTogetherBothFinish) {
    engine.scenes().Register(0, "A", [] {});
    engine.scenes().Register(1, "B", [] {});
    auto first = engine.LoadSceneAsync(0);
    // Requested before any frame has run, so the first load cannot have finished yet.
    auto second = engine.LoadSceneAsync(1);
    engine.RunFrames(20);
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(second->isDone);
    // With both loads done, the scene requested last is the active one.
    EXPECT_EQ(engine.activeSceneName(), "B");
}

TEST(EngineNumbers, EdgesOfTheNumberHelpersStayInRange) {
    // The top of the unit range lands on the far end, not past it.
    struct Span {
        float a, b;
    };
    for (Span s : {Span{0.1f, 0.7f}, Span{-3.3f, 0.9f}, Span{0.7f, 0.1f}, Span{1e-3f, 123.456f}})
        for (float unit : {0.0f, 0.5f, 1.0f}) {
            float v = RandomStream::Between(s.a, s.b, unit);
            // Bounds use min and max because one of the spans runs downwards, from 0.7 to 0.1.
            EXPECT_GE(v, std::min(s.a, s.b)) << s.a << ".." << s.b << " at " << unit;
            EXPECT_LE(v, std::max(s.a, s.b)) << s.a << ".." << s.b << " at " << unit;
        }

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    struct Whole {
        float in;
        int truncated, rounded;
    };
    // Converting NaN or an out-of-range float straight to int is undefined in C++, so the helpers
    // must settle these first: NaN gives 0, and 3e9, above 2147483647, gives the top. The half in
    // -2.5 rounds to -2, not away from zero to -3.
    for (Whole w : {Whole{nan, 0, 0}, Whole{1e20f, top, top}, Whole{-1e20f, bottom, bottom},
                    Whole{3e9f, top, top}, Whole{-2.5f, -2, -2}, Whole{2.7f, 2, 3}}) {
        EXPECT_EQ(Mathf::Truncate(w.in), w.truncated) << w.in;
        EXPECT_EQ(Mathf::RoundToInt(w.in), w.rounded) << w.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(nan), 0);
    EXPECT_EQ(Mathf::CeilToInt(1e20f), top);

    // Sums stop at the ends of int.
    struct Sum {
        int a, b, want;
    };
    // Covers both ends and the ordinary range: top + 150 stays at top and bottom - 1 at bottom,
    // while top - 10 + 5 is exactly top - 5. Adding top and bottom gives -1 without clamping, as
    // the sum itself fits.
    for (Sum c : {Sum{top, 150, top}, Sum{top - 10, 5, top - 5}, Sum{bottom, -1, bottom}, Sum{-5, 3, -2},
                  Sum{top, bottom, -1}})
        EXPECT_EQ(AddSaturated(c.a, c.b), c.want) << c.a << " + " << c.b;

    // A hair below zero reads as 0 degrees, never 360.
    for (float yaw : {-1e-6f, -1e-7f, 0.0f, 359.9999f}) {
        // Floats near 360 are about 0.00003 apart, so adding 360 to -0.000001 rounds to exactly
        // 360. Wrapping by that addition alone would therefore break the upper bound checked
        // below.
        Vector3 e = Quaternion::Euler(0, yaw, 0).eulerAngles();
        EXPECT_GE(e.y, 0.0f) << yaw;
        EXPECT_LT(e.y, 360.0f) << yaw;
    }
}

}  // namespace
}  // namespace vrpg
