/*
 * Runs the title screen with the game's real scenes and checks name entry, language choice and the
 * way into the game. Tests act through button presses and typed text, then compare three things:
 * the live player record, the windows on screen and the files in the fixture's save folder. The
 * value gameInfoCheck steers the start: at 0 the defaults are set up and names are asked for, at 1
 * the start buttons appear. OpenTitle must come before other title helpers, and calling it again
 * stands for a restart with the record still in memory.
 */
#include "core/shell/title_manager.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "core/state/save_system.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "scenes/game_scenes.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;
struct TitleTest : testing::GameFixture {
    TitleManager* title = nullptr;

    TitleTest() { RegisterGameScenes(engine.scenes()); }
    // Through a frame, as the game loads scenes.
    void OpenTitle() {
        engine.LoadScene(0);
        engine.Step();
        // Each load builds a new title screen, so the pointer is fetched again and older ones must
        // not be kept.
        title = engine.FindObjectOfType<TitleManager>();
        ASSERT_NE(title, nullptr);
    }
    bool Press(std::string_view key) { return PressButton(engine, key) == UiPressResult::Pressed; }
    bool Exists(std::string_view name) const { return fs::exists(folder.path() / name); }
    void Remove(std::string_view name) const { fs::remove(folder.path() / name); }
    // Fills the fields in the order hero, dog, village, which is also the order of the
    // informationText and placeholder entries.
    void Type(const std::string& hero, const std::string& dog, const std::string& village) {
        title->inputText[0]->EnterText(hero);
        title->inputText[1]->EnterText(dog);
        title->inputText[2]->EnterText(village);
        engine.Step();  // the screen reads its fields once a frame
    }
    // Looks at the parents too, so a window inside a hidden one does not count as showing.
    bool Showing(const Ref<GameObject>& o) const { return o->activeInHierarchy(); }
    // Empty when the window is closed, so comparing with "" checks that no caution is up.
    std::string Caution() const { return Showing(title->cautionWindow) ? title->cautionText->text : ""; }
    void CloseCaution() { ASSERT_TRUE(Press("CautionCloseButton")); }
    // Reads the file, not the live record, which lets tests tell a change in memory from a saved
    // one.
    std::optional<PlayerData> SavedPlayer() const { return SaveSystem::LoadData(folder.path()); }
};

TEST_F(TitleTest, AFreshInstallWritesBothFilesBeforeAnyNameAndAgainAtEachStartUntilNamesAreGiven) {
    OpenTitle();
    EXPECT_TRUE(Exists("playersave.sav"));
    EXPECT_TRUE(Exists("hexagonsave.sav"));
    EXPECT_EQ(player().gameInfoCheck, 0);
    EXPECT_TRUE(Showing(title->informationWindow));
    EXPECT_FALSE(Showing(title->ButtonsRoot));
    EXPECT_EQ(title->informationText[0]->text, "Enter the hero's name.");
    EXPECT_EQ(title->placeholderText[2]->text, "Tap to type");
    EXPECT_TRUE(title->ani->GetBool("isSet"));

    // Quitting at the name entry and starting again runs the defaults again.
    player().currentGold = 12345;
    // With the first files gone, finding them again proves that the second start wrote them.
    Remove("playersave.sav");
    Remove("hexagonsave.sav");
    OpenTitle();
    EXPECT_TRUE(Exists("playersave.sav"));
    EXPECT_TRUE(Exists("hexagonsave.sav"));
    // The gold set above is gone, so the defaults were applied again and not merely saved.
    EXPECT_NE(player().currentGold, 12345);
}

TEST_F(TitleTest, EmptyNamesAreRefusedOneAtATimeInOrderAndNothingIsStored) {
    OpenTitle();
    // With all three missing, one caution appears, for the hero. The later rounds leave one field
    // blank each to reach the next check.
    Type("", "", "");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    EXPECT_EQ(Caution(), "Enter the hero's name.");
    CloseCaution();
    Type("Hong", "", "Oakvale");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    EXPECT_EQ(Caution(), "Enter the dog's name.");
    CloseCaution();
    Type("Hong", "Bori", "");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    EXPECT_EQ(Caution(), "Enter the village's name.");
    EXPECT_NE(player().playerName, "Hong");  // still the first-run name
    EXPECT_EQ(player().gameInfoCheck, 0);
    // The file from the first run exists, so this shows that no refused attempt marked it as
    // named.
    EXPECT_EQ(SavedPlayer()->gameInfoCheck, 0);
}

TEST_F(TitleTest, TheCautionWindowBlocksTheApplyButton) {
    OpenTitle();
    Type("Hong", "", "Oakvale");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    // These names are complete, so from here the open window is the one thing that can hold the
    // button back.
    Type("Hong", "Bori", "Oakvale");
    // The window covers the button, and the handler itself also waits for it to close.
    EXPECT_FALSE(Press(method::kButtonEvent_Apply));
    // Calls the handler directly, past the covering window, to test its own guard.
    title->ButtonEvent_Apply();
    EXPECT_EQ(player().gameInfoCheck, 0);
    EXPECT_EQ(Caution(), "Enter the dog's name.");
    CloseCaution();
    EXPECT_TRUE(Press(method::kButtonEvent_Apply));
    EXPECT_EQ(player().gameInfoCheck, 1);
}

TEST_F(TitleTest, NamesAreStoredAsTypedBlanksIncludedAndBothRecordsSaved) {
    OpenTitle();
    // The first run already wrote this file, so it is removed to show that applying the names
    // writes it again.
    Remove("hexagonsave.sav");
    // Blanks alone pass as a name, unlike an empty field. Markup, a comma, a slash and Korean
    // letters must come through unchanged.
    Type("   ", " <b>Bo</b>, ", "마을/村");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    EXPECT_EQ(Caution(), "");
    PlayerBaseData& p = player();
    EXPECT_EQ(p.playerName, "   ");
    EXPECT_EQ(p.dogName, " <b>Bo</b>, ");
    EXPECT_EQ(p.villageName, "마을/村");
    EXPECT_EQ(p.gameInfoCheck, 1);
    EXPECT_FALSE(Showing(title->informationWindow));
    EXPECT_TRUE(Showing(title->ButtonsRoot));
    auto saved = SavedPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerName, "   ");
    EXPECT_EQ(saved->gameInfoCheck, 1);
    EXPECT_TRUE(Exists("hexagonsave.sav"));
    // From now on the title shows the start buttons at once.
    OpenTitle();
    // The second opening finds gameInfoCheck at 1 and skips the name entry.
    EXPECT_FALSE(Showing(title->informationWindow));
    EXPECT_TRUE(Showing(title->ButtonsRoot));
}

TEST_F(TitleTest, TheDeviceLanguagePicksTheCodeOnAFirstRun) {
    const struct {
        SystemLanguage device;
        int code;
        const char* start;
    } cases[] = {
        {SystemLanguage::Other, 2, "Start Game"},  // a phone set to French
        {SystemLanguage::Japanese, 3, "ゲームスタート"},
        {SystemLanguage::Korean, 1, "게임 시작"},
        {SystemLanguage::English, 2, "Start Game"},
    };
    for (auto c : cases) {
        // Must be set before the title opens, since the language is picked at its start.
        engine.Service<Application>().SetSystemLanguage(c.device);
        player().gameInfoCheck = 0;  // no names yet: a first run
        OpenTitle();
        EXPECT_EQ(player().selectLanguage, c.code);
        EXPECT_EQ(title->buttonText[1]->text, c.start);
        // The three title images are ordered by language code, so code 2 shows image 1 and hides
        // the other two.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(title->titeTextImage[static_cast<size_t>(i)]->gameObject().activeSelf(),
                      i == c.code - 1);
    }
}

TEST_F(TitleTest, ARecordWithoutALanguageTakesTheDevicesWithoutSavingIt) {
    player().gameInfoCheck = 1;
    player().selectLanguage = 0;
    // Puts a named record with no language on disk, so the title does not treat this as a first
    // run.
    ASSERT_TRUE(SaveSystem::SaveData(player(), folder.path()));
    engine.Service<Application>().SetSystemLanguage(SystemLanguage::Japanese);
    OpenTitle();
    EXPECT_EQ(player().selectLanguage, 3);
    // The live record has Japanese while the file keeps 0, so opening the title did not save the
    // choice.
    EXPECT_EQ(SavedPlayer()->selectLanguage, 0);
}

TEST_F(TitleTest, ChoosingALanguageSavesThePlayerRecordOnlyAndRedraws) {
    OpenTitle();
    // Names come first, because the language button belongs to the start buttons, which stay
    // hidden until then.
    Type("Hong", "Bori", "Oakvale");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    // Removed so that its absence at the end shows that the choice saves the player record alone.
    Remove("hexagonsave.sav");
    ASSERT_TRUE(Press(method::kButtonEvent_SelectLanguage));
    EXPECT_TRUE(Showing(title->languageWindow));
    EXPECT_EQ(title->languageText[2]->text, "日本語");
    ASSERT_TRUE(Press(method::kButtonEvent_SelectKorea));
    EXPECT_FALSE(Showing(title->languageWindow));
    EXPECT_EQ(player().selectLanguage, 1);
    EXPECT_EQ(SavedPlayer()->selectLanguage, 1);
    EXPECT_FALSE(Exists("hexagonsave.sav"));
    // The screen already open is redrawn, with no reload.
    EXPECT_EQ(title->buttonText[1]->text, "게임 시작");
    EXPECT_TRUE(title->titeTextImage[0]->gameObject().activeSelf());
    EXPECT_FALSE(title->titeTextImage[1]->gameObject().activeSelf());
}

// Pressed by the buttons' own names, as a player picks them by their captions: each button
// shows its language's name and selects that language.
TEST_F(TitleTest, EachLanguageButtonSelectsTheLanguageItNames) {
    OpenTitle();
    Type("Hong", "Bori", "Oakvale");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    // Each row picks a language different from the one before, so a press without effect would
    // leave the wrong code.
    const struct {
        const char* button;
        const char* caption;
        int code;
    } cases[] = {
        {"JapaneseButton", "日本語", 3}, {"KoreanButton", "한국어", 1}, {"EnglishButton", "English", 2}};
    for (auto c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(method::kButtonEvent_SelectLanguage));
        // Looked up while the language window is open; the caption is checked before the press, as
        // the choice closes the window.
        GameObject* button = Find(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponentInChildren<Text>()->text, c.caption);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(player().selectLanguage, c.code);
    }
}

TEST_F(TitleTest, StartLeadsToTheOpeningThenThroughTheLoadingSceneToTheVillageWithoutSaving) {
    OpenTitle();
    Type("Hong", "Bori", "Oakvale");
    ASSERT_TRUE(Press(method::kButtonEvent_Apply));
    // Deleted here and looked for once the village is reached, so a save by the start button or
    // the loading on the way would show.
    Remove("playersave.sav");
    LogCapture log;  // the village's web requests fail here

    ASSERT_TRUE(Press(method::kButtonEvent_GameStart));
    engine.Step();
    // The opening has not been seen yet, so start leads to scene 1 and the village flag stays 0.
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(player().quest_goVillageCheck, 0);

    OpenTitle();
    player().gameOpeningCheck = 1;
    // The loading scene would follow this quest if start did not set quest_goVillageCheck to 1.
    player().quest_SelectNumber = 0;  // a stage quest is selected: the village still wins
    ASSERT_TRUE(Press(method::kButtonEvent_GameStart));
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "LoadScene");
    EXPECT_EQ(player().quest_goVillageCheck, 1);
    // Gives the loading scene the frames it needs to finish and switch to the village.
    engine.RunFrames(5);
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_FALSE(Exists("playersave.sav"));

    // Any other opening value leads nowhere.
    OpenTitle();
    player().gameOpeningCheck = 2;
    // The press itself succeeds, so staying on the title is the handler's decision and not a
    // blocked button.
    ASSERT_TRUE(Press(method::kButtonEvent_GameStart));
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "TitleScene");
}

}  // namespace
}  // namespace vrpg
