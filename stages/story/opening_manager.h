#pragma once
// The opening tutorial (scene 1): a first dialog, a walk to a point where a second dialog and
// a panel explain the battle controls, three tutorial monsters, and a gate that opens after
// the third kill and leads through the loading scene to the village. It sits on the scene's
// object named "StageManager" with a trigger box; the quest counter raises monsterDieCount.
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class BattleJoystick;
class BattlePlayer;
class BattlePlayerSound;
class Button;
class NavMeshAgent;
class PlayerBaseData;
class Text;

class OpeningManager : public Component {
    VRPG_COMPONENT(OpeningManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFirstDialog, &OpeningManager::FirstDialog);
        t.Add(method::kButtonEvent_DialogButton, &OpeningManager::ButtonEvent_DialogButton);
        t.Add(method::kButtonEvent_TutorialButton, &OpeningManager::ButtonEvent_TutorialButton);
    }

    Ref<BattleJoystick> joystick;
    Ref<GameObject> fxGate;  // switched on: the gate is open
    Ref<GameObject> gatePoint;
    Ref<Animation> doorAni;  // clip "Open"
    Prefab normalMonster;
    std::vector<Ref<GameObject>> monsterSpawnPoint;
    Ref<GameObject> playerAllRoot;
    Ref<GameObject> playerSpawnPoint;
    Ref<GameObject> dialogWindow;
    Ref<Button> dialogButton;
    Ref<GameObject> blockWindow;
    Ref<GameObject> tutorialWindow;
    std::vector<Ref<Text>> tutorialText;  // ten texts of the panel
    Ref<BattlePlayer> bPlayer;
    std::vector<Ref<NavMeshAgent>> agents;
    int typingfinalCount = 0;
    int dialogCheck = 0;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<Text> speechText;
    int monsterDieCount = 0;
    bool isGateCheck = false;
    bool isSoundCheck = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void ButtonEvent_DialogButton();
    void ButtonEvent_TutorialButton();
    void FirstDialog();
    Routine ShowText(std::string dialog);
    void SpawnPlayer();
    void NormalMonsterSpawn();
    void TutorialTextView();
    void OpenGate();

  private:
    void ShowJoystick(bool on);
};

}  // namespace vrpg
