// What a front end reads off the screen and presses, in hierarchy order.
#include "engine/ui/ui_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_fixture.h"

namespace vrpg {
namespace {

// Gives the buttons something to call. Handlers are bound by string, so a name registered here
// must match the one a test passes to BindMethod, and the counters show whether a press really
// reached its method.
class Title : public Component {
    VRPG_COMPONENT(Title)
    static void RegisterMethods(MethodTable& t) {
        t.Add("ButtonEvent_Apply", &Title::ButtonEvent_Apply);
        t.Add("ButtonEvent_SelectKorea", &Title::ButtonEvent_SelectKorea);
    }
    int applied = 0, korea = 0;
    void ButtonEvent_Apply() { ++applied; }
    void ButtonEvent_SelectKorea() { ++korea; }
};

struct UiQueryTest : UiFixture {
    // The UiFixture base is built before this member, so engine already exists here. The object is
    // created without the canvas as parent, so hiding a window never takes the handlers' target
    // with it.
    Title& title = engine.NewObject("TitleManager")->AddComponent<Title>();

    Text& Label(const std::string& name, const std::string& text, GameObject* parent) {
        Text& t = engine.NewObject(name, &parent->transform())->AddComponent<Text>();
        t.text = text;
        return t;
    }
    Button& MakeButton(const std::string& name, GameObject* parent, const char* handler) {
        GameObject* o = engine.NewObject(name, &parent->transform());
        Button& b = o->AddComponent<Button>();
        // With a null handler nothing is bound, so the button can be found by its object name
        // alone.
        if (handler) b.onClick.BindMethod(title, handler);
        return b;
    }
    // Reduces any kind of view to its path, so one comparison of string lists checks membership,
    // order and the absence of extras together.
    template <class V>
    static std::vector<std::string> Paths(const std::vector<V>& views) {
        std::vector<std::string> out;
        for (const V& v : views) out.push_back(v.path);
        return out;
    }
};

TEST_F(UiQueryTest, ListsWhatIsShownInHierarchyOrder) {
    GameObject* window = engine.NewObject("Window", &canvas->transform());
    GameObject* hidden = engine.NewObject("Hidden", &canvas->transform());
    // B is made before A, so creation order alone would give the wrong list. Only the later
    // sibling move puts A in front.
    Label("B", "<color=#099802>+5</color>", window);
    Label("A", "first", window);
    Label("Gone", "no", hidden);
    hidden->SetActive(false);
    // Here the component is disabled while its object stays active, whereas Gone has an enabled
    // component under an inactive parent. Both ways of hiding must keep a text out of the list.
    Label("Off", "no", window).SetEnabled(false);
    // A later root lists after the canvas's whole subtree.
    GameObject* bubble = engine.NewObject("Bubble");
    bubble->AddComponent<TextMesh>().text = "99";
    // Reordering siblings reorders the list.
    window->transform().Find("A")->SetAsFirstSibling();

    auto texts = VisibleTexts(engine);
    EXPECT_EQ(Paths(texts), (std::vector<std::string>{"Canvas/Window/A", "Canvas/Window/B", "Bubble"}));
    EXPECT_EQ(texts[1].text, "<color=#099802>+5</color>");
    // The view carries both forms: text keeps the markup for drawing, plain drops it for reading.
    EXPECT_EQ(texts[1].plain, "+5");
    EXPECT_TRUE(texts[2].inWorld);

    Image& gauge = engine.NewObject("Gauge", &window->transform())->AddComponent<Image>();
    gauge.type = ImageType::Filled;
    gauge.SetFillAmount(0.4f);
    gauge.sprite = "gauge_bar";
    // A faint image still counts as visible, and its alpha is passed on for the front end to
    // apply.
    gauge.color = Color::white().WithAlpha(0.2f);
    auto images = VisibleImages(engine);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].path, "Canvas/Window/Gauge");
    EXPECT_TRUE(images[0].filled);
    // Exact float comparison works here because the same 0.4f is stored and handed back with no
    // arithmetic in between.
    EXPECT_EQ(images[0].fillAmount, 0.4f);
    EXPECT_EQ(images[0].sprite, "gauge_bar");
    EXPECT_EQ(images[0].color.a, 0.2f);

    InputField& name = engine.NewObject("HeroName", &window->transform())->AddComponent<InputField>();
    name.SetCharacterLimit(8);
    name.SetText("Cevin");
    auto fields = VisibleInputFields(engine);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, "Cevin");
    EXPECT_EQ(fields[0].characterLimit, 8);
    EXPECT_EQ(FindInputField(engine, "HeroName"), &name);
}

TEST_F(UiQueryTest, ButtonsAreFoundByObjectNameFirstThenByHandlerName) {
    GameObject* window = engine.NewObject("Window", &canvas->transform());
    Button& apply = MakeButton("Apply", window, "ButtonEvent_Apply");
    Button& korea = MakeButton("Korea", window, "ButtonEvent_SelectKorea");
    // An object named like another button's handler wins over that handler.
    Button& trap = MakeButton("ButtonEvent_SelectKorea", window, nullptr);
    // Being non-interactable does not remove a button from the list. It is still reported, with
    // the flag cleared, so a front end can draw it greyed.
    korea.interactable = false;

    auto buttons = VisibleButtons(engine);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].name, "Apply");
    EXPECT_EQ(buttons[0].handlers, (std::vector<std::string>{"ButtonEvent_Apply"}));
    EXPECT_FALSE(buttons[1].interactable);

    EXPECT_EQ(FindButton(engine, "Apply"), &apply);
    EXPECT_EQ(FindButton(engine, "ButtonEvent_Apply"), &apply);
    // Korea comes earlier in the hierarchy and has this very handler, yet the trap is returned. A
    // match on object name anywhere therefore beats a handler match, whatever the order.
    EXPECT_EQ(FindButton(engine, "ButtonEvent_SelectKorea"), &trap);
    EXPECT_EQ(FindButton(engine, "nothing"), nullptr);
    window->SetActive(false);
    EXPECT_EQ(FindButton(engine, "Apply"), nullptr);
    // The third argument admits buttons that are inactive in the hierarchy, which the default
    // search leaves out.
    EXPECT_EQ(FindButton(engine, "Apply", true), &apply);
}

TEST_F(UiQueryTest, PressingByNameRefusesWhatAPlayerCouldNotTap) {
    // Element takes a centre and a size in screen pixels, so this screen spans 100 to 700 across
    // and 100 to 500 up.
    GameObject* screen = Element("Screen", {400, 300}, {600, 400});
    GameObject* okObject = Element("Ok", {400, 300}, {120, 40}, screen);
    okObject->AddComponent<Image>();
    Button& ok = okObject->AddComponent<Button>();
    ok.onClick.BindMethod(title, "ButtonEvent_Apply");
    // A block window drawn over the screen while a job runs.
    GameObject* block = Cover("BlockWindow");
    // The image is fully transparent but still covers what lies under it. Covering depends on the
    // image being there, not on what the player sees of it.
    block->AddComponent<Image>().color = Color::clear();
    // A label on the button, drawn above it, is part of it.
    Element("Label", {400, 300}, {120, 40}, okObject)->AddComponent<Text>().text = "OK";

    struct Case {
        const char* what;
        bool screenShown, interactable, blockShown;
        UiPressResult want;
    };
    // Each row after the first changes one condition from the free case, so every refusal has a
    // single cause. The last row must leave the screen shown, because the Bare button below is
    // pressed under it.
    const Case cases[] = {
        {"free", true, true, false, UiPressResult::Pressed},
        {"under the block window", true, true, true, UiPressResult::Covered},
        {"screen closed", false, true, false, UiPressResult::Inactive},
        {"not interactable", true, false, false, UiPressResult::NotInteractable},
    };
    for (const Case& c : cases) {
        screen->SetActive(c.screenShown);
        ok.interactable = c.interactable;
        block->SetActive(c.blockShown);
        // The counter is never reset between rows, so the check uses the difference. A refused
        // press must add 0, a successful one exactly 1.
        int before = title.applied;
        EXPECT_EQ(PressButton(engine, "ButtonEvent_Apply"), c.want) << c.what;
        EXPECT_EQ(title.applied - before, c.want == UiPressResult::Pressed ? 1 : 0) << c.what;
        // With the screen closed no button is visible, and at(0) on an empty list would throw.
        if (c.screenShown) {
            EXPECT_EQ(VisibleButtons(engine).at(0).covered, c.blockShown) << c.what;
        }
    }
    EXPECT_EQ(PressButton(engine, "Missing"), UiPressResult::NotFound);
    // Buttons without a layout are never counted as covered.
    block->SetActive(true);
    // This button shares its handler with Ok, so it is pressed by object name. MakeButton adds no
    // RectTransform, which leaves no rectangle to test against the block window.
    MakeButton("Bare", screen, "ButtonEvent_Apply");
    EXPECT_EQ(PressButton(engine, "Bare"), UiPressResult::Pressed);
}

}  // namespace
}  // namespace vrpg
