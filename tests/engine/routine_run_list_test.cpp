// The routine phase passes over routines that cannot go on (waiting on another routine, or on
// seconds not yet up) and frees ended ones from the middle of its list; none of that may change
// which routines resume, on which frame, or in what order, nor when conditions are asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

using Log = std::vector<std::string>;

class Crowd : public Component {
    VRPG_COMPONENT(Crowd)
    Log log;
    bool flag = false;
    RoutineHandle victim;

    Routine Ticker(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await NextFrame();
        }
    }
    Routine Brief() { co_await NextFrame(); }
    Routine Sleeper(std::string name, float seconds) {
        co_await Seconds(seconds);
        log.push_back(name);
    }
    Routine Nap() { co_await Seconds(0.05f); }
    Routine Caller(std::string name) {
        co_await Nap();
        log.push_back(name);
    }
    // Names are literals: a condition captures nothing that needs destroying.
    Routine AskUntil(const char* name) {
        co_await Until([this, name] {
            log.push_back(std::string("ask ") + name);
            return flag;
        });
        log.push_back(name);
    }
    Routine AskWhile(const char* name) {
        co_await While([this, name] {
            log.push_back(std::string("ask ") + name);
            return !flag;
        });
        log.push_back(name);
    }
    Routine Raise() {
        co_await NextFrame();
        log.push_back("raise");
        flag = true;
        StopRoutine(victim);
        StartRoutine(Fresh());
    }
    Routine Fresh() {
        log.push_back("fresh start");
        co_await Seconds(0);  // due at once, yet not within the walk that started it
        log.push_back("fresh");
    }
};

struct RoutineRunList : ::testing::Test {
    Engine engine;
    Crowd& c = engine.NewObject("crowd")->AddComponent<Crowd>();

    Log Frame() {
        c.log.clear();
        engine.Step();
        return c.log;
    }
};

TEST_F(RoutineRunList, ResumeOrderAndWakeFramesHoldWhileEndedRoutinesAreFreedBetweenThem) {
    // Mostly routines that end after one frame, so the list is squeezed under the survivors.
    std::vector<std::string> tickers;
    RoutineHandle brief;
    for (int i = 0; i < 48; ++i) {
        if (i % 6 == 0) {
            tickers.push_back("t" + std::to_string(i));
            c.StartRoutine(c.Ticker(tickers.back()));
        } else if (i == 9) {
            c.StartRoutine(c.Sleeper("sleeper", 0.1f));
        } else if (i == 21) {
            c.StartRoutine(c.Caller("caller"));
        } else {
            brief = c.StartRoutine(c.Brief());
        }
    }
    auto with = [&](std::string extra, const std::string& before) {
        Log out;
        for (const std::string& t : tickers) {
            if (t == before) out.push_back(extra);
            out.push_back(t);
        }
        return out;
    };
    EXPECT_EQ(Frame(), tickers) << "frame 1: the brief ones end";
    EXPECT_FALSE(brief.Running());
    EXPECT_EQ(Frame(), tickers) << "frame 2";
    EXPECT_EQ(Frame(), with("caller", "t24")) << "frame 3: the callee's wait is up, its caller goes on";
    EXPECT_EQ(Frame(), tickers);
    EXPECT_EQ(Frame(), tickers);
    EXPECT_EQ(Frame(), with("sleeper", "t12")) << "frame 6: a tenth of a second";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(), tickers);
    EXPECT_FALSE(brief.Running());
}

TEST_F(RoutineRunList, ConditionsAreAskedInStartOrderBetweenResumes) {
    c.StartRoutine(c.AskUntil("early until"));
    c.StartRoutine(c.AskWhile("early while"));
    c.StartRoutine(c.Raise());
    c.StartRoutine(c.AskUntil("late until"));
    c.victim = c.StartRoutine(c.Ticker("victim"));
    c.StartRoutine(c.AskWhile("late while"));
    EXPECT_EQ(c.log, Log{"victim"}) << "conditions are first asked in the next frame";
    EXPECT_EQ(Frame(), (Log{"ask early until", "ask early while", "raise", "fresh start", "ask late until",
                            "late until", "ask late while", "late while"}))
        << "what a resume changes is seen by the conditions after it; a stopped routine does not resume";
    EXPECT_EQ(Frame(), (Log{"ask early until", "early until", "ask early while", "early while", "fresh"}));
    EXPECT_EQ(Frame(), Log{});
}

}  // namespace
}  // namespace vrpg
