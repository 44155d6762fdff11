#pragma once
// The title screen: on a first run (no names entered yet) it writes both records' first-run
// defaults and asks for the hero's, the dog's and the village's names; it lets the player pick
// the language and starts the game, into the opening tutorial while the opening phase lasts,
// afterwards through the loading scene into the village.
//
// Names are stored exactly as typed (no trimming, no other check than the fields' own
// length limits). They later travel into comma- and slash-separated service texts and into
// rich-text labels: whatever sends or shows them must escape them there.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vrpg {

class TitleManager : public Component {
    VRPG_COMPONENT(TitleManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Apply, &TitleManager::ButtonEvent_Apply);
        t.Add(method::kButtonEvent_GameStart, &TitleManager::ButtonEvent_GameStart);
        t.Add(method::kButtonEvent_SelectLanguage, &TitleManager::ButtonEvent_SelectLanguage);
        t.Add(method::kButtonEvent_SelectKorea, &TitleManager::ButtonEvent_SelectKorea);
        t.Add(method::kButtonEvent_SelectEnglish, &TitleManager::ButtonEvent_SelectEnglish);
        t.Add(method::kButtonEvent_SelectJapaness, &TitleManager::ButtonEvent_SelectJapaness);
    }

    // Mirrors of the three input fields, refreshed every frame.
    std::string characterName, dogName, villageName;
    Ref<GameObject> informationWindow;  // name entry
    Ref<GameObject> languageWindow;
    Ref<GameObject> cautionWindow;            // a refused name entry
    Ref<GameObject> ButtonsRoot;              // start and language buttons
    std::array<Ref<Image>, 3> titeTextImage;  // logo per language code - 1
    std::array<Ref<Text>, 4> informationText;
    std::array<Ref<Text>, 2> buttonText;
    std::array<Ref<Text>, 3> languageText;
    std::array<Ref<Text>, 3> placeholderText;
    Ref<Text> cautionText;
    std::array<Ref<InputField>, 3> inputText;  // hero, dog, village
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<Animator> ani;

    // The state object wakes first (its execution order), so the live state is loaded here.
    void Awake() override;
    void Update() override;

    void ButtonEvent_Apply();
    void ButtonEvent_GameStart();
    void ButtonEvent_SelectLanguage();
    void ButtonEvent_SelectKorea() { SelectLanguage(1); }
    void ButtonEvent_SelectEnglish() { SelectLanguage(2); }
    void ButtonEvent_SelectJapaness() { SelectLanguage(3); }

    void UIUpdateView();
    void titleImageView();

  private:
    void SelectLanguage(int code);
    void ShowCaution(int description);
};

}  // namespace vrpg
