// Buttons: who may press them, and how their handlers are bound and called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace vrpg {
namespace {

// Every test here gets a fresh engine with a button under a window, and a separate screen object
// whose handlers write each call down as text. Handlers reach a button in two ways: bindings,
// looked up by method name in the table that RegisterMethods fills, and listeners, which are plain
// lambdas added from code. A test sets up one or both, presses the button, then judges the press
// by its return value, by counters in the lambdas and by the screen's record of calls.
class Screen : public Component {
    VRPG_COMPONENT(Screen)
    static void RegisterMethods(MethodTable& t) {
        // BindMethod looks a handler up by the string given here, so a renamed string must be
        // changed in the tests that bind it too.
        t.Add("ButtonEvent_Apply", &Screen::ButtonEvent_Apply);
        t.Add("ButtonEvent_Select", &Screen::ButtonEvent_Select);
        t.Add("ButtonEvent_Say", &Screen::ButtonEvent_Say);
    }
    // Arguments go into the entry, so a call with 3 leaves "Select(3)" and one comparison checks
    // order and argument together.
    std::vector<std::string> calls;
    void ButtonEvent_Apply() { calls.push_back("Apply"); }
    void ButtonEvent_Select(int n) { calls.push_back("Select(" + std::to_string(n) + ")"); }
    void ButtonEvent_Say(const std::string& s) { calls.push_back("Say(" + s + ")"); }
};

// Members are initialised in the order written: the engine must stay first, and the window must
// come before the button parented to it.
struct UiButtonTest : ::testing::Test {
    Engine engine;
    GameObject* window = engine.NewObject("window");
    GameObject* buttonObject = engine.NewObject("ApplyButton", &window->transform());
    Button& button = buttonObject->AddComponent<Button>();
    Screen& screen = engine.NewObject("screen")->AddComponent<Screen>();
};

TEST_F(UiButtonTest, PressReachesOnlyAnActiveEnabledInteractableButton) {
    struct Case {
        const char* what;
        bool parentActive, selfActive, enabled, interactable, fires;
    };
    // Only the first row fires. The next four each switch off a single condition, and the last
    // switches off two at once.
    const Case cases[] = {
        {"usable", true, true, true, true, true},
        {"own object hidden", true, false, true, true, false},
        {"window hidden", false, true, true, true, false},
        {"component disabled", true, true, false, true, false},
        {"not interactable", true, true, true, false, false},
        {"hidden and not interactable", false, true, true, false, false},
    };
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.onClick.BindMethod(screen, "ButtonEvent_Apply");
    for (const Case& c : cases) {
        // All four states are written for each row because the button is reused; otherwise the
        // hidden object of the second row would also block the third.
        window->SetActive(c.parentActive);
        buttonObject->SetActive(c.selfActive);
        button.SetEnabled(c.enabled);
        button.interactable = c.interactable;
        clicks = 0;
        screen.calls.clear();
        EXPECT_EQ(button.Press(), c.fires) << c.what;
        EXPECT_EQ(clicks, c.fires ? 1 : 0) << c.what;
        EXPECT_EQ(screen.calls.size(), c.fires ? 1u : 0u) << c.what;
    }
}

TEST_F(UiButtonTest, BoundHandlersRunBeforeCodeListenersWithTheirOwnArguments) {
    std::vector<std::string>& calls = screen.calls;
    // The code listener is added first yet expected last, which shows that bindings go ahead
    // whatever the order of adding. The second argument is the name that handlerNames reports for
    // it.
    button.onClick.AddListener([&] { calls.push_back("code"); }, "ButtonEvent_GrowSeed");
    EXPECT_TRUE(button.onClick.BindMethod(screen, "ButtonEvent_Select", 3));
    EXPECT_TRUE(button.onClick.BindMethod(screen, "ButtonEvent_Say", std::string("hi")));
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(calls, (std::vector<std::string>{"Select(3)", "Say(hi)", "code"}));
    EXPECT_EQ(button.handlerNames(),
              (std::vector<std::string>{"ButtonEvent_Select", "ButtonEvent_Say", "ButtonEvent_GrowSeed"}));
}

TEST_F(UiButtonTest, BindingAMissingMethodIsRefusedWithAnError) {
    LogCapture log;
    EXPECT_FALSE(button.onClick.BindMethod(screen, "ButtonEvent_Nothing"));
    EXPECT_TRUE(log.Contains("ButtonEvent_Nothing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(button.handlerNames().empty());
    // A press with no handlers still returns true: the result says the button accepted the press,
    // not that something ran.
    EXPECT_TRUE(button.Press());
}

TEST_F(UiButtonTest, CloseButtonHidesItsWindowAndGoneTargetsArePassedOver) {
    GameObject* caution = engine.NewObject("cautionWindow");
    GameObject* close = engine.NewObject("close", &caution->transform());
    Button& closeButton = close->AddComponent<Button>();
    closeButton.onClick.BindSetActive(*caution, false);
    EXPECT_EQ(closeButton.handlerNames(), (std::vector<std::string>{"SetActive"}));
    EXPECT_TRUE(closeButton.Press());
    EXPECT_FALSE(caution->activeSelf());
    EXPECT_FALSE(closeButton.Press());  // hidden with its window

    button.onClick.BindMethod(screen, "ButtonEvent_Apply");
    int after = 0;
    button.onClick.AddListener([&] { ++after; });
    // The step lets the destruction finish before the press. The screen reference must not be used
    // from here on, so only the listener's counter is checked.
    Destroy(&screen.gameObject());
    engine.Step();
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(after, 1);
}

TEST_F(UiButtonTest, ListenersCanBeRemovedButBindingsStay) {
    int a = 0, b = 0;
    ListenerId first = button.onClick.AddListener([&] { ++a; });
    button.onClick.AddListener([&] { ++b; });
    button.onClick.BindMethod(screen, "ButtonEvent_Apply");
    EXPECT_TRUE(button.onClick.RemoveListener(first));
    EXPECT_FALSE(button.onClick.RemoveListener(first));
    button.Press();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    button.onClick.RemoveAllListeners();
    button.Press();
    EXPECT_EQ(b, 1);
    // Both presses reached the bound method, the second after RemoveAllListeners.
    EXPECT_EQ(screen.calls.size(), 2u);
}

TEST_F(UiButtonTest, AHandlerThatRebuildsTheListDoesNotDisturbThisPress) {
    // A list that rebuilds its rows on press clears and re-adds listeners mid-call.
    int calls = 0;
    button.onClick.AddListener([&] {
        ++calls;
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls += 10; });
    });
    button.onClick.AddListener([&] { ++calls; });
    button.Press();
    // The second listener still runs although the first has just removed it, giving 1 + 1 = 2; the
    // newly added one waits for the next press.
    EXPECT_EQ(calls, 2);
    button.Press();
    // Only the re-added listener is left, so this press adds 10 to the 2.
    EXPECT_EQ(calls, 12);
}

}  // namespace
}  // namespace vrpg
