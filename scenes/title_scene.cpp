/*
 * Builds the title screen and wires it to TitleManager. The manager is made first, so that the
 * buttons can bind to its methods and the texts and windows can go into its slots as they are
 * created. Many captions are left empty here and are reached through those slots, so the index a
 * widget is stored under matters as much as its place on screen. Later windows lie over earlier
 * ones, which is why the two modal windows, the update notice and the quit dialog come last.
 */
#include "scenes/title_scene.h"

#include "core/scene/method_names.h"
#include "core/shell/title_manager.h"
#include "core/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/ui_kit.h"
#include "prefabs/update_notice.h"

namespace vrpg {

namespace {

constexpr int kNameLimit = 12;  // characters, Korean and Japanese included

// Wait has no clip, so the animator rests there until isSet turns true; no transition leads back
// from TitleIn.
AnimatorControllerRef TitleAnimation() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Title";
    c->AddParameter("isSet", AnimatorParameterType::Bool);
    auto& base = c->AddLayer("Base", "Wait");
    base.AddState("Wait");
    base.AddState("TitleIn", MakeClip("TitleIn", 1.0f));
    base.AddTransition("Wait", "TitleIn", {{"isSet", AnimatorConditionMode::IfTrue, 0}});
    return c;
}

// The logo of one language; its words stand beside the picture for screens without pictures.
Image& Logo(GameObject& canvas, const std::string& name, const std::string& words) {
    GameObject& panel = UiPanel(canvas, name, {640, 620}, {640, 120});
    // The object's name is also the sprite's name, so renaming the panel changes the picture it
    // asks for.
    panel.GetComponent<Image>()->sprite = name;
    UiLabel(panel, "Words", words, {640, 620}, {600, 80}).alignment = TextAnchor::MiddleCenter;
    return *panel.GetComponent<Image>();
}

// A full-screen window with a panel in the middle; taps on the rest of the screen go nowhere.
GameObject& Modal(GameObject& canvas, const std::string& name, Vector2 panelSize) {
    // Callers add their texts and buttons to the returned cover, after the panel, so these lie
    // over the panel and one SetActive on the cover shows or hides the whole window.
    GameObject& cover = UiCover(canvas, name);
    UiPanel(cover, name + "Panel", {640, 360}, panelSize);
    return cover;
}

}  // namespace

void BuildTitleScene() {
    BuildStateObject(*NewObject("DataManager"));

    GameObject* managerObject = NewObject("TitleManager");
    TitleManager& title = managerObject->AddComponent<TitleManager>();
    Animator& ani = managerObject->AddComponent<Animator>();
    ani.SetController(TitleAnimation());
    title.ani = &ani;

    GameObject& canvas = UiRoot("Canvas");
    // The three logos share one place on screen. Slots run Korean, English, Japanese, the same
    // order as the language buttons below.
    title.titeTextImage[0] = &Logo(canvas, "TitleText_Kor", "빌리지 RPG");
    title.titeTextImage[1] = &Logo(canvas, "TitleText_Eng", "Village RPG");
    title.titeTextImage[2] = &Logo(canvas, "TitleText_Jap", "ビレッジRPG");

    // The start and language buttons.
    GameObject& buttons = UiPanel(canvas, "ButtonsRoot", {640, 200}, {520, 220});
    Button& start = UiButton(buttons, "StartButton", "", {640, 250}, {320, 70});
    start.onClick.BindMethod(title, method::kButtonEvent_GameStart);
    // Slot 1 is the start button and slot 0 the apply button further down, the reverse of the
    // order they are made in.
    title.buttonText[1] = &UiCaption(start);
    // This caption is fixed and names the choice in three languages, so it can be read whatever
    // language is set.
    UiButton(buttons, "LanguageButton", "언어 / Language / 言語", {640, 150}, {320, 70})
        .onClick.BindMethod(title, method::kButtonEvent_SelectLanguage);
    title.ButtonsRoot = &buttons;

    // Name entry.
    GameObject& info = UiPanel(canvas, "InformationWindow", {640, 320}, {940, 470});
    const char* fields[] = {"HeroNameInput", "DogNameInput", "VillageNameInput"};
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 70: 500, 430 and 360. The fourth label, set apart below, goes on at
        // 290 beside the language button.
        float y = 500 - 70.0f * static_cast<float>(i);
        title.informationText[static_cast<size_t>(i)] =
            &UiLabel(info, "InformationText" + std::to_string(i), "", {400, y}, {420, 44});
        // Label, input field and placeholder of a row share slot i: 0 for the hero, 1 for the dog,
        // 2 for the village.
        InputField& field = UiInputField(info, fields[i], {860, y}, {380, 50}, kNameLimit);
        title.inputText[static_cast<size_t>(i)] = &field;
        title.placeholderText[static_cast<size_t>(i)] = field.placeholder;
    }
    title.informationText[3] = &UiLabel(info, "InformationText3", "", {400, 290}, {420, 44});
    UiButton(info, "InfoLanguageButton", "언어 / Language / 言語", {860, 290}, {380, 60})
        .onClick.BindMethod(title, method::kButtonEvent_SelectLanguage);
    Button& apply = UiButton(info, "ApplyButton", "", {640, 150}, {300, 70});
    apply.onClick.BindMethod(title, method::kButtonEvent_Apply);
    title.buttonText[0] = &UiCaption(apply);
    title.informationWindow = &info;

    // Language choice, over everything else of the title.
    GameObject& language = Modal(canvas, "LanguageWindow", {520, 400});
    const char* languageButtons[] = {"KoreanButton", "EnglishButton", "JapaneseButton"};
    // Paired by index with languageButtons and with the caption slots in languageText; reorder one
    // and the others must follow, or a button picks another language than it shows.
    const char* handlers[] = {method::kButtonEvent_SelectKorea, method::kButtonEvent_SelectEnglish,
                              method::kButtonEvent_SelectJapaness};
    for (int i = 0; i < 3; ++i) {
        Button& b = UiButton(language, languageButtons[i], "", {640, 460 - 100.0f * static_cast<float>(i)},
                             {360, 70});
        b.onClick.BindMethod(title, handlers[i]);
        title.languageText[static_cast<size_t>(i)] = &UiCaption(b);
    }
    // Hiding the cover hides the panel and the three buttons with it, as they are its children.
    language.SetActive(false);
    title.languageWindow = &language;

    // A refused name entry; its own button closes it.
    GameObject& caution = Modal(canvas, "CautionWindow", {620, 260});
    title.cautionText = &UiLabel(caution, "CautionText", "", {640, 400}, {580, 60});
    title.cautionText->alignment = TextAnchor::MiddleCenter;
    // Closing needs no method of the manager: the click switches the window off directly.
    UiButton(caution, "CautionCloseButton", "OK", {640, 300}, {200, 64})
        .onClick.BindSetActive(caution, false);
    caution.SetActive(false);
    title.cautionWindow = &caution;

    BuildUpdateNotice(canvas);
    BuildQuitDialog(canvas);
}

}  // namespace vrpg
