#pragma once
// What the two trip scenes' controllers share (the haggling merchant, the gem-box miner):
// the spawned character and its gestures, the speech bubble with its typed line, the hidden
// deal of three outcomes over three slots, and the return gauge that leads to the village.
// A trip changes the live state directly and saves nothing.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class Animator;
class Image;
class PlayerBaseData;
class SoundClipManager;
class Text;

class TripHost : public Component {
    VRPG_COMPONENT(TripHost)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kBubbleSpeechAni, &TripHost::BubbleSpeechAni);
    }
    static constexpr const char* kBubbleClip = "SpeechBubble_Ani";
    static constexpr float kReturnRate = 0.2f;

    // Scene links.
    std::vector<Prefab> characterMesh;
    Ref<GameObject> speechWindow;
    Ref<Animation> speechAni;
    Ref<Image> baseSpeechImage;
    std::array<std::string, 2> speechSprite;
    Ref<Text> typedText;  // the line being typed
    Ref<GameObject> goVillageBar;
    Ref<Image> goVillageGauge;
    // Run-time.
    float typingSpeed = 0.1f;
    int typingfinalCount = 0;
    std::array<int, 3> randomNumbers{};
    std::vector<int> numbers;
    Ref<Animator> ani;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    bool isDialogA = false;  // gestures: DialogA, DialogB, Walk
    bool isDialogB = false;
    bool isDialogC = false;

    void Update() override;
    void BubbleSpeechAni();

  protected:
    // Fetches the state and the sound player and slows the bubble clip; the opening calls it.
    void Fetch();
    void SpawnCharacter();
    // Deals the three outcomes 0, 1, 2 over the three slots.
    void RandomNumberProcess(int slots);
    // Hides the bubble, changes its picture, clears the line; the bubble comes back 0.5 s later.
    void SpeechAnimation(const std::string& sprite);
    // Types `line` and then runs OnLineTyped; a line still typing is cut off.
    void ShowText(const std::string& line);
    virtual void OnLineTyped() = 0;
    // Called when the bubble is cleared for a new line (the haggling trip's price line).
    virtual void OnBubbleCleared() {}
    void StartReturn();

  private:
    Routine Type(std::string line);
    Routine goVillage(float valueTime);
    RoutineHandle typing_;
};

}  // namespace vrpg
