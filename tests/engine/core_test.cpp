// The engine's decided semantics, each pinned by a small scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// Null except while an EngineTest exists; Note then drops what it is given. Probes are made by the
// engine and have no pointer to the fixture, hence the global.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

// Writes each callback to the event log under `id`, read at the moment of the call; a callback
// that fires before the caller has set `id` is logged as "p".
class Probe : public Component {
    VRPG_COMPONENT(Probe)
    static void RegisterMethods(MethodTable& t) {
        // These strings are the names that Invoke, InvokeRepeating and SendMessage are given in
        // the tests. The three differ in shape: no argument, an int argument, and a returned
        // Routine that SendMessage starts.
        t.Add("Ping", &Probe::Ping);
        t.Add("Count", &Probe::Count);
        t.Add("Walk", &Probe::Walk);
    }
    std::string id = "p";
    int value = 0;
    int pings = 0;
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    // Logs `value` as it stands at Start, which shows whether a field set after creation arrived
    // in time.
    void Start() override { Note(id + ".Start(" + std::to_string(value) + ")"); }
    void Update() override { Note(id + ".Update"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
    void Ping() {
        ++pings;
        Note(id + ".Ping");
    }
    void Count(int n) { Note(id + ".Count(" + std::to_string(n) + ")"); }
    Routine Walk() {
        Note(id + ".Walk.begin");
        co_await NextFrame();
        Note(id + ".Walk.end");
    }
};

class Quiet : public Component {
    VRPG_COMPONENT(Quiet)
    std::vector<std::string> seen;
};

// The destructor's body runs before the members are destroyed, so g_events is already null when
// `engine` goes and its teardown logs nothing.
struct EngineTest : ::testing::Test {
    std::vector<std::string> events;
    Engine engine;
    EngineTest() { g_events = &events; }
    ~EngineTest() override { g_events = nullptr; }
    // The id is set only after AddComponent returns, so tests that check names at wake-up set it
    // in a prefab or scene builder, or spawn under an inactive parent.
    Probe& Spawn(const std::string& id, Transform* parent = nullptr) {
        GameObject* o = engine.NewObject(id, parent);
        Probe& p = o->AddComponent<Probe>();
        p.id = id;
        return p;
    }
    bool Saw(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    int IndexOf(const std::string& e) const {
        auto it = std::find(events.begin(), events.end(), e);
        // A missing event gives -1, below every real index, so the right-hand event of an
        // EXPECT_LT has to have happened for the check to pass.
        return it == events.end() ? -1 : static_cast<int>(it - events.begin());
    }
};

// Spawner sets a field after Instantiate; the spawned Start sees it.
class Spawner : public Component {
    VRPG_COMPONENT(Spawner)
    Prefab prefab;
    bool done = false;
    // Spawns on its first Update only; the flag keeps later frames from adding more children.
    void Update() override {
        if (done) return;
        done = true;
        GameObject* o = Instantiate(prefab);
        o->GetComponent<Probe>()->value = 42;
        Note("spawned");
    }
};

TEST_F(EngineTest, CreationRunsAwakeThenEnableInsideInstantiateAndStartAfterTheCreatorReturns) {
    // The id is set inside the builder, before the copy wakes, so that its first callbacks are
    // logged as "c.Awake" and "c.OnEnable".
    Prefab prefab = MakePrefab("child", [](GameObject& root) {
        auto& p = root.AddComponent<Probe>();
        p.id = "c";
    });
    GameObject* s = engine.NewObject("spawner");
    s->AddComponent<Spawner>().prefab = prefab;
    engine.Step();
    // Awake and enable inside Instantiate, before the spawner's call returned.
    EXPECT_LT(IndexOf("c.Awake"), IndexOf("spawned"));
    EXPECT_LT(IndexOf("c.OnEnable"), IndexOf("spawned"));
    EXPECT_FALSE(Saw("c.Update"));  // not started this frame
    // With the log emptied, front() below is the first event of the second frame: Start comes
    // before any Update, and sees the 42 that Spawner wrote after Instantiate.
    events.clear();
    engine.Step();
    EXPECT_EQ(events.front(), "c.Start(42)");
    EXPECT_TRUE(Saw("c.Update"));
}

TEST_F(EngineTest, InactiveObjectsWakeOnFirstActivationAndCallbacksAreSynchronous) {
    GameObject* parent = engine.NewObject("parent");
    parent->SetActive(false);
    Probe& p = Spawn("a", &parent->transform());
    EXPECT_TRUE(events.empty());
    engine.Step();
    EXPECT_TRUE(events.empty());
    // Wakes the child inside the call, with no frame in between. Start is absent from the list
    // because it waits for a frame.
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();
    // OnDisable comes even though the probe never reached Start.
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable"}));
    EXPECT_FALSE(p.gameObject().activeInHierarchy());
    // The parent's switch changes only the state in the hierarchy; the child's own flag stays on.
    EXPECT_TRUE(p.gameObject().activeSelf());
}

TEST_F(EngineTest, UpdatesRunInCreationOrderBeforeRoutinesAndLateUpdate) {
    Spawn("a");
    Spawn("b");
    engine.Step();
    events.clear();
    Probe& a = *engine.Find("a")->GetComponent<Probe>();
    // Walk runs to its first wait inside this call and logs "a.Walk.begin"; the clear below drops
    // that, leaving only what the next frame logs.
    a.StartRoutine(a.Walk());
    events.clear();
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Update", "a.Walk.end", "a.LateUpdate",
                                                "b.LateUpdate"}));
}

class MidFrameStarter : public Component {
    VRPG_COMPONENT(MidFrameStarter)
    int steps = 0;
    void Update() override {
        // Only the first Update starts the routine, so the second frame can add nothing but
        // "resumed".
        if (++steps == 1) StartRoutine(Go());
    }
    Routine Go() {
        Note("entry");  // runs at once, inside Update
        co_await NextFrame();
        Note("resumed");
    }
};

TEST_F(EngineTest, RoutineStartedMidFrameRunsToItsFirstWaitAtOnce) {
    engine.NewObject("m")->AddComponent<MidFrameStarter>();
    engine.Step();
    // Routines resume after the updates of a frame, yet one started in this frame's Update must
    // not be resumed by the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"entry"}));
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"entry", "resumed"}));
}

// Leaves traces of its routines in fields: resumedAt stays -1 until a timed wait ends, and `stage`
// tells how far the other routines came.
class Waiter : public Component {
    VRPG_COMPONENT(Waiter)
    float resumedAt = -1;
    bool flag = false;
    int stage = 0;
    Routine WaitSeconds(float s) {
        co_await Seconds(s);
        resumedAt = Time::time();
    }
    Routine WaitFlag() {
        // The condition reads the member through `this` when it is checked, so a flag set after
        // the routine started still ends the wait.
        co_await Until([this] { return flag; });
        stage = 1;
    }
    Routine Inner() {
        co_await NextFrame();
        stage = 2;
    }
    // Ends at 3 only if Inner had set 2 before the caller went on; resuming too early gives -1.
    Routine Outer() {
        co_await Inner();
        // Goes on in the same frame Inner ended.
        stage = stage == 2 ? 3 : -1;
    }
};

TEST_F(EngineTest, RoutineWaitsUseScaledTimeAndNestedRoutinesResumeTheCallerTheSameFrame) {
    GameObject* o = engine.NewObject("w");
    Waiter& w = o->AddComponent<Waiter>();
    w.StartRoutine(w.WaitSeconds(0.5f));
    // A frame is 1/60 s, so 0.5 s takes 30 frames: 29 leave the wait open and the next one ends
    // it.
    engine.RunFrames(29);
    EXPECT_EQ(w.resumedAt, -1);
    engine.Step();
    EXPECT_NEAR(w.resumedAt, 0.5f, 1e-4f);

    // Time scale 0 freezes scaled waits.
    w.resumedAt = -1;
    w.StartRoutine(w.WaitSeconds(0.1f));
    // The 120 frames that follow would be two seconds at normal scale, far beyond the 0.1 s wait.
    engine.SetTimeScale(0);
    engine.RunFrames(120);
    EXPECT_EQ(w.resumedAt, -1);
    engine.SetTimeScale(1);
    // 0.1 s is six frames; the seventh is a margin.
    engine.RunFrames(7);
    EXPECT_GT(w.resumedAt, 0);

    w.StartRoutine(w.WaitFlag());
    engine.RunFrames(3);
    EXPECT_EQ(w.stage, 0);
    w.flag = true;
    engine.Step();
    EXPECT_EQ(w.stage, 1);

    w.StartRoutine(w.Outer());
    // One frame is enough for both levels: Inner resumes and sets 2, then Outer goes on and sets
    // 3.
    engine.Step();
    EXPECT_EQ(w.stage, 3);
}

// Starts a routine waiting on `flag`, applies one act, then makes the condition true and sees
// whether the routine still finishes.
TEST_F(EngineTest, RoutinesStopOnDeactivationAndDestroyButNotWhenTheComponentIsDisabled) {
    struct Case {
        const char* what;
        void (*act)(Engine&, Waiter&);
        bool keepsRunning;
    };
    const Case cases[] = {
        {"component disabled", [](Engine&, Waiter& w) { w.SetEnabled(false); }, true},
        {"object deactivated", [](Engine&, Waiter& w) { w.gameObject().SetActive(false); }, false},
        {"parent deactivated",
         [](Engine&, Waiter& w) { w.transform().parent()->gameObject().SetActive(false); }, false},
        {"object destroyed", [](Engine& e, Waiter& w) { e.Destroy(&w.gameObject()); }, false},
        {"stopped by name", [](Engine&, Waiter& w) { w.StopAllRoutines(); }, false},
    };
    for (const Case& c : cases) {
        GameObject* parent = engine.NewObject("parent");
        GameObject* o = engine.NewObject("w", &parent->transform());
        Waiter& w = o->AddComponent<Waiter>();
        w.StartRoutine(w.WaitFlag());
        c.act(engine, w);
        // Taken while even a destroyed waiter still exists; it reads null once the step below has
        // removed it.
        Ref<Waiter> ref(&w);
        engine.Step();
        if (ref) {
            ref->flag = true;
            // Object and parent are both switched on again, so a routine that had only been paused
            // would finish and show up. After a deactivation `stage` must stay 0, as the routine
            // was stopped for good.
            if (!ref->gameObject().activeInHierarchy()) ref->gameObject().SetActive(true);
            parent->SetActive(true);
            engine.Step();
            EXPECT_EQ(ref->stage == 1, c.keepsRunning) << c.what;
        } else {
            EXPECT_FALSE(c.keepsRunning) << c.what;
        }
        // Removes this case's objects, so the next case starts without them.
        engine.Destroy(parent);
        engine.Step();
    }
}

TEST_F(EngineTest, DestroyIsDeferredHandlesReadNullAfterTheFrameAndFindsSkipPendingObjects) {
    Probe& p = Spawn("a");
    GameObject* child = engine.NewObject("child", &p.transform());
    p.gameObject().SetTag("Player");
    engine.Step();
    Ref<GameObject> ref(&p.gameObject());
    // The child is never passed to Destroy; its handle shows that it goes together with its
    // parent.
    Ref<GameObject> childRef(child);
    engine.Destroy(&p.gameObject());
    engine.Destroy(&p.gameObject());  // twice is harmless
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
    EXPECT_EQ(engine.Find("a"), nullptr);
    EXPECT_EQ(p.transform().childCount(), 1);  // still a child until the frame ends
    // Only the frame that removes the object is logged from here; it must bring OnDisable and
    // OnDestroy but no further Update.
    events.clear();
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(Saw("a.OnDisable"));
    EXPECT_TRUE(Saw("a.OnDestroy"));
    EXPECT_FALSE(Saw("a.Update"));
}

TEST_F(EngineTest, DelayedDestroyTakesEffectAfterItsDelay) {
    Probe& p = Spawn("a");
    Ref<GameObject> ref(&p.gameObject());
    // 0.5 s at 1/60 s a frame is 30 frames, so the object outlives 29 and is gone after one more.
    engine.Destroy(&p.gameObject(), 0.5f);
    engine.RunFrames(29);
    EXPECT_TRUE(ref);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, FindsSeeActiveObjectsOnlyInCreationOrderWhileChildLookupsReachInactiveOnes) {
    GameObject* a = engine.NewObject("x");
    GameObject* b = engine.NewObject("x");
    GameObject* hidden = engine.NewObject("hidden", &b->transform());
    hidden->SetActive(false);
    hidden->AddComponent<Quiet>();
    b->SetTag("Enemy");
    a->SetTag("Enemy");  // retagged later, still first by creation
    EXPECT_EQ(engine.FindWithTag("Enemy"), a);
    EXPECT_EQ(engine.Find("x"), a);
    a->SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Enemy"), b);
    // `a` still carries the tag but is inactive, so the list holds `b` alone.
    EXPECT_EQ(engine.FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(engine.Find("hidden"), nullptr);
    EXPECT_EQ(b->transform().Find("hidden"), &hidden->transform());
    // Without the `true` argument this search leaves out inactive objects, whereas Transform::Find
    // above reaches them.
    EXPECT_EQ(b->GetComponentInChildren<Quiet>(), nullptr);
    EXPECT_NE(b->GetComponentInChildren<Quiet>(true), nullptr);
    // A path from the engine does not reach an inactive child either, even below the active `b`.
    EXPECT_EQ(engine.Find("x/hidden"), nullptr);
}

TEST_F(EngineTest, TimedCallsRunByNameRepeatAtOnceAndDieWithTheObjectButNotWithDeactivation) {
    Probe& p = Spawn("a");
    engine.Step();
    events.clear();
    p.InvokeRepeating("Ping", 0, 0.5f);
    engine.Step();
    EXPECT_EQ(p.pings, 1);  // the first call comes at once
    // 30 frames are 0.5 s, one repeat interval, so exactly one more call falls due.
    engine.RunFrames(30);
    EXPECT_EQ(p.pings, 2);
    p.gameObject().SetActive(false);
    engine.RunFrames(30);
    EXPECT_EQ(p.pings, 3);  // survives deactivation
    EXPECT_TRUE(p.IsInvoking("Ping"));
    p.CancelInvoke("Ping");
    // Without a name this asks about any pending call.
    EXPECT_FALSE(p.IsInvoking());
    p.Invoke("Ping", 1.0f);
    p.Invoke("Ping", 1.0f);  // several pending calls of one name
    // One second is 60 frames and the last is a margin. Both calls count, taking pings from 3 to
    // 5, although the object is still inactive.
    engine.RunFrames(61);
    EXPECT_EQ(p.pings, 5);

    // Falls due after six frames, well inside the 20 below, so a call that outlived its object
    // would run on a destroyed probe.
    p.Invoke("Ping", 0.1f);
    Ref<Probe> ref(&p);
    engine.Destroy(&p.gameObject());
    engine.RunFrames(20);
    EXPECT_FALSE(ref);
    LogCapture log;
    Probe& q = Spawn("b");
    q.Invoke("NoSuchMethod", 0);
    // No frame has run since Invoke, so the unknown name is reported by the call itself and not
    // when it falls due.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EngineTest, SendMessageReachesEveryComponentWithTheMethodAndStartsRoutines) {
    GameObject* o = engine.NewObject("o");
    o->AddComponent<Probe>().id = "a";
    o->AddComponent<Probe>().id = "b";
    o->AddComponent<Quiet>();
    events.clear();
    // Returns how many components took the message: the two probes, not Quiet, which registers no
    // methods.
    EXPECT_EQ(o->SendMessage("Count", 7), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Count(7)", "b.Count(7)"}));
    EXPECT_EQ(o->SendMessage("Nothing"), 0);
    events.clear();
    // Each probe's routine runs to its first wait inside the call, so both lines are logged
    // without a frame.
    o->SendMessage("Walk");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Walk.begin", "b.Walk.begin"}));
}

TEST_F(EngineTest, ALoadAppliedAtOnceTakesAlongWhatWasWaitingToBeDestroyed) {
    engine.scenes().Register(0, "Title", [this] { Spawn("title"); });
    Probe& doomed = Spawn("doomed");
    Destroy(&doomed.gameObject());
    engine.LoadSceneNow(0);  // frees "doomed" before the end of the frame
    // The end of this frame works through pending destructions; "doomed" must no longer be among
    // them, as the load has already freed it.
    engine.Step();
    EXPECT_NE(engine.Find("title"), nullptr);
}

struct Keeper : Component {
    VRPG_COMPONENT(Keeper)
    int executionOrder() const override { return -100; }
};

TEST_F(EngineTest, SceneLoadAppliesAtEndOfFrameFirstRequestWinsAndPersistentObjectsSurvive) {
    engine.scenes().Register(0, "Title", [this] { Spawn("title"); });
    engine.scenes().Register(1, "Village", [this] { Spawn("village"); });
    engine.scenes().Register(2, "Stage", [this] { Spawn("stage"); });
    engine.LoadSceneNow(0);
    GameObject* keep = engine.NewObject("state");
    keep->AddComponent<Keeper>();
    // Made after Title was loaded, so this call is what keeps the object through the loads that
    // follow.
    engine.DontDestroyOnLoad(keep);
    engine.Step();
    events.clear();
    // Only records the request: "title" can still be found until the frame ends.
    engine.LoadScene("Village");
    engine.LoadScene(2);  // later request in the same frame loses
    EXPECT_NE(engine.Find("title"), nullptr);
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "Village");
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    // The old scene is torn down before the new one wakes. That "village.Awake" carries its name
    // shows the builder had finished, id included, before the callback ran.
    EXPECT_LT(IndexOf("title.OnDestroy"), IndexOf("village.Awake"));
    EXPECT_EQ(engine.Find("title"), nullptr);
    EXPECT_NE(engine.Find("state"), nullptr);

    auto op = engine.LoadSceneAsync("Stage");
    std::vector<float> progress;
    while (!op->isDone) {
        engine.Step();
        progress.push_back(op->progress);
        // Bounds the loop, so a load that never completes fails the test instead of hanging it.
        ASSERT_LT(progress.size(), 20u);
    }
    EXPECT_GE(progress.size(), 2u);
    // The last entry belongs to the frame that finished the load; the one before it shows progress
    // held at 0.9 or less until then.
    EXPECT_LE(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(engine.activeSceneName(), "Stage");

    LogCapture log;
    engine.LoadScene("Nowhere");
    engine.Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EngineTest, ALoadAppliedAtOnceDropsWhatTheOldSceneStillHadQueuedForDestruction) {
    engine.scenes().Register(0, "Title", [this] { Spawn("title"); });
    // Queues an object and a component while the scene is being built, so both kinds of pending
    // destruction are outstanding when the next load frees the scene.
    engine.scenes().Register(1, "Village", [this] {
        Destroy(&Spawn("copy").gameObject());  // a scene's own duplicate goes at the frame's end
        Destroy(&Spawn("part"));               // and so does a component
    });
    engine.LoadSceneNow(1);
    engine.LoadSceneNow(0);  // frees both before the frame ends
    engine.Step();           // must not touch them again
    EXPECT_NE(engine.Find("title"), nullptr);
    EXPECT_EQ(engine.Find("copy"), nullptr);
}

TEST_F(EngineTest, TransformHierarchyComposesPoses) {
    GameObject* parent = engine.NewObject("parent");
    parent->transform().SetPosition({1, 0, 0});
    // A yaw of 90 degrees turns local +z into world +x, so the child's local (0, 0, 1) lands at
    // (1, 0, 0) + (1, 0, 0) = (2, 0, 0).
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = engine.NewObject("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    child->transform().SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(child->transform().position().x, 2, 1e-4f);
    // The way back: (2, 0, 0) less the parent's position is (1, 0, 0), which the inverse rotation
    // turns into local (0, 0, 1).
    Vector3 local = parent->transform().InverseTransformPoint({2, 0, 0});
    EXPECT_NEAR(local.z, 1, 1e-4f);
}

// Integer ranges leave out the upper bound and float ranges may include it; two streams with the
// same seed must give the same numbers in step.
TEST(RandomStream, RangeEdgesAndDeterminism) {
    RandomStream a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ASSERT_EQ(v, b.Range(0, 3));
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(a.Range(5, 2), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // Reversed float bounds are accepted and still give values between the two.
        float f = a.Range(2.0f, 1.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // Draws until both ends, -2 and 1, have been seen; the limit only stops a stream that never
    // reaches one of them.
    for (int i = 0; i < 200000 && !(sawLow && sawHigh); ++i) {
        int v = a.Range(-2, 2);
        sawLow |= v == -2;
        sawHigh |= v == 1;
        ASSERT_NE(v, 2);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_LE(a.InsideUnitSphere().magnitude(), 1.0f);
    EXPECT_NEAR(a.OnUnitSphere().magnitude(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vrpg

namespace vrpg {
namespace {

TEST_F(EngineTest, WaitsOfWholeFramesLandOnTheFrameTheyName) {
    // Float frame steps add up a hair short of 0.1 s; the wait must still end on frame six.
    struct Case {
        float seconds;
        int frames;
    };
    // Each count is seconds times 60: 0.05 s is 3 frames and 2.5 s is 150. The engine is shared,
    // so each case starts its wait at a later clock time than the one before.
    for (Case c : {Case{0.1f, 6}, Case{0.05f, 3}, Case{1.0f, 60}, Case{2.5f, 150}}) {
        GameObject* o = engine.NewObject("w");
        Waiter& w = o->AddComponent<Waiter>();
        engine.Step();
        w.StartRoutine(w.WaitSeconds(c.seconds));
        // One frame short of the target the wait must still be open, so ending early fails just as
        // ending late does.
        engine.RunFrames(c.frames - 1);
        EXPECT_EQ(w.resumedAt, -1) << c.seconds;
        engine.Step();
        EXPECT_NE(w.resumedAt, -1) << c.seconds;
        engine.Destroy(o);
        engine.Step();
    }
}

}  // namespace
}  // namespace vrpg
