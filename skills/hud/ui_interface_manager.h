#pragma once
// The battle HUD hub on the object tagged "UIManager". It owns the stage's outcome: the food
// time, the quest pay-out, the stage end window for every loss (and a held castle) and the
// one return to the village with a save. It also draws the HP, weight, level and quest
// lines, levels the hero up, opens the overweight window once, spawns stun icons when enemy
// hits roll one and re-skins the battle buttons under a debuff.
//
// Outcomes are latched: the first of pay-out, loss or held castle decides the stage, and the
// village return (quest flag, save, loading scene) runs once whatever asks for it later. The
// quest is paid whenever its target is reached, a lost stage too.
#include <array>
#include <string>
#include <vector>

#include "combat/health/health_listener.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class Image;
class PlayerBaseData;
class Text;

class UI_InterFaceManager : public Component, public HealthListener {
    VRPG_COMPONENT(UI_InterFaceManager)
    static void RegisterMethods(MethodTable& t);

    enum class Outcome { None, Paid, Lost, Held };

    bool isNotUseFoodTime = false;
    std::array<Ref<GameObject>, 3> minimap;
    std::array<Ref<Text>, 3> wtText;
    Ref<Text> foodTimeText;
    std::array<Ref<Text>, 4> setText;  // HP, weight, level, quest
    Ref<Text> dieText;
    std::array<Ref<Text>, 5> resultText;
    std::array<Ref<Image>, 5> ButtonBaseImages;
    std::array<std::string, 3> stunSprites;  // hard, illusion, curse
    std::array<std::string, 5> buttonSprites;
    std::array<Ref<Image>, 2> foodImages;  // icon, gauge
    std::vector<std::string> foodSprites;  // by restaurant level
    Ref<Image> hpGauge, wtGauge, levelGauge, questGauge;
    Ref<Image> eventGauge;            // the stage end window's closing gauge
    Ref<Image> resultGauge;           // the quest result window's closing gauge
    std::vector<Prefab> stunprefabs;  // stun icon templates by stun type
    Ref<GameObject> panal_Contents;   // parent of the stun icons
    Ref<GameObject> wtWindow;
    Ref<GameObject> eventWindow;
    Ref<GameObject> questResultWindow;
    float maxWeight = 0;
    float goVillageCooltime = 0;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<BattleAllyState> bState;
    Ref<BattlePlayer> bPlayer;
    bool isOverTime = false;
    bool isQuestComplete = false;
    float maxTime = 0;
    float coolTime = 0;  // food time left
    bool isInfinite = false;
    bool isNoWTWnidow = false;
    bool isWTCheck = false;

    void Start() override;
    void Update() override;

    void UIUpdateView();
    // What the health records announce: a party HP change redraws, the hero's defeat opens
    // the stage end window, a done quest shields the party.
    void OnPartyHpChanged() override { UIUpdateView(); }
    void OnHeroDefeated() override;
    bool IsQuestComplete() const override { return isQuestComplete; }
    void EventWindowOpen(const std::string& dieDialog, float delayTime);
    void CastleDefenceSuccess(const std::string& dieDialog, float delayTime);
    void NormalStunAttack(int selectStun, int enemyLevel);
    void StrongStunAttack(int selectStun, int enemyLevel);
    void ButtonUIChangeView();
    void ButtonEvent_MinimapOnOff();
    void ButtonEvent_Cancel();
    void ButtonEvent_GoVillage();

    Routine goVillage(float valueTime);
    Routine QuestFinish(float valueTime);

    Outcome outcome() const { return outcome_; }
    bool returnedToVillage() const { return returned_; }

  private:
    void LevelUpCheck();
    void FoodTimeStep();
    void QuestPayStep();
    void PayQuest();
    void SpawnStun(int selectStun, int enemyLevel);
    void ReturnToVillage();
    Routine FillThenReturn(Ref<Image> gauge, float valueTime, bool limitByQuest);

    Outcome outcome_ = Outcome::None;
    bool returned_ = false;
};

}  // namespace vrpg
