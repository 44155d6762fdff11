// The update notice against the real local service on loopback.
#include "core/shell/notice_process.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_query.h"
#include "prefabs/ui_kit.h"
#include "prefabs/update_notice.h"
#include "scenes/game_scenes.h"
#include "tests/support/web_game_fixture.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

constexpr const char* kStoreLink = "market://details?id=village.rpg";

// Gives each test a service with notice 1.3 published and a small scene holding the notice window.
// Tests set the app version, and if needed the notice or host, before StartScene, because the
// comparison is made when the scene starts.
struct NoticeProcessTest : testing::WebGameFixture {
    NoticeProcessTest() {
        engine.scenes().Register(90, "NoticeScene", [] { BuildUpdateNotice(UiRoot("Canvas")); });
        app().SetSetting(std::string(AppSettingKeys::StoreLink), kStoreLink);
        PublishNotice("1.3");
    }
    void SetAppVersion(const std::string& version) {
        // Configure takes a whole settings object, so the current one is copied and just the
        // version changed.
        AppSettings s = app().settings();
        s.version = version;
        app().Configure(s);
    }
    void PublishNotice(const std::string& version) {
        // Titles and texts are listed in the order of the language codes: Korean 1, English 2,
        // Japanese 3.
        service.store().SetNotice(
            {version, {"title-ko", "title-en", "title-ja"}, {"text-ko", "text-en", "text-ja"}});
    }
    // A start of a scene with the notice, whose reply (if it asked for one) has been delivered.
    NoticeProcess& StartScene(std::string_view scene = "NoticeScene") {
        engine.LoadSceneNow(scene);
        // The request goes over a real socket, so a fixed number of frames would not be a reliable
        // wait.
        EXPECT_TRUE(testing::StepUntilRepliesDelivered(engine));
        // The scene must contain a NoticeProcess, as the result is dereferenced without a check.
        return *engine.FindObjectOfType<NoticeProcess>();
    }
    // The text the player reads in the notice's panel, if it is on screen.
    std::optional<std::string> Shown(const std::string& element) {
        // Goes through the visible texts, so a hidden window gives no value rather than its old
        // text.
        for (const UiTextView& t : VisibleTexts(engine))
            if (t.path == "Canvas/NoticeWindow/NoticePanel/" + element) return t.text;
        return std::nullopt;
    }
    // The header stands for the whole window.
    bool WindowShown() { return Shown("NoticeHeader").has_value(); }
};

TEST_F(NoticeProcessTest, ANewerVersionShowsTheNoticeInThePlayersLanguage) {
    SetAppVersion("1.2");
    struct Case {
        int language;
        const char* title;
        const char* text;
    } cases[] = {{1, "title-ko", "text-ko"}, {2, "title-en", "text-en"}, {3, "title-ja", "text-ja"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the scene starts, so the notice is filled in this language from the outset.
        player().selectLanguage = c.language;
        NoticeProcess& notice = StartScene();
        EXPECT_TRUE(notice.isNetwork);
        EXPECT_FLOAT_EQ(notice.currentVersion, 1.2f);
        EXPECT_FLOAT_EQ(notice.updateVersion, 1.3f);
        // An optional without a value never equals a string, so this also fails if the window is
        // hidden.
        EXPECT_EQ(Shown("NoticeTitle"), c.title);
        EXPECT_EQ(Shown("NoticeText"), c.text);
        EXPECT_EQ(Shown("NoticeHeader"), player().GetDescription(488));
        EXPECT_EQ(Shown("NoticeLinkButton/Text"), player().GetDescription(489));
        EXPECT_EQ(Shown("NoticeCancelButton/Text"), player().GetDescription(490));
        // Guards the comparisons above: a missing description could otherwise match an empty
        // label.
        EXPECT_FALSE(player().GetDescription(488).empty());
    }
}

TEST_F(NoticeProcessTest, AnEqualOlderOrUnreadableVersionShowsNothing) {
    struct Case {
        const char* app;
        const char* published;
    } cases[] = {
        {"1.2", "1.2"},   {"1.3", "1.2"}, {"1.9", "1.10"},  // decimal numbers: 1.10 is below 1.9
        {"1.2", "1.3.1"},                                   // not a number: nothing to compare
        {"beta", "1.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.published);
        // Both versions are set before the scene starts. A leftover 1.3 from the constructor would
        // count as newer than most of these app versions.
        SetAppVersion(c.app);
        PublishNotice(c.published);
        LogCapture log;
        StartScene();
        EXPECT_FALSE(WindowShown());
    }
}

TEST_F(NoticeProcessTest, NoNetworkOrAFailedRequestShowsNothing) {
    testing::SilentListener silent;
    struct Case {
        const char* name;
        NetworkReachability reachability;
        std::string host;  // empty: the test's own service
    } cases[] = {
        {"no network", NetworkReachability::NotReachable, ""},
        {"connection refused", NetworkReachability::CarrierDataNetwork,
         "http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort())},
        {"not found on the service", NetworkReachability::LocalAreaNetwork,
         "http://127.0.0.1:" + std::to_string(service.port()) + "/no/such/base"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reachability and host must be set before the scene starts, as they decide whether and
        // where a request goes.
        app().SetInternetReachability(c.reachability);
        // The host carries over between rows, so an empty one puts the test's own service back
        // explicitly.
        if (c.host.empty())
            UseOwnService();
        else
            SetServiceHost(c.host);
        // Opened before the scene starts, so that a request failing during the wait is captured.
        LogCapture log;
        NoticeProcess& notice = StartScene();
        // The last two rows have a network and still fail, so isNetwork tells of reachability, not
        // of a successful request.
        EXPECT_EQ(notice.isNetwork, IsReachable(c.reachability));
        EXPECT_FALSE(WindowShown());
        // A failure is logged; no network is simply no notice, without a request.
        EXPECT_EQ(log.Contains("Web request failed"), notice.isNetwork);
    }
}

TEST_F(NoticeProcessTest, TheLinkButtonOpensTheStorePageAndCancelOnlyCloses) {
    struct Case {
        const char* button;
        const char* storeLink;
        // The addresses this press alone should open.
        std::vector<std::string> opened;
    } cases[] = {
        {"NoticeCancelButton", kStoreLink, {}},
        {"NoticeLinkButton", kStoreLink, {kStoreLink}},
        {"NoticeLinkButton", "", {}},  // no link set: logged, nothing opened
    };
    // Below the published 1.3, so the window appears in every row.
    SetAppVersion("1.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with link \"" + c.storeLink + "\"");
        app().SetSetting(std::string(AppSettingKeys::StoreLink), c.storeLink);
        StartScene();
        ASSERT_TRUE(WindowShown());
        // The list of opened addresses grows over the rows, so its length is noted to tell this
        // press's entries from earlier ones.
        size_t openedBefore = app().openedUrls().size();
        LogCapture log;
        EXPECT_EQ(PressButton(engine, c.button), UiPressResult::Pressed);
        engine.Step();
        EXPECT_FALSE(WindowShown());
        // Takes the entries added since the press; if none were, both ends coincide and the vector
        // is empty.
        std::vector<std::string> opened(app().openedUrls().begin() + static_cast<long>(openedBefore),
                                        app().openedUrls().end());
        EXPECT_EQ(opened, c.opened);
        // An empty link begins with its terminating zero, which counts as false, so that row
        // expects one warning and the others none.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.storeLink[0] ? 0 : 1);
    }
}

TEST_F(NoticeProcessTest, TheTitleSceneShowsTheNoticeOverItsWindows) {
    // Adds the game's scenes to the fixture's own, so the real title screen can be loaded by name.
    RegisterGameScenes(engine.scenes());
    SetAppVersion("1.2");
    StartScene("TitleScene");
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Shown("NoticeTitle"), "title-en");
    // The name entry under it cannot be reached until the notice is closed.
    EXPECT_EQ(PressButton(engine, "ApplyButton"), UiPressResult::Covered);
    EXPECT_EQ(PressButton(engine, "NoticeCancelButton"), UiPressResult::Pressed);
    EXPECT_FALSE(WindowShown());
    // The same button now responds, so it was the notice that kept it out of reach.
    EXPECT_EQ(PressButton(engine, "ApplyButton"), UiPressResult::Pressed);
}

}  // namespace
}  // namespace vrpg
