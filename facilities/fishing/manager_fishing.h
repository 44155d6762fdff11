#pragma once
// The fishing spot in the village: walking into its area shows the fishing button; fishing
// mode hides the avatar behind the angler figure and the fishing camera. Each cast costs a
// bait and draws its catch at once; one nibble in three is a bite, and only a reel press
// during a bite hooks the fish, which is then reeled to the take point while the tension
// gauge stays between its ends. A landed catch pays, counts one fishing exp and, when at
// least as long as the kind's record, becomes the record with a bonus and is uploaded.
//
// The reel is held and released by presses of one button (a terminal has no key-up): a
// press while it is released holds it, a press while it is held lets go.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class AnglerFSM;
class BobberProcess;
class Image;
class MoneyUIAnimation;
class PlayerBaseData;
class SoundClipManager;
class Text;
class VillagePlayer;

class Manager_Fishing : public Component {
    VRPG_COMPONENT(Manager_Fishing)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_FishingModeStart, &Manager_Fishing::ButtonEvent_FishingModeStart);
        t.Add(method::kButtonEvent_FishingModeEnd, &Manager_Fishing::ButtonEvent_FishingModeEnd);
        t.Add(method::kButtonEvent_Casting, &Manager_Fishing::ButtonEvent_Casting);
        t.Add(method::kButtonEvent_ReelButtonDown, &Manager_Fishing::ButtonEvent_ReelButtonDown);
        t.Add(method::kButtonEvent_ReelButtonUP, &Manager_Fishing::ButtonEvent_ReelButtonUP);
        t.Add(method::kButtonEvent_Reel, &Manager_Fishing::ButtonEvent_Reel);
        t.Add(method::kButtonEvent_ResultClose, &Manager_Fishing::ButtonEvent_ResultClose);
        t.Add(method::kButtonEvent_RankingWindowOpen, &Manager_Fishing::ButtonEvent_RankingWindowOpen);
        t.Add(method::kFishingInitialization, &Manager_Fishing::FishingInitialization);
        t.Add(method::kShowTip, &Manager_Fishing::ShowTip);
    }
    static constexpr int kMaxLevel = 20;
    static constexpr int kKinds = 23;

    int fishTypeNumber = 0;
    int fishClassNumber = 0;
    std::string fishName;
    int fishMoney = 0;
    int fishExp = 0;
    std::string fishRank;
    int fishLength = 0;
    int newRecordReward = 0, newRecordExp = 0;
    Ref<GameObject> rankingWindow;
    Ref<GameObject> saleIconWindow;
    Ref<MoneyUIAnimation> mAni;
    Ref<Image> expGage;
    std::array<Ref<Text>, 7> fishUiText;
    std::array<Ref<Text>, 7> fishTexts;
    std::vector<Ref<GameObject>> classImages;
    Ref<Image> fishBaseImage;
    std::string garbageImage;
    std::array<std::string, kKinds> fishImages;
    std::array<Ref<Text>, kKinds> RankingFishNameText, RankingFishLangthText, RankingFUserNameText;
    std::array<Ref<Text>, 3> RankingText;
    Ref<GameObject> newRecordWindow;
    std::array<Ref<Text>, 4> recordText;
    std::array<Ref<Text>, 2> recordSetText;
    float tentionValue = 0.2f;
    float fishDragSpeed = 3;
    int maxFishExp = 0;
    float FishDistance = 0;
    Ref<VillagePlayer> vPlayer;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    Ref<GameObject> fishingUIRoot;
    Ref<GameObject> window_Result;
    Ref<GameObject> button_Fishing, button_FishingEnd, button_Ranking, button_Casting, button_Reel;
    Ref<GameObject> fishingLine;
    Ref<BobberProcess> bobber;
    Ref<GameObject> bobberStartPoint;
    std::array<Ref<GameObject>, 2> cameras;  // [0] village, [1] fishing
    std::array<Ref<GameObject>, 6> castingPoints;
    Ref<AnglerFSM> angler;
    Ref<GameObject> takePoint;
    Ref<Image> Gauges;
    bool isFish = false;
    bool isTentionPlus = false;
    bool isTentionOver = false;
    bool isResult = false;
    bool isNewRecord = false;
    // The network was reachable when the spot was created (kept for the scene's life).
    bool isNetwork = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ButtonEvent_FishingModeStart();
    void ButtonEvent_FishingModeEnd();
    void ButtonEvent_Casting();
    void ButtonEvent_ReelButtonDown();
    void ButtonEvent_ReelButtonUP();
    // The one reel button: holds the reel when it is released, lets go when it is held.
    void ButtonEvent_Reel();
    void ButtonEvent_ResultClose();
    void ButtonEvent_RankingWindowOpen();
    void FishingInitialization();
    Routine ShowTip();
    Routine NewrecordDataUpdate();

    void FishRankSetting();
    float gauge() const;

  private:
    void SetGauge(float value);
    void LoseCast();
    void FishingResult();
    void ResetCast();
    void ResetBobber();
    void FishNewRecordCalcu();
    void FishRankView(int stars);
    void FillRankingWindow();
    void StepTension();
    void ShowCastButtons();
    void Caution(int description);
    void Music(int index);
};

}  // namespace vrpg
