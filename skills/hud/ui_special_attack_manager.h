#pragma once
// The hero's special gauge and shield gauge on the battle HUD. Swings and guarded hits fill
// the special gauge up to a limit set by the hero's level at the stage start; each fifth
// opens a slot that shuffles through the learned specials and settles on one; the special
// button plays the open slots as a chain while the gauge drains. The shield gauge charges on
// its own and the Defence button spends it on a raised guard.
#include <array>
#include <string>

#include "combat/health/health_listener.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayer;
class Image;
class PlayerBaseData;

class UI_SpecialAttackManager : public Component, public HealthListener {
    VRPG_COMPONENT(UI_SpecialAttackManager)
    static void RegisterMethods(MethodTable& t);

    static constexpr int kSlots = 5;
    static constexpr int kSpecials = 7;

    int activeSkillCount = 0;  // open slots; the hero plays and counts them down
    float specialAttackValue = 0;
    Ref<Image> shieldGauge, specialLimitGauge, specialgauge;
    Ref<Image> shieldMarkImage, skillMarkImage;
    std::array<Ref<Image>, kSlots> skillBaseImages;
    std::string transparencyDummy;                    // the picture of an empty slot
    std::array<std::string, kSpecials> skillSprites;  // the picture of each special
    Ref<BattlePlayer> bPlayer;
    Ref<BattleAllyState> bAllyState;
    Ref<PlayerBaseData> pdata;
    bool isShieldCheck = false;
    bool isSkillCheck = false;
    bool isSpecialAttackOn = false;
    bool isShieldOn = false;
    std::array<bool, kSlots> isSpecialAttackSlot{};  // slot 1..5 open, at 0..4
    bool isAttack = false;                           // a chain has started: slot pictures stay
    bool isHexagon = false;                          // the ranked battle's lower limits

    void Start() override;
    void Update() override;

    void SpecialPointPlus();
    void OnGuardedHit() override { SpecialPointPlus(); }  // a party guard fills the gauge
    void SpecialAttackInitialization();
    void ButtonEvent_SpecialAttack();
    void ButtonEvent_Defence();
    void ButtonAlphaChange(float alphaValue, const Ref<Image>& mark);
    void ImagesShuffle(int indexNum);
    Routine ShuffleSpecialAttack(int skillIndex);
    void SpecialAttackShuffleCalcu();
    void SkillLinmitGauageCalculation();

    // The limit the hero's level gives (the ranked battle stops at 0.4).
    static float LimitFor(int heroLevel, bool hexagon);

  private:
    float ArmourSkillPoint() const;
    void SpecialStep();
    void ShieldStep();
};

}  // namespace vrpg
