#pragma once
// The field-quest offer window on the battle HUD ("UIManager"). The NPC the hero stands by
// asks for it every frame and it fills it from the NPC's quest row: the request, the gold,
// spirit exp, seeds and gems it pays. Its accept button starts the quest of the NPC tagged
// "NPC".
#include <array>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleNPC;
class BattlePlayerSound;
class PlayerBaseData;
class Text;

class UI_NpcDialogManager : public Component {
    VRPG_COMPONENT(UI_NpcDialogManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_QuestAccept, &UI_NpcDialogManager::ButtonEvent_QuestAccept);
    }

    Ref<GameObject> npcQuesDialog;
    std::array<Ref<Text>, 5> npcText;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<BattleNPC> bNPc;

    void Start() override;
    void DialogWindowOn();
    void DialogWindowOff();
    void ButtonEvent_QuestAccept();

  private:
    BattleNPC* FindNpc();
};

}  // namespace vrpg
