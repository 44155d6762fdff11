// Application services: injected settings, quit and pause callbacks, URL opening.
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// Saver writes through this without a null check, so its callbacks may run only while a fixture is
// alive.
std::vector<std::string>* g_calls = nullptr;

class Saver : public Component {
    VRPG_COMPONENT(Saver)
    void OnApplicationQuit() override { g_calls->push_back(name() + ".quit"); }
    void OnApplicationPause(bool paused) override {
        g_calls->push_back(name() + (paused ? ".pause" : ".resume"));
        // A pause handler may itself switch scenes' objects on and off.
        if (paused && name() == "GameEnd") Destroy(&other->gameObject());
    }
    // The pause handler of the object named "GameEnd" dereferences this, so it must be set before
    // the first pause. Other objects can leave it null.
    Saver* other = nullptr;
};

struct ApplicationTest : ::testing::Test {
    std::vector<std::string> calls;
    Engine engine;
    // Declared after the engine because members are initialised in order and this one is fetched
    // from it.
    Application& app = engine.Service<Application>();
    ApplicationTest() { g_calls = &calls; }
    ~ApplicationTest() override { g_calls = nullptr; }
};

TEST_F(ApplicationTest, QuitAndPauseReachEveryLiveComponent) {
    Saver& end = engine.NewObject("GameEnd")->AddComponent<Saver>();
    Saver& data = engine.NewObject("DataManager")->AddComponent<Saver>();
    Saver& hidden = engine.NewObject("Hidden")->AddComponent<Saver>();
    hidden.gameObject().SetActive(false);
    data.SetEnabled(false);  // a switched-off script on a live object still hears it
    Saver& doomed = engine.NewObject("Doomed")->AddComponent<Saver>();
    end.other = &doomed;  // destroyed by the first pause handler, before its turn
    engine.Step();

    app.Pause(true);
    // A repeated pause must add no second ".pause" entry, and the repeated Quit below likewise
    // adds nothing.
    app.Pause(true);  // already in the background
    app.Pause(false);
    app.Quit();
    app.Quit();
    // Two receivers times three effective changes gives six entries, in creation order. "Hidden"
    // is absent because its object is inactive, and "Doomed" because GameEnd's pause handler
    // destroyed it before its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameEnd.pause", "DataManager.pause", "GameEnd.resume",
                                               "DataManager.resume", "GameEnd.quit", "DataManager.quit"}));
    EXPECT_TRUE(app.quitRequested());
    EXPECT_FALSE(app.isPaused());
}

TEST_F(ApplicationTest, SettingsAreInjectedWhole) {
    AppSettings s;
    s.persistentDataPath = "/tmp/vrpg-test";
    s.systemLanguage = SystemLanguage::Japanese;
    s.version = "1.2";
    s.internetReachability = NetworkReachability::NotReachable;
    s.screenDpi = 480;
    s.values[std::string(AppSettingKeys::ServiceHost)] = "http://127.0.0.1:8080/";
    app.Configure(s);
    // Read through Current() rather than app, which shows that both lead to the same configured
    // state.
    EXPECT_EQ(Application::Current().persistentDataPath(), "/tmp/vrpg-test");
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(app.version(), "1.2");
    EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FLOAT_EQ(app.screenDpi(), 480);
    EXPECT_EQ(app.GetSetting(AppSettingKeys::ServiceHost), "http://127.0.0.1:8080/");
    // This key was not put into the settings, so the fallback argument comes back.
    EXPECT_EQ(app.GetSetting(AppSettingKeys::AdUnitId, "none"), "none");
    app.SetTargetFrameRate(30);
    app.SetVSyncCount(0);
    EXPECT_EQ(app.targetFrameRate(), 30);
    EXPECT_EQ(app.vSyncCount(), 0);

    struct Lang {
        const char* text;
        bool ok;
        SystemLanguage value;
    } langs[] = {{"ko", true, SystemLanguage::Korean},   {"English", true, SystemLanguage::English},
                 {"JA", true, SystemLanguage::Japanese}, {"other", true, SystemLanguage::Other},
                 {"fr", false, SystemLanguage::Other},   {"", false, SystemLanguage::Other}};
    // Short codes and full names are both accepted, whatever their case: "JA" gives Japanese.
    // Unknown or empty text must give no value at all, which differs from "other", a valid answer.
    // The value column is not read for failing rows.
    for (const Lang& l : langs) {
        auto parsed = ParseSystemLanguage(l.text);
        EXPECT_EQ(parsed.has_value(), l.ok) << l.text;
        if (parsed) {
            EXPECT_EQ(*parsed, l.value) << l.text;
        }
    }
    // Round trip: the name of each listed language must parse back to it. An empty result compares
    // unequal to a language, so a failed parse fails here too.
    for (auto l :
         {SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Other})
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(l)), l);
}

TEST_F(ApplicationTest, OpenURLTakesWebAndStoreLinksOnly) {
    // Must exist before the calls below, since their warnings are counted at the end.
    LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/app", true},
        {"market://details?id=game", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(app.OpenURL(c.url), c.opened) << c.url;
    // Accepted links are recorded in call order, and refused ones leave no trace in this list.
    EXPECT_EQ(app.openedUrls(),
              (std::vector<std::string>{"https://example.org/app", "market://details?id=game"}));
    // Eight cases less the two accepted leave six refusals, one warning for each, the empty string
    // included.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

}  // namespace
}  // namespace vrpg
