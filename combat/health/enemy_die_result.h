#pragma once
// The health record of every enemy-side fighter: ordinary enemies, bosses, strikable props,
// the rival hero and the ranked battle's enemy units. It sets up level, element and HP,
// takes every hit through its two damage entry points, gives the damage the fighter deals to
// the party, releases its target when it dies and, from the death clip, announces the kill
// (the quest count on the fighter and the loot on the UI root listen). It never decides
// death: the owning AI or prop polls `currentHp`.
#include "combat/health/health_listener.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattlePlayer;
class EnemyHUD;
class HexagonBaseData;
class PlayerBaseData;
class PVPPlayer;

class EnemyDieResult : public Component {
    VRPG_COMPONENT(EnemyDieResult)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_Result, &EnemyDieResult::FrameEvent_Result);
    }

    bool isHexagonBattleCharacter = false;
    bool isPvp = false;
    bool isBoss = false;
    bool isMiddleBoss = false;
    bool isTree = false;
    bool isBuilding = false;
    bool isGravestone = false;
    bool isMultiAttackArea = false;
    bool isHUDNone = false;
    bool isNoneDamage = false;
    int nameIndex = 0;
    int currentLevel = 1;
    float hpValue = 1;
    int property = 0;
    int stunType = 0;
    int stunSpecialType02 = 0, stunSpecialType03 = 0, stunSpecialType04 = 0;
    int maxDropItemAmount = 0;
    Ref<PVPPlayer> pPlayer;  // the rival's brain, with `isPvp`
    Prefab damageTextPrefab;
    Ref<EnemyHUD> enemyHud;
    Ref<GameObject> damagePoint;
    Ref<BattlePlayer> bplayer;
    HealthListeners ownListeners;  // on the fighter: its quest count, told first
    HealthListeners uiListeners;   // on the UI root: the loot
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    bool isFind = false;
    bool isStrongAttack = false, isHit = false, isAttack = false, isRunway = false, isNoTouch = false,
         isCatch = false;
    bool isDie = false;
    bool isTargeting = false;
    int currentHp = 100, maxHp = 100;
    int attackKind = 0;
    int itemCount = 0;
    bool isCastleBattle = false;
    bool isFinalBoss = false;
    Ref<GameObject> target;        // whom the fighter fights
    Ref<GameObject> castleTarget;  // the castle, in the castle battle

    void Start() override;

    void EnemyIni();
    // A hit from an ally, a shot or a skill object: no defence, never critical, no reaction.
    void EnemyDamage(int damage);
    // A hit from the hero; `damage` already carries the critical, boss and rival factors.
    void EnemyDamageFromPlayer(int damage, bool critical);
    int NormalDamageToPlayer();
    int StrongDamageToPlayer();
    void Die();
    // Releases the fighter's foe (the hero's or a golem's hold on it), as a death does.
    void ReleaseTarget();
    void FrameEvent_Result();
    void HexagonBattlecharacterIni(int socket);
    void EnemyHealing();

  private:
    void FindPartners();
    void RefreshGauge();
    // The rival's guard roll, dodge and defence on a hero hit; false when the hit goes by.
    bool RivalTakes(int& damage);
    int NomalDamage();
    GameObject& Root();
};

}  // namespace vrpg
