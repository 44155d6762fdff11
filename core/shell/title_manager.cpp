/*
 * Drives the title screen from the two state records on the tagged object. Awake chooses between
 * name entry and the start buttons by gameInfoCheck, Update mirrors the input fields into strings,
 * and ButtonEvent_Apply checks those strings, copies them into the player record and saves both
 * records. Labels hold text fetched for the language selected at that moment, so a language change
 * shows only after UIUpdateView runs again. When a record is missing, Awake stops before touching
 * the windows.
 */
#include "core/shell/title_manager.h"

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void TitleManager::Awake() {
    GameObject* state = FindWithTag(kDataManagerTag);
    pdata = state ? state->GetComponent<PlayerBaseData>() : nullptr;
    hdata = state ? state->GetComponent<HexagonBaseData>() : nullptr;
    if (!pdata || !hdata) {
        Log::Error("TitleManager: no state object tagged DataManager in the scene");
        return;
    }
    if (ani) ani->SetBool("isSet", true);

    // The flag is 0 until names are confirmed; ButtonEvent_Apply writes the 1 that leads to the
    // branch below on later starts.
    if (pdata->gameInfoCheck == 0) {
        pdata->DataInitialize();
        hdata->HexagonDataInitialize();
        Show(informationWindow, true);
        Show(ButtonsRoot, false);
        UIUpdateView();
    }
    if (pdata->gameInfoCheck == 1) {
        Show(informationWindow, false);
        Show(ButtonsRoot, true);
        UIUpdateView();
    }
    // Code 0 means no language is chosen yet. Labels filled above with that code are empty texts,
    // so they are filled again once the device's language is set.
    if (pdata->selectLanguage == 0) {
        // Not saved here: the next save moment writes it.
        pdata->selectLanguage =
            LanguageCodeFor(gameObject().engine().Service<Application>().systemLanguage());
        UIUpdateView();
    }
}

void TitleManager::Update() {
    // The order must match inputText (hero, dog, village), since both are walked with the same
    // index.
    std::string* mirrors[] = {&characterName, &dogName, &villageName};
    for (size_t i = 0; i < inputText.size(); ++i)
        if (InputField* f = inputText[i].get()) *mirrors[i] = f->text();
}

// Uses pdata unchecked, so callers must have tested it first, as ButtonEvent_Apply does.
void TitleManager::ShowCaution(int description) {
    if (cautionText) cautionText->text = pdata->GetDescription(description);
    Show(cautionWindow, true);
}

void TitleManager::ButtonEvent_Apply() {
    if (!pdata || !hdata) return;
    // Presses are ignored while a caution is still open.
    if (cautionWindow && cautionWindow->activeSelf()) return;
    // The first empty name ends the call: with the hero named and the other two empty, only the
    // dog's caution appears and nothing is stored.
    if (characterName.empty()) return ShowCaution(desc::kEnterHeroName);
    if (dogName.empty()) return ShowCaution(desc::kEnterDogName);
    if (villageName.empty()) return ShowCaution(desc::kEnterVillageName);
    pdata->playerName = characterName;
    pdata->dogName = dogName;
    pdata->villageName = villageName;
    // Must precede DataSave. Otherwise the file would keep 0, and the next start would write the
    // first-run defaults over these names.
    pdata->gameInfoCheck = 1;
    pdata->DataSave();
    hdata->HexagonDataSave();
    Show(informationWindow, false);
    Show(ButtonsRoot, true);
}

void TitleManager::ButtonEvent_GameStart() {
    if (!pdata) return;
    // Phase 0 loads the scene by number, phase 1 by name after setting the village flag in memory;
    // other values do nothing.
    if (pdata->gameOpeningCheck == 0) {
        LoadScene(1);
    } else if (pdata->gameOpeningCheck == 1) {
        pdata->quest_goVillageCheck = 1;
        LoadScene("LoadScene");
    }
}

void TitleManager::ButtonEvent_SelectLanguage() { Show(languageWindow, true); }

void TitleManager::SelectLanguage(int code) {
    if (!pdata) return;
    pdata->selectLanguage = code;
    Show(languageWindow, false);
    UIUpdateView();
    pdata->DataSave();
}

void TitleManager::UIUpdateView() {
    if (!pdata) return;
    auto set = [this](const Ref<Text>& t, int description) {
        if (t) t->text = pdata->GetDescription(description);
    };
    set(buttonText[0], desc::kConfirmButton);
    set(buttonText[1], desc::kStartGameButton);
    // Relies on consecutive description numbers: four from kEnterHeroName here, three from
    // kFirstLanguageName below.
    for (int i = 0; i < 4; ++i) set(informationText[static_cast<size_t>(i)], desc::kEnterHeroName + i);
    for (int i = 0; i < 3; ++i) set(languageText[static_cast<size_t>(i)], desc::kFirstLanguageName + i);
    for (const auto& p : placeholderText) set(p, desc::kTapToType);
    titleImageView();
}

void TitleManager::titleImageView() {
    // All logos are hidden first so that a switch leaves at most one. Code 2 then shows entry 1,
    // while code 0 or 4 shows none.
    for (const auto& image : titeTextImage)
        if (image) image->gameObject().SetActive(false);
    int code = pdata ? pdata->selectLanguage : 0;
    if (code >= 1 && code <= 3)
        if (const auto& image = titeTextImage[static_cast<size_t>(code - 1)])
            image->gameObject().SetActive(true);
}

}  // namespace vrpg
