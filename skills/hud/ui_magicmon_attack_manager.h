#pragma once
// The magicmon gauge on the battle HUD: brings the chosen magicmon into the stage, fills on
// the magicmon's shots up to a limit its level sets (in thirds, faster past the first), and
// its button orders the magicmon's skill of the level the gauge reached, draining the gauge
// while the skill runs.
#include <array>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattleMagicmon;
class BattlePlayer;
class Image;
class PlayerBaseData;

class UI_MagicmonAttackManager : public Component {
    VRPG_COMPONENT(UI_MagicmonAttackManager)
    static void RegisterMethods(MethodTable& t);

    float magicmonAttackValue = 0;
    Ref<Image> magicmonLimitGauge;
    Ref<Image> magicmongauge;
    Ref<Image> magicmonMarkImage;
    Ref<GameObject> magicmonButtonRoot;
    Ref<BattleMagicmon> bMagicmon;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayer> bPlayer;
    Ref<BattleAllyState> bAllstate;
    Ref<GameObject> magicmonSpawnPoint;
    std::array<Prefab, 8> magicmons;  // by magicmon kind 1..8
    bool isSkillOn = false;
    bool isButtonCheck = false;

    void Start() override;
    void Update() override;

    void MagicmonPointPlus();
    void ButtonEvent_MagicmonAttack();
    void CreateMagicmon();
    void ButtonAlphaChange(float alphaValue);

    // The gauge limit a magicmon level gives.
    static float LimitFor(int magicmonLevel);
};

}  // namespace vrpg
