/*
 * Keeps an enemy-side fighter's HP from set-up to removal. Start finds the partners and fills the
 * record through EnemyIni, while a ranked unit is filled by HexagonBattlecharacterIni instead.
 * Hits then lower currentHp and redraw the gauge, with a rival's dodge and defence applied first
 * when the hero strikes. Reaching 0 triggers nothing here: Die and FrameEvent_Result are separate
 * calls, one releasing the foe and timing the destruction, the other telling the listeners and
 * hiding the fighter.
 */
#include "combat/health/enemy_die_result.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_hud.h"
#include "combat/party/battle_golem.h"
#include "combat/party/battle_player.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/damage_text_process.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"

namespace vrpg {

// Runs from Start and from the ranked set-up, so neither depends on the other having gone first. A
// partner that is not found stays null, and the methods below check for that.
void EnemyDieResult::FindPartners() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* hero = FindWithTag(kPlayerTag)) bplayer = hero->GetComponent<BattlePlayer>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) uiListeners = HealthListeners::On(*ui);
    ownListeners = HealthListeners::On(gameObject());
    if (Transform* point = transform().Find("DamageTextPoint")) damagePoint = &point->gameObject();
    // A plate assigned beforehand is kept; the child is looked up just when there is none.
    if (!isHUDNone && !enemyHud)
        if (Transform* plate = transform().Find("EnemyHUD_Root"))
            enemyHud = plate->gameObject().GetComponent<EnemyHUD>();
}

void EnemyDieResult::Start() {
    FindPartners();
    // A ranked unit stops here, because EnemyIni would overwrite the level, element and HP drawn
    // for its socket.
    if (isHexagonBattleCharacter) return;
    if (isPvp) pPlayer = FindRival();
    if (!target && !isPvp && bplayer) target = &bplayer->gameObject();
    EnemyIni();
    // Replaces the hero as the default target, so this has to follow the line that sets that
    // default.
    if (isCastleBattle && !isPvp) target = castleTarget;
}

// The level is clamped before any table lookup uses it. The order of the branches matters when
// several flags are set: a boss flag wins over a prop flag, and a prop flag over the ordinary
// case.
void EnemyDieResult::EnemyIni() {
    if (!pdata) return;
    // The upper bound is exclusive, so the element is 1, 2 or 3.
    property = Engine::Current()->random().Range(1, 4);
    currentLevel = damage::ClampLevel(currentLevel, DataManager::Tables().enemyData.RowCount());
    const int heroLevel = pdata->currentLevel;
    auto set = [this](int hp) { currentHp = maxHp = hp; };
    if (isBoss || isMiddleBoss) {
        set(damage::Scaled(hpValue, pdata->GetEnemyData(currentLevel).MaxHp));
        // Scales the HP that the line above has already truncated, so the two factors must stay
        // two steps. The castle factor is below 1 for a hero under level 30 and above 1 past it:
        // about 0.8 at level 10 and 1.2 at level 50.
        if (isCastleBattle) set(damage::Scaled(damage::CastleBattleFactor(heroLevel), currentHp));
    } else if (isTree) {
        set(damage::Scaled(0.3f, pdata->GetEnemyData(heroLevel).MaxHp));
    } else if (isBuilding) {
        set(damage::Scaled(2.0f, pdata->GetEnemyData(heroLevel).MaxHp));
    } else if (isGravestone) {
        set(10);
    } else {
        // A rival takes no HP from the enemy table; it keeps the values already in the record.
        if (!isPvp) set(damage::Scaled(hpValue, pdata->GetEnemyData(currentLevel).MaxHp));
        if (isCastleBattle) set(damage::Scaled(damage::CastleBattleFactor(heroLevel), currentHp));
    }
    if (!isHUDNone && !isPvp && enemyHud) {
        enemyHud->HUDUpdateView(property, currentLevel, pdata->GetEnemyName(nameIndex));
        enemyHud->HpGaugeUpdateView(maxHp, currentHp);
    }
}

void EnemyDieResult::RefreshGauge() {
    if (!isHUDNone && enemyHud) enemyHud->HpGaugeUpdateView(maxHp, currentHp);
}

// The number shows the whole hit even when less HP is left: a hit of 25 on 10 HP prints 25 and
// leaves 0.
void EnemyDieResult::EnemyDamage(int damage) {
    if (isNoneDamage) return;
    DamageTextProcess::Spawn(damageTextPrefab, damagePoint ? damagePoint.get() : &gameObject(), std::nullopt,
                             damage);
    currentHp = damage::AfterHit(currentHp, damage);
    RefreshGauge();
}

void EnemyDieResult::EnemyDamageFromPlayer(int damage, bool critical) {
    if (isNoneDamage) return;
    // RivalTakes lowers `damage` in place, so it must run before the number is spawned and the HP
    // is cut; both then use the reduced hit. A dodged hit leaves early, with no effect, number or
    // loss of HP.
    if (isPvp && pPlayer && !RivalTakes(damage)) {
        RefreshGauge();
        return;
    }
    if (bplayer && bplayer->HitFx)
        Instantiate(bplayer->HitFx, transform().position(), Quaternion::identity());
    DamageTextProcess::Spawn(damageTextPrefab, damagePoint ? damagePoint.get() : &gameObject(), critical,
                             damage);
    currentHp = damage::AfterHit(currentHp, damage);
    RefreshGauge();
}

bool EnemyDieResult::RivalTakes(int& damage) {
    PVPPlayer& rival = *pPlayer;
    // The first hit of each hero special may raise the rival's guard, one roll a special.
    if (bplayer && bplayer->isSpecial && !rival.isDefenceCheck) {
        // Marked before the roll, so a failed roll also counts as the special's one chance. The
        // roll comes before the dodge test, which means a dodged hit can use it up too.
        rival.isDefenceCheck = true;
        // Draws 0 or 1, an even chance of raising the guard.
        if (Engine::Current()->random().Range(0, 2) == 1) rival.isShield = true;
    }
    if (rival.isgoAround) return false;  // dodging: the hit goes by
    const PvpEquipment* gear = rival.pEquip.get();
    // Without gear both defences are 0 and the hit lands in full.
    const float armour = pdata && gear ? pdata->GetSmithyData(gear->armorIndex).Defence : 0;
    if (rival.isShield) {
        rival.isShieldHit = true;
        damage = damage::GuardReduced(damage, armour, gear ? gear->shieldDefence : 0);
    } else {
        damage = damage::ArmourReduced(damage, armour);
    }
    return true;
}

int EnemyDieResult::NomalDamage() { return pdata ? pdata->GetEnemyData(currentLevel).NomalDamage : 0; }

int EnemyDieResult::NormalDamageToPlayer() {
    return damage::NormalHitRoll(Engine::Current()->random(), NomalDamage());
}

// An attack of 100 draws 100 to 129 and is then tripled, giving 300 to 387 in steps of 3.
int EnemyDieResult::StrongDamageToPlayer() {
    return damage::StrongHitRoll(Engine::Current()->random(), NomalDamage());
}

// The fighter may sit under a parent object; hiding or destroying that parent takes its other
// children along.
GameObject& EnemyDieResult::Root() {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}

// The foe is released at once, while the body stays for the delay, so nobody keeps fighting it
// meanwhile. A prop flag decides the delay before isFinalBoss is looked at.
void EnemyDieResult::Die() {
    ReleaseTarget();
    float delay = (isTree || isBuilding || isGravestone) ? 1.0f : isFinalBoss ? 2.5f : 1.5f;
    Destroy(&Root(), delay);
}

void EnemyDieResult::ReleaseTarget() {
    if (target && target->CompareTag(kPlayerTag)) {
        // Only the hero's hold on this fighter is released: an enemy that dies while the
        // hero fights another one must not make the hero drop its own foe.
        BattlePlayer* hero = target->GetComponent<BattlePlayer>();
        if (hero && hero->targetEnemy == &gameObject()) {
            hero->isMove = false;
            hero->isAttack = false;
            hero->isEnemyRunway = false;
            hero->targetEnemy = nullptr;
            // Drops the path as well, or the agent would keep walking towards the foe just
            // released.
            if (hero->playerAgent) hero->playerAgent->ResetPath();
        }
    }
    if (target && target->CompareTag("Golem"))
        if (BattleGolem* golem = target->GetComponent<BattleGolem>()) golem->ReleaseTarget();
}

// The listeners are told before the root is switched off, so they still find the fighter active.
void EnemyDieResult::FrameEvent_Result() {
    auto down = [this](HealthListener& l) { l.OnEnemyDown(*this); };
    ownListeners.Tell(down);
    uiListeners.Tell(down);
    Root().SetActive(false);
}

void EnemyDieResult::HexagonBattlecharacterIni(int socket) {
    FindPartners();
    if (!pdata || !hdata) return;
    if (socket < 0 || socket >= static_cast<int>(hdata->hexagonUserProperty.size())) {
        Log::Error("Ranked unit set up for socket " + std::to_string(socket) + ", which does not exist");
        return;
    }
    int e = hdata->hexagonUserProperty[socket];
    // Stored elements 0 to 2 become 1 to 3. Anything else becomes 5, for which the name plate
    // leaves its icon unchanged.
    property = (e >= 0 && e <= 2) ? e + 1 : 5;
    int level = hdata->hexagonUserLevel;
    // Draws from two levels below to two above: 8 to 12 around 10. Around level 1 the draw is -1
    // to 3, and the clamp turns three of those five results into 1.
    currentLevel = Engine::Current()->random().Range(level - 2, level + 3);
    currentLevel = damage::ClampLevel(currentLevel, DataManager::Tables().playerData.RowCount());
    // HP comes from the player table, which is why the clamp above uses that table's row count and
    // not the enemy table's.
    currentHp = maxHp = damage::Scaled(hpValue, pdata->GetPlayerData(currentLevel).MaxHp);
    if (enemyHud) {
        enemyHud->HUDUpdateView(property, currentLevel, pdata->GetDescription(nameIndex));
        enemyHud->HpGaugeUpdateView(maxHp, currentHp);
    }
}

void EnemyDieResult::EnemyHealing() {
    currentHp = damage::Healed(currentHp, maxHp);
    RefreshGauge();
}

}  // namespace vrpg
