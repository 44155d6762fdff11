#pragma once
// The reward box opener of the ad window: one press opens one box with its opening clip;
// the clip's first event shows the prize line, its second grants the prize and takes the
// box from the stock. Twelve prize kinds: gold, spirit exp, gems and seeds (two chances in
// twelve each), wood, leather, tools, powder, bait and race tickets.
#include <array>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class AudioSource;
class Image;
class MoneyUIAnimation;
class PlayerBaseData;
class Text;

class RandomBoxProcess : public Component {
    VRPG_COMPONENT(RandomBoxProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_RandomBox, &RandomBoxProcess::ButtonEvent_RandomBox);
        t.Add(method::kEvent_RandomBoxResultTextShow, &RandomBoxProcess::Event_RandomBoxResultTextShow);
        t.Add(method::kEvent_RandomBoxResult, &RandomBoxProcess::Event_RandomBoxResult);
    }
    static constexpr const char* kOpenClip = "RandomBoxOpen";
    static constexpr int kPrizeKinds = 12;

    int itemSelectNumber = 0;
    int gemSelectNumber = 0;
    int seedSelectNumber = 0;
    int goldAmount = 0;
    int expAmount = 0;
    int itemAmount = 0;
    Ref<GameObject> allBlockWindow;
    Ref<MoneyUIAnimation> mAni;
    Ref<Text> resultText;
    Ref<Text> adsButtonText;
    Ref<Image> baseImage;
    std::vector<std::string> randomItems;  // one picture per prize kind
    Ref<Animation> boxAni;
    Ref<AudioSource> sfxSource;
    std::array<AudioClipRef, 3> soundClips;  // box opens, goods prize, spirit exp prize
    Ref<PlayerBaseData> pdata;
    bool isRandomBoxCheck = false;

    void Awake() override;
    // Hidden mid-opening (the window closed under it): the clip's events will not come, so
    // the opening is called off and the box stays in the stock.
    void OnDisable() override;

    void ButtonEvent_RandomBox();
    void Event_RandomBoxResultTextShow() { ResultTextView(itemSelectNumber); }
    void Event_RandomBoxResult() { RandomBoxCalculation(); }
    void ResultTextView(int selectNumber);
    void RandomBoxCalculation();

  private:
    void PlaySound(int index);
};

}  // namespace vrpg
