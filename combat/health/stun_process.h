#pragma once
// A timed debuff an enemy hit put on the hero: an icon in the HUD's stun panel with the
// effect's name and a shrinking gauge. While it runs it ticks damage, slows, confuses,
// hardens or curses the hero; when it runs out it clears every debuff at once (effects still
// running set theirs again on their next frame) and removes its icon.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattleDog;
class BattlePlayer;
class BattlePlayerSound;
class Image;
class PlayerBaseData;
class Text;

class StunProcess : public Component {
    VRPG_COMPONENT(StunProcess)

    enum Kind { kDamageOverTime = 0, kSlow = 1, kIllusion = 2, kHard = 3, kCurse = 4 };

    int stunType = kDamageOverTime;
    int stunNameIndex = 0;  // description row of the effect's name
    float coolTime = 0;     // time left
    float damageTime = 0;   // time since the last damage tick
    Ref<Image> stunGauge;
    Ref<Text> stunText;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<BattleAllyState> bState;
    Ref<BattlePlayer> bPlayer;
    Ref<BattleDog> bDog;  // "Dog_Root"; a stage without a dog runs the effect without one
    int damage = 0;       // the last tick
    bool isFinish = false;
    int enemyLevel = 1;  // set by the spawner
    float maxTime = 0;   // set by the spawner: the enemy level's StunTime

    void Start() override;
    void Update() override;

    void StunDamageTypeA();
    void StunDamageTypeB();
    void StunDamageTypeC();
    void StunDamageTypeD();
    void StunDamageTypeE();

  private:
    void Finish();
    void DamageTick();
};

}  // namespace vrpg
