#pragma once
// The final stage's last steps: within 2 of the dialog point a window addresses the hero by
// name and the exit opens for good; within 2 of the exit point the ending is loaded. The
// final box's model plays its opening sounds through the battle sounds.
#include <string>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattlePlayerSound;
class PlayerBaseData;
class Text;

class UI_FinalDialogManager : public Component {
    VRPG_COMPONENT(UI_FinalDialogManager)
    static constexpr int kOpening = 366, kClosing = 367;

    Ref<GameObject> dialogWindow;
    Ref<Text> dialogText;
    Ref<PlayerBaseData> pdata;

    void Awake() override;
    void FinalDialogShow();
    void FinalDialogHide();
};

class FinalStageDialog : public Component {
    VRPG_COMPONENT(FinalStageDialog)
    static constexpr float kReach = 2;
    static constexpr const char* kEndingScene = "Ending";

    Ref<GameObject> dialogPoint;
    Ref<GameObject> exitPoint;
    Ref<GameObject> exitPointObj;
    Ref<UI_FinalDialogManager> fManager;
    float dialogDistance = 0;
    float exitDistance = 0;
    Ref<GameObject> bPlayer;
    bool isCheck = false;
    bool isExit = false;

    void Start() override;
    void Update() override;
};

class FinalBoxFrameEvent : public Component {
    VRPG_COMPONENT(FinalBoxFrameEvent)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFremeEvent_SFXBoxSound, &FinalBoxFrameEvent::FremeEvent_SFXBoxSound);
    }
    Ref<BattlePlayerSound> bSound;

    void Start() override;
    void FremeEvent_SFXBoxSound(int soundIndex);
};

}  // namespace vrpg
