/*
 * Checks the text view of the game: what is on screen, how it is captioned, where things lie
 * around the hero and how it all prints. Some tests build a small scene, take a view with
 * BuildFrontView and compare it; others fill a FrontView by hand to test the printer and the
 * caption checkers alone. A view is a snapshot, so it is built again after each change to the
 * scene. The object helpers take no engine, so an Engine must exist before the first object is
 * made.
 */
#include "app/front/front_view.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/front/view_printer.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "core/state/save_status.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "tests/support/shipped_content.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

// Gives a button something to be bound to. The handler is empty because the test only reads its
// registered name back from the view and never presses the button.
class Probe : public Component {
    VRPG_COMPONENT(Probe)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Apply, &Probe::ButtonEvent_Apply);
    }
    void ButtonEvent_Apply() {}
};

// Covers the window rules in one scene: three windows come out of four candidates, as the hidden
// one is left out. Screen y grows upward, so HeroInput at 450 must come before VillageInput at
// 250.
TEST(FrontView, GroupsWhatIsShownByWindowTopToBottomWithCaptionsOnButtons) {
    Engine engine;
    GameObject& ui = UiRoot("Canvas");
    auto& probe = ui.AddComponent<Probe>();
    GameObject& names = UiPanel(ui, "InformationWindow", {640, 360}, {800, 500});
    // Made bottom first: the view lists by screen height, not by creation.
    UiInputField(names, "VillageInput", {640, 250}, {400, 50}, 12);
    UiInputField(names, "HeroInput", {640, 450}, {400, 50}, 12).placeholder->text = "<b>Enter</b> a name";
    // The view drops the colour tags from a label, so "all three" is expected below, while a
    // placeholder keeps its tags.
    UiLabel(names, "Hint", "<color=#FF3232>all three</color>", {640, 550}, {400, 40});
    UiButton(names, "ApplyButton", "OK", {640, 150}, {200, 60})
        .onClick.BindMethod(probe, method::kButtonEvent_Apply);
    // Placed on the canvas without a panel, the gauge is listed as a window under its own name.
    UiGauge(ui, "Progress", {640, 40}, {600, 20}).SetFillAmount(0.25f);
    GameObject& hidden = UiPanel(ui, "LanguageWindow", {640, 360}, {400, 300});
    UiButton(hidden, "KoreanButton", "한국어", {640, 400}, {200, 60});
    hidden.SetActive(false);
    // A text in the world belongs to no canvas, so it is expected in kWorldWindow, after the
    // screen's windows.
    NewObject("Bubble")->AddComponent<TextMesh>().text = "Caley";

    FrontView view = BuildFrontView(engine);
    ASSERT_EQ(view.windows.size(), 3u);
    const ViewWindow& w = view.windows[0];
    EXPECT_EQ(w.name, "InformationWindow");
    ASSERT_EQ(w.texts.size(), 1u);  // field and button texts are not loose texts
    EXPECT_EQ(w.texts[0].text, "all three");
    ASSERT_EQ(w.fields.size(), 2u);
    EXPECT_EQ(w.fields[0].name, "HeroInput");
    EXPECT_EQ(w.fields[0].placeholder, "<b>Enter</b> a name");
    EXPECT_EQ(w.fields[1].name, "VillageInput");
    ASSERT_EQ(w.buttons.size(), 1u);
    EXPECT_EQ(w.buttons[0].label, "OK");
    EXPECT_EQ(w.buttons[0].handler, method::kButtonEvent_Apply);
    // The first button listed gets the key 1.
    EXPECT_EQ(w.buttons[0].key, '1');
    EXPECT_EQ(view.windows[1].name, "Progress");
    EXPECT_FLOAT_EQ(view.windows[1].gauges.at(0).fill, 0.25f);
    EXPECT_EQ(view.windows[2].name, kWorldWindow);
    EXPECT_EQ(view.windows[2].texts.at(0).text, "Caley");

    auto fields = view.Fields();
    ASSERT_EQ(fields.size(), 2u);
    // A listed field points to the live input field, so typing through it changes the scene. The
    // old view doesn't follow, which is why it is built again before the texts are searched.
    fields[1]->field->EnterText("Oakvale");
    view = BuildFrontView(engine);
    auto texts = view.AllTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Oakvale"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "한국어"), texts.end());  // hidden window
}

// Walks through the notice's states: nothing at first, a failure notice after a failed save, a
// different one after the next good save, and nothing again once its time is up.
TEST(FrontView, SavesThatFailShowANoticeOverEverySceneAndOneWhenTheyWorkAgain) {
    Engine engine;
    EXPECT_TRUE(BuildFrontView(engine).windows.empty());
    SaveStatus& saves = engine.Service<SaveStatus>();
    saves.Record(false, engine.preciseUnscaledTime());
    FrontView failing = BuildFrontView(engine);
    ASSERT_FALSE(failing.windows.empty());
    EXPECT_EQ(failing.windows.front().name, kSaveNoticeWindow);
    // The scene has no other objects, so the notice must be the only text in the view.
    EXPECT_EQ(failing.AllTexts(), (std::vector<std::string>{kSaveFailingNotice}));
    saves.Record(true, engine.preciseUnscaledTime());
    EXPECT_EQ(BuildFrontView(engine).AllTexts(), (std::vector<std::string>{kSaveWorksAgainNotice}));
    // A tenth of a second past the limit, so the check doesn't sit on the boundary.
    engine.RunSeconds(float(kSaveWorksAgainSeconds) + 0.1f);
    EXPECT_TRUE(BuildFrontView(engine).windows.empty());
}

// Byte 1B starts a terminal command and 07 rings the bell, so printing either raw would act on the
// terminal instead of showing. Both must come out as visible escapes, in window names as well as
// in texts.
TEST(FrontView, PrintedViewsWriteControlCharactersAsEscapes) {
    FrontView view;
    view.sceneName = "Village";
    view.windows.push_back(ViewWindow{"Win\x1B", {{"Bo\x1B[2J\x07", {}}}, {}, {}, {}});
    std::ostringstream out;
    PrintView(view, out);
    EXPECT_EQ(out.str().find('\x1B'), std::string::npos);
    EXPECT_EQ(out.str().find('\x07'), std::string::npos);
    EXPECT_NE(out.str().find("text \"Bo\\x1B[2J\\x07\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("window Win\\x1B"), std::string::npos) << out.str();
    // The game's own line break, "\r\n", is a line break; a lone carriage return is not.
    EXPECT_EQ(EscapeControls("I got the tool.\r\nGold X 2"), "I got the tool.\nGold X 2");
    EXPECT_EQ(EscapeControls("a\rb\r"), "a\\x0Db\\x0D");
}

// Map offsets are measured from the hero and turned by the camera's heading. Caley at x 3 is -2
// from the hero at x 5, which a camera turned by 180 degrees sees as 2 to the right.
TEST(FrontView, MapsTaggedThingsNearTheHeroAsTheCameraSeesThem) {
    Engine engine;
    // The village camera looks toward world -z: screen right is world -x.
    GameObject* camera = NewObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform().SetEulerAngles({45, 180, 0});
    GameObject* hero = NewObject("Hero");
    hero->SetTag("Player");
    hero->transform().SetPosition({5, 0, 5});
    // Places a tagged object; the tag decides what kind of map entry it becomes.
    auto place = [&](const char* name, const char* tag, Vector3 at) {
        GameObject* o = NewObject(name);
        o->SetTag(tag);
        o->transform().SetPosition(at);
    };
    place("Caley", "NPC", {3, 0, 5});    // 2 toward -x: right on screen
    place("Slime", "Enemy", {5, 4, 9});  // 4 toward +z: down on screen
    // 45 away on both axes, about 64 in all, so it must not appear among the two entries.
    place("FarAway", "NPC", {50, 0, 50});
    FrontView view = BuildFrontView(engine);
    ASSERT_TRUE(view.hasHero);
    ASSERT_EQ(view.map.size(), 2u);
    EXPECT_EQ(view.map[0].name, "Caley");
    EXPECT_EQ(view.map[0].kind, MapKind::Villager);
    EXPECT_NEAR(view.map[0].right, 2, 1e-5f);
    EXPECT_NEAR(view.map[0].up, 0, 1e-5f);
    EXPECT_EQ(view.map[1].kind, MapKind::Enemy);
    // The full 4 is expected: neither the camera's tilt nor the slime's height of 4 changes the
    // distance on the map.
    EXPECT_NEAR(view.map[1].up, -4, 1e-5f);

    // A stage camera looks toward +z: the same things the other way round.
    camera->transform().SetEulerAngles({50, 0, 0});
    // With the heading at 0 both signs flip, while the order of the entries stays the same.
    view = BuildFrontView(engine);
    EXPECT_NEAR(view.map[0].right, -2, 1e-5f);
    EXPECT_NEAR(view.map[1].up, 4, 1e-5f);
}

// What has no text of its own is named from the content in the player's language, never by
// its object's name.
TEST(FrontView, CaptionsComeFromTheContentInThePlayersLanguage) {
    struct Case {
        int language;
        const char* villager;  // NpcNameList row 27, found by the object's name
        const char* tommy;     // row 0, found by the villager's npcID
        const char* gold;      // DescriptionList row 0, written by a screen in English
        const char* hp;
        const char* board;   // a window title of the scene's own, found by its English text
        const char* potion;  // a picture button, named by the content row of what it shows
        const char* outfit;  // the smithy's first outfit for sale, SmithyNameList row 1
    } cases[] = {
        {1, "케일리", "토미", "골드", "HP", "퀘스트 게시판", "회복 물약", "바람의 옷"},
        {2, "Caley", "Tommy", "Gold", "HP", "Quest Board", "Recovery Potion", "Wind Garb"},
        {3, "ケイリー", "トミー", "ゴールド", "HP", "クエスト掲示板", "回復ポーション", "風の衣"},
    };
    // Each language gets its own engine, so no objects or settings carry over from the case
    // before.
    for (const Case& c : cases) {
        Engine engine;
        testing::UseShippedContent(engine);
        GameObject* state = NewObject("DataManager");
        state->SetTag(kDataManagerTag);
        // The view takes its language from the record on the object tagged as the data manager.
        state->AddComponent<PlayerBaseData>().selectLanguage = c.language;
        GameObject* hero = NewObject("Hero");
        hero->SetTag(kPlayerTag);
        GameObject* caley = NewObject("Caley");
        caley->SetTag("Caley");
        caley->transform().SetPosition({1, 0, 0});
        // The object's name says nothing about who this is, so only npcID 0 can lead to Tommy's
        // row.
        GameObject* villager = NewObject("Villager07");
        villager->SetTag(kNpcTag);
        villager->AddComponent<NPCFSM>().npcID = 0;
        villager->transform().SetPosition({2, 0, 0});
        GameObject& ui = UiRoot("Canvas");
        GameObject& bar = UiPanel(ui, "StatusBar", {640, 700}, {1280, 40});
        UiLabel(bar, "GoldLabel", "Gold", {100, 700}, {100, 30});
        UiGauge(bar, "HpGauge", {400, 700}, {200, 20}).SetFillAmount(0.5f);
        // A button with no label, for which the test below asks only that some caption is found.
        UiButton(bar, "DefenceButton", "", {900, 700}, {60, 60});
        // The label is empty, so the caption has to come from the picture's name.
        UiButton(bar, "PotionButton0", "", {1000, 700}, {60, 60}).GetComponent<Image>()->sprite =
            "RecoveryPotion";
        UiButton(bar, "Outfit1Button", "", {1100, 700}, {60, 60});
        UiLabel(UiPanel(ui, "npcQuestWindow", {240, 470}, {440, 80}), "FacilityName", "Quest Board",
                {170, 470}, {280, 40});

        FrontView view = BuildFrontView(engine);
        EXPECT_EQ(view.languageCode, c.language);
        // The villagers stand 1 and 2 from the hero, Caley first.
        ASSERT_EQ(view.map.size(), 2u);
        EXPECT_EQ(view.map[0].caption, c.villager);
        EXPECT_EQ(view.map[1].caption, c.tommy);
        // The status bar at y 700 lies above the quest window at 470, so it is window 0.
        ASSERT_EQ(view.windows.size(), 2u);
        ASSERT_EQ(view.windows[0].texts.size(), 1u);
        EXPECT_EQ(view.windows[0].texts[0].text, c.gold);
        ASSERT_EQ(view.windows[0].gauges.size(), 1u);
        EXPECT_EQ(view.windows[0].gauges[0].label, c.hp);
        ASSERT_EQ(view.windows[0].buttons.size(), 3u);
        EXPECT_NE(view.windows[0].buttons[0].caption, "");
        EXPECT_EQ(view.windows[0].buttons[1].caption, c.potion);
        EXPECT_EQ(view.windows[0].buttons[2].caption, c.outfit);
        ASSERT_EQ(view.windows[1].texts.size(), 1u);
        EXPECT_EQ(view.windows[1].texts[0].text, c.board);
        // These two sweep the whole view, so they also catch a text the checks above don't name,
        // such as the defence button's caption. The language is printed on failure because all
        // three cases share these lines.
        EXPECT_EQ(NamesShownAsCaptions(view), std::vector<std::string>{}) << c.language;
        EXPECT_EQ(EnglishLeftovers(view), std::vector<std::string>{}) << c.language;
    }
}

// Tests the checker itself on a view with three planted mistakes: a text, a button and a map entry
// that each show an object's name. The result lists them in that order.
TEST(FrontView, NamesShownAsCaptionsCatchesAnObjectNameInPlaceOfAText) {
    FrontView view;
    view.languageCode = 1;
    view.sceneName = "Village";
    ViewWindow w;
    w.name = "npcDogWindwow";
    w.texts.push_back({"npcDogWindwow", {}});
    ViewButton b;
    b.name = "Outfit1Button";
    b.caption = "Outfit1Button";
    w.buttons.push_back(b);
    view.windows.push_back(w);
    view.map.push_back({"Caley", "Caley", MapKind::Villager, 1, 0});
    // In Korean a villager captioned "Caley" still carries her object's name, so all three are
    // reported.
    EXPECT_EQ(NamesShownAsCaptions(view),
              (std::vector<std::string>{"npcDogWindwow", "Outfit1Button", "Caley"}));
    view.languageCode = 2;  // in English her name is her object's name
    EXPECT_EQ(NamesShownAsCaptions(view), (std::vector<std::string>{"npcDogWindwow", "Outfit1Button"}));
    // A button that reads only "button" has no caption either.
    EXPECT_EQ(ButtonsWithoutCaption(view), std::vector<std::string>{});
    // This is the Korean word for "button". It differs from the object's name, so it takes
    // ButtonsWithoutCaption to catch it, and the result gives the button's name and not its
    // caption.
    view.windows[0].buttons[0].caption = "버튼";
    view.languageCode = 1;
    EXPECT_EQ(ButtonsWithoutCaption(view), std::vector<std::string>{"Outfit1Button"});
}

// In Korean and Japanese, what reads as English is caught; the player's typed names, the game's
// own Latin words and mixed texts are not.
TEST(FrontView, EnglishLeftoversAreTheAsciiTextsWithAWordNotOfTheGamesOwn) {
    FrontView view;
    // The Latin words that may stay in a Korean or Japanese view, the player's typed names among
    // them.
    view.latinWords = {"Bori", "HP", "Hong", "Lv"};
    ViewWindow w;
    // Three of the nine are leftovers: "Quest Board", "[Accept]" in spite of its brackets, and
    // "OK". "HP 850 / 850" and "Lv 3" hold only listed words and numbers, "Bori의 집" is not pure
    // ASCII, and "X" and "1 / 10" contain no word that counts.
    for (const char* t :
         {"Quest Board", "HP 850 / 850", "Lv 3", "Hong", "Bori의 집", "[Accept]", "X", "1 / 10", "OK"})
        w.texts.push_back({t, {}});
    view.windows.push_back(w);
    view.languageCode = 1;
    EXPECT_EQ(EnglishLeftovers(view), (std::vector<std::string>{"Quest Board", "[Accept]", "OK"}));
    view.languageCode = 3;
    // Japanese is held to the same rule as Korean, so the same number is expected.
    EXPECT_EQ(EnglishLeftovers(view).size(), 3u);
    // In English nothing can be left over, whatever the texts say.
    view.languageCode = 2;
    EXPECT_EQ(EnglishLeftovers(view), std::vector<std::string>{});
}

// Without a hero the map is centred on the spot the camera looks at. From (0, 5, -6) toward (0, 0,
// 4) the line of sight meets the ground at z 4, so the bobber at x 1 lies 1 to the right and 0 up.
TEST(FrontView, WithoutAHeroTheMapShowsWhatTheCameraLooksAtAndWhatItIsDoing) {
    Engine engine;
    GameObject* camera = NewObject("FishingCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({0, 5, -6});
    camera->transform().LookAt({0, 0, 4});
    FrontView view = BuildFrontView(engine);
    EXPECT_FALSE(view.hasHero);  // nothing to see: no map

    GameObject* bobber = NewObject("Bobber");
    // The tag makes the bobber a thing the map shows, and the printed view calls it a place.
    bobber->SetTag("Landmark");
    bobber->transform().SetPosition({1, 0, 4});
    auto& ani = bobber->AddComponent<Animation>();
    ani.AddClip(MakeClip("Idle", 1, AnimationWrapMode::Loop));
    ani.AddClip(MakeClip("True_Down", 1.5f));
    ani.clip = ani.GetClip("Idle");
    ani.Play("Idle");
    view = BuildFrontView(engine);
    // hasHero is true here with no hero in the scene: it tells that the map has a centre, and
    // mapCentre names what that is.
    ASSERT_TRUE(view.hasHero);
    EXPECT_EQ(view.mapCentre, "the view");
    EXPECT_NEAR(view.heroAt.z, 4, 1e-4f);
    ASSERT_EQ(view.map.size(), 1u);
    EXPECT_EQ(view.map[0].doing, "");  // its default clip is no news

    // On a layer of its own the clip plays without stopping Idle, so two clips run at once and the
    // view must report the one that is not the default.
    ani["True_Down"]->layer = 2;
    ani.Play("True_Down");
    view = BuildFrontView(engine);
    ASSERT_EQ(view.map.size(), 1u);
    EXPECT_EQ(view.map[0].doing, "True_Down");
    std::ostringstream shown;
    PrintView(view, shown);
    // The printed line must carry the name, both signed offsets to one decimal and the clip in
    // brackets.
    EXPECT_NE(shown.str().find("place Bobber +1.0 right +0.0 up (True_Down)"), std::string::npos)
        << shown.str();
}

}  // namespace
}  // namespace vrpg
