/*
 * Keeps the HP record of a party-side unit, whose flags tell whether it is the hero, a golem, an
 * alter, a castle or a ranked unit. The first Update fills the HP through StateIni, while ranked
 * units get theirs from HexagonFriendlyStateIni. Hits and healing then change currentHp, and a
 * later Update notices that it has run out and sets isDie. The HUD and stage learn of changes
 * through HealthListeners, so this code does not depend on who reacts.
 */
#include "combat/health/battle_ally_state.h"

#include "combat/health/armor_bonus.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_hud.h"
#include "combat/health/golem_hud.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "skills/hud/damage_text_process.h"

namespace vrpg {

void BattleAllyState::FindPartners() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        hud = HealthListeners::On(*ui);
    }
    if (Transform* point = transform().Find("DamageTextPoint")) damagePoint = &point->gameObject();
}

void BattleAllyState::Start() {
    FindPartners();
    if (IsGolem()) {
        if (Transform* plate = transform().Find("GolemHUD_Root"))
            golemHUD = plate->gameObject().GetComponent<GolemHUD>();
        property = Engine::Current()->random().Range(1, 4);
    }
}

void BattleAllyState::Update() {
    // Ranked units are left out because StateIni does not apply their own enemy-table HP. isCheck
    // keeps the set-up from running again and refilling HP.
    if (!isCheck && !isHexagonBattle) {
        isCheck = true;
        StateIni();
    }
    // Nothing below matters while HP is above 200. An infinite unit is therefore refilled only at
    // 200 or less: with maxHp 1000 it can drop to 200 and then jumps back to 1000.
    if (currentHp > 200) return;
    if (!isDie && isInfinite) currentHp = maxHp;
    if (currentHp > 0 || isDie || isInfinite) return;
    // Listeners are told before isDie is set, so they still see it false. The early return on
    // isDie keeps this from being told twice.
    if (isPlayer && !isNoHome && pdata) hud.Tell([](HealthListener& l) { l.OnHeroDefeated(); });
    isDie = true;
}

void BattleAllyState::StateIni() {
    if (GameObject* ui = FindWithTag(kUIManagerTag)) hud = HealthListeners::On(*ui);
    if (isCastle) return;
    // An alter needs no player data. RefusesHits turns its hits away, so its life is ended by the
    // 90 second timer.
    if (isAlter) {
        currentHp = maxHp = 1000;
        Invoke(method::kAlterDie, 90);
        return;
    }
    if (!pdata) return;
    const int heroMaxHp = pdata->GetPlayerData(pdata->currentLevel).MaxHp;
    if (isPlayer) {
        currentHp = maxHp = heroMaxHp;
    } else if (IsGolem()) {
        // Kinds count from 1, and 0 means no golem is chosen, which is why only other bad values
        // are logged. In either case the HP stays as it was.
        int kind = pdata->golem_SelectNumber;
        if (kind < 1 || kind > static_cast<int>(pdata->golem_Level.size())) {
            if (kind != 0)
                Log::Warning("Golem kind " + std::to_string(kind) + " does not exist; no golem HP");
            return;
        }
        int golemLevel = pdata->golem_Level[kind - 1];
        // The golem table's MaxHp is a share of the hero's maximum. A share of 1.5 with a hero at
        // 200 gives 300, and an outfit with the 30% bonus then raises it to 390.
        int hp = damage::Scaled(DataManager::Tables().golemData.Row(golemLevel - 1).MaxHp, heroMaxHp);
        hp = armor_bonus::GolemMaxHp(pdata->smithy_SelectArmor, hp);
        currentHp = maxHp = hp;
        if (golemHUD) {
            golemHUD->HUDUpdateView(golemLevel, pdata->GetDescription(desc::kGolemNameBase + kind));
            golemHUD->HpGaugeUpdateView(maxHp, currentHp);
        }
    }
    AnnounceHp();
}

bool BattleAllyState::RefusesHits() const {
    bool questComplete = false;
    // Answers are combined with "or", so one listener reporting a complete quest is enough,
    // whatever the others say after it.
    hud.Tell([&questComplete](HealthListener& l) { questComplete = questComplete || l.IsQuestComplete(); });
    return questComplete || isAlter || isCrazyMode;
}

void BattleAllyState::AnnounceHp() {
    hud.Tell([](HealthListener& l) { l.OnPartyHpChanged(); });
}

// With setCritical false the text gets no critical value at all, which is different from being
// told the hit was not critical.
void BattleAllyState::SpawnNumber(int damage, bool critical, bool setCritical) {
    DamageTextProcess::Spawn(damageTextPrefab, damagePoint ? damagePoint.get() : &gameObject(),
                             setCritical ? std::optional<bool>(critical) : std::nullopt, damage);
}

void BattleAllyState::RefreshPlates() {
    if (IsGolem() && golemHUD) golemHUD->HpGaugeUpdateView(maxHp, currentHp);
    if (isHexagonBattle)
        if (Transform* plate = transform().Find("EnemyHUD_Root"))
            if (auto* hud = plate->gameObject().GetComponent<EnemyHUD>())
                hud->HpGaugeUpdateView(maxHp, currentHp);
}

// Without player data the defences count as 0 and the castle roll uses level 1. The steps after
// the branches use the reduced damage, so the number shown matches what was taken from HP.
void BattleAllyState::PlayerDamage(int damage, bool critical) {
    if (RefusesHits()) return;
    const float armourDefence = pdata ? pdata->GetSmithyData(pdata->smithy_SelectArmor).Defence : 0.0f;
    if (isCastle) {
        int level = pdata ? pdata->currentLevel : 1;
        // The attacker's damage is thrown away for a castle and rolled anew: at level 12 the call
        // is Range(1, 20), as int(2.4) + 18 is 20.
        damage = Engine::Current()->random().Range(1, damage::Scaled(0.2f, level) + 18);
    } else if (isShield) {
        hud.Tell([](HealthListener& l) { l.OnGuardedHit(); });
        if (isPlayer && bSound) bSound->SFXSound(9);
        damage = damage::GuardReduced(damage, armourDefence, pdata ? pdata->currentShieldDefence : 0.0f);
    } else {
        if (damageFx) Instantiate(damageFx, transform().position(), transform().rotation());
        damage = damage::ArmourReduced(damage, armourDefence);
    }
    currentHp = damage::AfterHit(currentHp, damage);
    SpawnNumber(damage, critical, true);
    AnnounceHp();
    RefreshPlates();
    if (isCastle) HitCastle(damage);
}

// The stage is found by its object name, so in a scene without a StageManager the hit only changes
// this record.
void BattleAllyState::HitCastle(int damage) {
    // The battle is decided by the castle defence's own count, not by this record's HP.
    if (GameObject* stage = Find("StageManager"))
        HealthListeners::On(*stage).Tell([damage](HealthListener& l) { l.OnCastleHit(damage); });
}

// A raised shield does not help here: only armour lowers the damage.
void BattleAllyState::PlayerStunDamage(int damage) {
    if (RefusesHits()) return;
    if (damageFx) Instantiate(damageFx, transform().position(), transform().rotation());
    const float armourDefence = pdata ? pdata->GetSmithyData(pdata->smithy_SelectArmor).Defence : 0.0f;
    damage = damage::ArmourReduced(damage, armourDefence);
    currentHp = damage::AfterHit(currentHp, damage);
    SpawnNumber(damage, false, false);
    AnnounceHp();
}

void BattleAllyState::HexagonFriendlyStateIni(int socket, float hpValue, int nameIndex, int level) {
    // Looks up its partners itself, so a unit can be set up before its own Start has run.
    FindPartners();
    if (!pdata || !hdata) return;
    if (socket < 0 || socket >= static_cast<int>(hdata->hexagonFriendlyProperty.size())) {
        Log::Error("Ranked unit set up for socket " + std::to_string(socket) + ", which does not exist");
        return;
    }
    int e = hdata->hexagonFriendlyProperty[socket];
    // Values 0, 1 and 2 become properties 1, 2 and 3; anything else becomes 5.
    property = (e >= 0 && e <= 2) ? e + 1 : 5;
    // The level is clamped before it selects an enemy row. hpValue then scales that row's HP: 0.5
    // of 900 gives 450.
    level = damage::ClampLevel(level, DataManager::Tables().enemyData.RowCount());
    currentHp = maxHp = damage::Scaled(hpValue, pdata->GetEnemyData(level).MaxHp);
    if (Transform* plate = transform().Find("EnemyHUD_Root"))
        if (auto* hud = plate->gameObject().GetComponent<EnemyHUD>()) {
            hud->HUDUpdateView(property, level, pdata->GetDescription(nameIndex));
            hud->HpGaugeUpdateView(maxHp, currentHp);
        }
}

void BattleAllyState::HealingProcess() {
    currentHp = damage::Healed(currentHp, maxHp);
    AnnounceHp();
    RefreshPlates();
}

// Setting isDie here makes Update skip its own death branch, so the timed end of an alter is not
// reported as a hero's defeat. It also stops an infinite unit from being refilled.
void BattleAllyState::AlterDie() {
    currentHp = 0;
    isDie = true;
}

}  // namespace vrpg
