// The engine's web service: replies land in the frame loop's first phase, on the main thread.
#include "engine/net/web_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/local_service.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

// Checks that a web reply is visible to Update before the routine awaiting it resumes, and that an
// unreachable network still completes the request, as failed. Start launches Fetch, which keeps
// the request in a field so that Update can poll it. Both append to seen, so the order of its
// entries shows who ran first.
class NoticeFetcher : public Component {
    VRPG_COMPONENT(NoticeFetcher)
    std::vector<std::string> seen;
    std::shared_ptr<const WebRequest> request;
    int64_t resumedFrame = -1;

    void Start() override { StartRoutine(Fetch()); }
    void Update() override {
        // The empty check lets this entry in once, and only ahead of Fetch: had the routine
        // resumed first, its text would stand alone in the list.
        if (request && request->done() && seen.empty()) seen.push_back("update saw the reply");
    }
    Routine Fetch() {
        request = Web().Get("NoticeLoad.php");
        co_await WaitForReply(request);
        resumedFrame = Time::frameCount();
        seen.push_back(request->failed() ? "failed" : request->text().substr(0, 3));
    }
};

TEST(WebService, ARoutineWaitsForTheReplyAndUpdateSeesItFirst) {
    testing::LocalService service{{"--notice-version", "2.5"}};
    ASSERT_TRUE(service.running());
    Engine engine;
    // Set before the component exists, because Start sends the request to whatever host is
    // configured by then.
    engine.Service<WebService>().settings().host = service.host();
    auto& fetcher = engine.NewObject("Notice")->AddComponent<NoticeFetcher>();

    int64_t deliveredFrame = -1;
    ASSERT_TRUE(testing::StepUntil(engine, [&] { return fetcher.resumedFrame >= 0; }));
    deliveredFrame = engine.frameCount();
    EXPECT_EQ(fetcher.resumedFrame, deliveredFrame);
    EXPECT_EQ(fetcher.seen, (std::vector<std::string>{"update saw the reply", "2.5"}));
}

TEST(WebService, NoNetworkFailsTheRequestWithoutStalling) {
    Engine engine;
    engine.Service<WebService>().settings().reachability = NetworkReachability::NotReachable;
    auto& fetcher = engine.NewObject("Notice")->AddComponent<NoticeFetcher>();
    engine.RunFrames(2);
    EXPECT_EQ(fetcher.seen, (std::vector<std::string>{"update saw the reply", "failed"}));
}

}  // namespace
}  // namespace vrpg
