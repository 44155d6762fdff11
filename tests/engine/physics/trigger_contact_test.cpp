// Trigger contacts: when enter, stay and exit are heard, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace vrpg {
namespace {

using Log_ = std::vector<std::string>;

// Writes each trigger callback as "own name, verb, other's name" into a list that several
// components may share, so that one list shows who heard what and in which order. With no list set
// it stays silent.
class ContactLog : public Component {
    VRPG_COMPONENT(ContactLog)
    Log_* out = nullptr;
    std::function<void(ContactLog&, Collider&)> onEnter;
    void OnTriggerEnter(Collider& o) override {
        Note("enter", o);
        // Runs after the note is written, so the entry is on record even if the handler switches
        // off or destroys something.
        if (onEnter) onEnter(*this, o);
    }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void Note(const char* what, Collider& o) {
        if (out) out->push_back(name() + " " + what + " " + o.name());
    }
};

// A box trigger "T" of size 2 at the origin and a sphere "V" of radius 0.5 outside it.
struct TriggerScene {
    Engine engine;
    Log_ log;
    GameObject* t;
    GameObject* v;
    BoxCollider* box;
    SphereCollider* ball;
    TriggerScene() {
        t = engine.NewObject("T");
        box = &t->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        // Both objects write to the same list, which makes the order of delivery between them
        // visible.
        t->AddComponent<ContactLog>().out = &log;
        v = engine.NewObject("V");
        // The ball's near side is at x = 4.5 and the box's face at x = 1, so the scene starts with
        // a clear gap.
        v->transform().SetLocalPosition({5, 0, 0});
        ball = &v->AddComponent<SphereCollider>();
        v->AddComponent<ContactLog>().out = &log;
    }
    void Inside() { v->transform().SetLocalPosition({0.5f, 0, 0}); }
    void Outside() { v->transform().SetLocalPosition({5, 0, 0}); }
};

// The lists are compared whole, so the order counts as well: the object with the box hears first,
// then the visitor.
const Log_ kEnter = {"T enter V", "V enter T"};
const Log_ kStay = {"T stay V", "V stay T"};
const Log_ kExit = {"T exit V", "V exit T"};
const Log_ kNone = {};

// One step of the engine: a change made beforehand, and exactly what has to be heard during the
// step.
struct Frame {
    std::function<void(TriggerScene&)> before;  // runs before the frame is stepped
    Log_ heard;
};
// The setup runs before the first step, so whatever it arranges is the state the first physics
// phase meets.
struct Scenario {
    const char* name;
    std::function<void(TriggerScene&)> setup;
    std::vector<Frame> frames;
};

// Stands in where no change is wanted. An empty std::function would throw when called, so the
// tables need a real one.
void Nothing(TriggerScene&) {}

TEST(TriggerContacts, EnterStayExitFollowOverlapsAndLeavingQuietlyForgetsThem) {
    // Exits are expected only when two live colliders part. Switching off, deactivating or
    // destroying either side drops the contact in silence, and coming back inside counts as a new
    // entry rather than a stay.
    const std::vector<Scenario> scenarios = {
        {"moves in, stays, moves out",
         Nothing,
         {{Nothing, kNone},
          {[](TriggerScene& s) { s.Inside(); }, kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) { s.Outside(); }, kExit},
          {Nothing, kNone}}},
        {"touching the face counts",
         Nothing,
         {{[](TriggerScene& s) {
               // The ball of radius 0.5 now ends exactly at the box's face, 1.5 - 0.5 = 1.
               s.v->transform().SetLocalPosition({1.5f, 0, 0});
           },
           kEnter},
          {[](TriggerScene& s) {
               // A gap of 0.01 is enough to end the contact.
               s.v->transform().SetLocalPosition({1.51f, 0, 0});
           },
           kExit}}},
        {"collider enabled inside enters",
         [](TriggerScene& s) { s.ball->SetEnabled(false), s.Inside(); },
         {{Nothing, kNone}, {[](TriggerScene& s) { s.ball->SetEnabled(true); }, kEnter}, {Nothing, kStay}}},
        {"object activated inside enters",
         [](TriggerScene& s) { s.v->SetActive(false), s.Inside(); },
         {{Nothing, kNone}, {[](TriggerScene& s) { s.v->SetActive(true); }, kEnter}}},
        {"deactivated inside: no exit, enters again when back",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {[](TriggerScene& s) { s.v->SetActive(false); }, kNone},
          {[](TriggerScene& s) { s.Outside(); }, kNone},
          {[](TriggerScene& s) { s.Inside(), s.v->SetActive(true); }, kEnter}}},
        {"collider switched off inside: no exit",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {[](TriggerScene& s) { s.ball->SetEnabled(false); }, kNone},
          {[](TriggerScene& s) { s.Outside(), s.ball->SetEnabled(true); }, kNone}}},
        {"switched off and on between frames enters afresh",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {[](TriggerScene& s) { s.ball->SetEnabled(false), s.ball->SetEnabled(true); }, kEnter}}},
        {"trigger itself deactivated around a visitor: no exit",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {[](TriggerScene& s) { s.t->SetActive(false); }, kNone},
          {[](TriggerScene& s) { s.t->SetActive(true); }, kEnter}}},
        {"destroyed inside: no exit",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter}, {[](TriggerScene& s) { s.engine.Destroy(s.v); }, kNone}, {Nothing, kNone}}},
        {"visitor that is a trigger too: one contact, not two",
         [](TriggerScene& s) { s.ball->isTrigger = true, s.Inside(); },
         {{Nothing, kEnter}, {Nothing, kStay}}},
        {"two solid colliders never touch",
         [](TriggerScene& s) { s.box->isTrigger = false, s.Inside(); },
         {{Nothing, kNone}}},
        {"moved by a parent",
         [](TriggerScene& s) {
             GameObject* holder = s.engine.NewObject("holder");
             holder->transform().SetLocalPosition({10, 0, 0});
             // Passing false keeps the local values instead of the world place, and the zero
             // position set next puts the visitor right on the holder at x = 10.
             s.v->transform().SetParent(&holder->transform(), false);
             s.v->transform().SetLocalPosition({});
         },
         {{Nothing, kNone},
          {[](TriggerScene& s) {
               // Only the holder is written to. The visitor's own transform stays as it was, yet
               // its world place is now inside the box.
               s.engine.Find("holder")->transform().SetLocalPosition({0, 0.5f, 0});
           },
           kEnter}}},
        // A trigger that never moves by itself keeps its shape between frames: what moves or
        // reshapes it must still be seen.
        {"a still trigger carried by its parent's parent",
         [](TriggerScene& s) {
             GameObject* holder = s.engine.NewObject("holder");
             GameObject* arm = s.engine.NewObject("arm", &holder->transform());
             arm->transform().SetLocalPosition({0, 0, 1});
             // The arm's offset of 1 on z cancels the holder's -1, so the trigger starts at {20,
             // 0, 0}.
             holder->transform().SetLocalPosition({20, 0, -1});
             s.t->transform().SetParent(&arm->transform(), false);
         },
         {{Nothing, kNone},
          {[](TriggerScene& s) {
               // Brings the trigger to {5, 0, 0}, onto the visitor, through a change two levels
               // above it.
               s.engine.Find("holder")->transform().SetLocalPosition({5, 0, -1});
           },
           kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) {
               s.engine.Find("holder")->transform().SetLocalPosition({20, 0, -1});
           },
           kExit}}},
        {"a still trigger turned by its parent",
         [](TriggerScene& s) {
             GameObject* pivot = s.engine.NewObject("pivot");
             s.t->transform().SetParent(&pivot->transform(), false);
             // The trigger hangs 5 along z from the pivot. Turning the pivot 90 degrees about y
             // swings it to {5, 0, 0}, where the visitor stands.
             s.t->transform().SetLocalPosition({0, 0, 5});
         },
         {{Nothing, kNone},
          {[](TriggerScene& s) {
               s.engine.Find("pivot")->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
           },
           kEnter}}},
        {"a still trigger grown over a visitor",
         Nothing,
         {{Nothing, kNone},
          {[](TriggerScene& s) {
               // Half of 12 is 6, beyond the ball's near side at 4.5. No transform changes here,
               // only the collider's own setting.
               s.box->size = {12, 2, 2};
           },
           kEnter}}},
        {"a still trigger's centre moved onto a visitor",
         Nothing,
         {{Nothing, kNone},
          {[](TriggerScene& s) {
               // Moves the shape alone; the object remains at the origin.
               s.box->center = {5, 0, 0};
           },
           kEnter}}},
        {"a visitor's radius grown into a still trigger",
         Nothing,
         {{Nothing, kNone}, {[](TriggerScene& s) { s.ball->radius = 4.5f; }, kEnter}}},
        // Both standing still for frames, then one of them changes the one way it can.
        {"a still solid made a trigger around a visitor",
         [](TriggerScene& s) { s.box->isTrigger = false, s.Inside(); },
         {{Nothing, kNone}, {Nothing, kNone}, {[](TriggerScene& s) { s.box->isTrigger = true; }, kEnter}}},
        {"a still visitor's collider destroyed: no exit",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) { s.engine.Destroy(s.ball); }, kNone},
          {Nothing, kNone}}},
        {"a still visitor destroyed with its parent: no exit",
         [](TriggerScene& s) {
             s.Inside();
             // The holder stands at the origin, so the visitor's place is the same under it as
             // before.
             s.v->transform().SetParent(&s.engine.NewObject("holder")->transform());
         },
         {{Nothing, kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) { s.engine.Destroy(s.engine.Find("holder")); }, kNone},
          {Nothing, kNone}}},
        {"a still trigger's parent deactivated and back",
         [](TriggerScene& s) {
             s.Inside();
             s.t->transform().SetParent(&s.engine.NewObject("holder")->transform());
         },
         {{Nothing, kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) { s.engine.Find("holder")->SetActive(false); }, kNone},
          {Nothing, kNone},
          {[](TriggerScene& s) { s.t->transform().parent()->gameObject().SetActive(true); }, kEnter}}},
        {"a still visitor deactivated while a scene is built, where no disable is heard",
         [](TriggerScene& s) { s.Inside(); },
         {{Nothing, kEnter},
          {Nothing, kStay},
          {[](TriggerScene& s) {
               GameObject* v = s.v;
               // The visitor is switched off from inside the build function. The contact must
               // still be dropped without an exit, and switching the visitor on again two frames
               // later must give an entry.
               s.engine.Instantiate(MakePrefab("builder", [v](GameObject&) { v->SetActive(false); }));
           },
           kNone},
          {Nothing, kNone},
          {[](TriggerScene& s) { s.v->SetActive(true); }, kEnter}}},
        {"a still trigger put under a parent over the visitor",
         [](TriggerScene& s) {
             s.v->transform().SetLocalPosition({20, 0, 0});
             // The holder waits at the visitor's place. When the trigger is later put under it
             // with its local position of zero kept, it lands there without being moved itself.
             s.engine.NewObject("holder")->transform().SetLocalPosition({20, 0, 0});
         },
         {{Nothing, kNone},
          {Nothing, kNone},
          {[](TriggerScene& s) { s.t->transform().SetParent(&s.engine.Find("holder")->transform(), false); },
           kEnter}}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        // Each scenario gets its own engine and list, so no contact carries over from the one
        // before.
        TriggerScene s;
        sc.setup(s);
        for (size_t f = 0; f < sc.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            sc.frames[f].before(s);
            // Cleared after the change and before the step, so only what the step itself delivers
            // is compared.
            s.log.clear();
            s.engine.Step();
            EXPECT_EQ(s.log, sc.frames[f].heard);
        }
    }
}

TEST(TriggerContacts, HandlersMaySwitchCollidersAndDestroyObjectsMidDispatch) {
    // A counter trigger that disarms itself on entry and is armed again later while the
    // visitor still stands inside: it hears a fresh entry, never an exit.
    {
        TriggerScene s;
        // The box is switched off while its own entry is still being delivered.
        s.t->GetComponent<ContactLog>()->onEnter = [](ContactLog& self, Collider&) {
            self.GetComponent<BoxCollider>()->SetEnabled(false);
        };
        s.Inside();
        s.engine.Step();
        // Only the first line is checked, which leaves open whether the visitor still hears of a
        // trigger that has just disarmed itself.
        EXPECT_EQ(s.log.front(), "T enter V");
        s.log.clear();
        // The visitor stands inside all this time, yet a collider that is off gives neither stays
        // nor an exit.
        s.engine.RunFrames(3);
        EXPECT_TRUE(s.log.empty());
        // Has to go before the box is armed again, or the new entry would switch it straight off.
        s.t->GetComponent<ContactLog>()->onEnter = nullptr;
        s.box->SetEnabled(true);
        s.engine.Step();
        EXPECT_EQ(s.log, kEnter);
    }
    // A scenery piece that removes itself when touched: gone at the end of the frame, no exit.
    TriggerScene d;
    d.t->GetComponent<ContactLog>()->onEnter = [](ContactLog& self, Collider&) {
        Destroy(&self.gameObject());
    };
    d.Inside();
    d.engine.Step();
    // The visitor hears the entry too, although the trigger's handler, which runs first, has asked
    // for its object to be destroyed.
    EXPECT_EQ(d.log, kEnter);
    d.log.clear();
    d.engine.RunFrames(2);
    EXPECT_TRUE(d.log.empty());
    // Only the visitor's ball is left in the physics world.
    EXPECT_EQ(d.engine.Service<PhysicsWorld>().colliderCount(), 1);
}

TEST(TriggerContacts, AHandlerThatLoadsASceneAtOnceLoadsItAtTheFramesEnd) {
    // Inside a frame an immediate load waits for the frame's end, so the deliveries of this
    // contact go on to the objects, which still stand.
    TriggerScene s;
    s.engine.scenes().Register(7, "Empty", [] {});
    s.t->GetComponent<ContactLog>()->onEnter = [&s](ContactLog&, Collider&) { s.engine.LoadSceneNow(7); };
    // A second listener on the same object, without a handler. Its line in the list shows that
    // delivery went on after the first listener asked for the new scene.
    s.t->AddComponent<ContactLog>().out = &s.log;
    s.Inside();
    LogCapture quiet;
    s.engine.Step();
    EXPECT_EQ(s.log, (Log_{"T enter V", "T enter V", "V enter T"}));
    // The load is complete by the time Step returns: the new scene is active and both old
    // colliders have gone.
    EXPECT_EQ(s.engine.activeSceneName(), "Empty");
    EXPECT_EQ(s.engine.Service<PhysicsWorld>().colliderCount(), 0);
}

TEST(TriggerContacts, EveryComponentOfBothObjectsHearsEvenDisabledOnes) {
    TriggerScene s;
    auto& second = s.t->AddComponent<ContactLog>();
    second.out = &s.log;
    // Being disabled stops neither the entry nor its place in the order: the trigger's two
    // components are both told before the visitor's.
    second.SetEnabled(false);  // so that a handler can switch itself back on
    s.Inside();
    s.engine.Step();
    EXPECT_EQ(s.log, (Log_{"T enter V", "T enter V", "V enter T"}));
}

TEST(TriggerContacts, ColliderOnAChildTellsItsOwnObjectAndSiblingCollidersOfOneObjectIgnoreEachOther) {
    Engine engine;
    Log_ log;
    GameObject* runner = engine.NewObject("runner");
    // The runner has no collider itself. Its listener is there to show that a contact of its child
    // is not passed up to it.
    runner->AddComponent<ContactLog>().out = &log;
    GameObject* hit = engine.NewObject("hit", &runner->transform());
    hit->AddComponent<SphereCollider>();
    hit->AddComponent<ContactLog>().out = &log;
    GameObject* goal = engine.NewObject("goal");
    auto& g = goal->AddComponent<BoxCollider>();
    g.isTrigger = true;
    // This solid ball also reaches the runner's child, but two solids make no contact. The box and
    // the child are therefore the only pair counted at the end.
    goal->AddComponent<SphereCollider>().radius = 3;  // overlaps its own trigger
    goal->AddComponent<ContactLog>().out = &log;
    runner->transform().SetLocalPosition({0.2f, 0, 0});
    engine.Step();
    // Sorted because only who hears is of interest here, not in which order.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log_{"goal enter hit", "hit enter goal"}));
    EXPECT_EQ(engine.Service<PhysicsWorld>().contactCount(), 1);
}

// Hears entries only, so that no component in its engine hears stays.
class EntryLog : public Component {
    VRPG_COMPONENT(EntryLog)
    Log_* out = nullptr;
    // Writes without checking for a list, so one has to be set before the first contact.
    void OnTriggerEnter(Collider& o) override { out->push_back(name() + " enter " + o.name()); }
};

TEST(TriggerContacts, StaysReachAComponentThatHearsThemOnceOneIsAdded) {
    Engine engine;
    Log_ log;
    GameObject* t = engine.NewObject("T");
    auto& box = t->AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    t->AddComponent<EntryLog>().out = &log;
    GameObject* v = engine.NewObject("V");
    v->AddComponent<SphereCollider>();
    // One entry, then two frames in which the contact lasts and no component is there to hear of
    // it.
    engine.RunFrames(3);
    EXPECT_EQ(log, (Log_{"T enter V"}));
    // The contact is kept even though its stays go unheard; otherwise a listener added later would
    // get an entry.
    EXPECT_EQ(engine.Service<PhysicsWorld>().contactCount(), 1);
    log.clear();
    v->AddComponent<ContactLog>().out = &log;
    engine.Step();
    // The new listener hears a stay and not an entry, since the contact is older than it is. The
    // trigger adds no line because its own component hears entries only.
    EXPECT_EQ(log, (Log_{"V stay T"}));
}

TEST(TriggerContacts, AnAgentWalkingIntoAVolumeEntersIt) {
    TriggerScene s;
    auto& agent = s.v->AddComponent<NavMeshAgent>();
    agent.speed = 6;
    agent.SetDestination({0, 0, 0});
    int frame = 0, firstInside = -1;
    // The limit of 120 frames lets the loop end even if the agent never arrives.
    while (s.log.empty() && frame < 120) {
        s.engine.Step();
        ++frame;
        // Notes the first frame that ends with the ball touching the box, 1 + 0.5 = 1.5 from its
        // centre.
        if (firstInside < 0 && s.v->transform().position().x <= 1.5f) firstInside = frame;
    }
    // The move happens after Update; the physics phase of the next frame sees it.
    EXPECT_EQ(s.log, kEnter);
    // From x = 5 to 1.5 is 3.5 units, over half a second at speed 6, so an early arrival would
    // mean that the agent jumped instead of walking.
    EXPECT_GT(firstInside, 30);
    EXPECT_EQ(frame, firstInside + 1);
}

}  // namespace
}  // namespace vrpg
