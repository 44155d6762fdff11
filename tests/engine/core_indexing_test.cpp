// The engine's indexes (timed calls by due time, work by owner, tag lists, per-callback lists,
// the typed lookup) give the same answers as walking everything would, across removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

std::vector<std::string>* g_log = nullptr;
void Note(const std::string& e) {
    if (g_log) g_log->push_back(e);
}

class Caller : public Component {
    VRPG_COMPONENT(Caller)
    static void RegisterMethods(MethodTable& t) {
        t.Add("Ping", &Caller::Ping);
        t.Add("Again", &Caller::Again);
        t.Add("Chain", &Caller::Chain);
    }
    std::string id;
    int pings = 0;
    Caller* cancelOnPing = nullptr;
    void Ping() {
        ++pings;
        Note(id);
        if (cancelOnPing) cancelOnPing->CancelInvoke();
    }
    void Again() {
        Note(id + ".again");
        Invoke("Ping", 0);  // made in the phase: runs next frame
    }
    Routine Step(int i) {
        co_await NextFrame();
        Note(id + ".step" + std::to_string(i));
    }
    Routine Chain() {
        for (int i = 0;; ++i) co_await Step(i);
    }
};

struct IndexTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    IndexTest() { g_log = &log; }
    ~IndexTest() override { g_log = nullptr; }
    Caller& Make(const std::string& id) {
        Caller& c = engine.NewObject(id)->AddComponent<Caller>();
        c.id = id;
        return c;
    }
};

TEST_F(IndexTest, TimedCallsRunByDueTimeThenSchedulingOrderAcrossRemovals) {
    std::vector<Caller*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&Make("c" + std::to_string(i)));
    engine.Step();
    // Two due times, scheduled interleaved: the earlier time first, ties as scheduled.
    for (int i = 0; i < 40; ++i) crowd[i]->Invoke("Ping", i % 2 ? 0.05f : 0.1f);
    // Taken away before they fall due: destroyed objects, one name cancelled.
    for (int i = 0; i < 40; i += 4) engine.Destroy(&crowd[i]->gameObject());
    crowd[5]->CancelInvoke("Ping");
    engine.RunFrames(7);
    std::vector<std::string> want;
    for (int i = 1; i < 40; i += 2)
        if (i != 5) want.push_back("c" + std::to_string(i));
    for (int i = 2; i < 40; i += 4) want.push_back("c" + std::to_string(i));
    EXPECT_EQ(log, want);
    EXPECT_FALSE(crowd[1]->IsInvoking());
}

TEST_F(IndexTest, ACallMayCancelOthersAndCallsMadeInThePhaseWaitForTheNextFrame) {
    Caller& a = Make("a");
    Caller& b = Make("b");
    Caller& c = Make("c");
    engine.Step();
    a.cancelOnPing = &b;
    c.Invoke("Again", 0);
    a.Invoke("Ping", 0);
    b.Invoke("Ping", 0);
    b.InvokeRepeating("Ping", 0, 0.001f);  // faster than the frame: once a frame
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.again", "a"}));
    EXPECT_FALSE(b.IsInvoking());
    engine.Step();
    EXPECT_EQ(log.back(), "c");
    c.InvokeRepeating("Ping", 0, 0.001f);
    engine.RunFrames(3);
    EXPECT_EQ(c.pings, 4);
}

TEST_F(IndexTest, ANestedChainOfManyRoutinesStopsWithItsObject) {
    Caller& a = Make("a");
    Caller& b = Make("b");
    engine.Step();
    a.StartRoutine("Chain");
    b.StartRoutine("Chain");
    engine.RunFrames(30);  // thirty nested routines came and went
    a.gameObject().SetActive(false);
    log.clear();
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b.step30", "b.step31", "b.step32"}));
    engine.Destroy(&b.gameObject());
    engine.RunFrames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(IndexTest, TagListsKeepCreationOrderThroughRemovalsAndLateRetags) {
    std::vector<GameObject*> all;
    for (int i = 0; i < 100; ++i) {
        all.push_back(engine.NewObject("o" + std::to_string(i)));
        if (i % 10 != 0) all.back()->SetTag("Enemy");
    }
    for (int i = 1; i < 100; i += 3) engine.Destroy(all[i]);
    engine.Step();
    // Objects made long ago join the list in their creation place.
    for (int i = 90; i >= 0; i -= 10)
        if ((i - 1) % 3 != 0) all[i]->SetTag("Enemy");
    GameObject* late = engine.NewObject("late");
    late->SetTag("Enemy");
    std::vector<GameObject*> want;
    for (int i = 0; i < 100; ++i)
        if ((i - 1) % 3 != 0) want.push_back(all[i]);
    want.push_back(late);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Enemy"), want);
    EXPECT_EQ(engine.FindWithTag("Enemy"), all[0]);
    EXPECT_EQ(engine.FindWithTag("Untagged"), nullptr);
}

struct Marker {
    virtual ~Marker() = default;
    virtual int mark() const = 0;
};

class Walker : public Component {
    VRPG_COMPONENT(Walker)
    int updates = 0;
    void Update() override { ++updates; }
};
class Runner : public Walker {  // keeps Walker's Update
    VRPG_COMPONENT(Runner)
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};
// A subclass without its own VRPG_COMPONENT still gets every callback it overrides.
class Sprinter : public Runner, public Marker {
  public:
    int mark() const override { return 7; }
    void Update() override { updates += 10; }
};

TEST_F(IndexTest, CallbacksAndTypedLookupsFollowTheMostDerivedClass) {
    GameObject* o = engine.NewObject("o");
    Runner& runner = o->AddComponent<Runner>();
    GameObject* p = engine.NewObject("p");
    Sprinter& sprinter = p->AddComponent<Sprinter>();
    engine.RunFrames(3);
    EXPECT_EQ(runner.updates, 3);
    EXPECT_EQ(runner.lateUpdates, 3);
    EXPECT_EQ(sprinter.updates, 30);
    EXPECT_EQ(sprinter.lateUpdates, 3);

    // Asked twice each: the remembered answer is the cast's.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->GetComponent<Walker>(), &runner);
        EXPECT_EQ(o->GetComponent<Sprinter>(), nullptr);
        EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(p->GetComponent<Walker>(), &sprinter);
        ASSERT_NE(p->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(p->GetComponent<Marker>()->mark(), 7);
        EXPECT_EQ(engine.FindObjectsOfType<Runner>().size(), 2u);
    }
    engine.Destroy(&runner);
    engine.Step();
    EXPECT_EQ(o->GetComponent<Walker>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Walker>(), &sprinter);
}

}  // namespace
}  // namespace vrpg
