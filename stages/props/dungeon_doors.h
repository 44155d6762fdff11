#pragma once
// The doors of the dungeon stages. A key door opens when the hero walks up to its key; a
// lever door once its three levers are pulled. Bumping into a shut door says why over the
// hero's head (a key door: description 296; a lever door: 301); the key door says 295 when
// it opens. Doors never shut again and levers stay pulled.
#include <array>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class PlayerBaseData;
class Text;

class DungeonDoorProcess : public Component {
    VRPG_COMPONENT(DungeonDoorProcess)
    static constexpr float kKeyReach = 1.0f;
    static constexpr int kShut = 296, kOpened = 295;

    Prefab playerSpeechPrefab;
    Ref<GameObject> door;
    Ref<GameObject> key;
    Prefab pickUpFx;
    Ref<GameObject> bPlayer;
    Ref<GameObject> speechPosition;
    Ref<PlayerBaseData> pdata;
    float distance = 0;
    bool isCheck = false;  // the key has been taken: the door is open

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void CreateSpeachBubble(int dialogIndex);
};

class DungeonDoorLeverProcess : public Component {
    VRPG_COMPONENT(DungeonDoorLeverProcess)
    static constexpr int kShut = 301;

    Prefab playerSpeechPrefab;
    Ref<GameObject> doorMesh;
    Ref<GameObject> speechPosition;
    Ref<PlayerBaseData> pdata;
    std::array<bool, 3> isLock{};  // lever i has been pulled
    bool isCheck = false;          // the door is open

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void CreateSpeachBubble(int dialogIndex);
};

class LeverProcess : public Component {
    VRPG_COMPONENT(LeverProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_TextOnOff, &LeverProcess::FrameEvent_TextOnOff);
    }
    static constexpr float kReach = 1.5f;

    int lockIndex = 0;
    Ref<Text> lockText;
    Ref<GameObject> markImage;
    Ref<DungeonDoorLeverProcess> dProcess;
    Ref<GameObject> bPlayer;
    float distance = 0;
    Ref<Animation> ani;
    bool isCheck = false;  // pulled

    void Start() override;
    void Update() override;
    void FrameEvent_TextOnOff();
};

}  // namespace vrpg
