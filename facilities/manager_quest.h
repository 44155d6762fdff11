#pragma once
// The quest board: the quest villager's facility screen and the owner of the village gate.
// It shows the current main quest (the row `quest_SelectNumber` of the quest table), lets
// the player accept it, which opens the gate, and when the hero walks into the open gate it
// saves the player record and leaves through the loading scene for the quest's stage.
// Only the stage's quest payment moves on to the next quest.
#include <array>

#include "core/scene/method_names.h"
#include "core/tables/quest_tables.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Animation;
class Image;
class Text;

class Manager_Quest : public FacilityScreen {
    VRPG_COMPONENT(Manager_Quest)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_ProgressQuest, &Manager_Quest::ButtonEvent_ProgressQuest);
    }
    static constexpr float kGateReach = 2.5f;
    static constexpr const char* kGateClip = "Open_Door";

    Ref<GameObject> gateFx;  // shown by the gate's clip; the gate distance is measured from it
    Ref<Animation> ani;      // the gate's animation
    Ref<GameObject> questWindow;
    Ref<GameObject> progressButton;
    Ref<GameObject> progressBar;
    Ref<Image> progressGauge;
    std::array<Ref<Text>, 7> explanText;
    std::array<Ref<Text>, 4> rewardText;
    std::array<Ref<Text>, 4> buttonText;
    bool isGateCheck = false;  // the gate fired in this visit of the village

    void Awake() override;
    void Update() override;

    GameObject* screenWindow() const override { return questWindow.get(); }
    void UIUpdateView() override;
    void ButtonEvent_ProgressQuest();
    void OpenGate();

    // The current quest's row; null when `quest_SelectNumber` lies past the table.
    const QuestDataList::Param* CurrentQuest() const;

  private:
    void PlayGateClip();
    void WriteTexts(const QuestDataList::Param& quest);
};

}  // namespace vrpg
