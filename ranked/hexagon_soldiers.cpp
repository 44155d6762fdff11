/*
 * Gives the two sides' soldiers of a ranked battle their choice of target, their blows and their
 * death on top of SoldierBrain. SetUpRecord has to run first: the opponent's soldier reads its
 * target, flags and level through its EnemyDieResult, while the player's soldier holds those
 * itself and leaves health and element to a BattleAllyState. A blow works out the damage and hands
 * it to the victim's record. Both Die methods watch their own record's HP and, at zero, update the
 * sockets and unit counts in the shared HexagonBaseData.
 */
#include "ranked/hexagon_soldiers.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_golem.h"
#include "combat/party/battle_player.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "ranked/soldier_damage.h"

namespace vrpg {

namespace {
using soldier_damage::Factored;

// A soldier's death, once: its socket empties, its side counts one unit fewer (never below
// 0), its HP reads 0 and its death clip plays over every other.
void DieOnce(HexagonBaseData* h, std::array<int, kArmySockets> HexagonState::*sockets,
             int HexagonState::*count, int socket, int& hp, bool& isDie, Animation* ani) {
    // The member pointers let one body serve both armies: the caller names the socket array and
    // the count to change. Without battle data only this bookkeeping is skipped, and the soldier
    // still dies.
    if (h) {
        if (socket >= 0 && socket < kArmySockets) (h->*sockets)[static_cast<size_t>(socket)] = kEmptySocket;
        int& units = h->*count;
        units = units > 0 ? units - 1 : 0;
    }
    hp = 0;
    if (ani && ani->GetClip("Die")) ani->Play("Die", PlayMode::StopAll);
    isDie = true;
}

// The soldier's level: around the opponent's, inside the enemy level table.
int DrawSoldierLevel(int opponentLevel) {
    // The upper bound is exclusive, so an opponent of level 10 gives 8 to 12; near the table's
    // ends the clamp below pulls the draw back inside.
    const int level = Random::Range(opponentLevel - 2, opponentLevel + 3);
    return damage::ClampLevel(level, DataManager::Tables().enemyData.RowCount());
}

}  // namespace

// ---- The opponent's soldier ----

void HexagonEnemisBattleProcess::SetUpRecord() {
    eResult = GetComponent<EnemyDieResult>();
    if (EnemyDieResult* r = eResult.get()) r->HexagonBattlecharacterIni(socketIndex);
}

GameObject* HexagonEnemisBattleProcess::Target() const { return eResult ? eResult->target.get() : nullptr; }

void HexagonEnemisBattleProcess::SetTarget(GameObject* t) {
    if (EnemyDieResult* r = eResult.get()) r->target = t;
}

bool HexagonEnemisBattleProcess::IsDead() const { return !eResult || eResult->isDie; }

// Callers get a reference, so without a record there must still be a bool to bind to; what is
// written to spareFlag_ never reaches a record.
bool& HexagonEnemisBattleProcess::AttackFlag() { return eResult ? eResult->isAttack : spareFlag_; }

bool& HexagonEnemisBattleProcess::HitFlag() { return eResult ? eResult->isHit : spareFlag_; }

int HexagonEnemisBattleProcess::Level() const { return eResult ? eResult->currentLevel : 1; }

// The fallback 5 lies outside the elements 0 to 2 that the lobby draws.
int HexagonEnemisBattleProcess::Property() const { return eResult ? eResult->property : 5; }

// The matched opponent's weapon attack, which the lobby copied from the ranking row into the
// shared battle data.
int HexagonEnemisBattleProcess::WeaponAttack() const { return hdata ? hdata->hexagonWeaponAttack : 0; }

void HexagonEnemisBattleProcess::ChooseTarget() {
    // Soldiers come before the hero and the hero before the golem. Until the battle starts all
    // three tests fail, so the soldier patrols unless isgoAround is already set.
    if (isBattleStart && FindWithTag("Friendly")) {
        FindNearEnemy();
    } else if (GameObject* hero = FindWithTag("Player"); hero && isBattleStart) {
        SetTarget(hero);
    } else if (GameObject* golem = FindWithTag("Golem"); golem && isBattleStart) {
        SetTarget(golem);
    } else if (!isgoAround) {
        Patrol();
    }
}

// The hero and the golem take no element factor; a raised guard notes the hit.
void HexagonEnemisBattleProcess::HitParty(GameObject& victim, int damage) {
    auto* record = victim.GetComponent<BattleAllyState>();
    if (!record) return;
    if (record->isShield) {
        record->isShieldHit = true;
        record->shieldHitState = 0;
    }
    record->PlayerDamage(damage, false);
    record->hitShieldTarget = &gameObject();
}

void HexagonEnemisBattleProcess::AttackDamage() {
    GameObject* t = Target();
    if (!t || !eResult) return;
    auto* record = t->GetComponent<BattleAllyState>();
    myProperty = eResult->property;
    if (record) enemyProperty = record->property;
    // The blow lands only if the target is still in reach and passes the angle check at this
    // moment; otherwise it has no effect.
    if (distance > attackRadius || !IsInAngle(*t, 90)) return;
    if (t->CompareTag("Friendly")) {
        damageTemp = Factored(myProperty, enemyProperty, CalcuNormalDamageToPlayer());
        if (record) record->PlayerDamage(damageTemp, false);
    } else if (t->CompareTag("Player") || t->CompareTag("Golem")) {
        damageTemp = CalcuNormalDamageToPlayer();
        HitParty(*t, damageTemp);
    }
}

void HexagonEnemisBattleProcess::AttackWideDamage() {
    const Vector3 at = transform().position();
    for (GameObject* o : FindGameObjectsWithTag("Friendly")) {
        // Reach is the only test here: facing doesn't matter, and a unit exactly kWideReach away
        // is spared.
        if (Vector3::Distance(at, o->transform().position()) >= kWideReach) continue;
        damageTemp = Factored(myProperty, enemyProperty, CalcuNormalDamageToPlayer());
        if (auto* record = o->GetComponent<BattleAllyState>()) record->PlayerDamage(damageTemp, false);
    }
    for (const char* tag : {"Player", "Golem"})
        for (GameObject* o : FindGameObjectsWithTag(tag)) {
            if (Vector3::Distance(at, o->transform().position()) >= kWideReach) continue;
            damageTemp = CalcuNormalDamageToPlayer();
            HitParty(*o, damageTemp);
        }
}

void HexagonEnemisBattleProcess::Die() {
    EnemyDieResult* r = eResult.get();
    // isDieTemp makes the death run once, so the unit count isn't lowered again on later calls.
    if (!r || r->currentHp > 0 || isDieTemp) return;
    DieOnce(hdata.get(), &HexagonState::hexagonUserSockets, &HexagonState::hexagonUserTotalCount, socketIndex,
            r->currentHp, r->isDie, ani.get());
    isDieTemp = true;
    // The unit it fought is let go.
    GameObject* t = r->target.get();
    // Each kind of unit keeps its target in a different component, so the tag decides where the
    // fight state is cleared.
    if (!t) return;
    if (t->CompareTag("Player")) {
        if (auto* hero = t->GetComponent<BattlePlayer>()) {
            hero->isMove = hero->isAttack = hero->isEnemyRunway = false;
            hero->targetEnemy.reset();
            if (auto* nav = t->GetComponent<NavMeshAgent>()) nav->ResetPath();
        }
    } else if (t->CompareTag("Golem")) {
        if (auto* golem = t->GetComponent<BattleGolem>()) {
            golem->isAreaCheck[0] = golem->isAreaCheck[1] = false;
            golem->isAttack = false;
            golem->target.reset();
        }
    } else if (t->CompareTag("Friendly")) {
        if (auto* soldier = t->GetComponent<HexagonFriendlyBattleProcess>()) soldier->ReleaseTarget();
    }
}

// ---- The player's soldier ----

void HexagonFriendlyBattleProcess::SetUpRecord() {
    hState = GetComponent<BattleAllyState>();
    // The level is drawn before the record is set up, because HexagonFriendlyStateIni takes it as
    // an argument. Without battle data the draw is centred on level 1.
    currentLevel = DrawSoldierLevel(hdata ? hdata->hexagonUserLevel : 1);
    if (BattleAllyState* s = hState.get())
        s->HexagonFriendlyStateIni(socketIndex, hpValue, nameIndex, currentLevel);
}

bool HexagonFriendlyBattleProcess::IsDead() const { return !hState || hState->isDie; }

int HexagonFriendlyBattleProcess::Property() const { return hState ? hState->property : 5; }

int HexagonFriendlyBattleProcess::WeaponAttack() const { return pdata ? pdata->currentWeaponAttack : 0; }

void HexagonFriendlyBattleProcess::ReleaseTarget() {
    isAreaCheck[0] = isAreaCheck[1] = false;
    isAttack = false;
    target.reset();
}

void HexagonFriendlyBattleProcess::AfterSteps() {
    HitReaction();
    // The flag is worked out anew from the animation: it holds while the clip named by aniName
    // plays and drops by itself when the clip ends.
    isAttack = ani && !aniName.empty() && ani->IsPlaying(aniName);
}

void HexagonFriendlyBattleProcess::AttackDamage() {
    GameObject* t = target.get();
    if (!t || !hState) return;
    auto* record = t->GetComponent<EnemyDieResult>();
    myProperty = hState->property;
    if (record) enemyProperty = record->property;
    // Unlike the opponent's blow, this one needs a record on its target before any damage is
    // worked out, since both the damage and the new target go there.
    if (distance > attackRadius || !IsInAngle(*t, 90) || !record) return;
    damageTemp = Factored(myProperty, enemyProperty, CalcuNormalDamageToPlayer());
    record->EnemyDamage(damageTemp);
    record->target = &gameObject();  // the unit it hits turns on it
}

void HexagonFriendlyBattleProcess::AttackWideDamage() {
    const Vector3 at = transform().position();
    for (GameObject* o : FindGameObjectsWithTag("Enemy")) {
        if (Vector3::Distance(at, o->transform().position()) >= kWideReach) continue;
        damageTemp = Factored(myProperty, enemyProperty, CalcuNormalDamageToPlayer());
        // A wide hit leaves each victim's target as it was; only AttackDamage sets the victim on
        // its attacker.
        if (auto* record = o->GetComponent<EnemyDieResult>()) record->EnemyDamage(damageTemp);
    }
}

void HexagonFriendlyBattleProcess::Die() {
    BattleAllyState* s = hState.get();
    if (!s || s->currentHp > 0 || isDieTemp) return;
    DieOnce(hdata.get(), &HexagonState::hexagonFriendlySockets, &HexagonState::hexagonFriendlyTotalCount,
            socketIndex, s->currentHp, s->isDie, ani.get());
    isDieTemp = true;
}

}  // namespace vrpg
