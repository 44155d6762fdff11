#pragma once
// The golem gauge on the battle HUD: brings the chosen golem into the stage, fills on the
// golem's own hits up to a limit its level sets, and its button launches the golem's skill
// at the strength of the fifths the gauge held, draining the gauge while the skill runs.
#include <array>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattleGolem;
class BattlePlayer;
class Image;
class PlayerBaseData;

class UI_GolemAttackManager : public Component {
    VRPG_COMPONENT(UI_GolemAttackManager)
    static void RegisterMethods(MethodTable& t);

    float golemAttackValue = 0;
    Ref<Image> golemLimitGauge;
    Ref<Image> golemgauge;
    Ref<Image> golemMarkImage;
    Ref<GameObject> golemButtonRoot;
    Ref<GameObject> golemSpawnPoint;
    std::array<Prefab, 5> golems;  // by golem kind 1..5
    Ref<BattleGolem> bGolem;
    Ref<BattlePlayer> bPlayer;
    Ref<BattleAllyState> bAllstate;
    Ref<PlayerBaseData> pdata;
    bool isSkillOn = false;
    bool isButtonCheck = false;
    bool isSkillPointUp = false;  // a golem skill object is alive: no gain

    void Start() override;
    void Update() override;

    void GolemPointPlus();
    void GolemDieUpdateUIView();
    void ButtonEvent_GolemAttack();
    void CreateGolem();
    void ButtonAlphaChange(float alphaValue);

    // The gauge limit a golem level gives.
    static float LimitFor(int golemLevel);

  private:
    int SelectedLevel() const;
};

}  // namespace vrpg
