#pragma once
// The health record of every party-side fighter: the hero, the golem and its alter copy, the
// castle of the castle defence and the ranked battle's own units. HP from the level tables,
// every enemy hit with the outfit's and the guard's defence, stun ticks, heals, and death
// polled each frame. Hits, heals and the hero's death are announced to the listeners on the
// UI root (the battle HUD loses the stage), the castle's hits to the stage.
#include "combat/health/health_listener.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattlePlayerSound;
class GolemHUD;
class HexagonBaseData;
class PlayerBaseData;

class BattleAllyState : public Component {
    VRPG_COMPONENT(BattleAllyState)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kAlterDie, &BattleAllyState::AlterDie); }

    bool isNoHome = false;  // the hero's death opens no stage-lost window
    bool isPlayer = false;
    bool isAlter = false;
    bool isGiant = false;
    bool isCastle = false;
    bool isInfinite = false;  // refills whenever HP falls to 200 or below; never dies
    Prefab damageFx;
    Prefab damageTextPrefab;
    int currentHp = 0, maxHp = 0;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<BattlePlayerSound> bSound;
    HealthListeners hud;  // on the UI root: the HP line, the defeat window, the special gauge
    Ref<GameObject> damagePoint;
    bool isShield = false;
    bool isShieldHit = false;
    bool isDown = false;
    bool isDie = false;
    bool isCrazyMode = false;
    bool isCheck = false;
    int shieldHitState = 0;  // kind of the last guarded hit: 0 ordinary, 1 strong
    Ref<GolemHUD> golemHUD;
    Ref<GameObject> hitShieldTarget;  // the attacker of the last guarded hit
    int property = 1;
    bool isHexagonBattle = false;

    void Start() override;
    void Update() override;

    void PlayerDamage(int damage, bool critical);
    void PlayerStunDamage(int damage);
    void StateIni();
    void HexagonFriendlyStateIni(int socket, float hpValue, int nameIndex, int level);
    void HealingProcess();
    void AlterDie();

  private:
    bool IsGolem() const { return !isPlayer && !isAlter && !isCastle && !isHexagonBattle; }
    bool RefusesHits() const;
    void FindPartners();
    void SpawnNumber(int damage, bool critical, bool setCritical);
    void RefreshPlates();
    void AnnounceHp();
    void HitCastle(int damage);
};

}  // namespace vrpg
