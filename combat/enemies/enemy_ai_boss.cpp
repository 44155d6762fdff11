/*
 * Drives a boss in two halves that meet through shared flags: Update decides whether to attack,
 * chase, patrol or dash, and clip events later deal the damage and spawn the skills. An attack
 * runs from AttackStep, which keeps the cool-down, to ChooseAttack, which picks the clip and shows
 * its warning areas, and then to the events of that clip. The skill flag is raised by a timer in
 * Update and lowered by the skill events; the dash flag is raised and lowered by a pair of events.
 * Update does nothing unless Start found both the EnemyDieResult and the agent.
 */
#include "combat/enemies/enemy_ai_boss.h"

#include "combat/enemies/enemy_ai_long.h"
#include "combat/enemies/enemy_ai_melee.h"
#include "combat/enemies/enemy_brain_steps.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/camera_shake.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/shell/bgm_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/enemy_skill_damage_to_player.h"
#include "skills/projectiles/enemy_skill_parabola_to_player.h"
#include "skills/projectiles/enemy_skill_straight_to_player.h"
#include "stages/enemy_spawn.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {

using enemy_brain::CrossFade;

namespace {

constexpr float kChaseTurn = 90;
// Equals the longest cool-down AttackStep rolls (2 to 3.5), so the lock on chase and patrol lasts
// at least as long as any rolled wait between attacks.
constexpr float kAttackLock = 3.5f;
constexpr float kDashSpeed = 20;
constexpr float kRunSpeed = 6;
// Indexes into bulletSkills. Both reinforcement bounds are inclusive, so six templates can be
// drawn.
constexpr size_t kFirstReinforcement = 4, kLastReinforcement = 9, kFinale = 10;

}  // namespace

// Ties each method key to its member. Invoke in AttackStep reaches AttackStartStop through its
// key, so dropping that row would leave the attack lock closed.
void EnemyAI_Boss::RegisterMethods(MethodTable& t) {
    t.Add(method::kAttackStartStop, &EnemyAI_Boss::AttackStartStop);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound01, &EnemyAI_Boss::FrameEvent_SFXMonsterAttackSound01);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound02, &EnemyAI_Boss::FrameEvent_SFXMonsterAttackSound02);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound03, &EnemyAI_Boss::FrameEvent_SFXMonsterAttackSound03);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound04, &EnemyAI_Boss::FrameEvent_SFXMonsterAttackSound04);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound05, &EnemyAI_Boss::FrameEvent_SFXMonsterAttackSound05);
    t.Add(method::kFrameEvent_NormalDamage, &EnemyAI_Boss::FrameEvent_NormalDamage);
    t.Add(method::kFrameEvent_Attack03Damage, &EnemyAI_Boss::FrameEvent_Attack03Damage);
    t.Add(method::kFrameEvent_Attack03Damage02, &EnemyAI_Boss::FrameEvent_Attack03Damage02);
    t.Add(method::kFrameEvent_Attack04Damage, &EnemyAI_Boss::FrameEvent_Attack04Damage);
    t.Add(method::kFrameEvent_AttackStraightDamage, &EnemyAI_Boss::FrameEvent_AttackStraightDamage);
    t.Add(method::kFrameEvent_MultiAttack, &EnemyAI_Boss::FrameEvent_MultiAttack);
    t.Add(method::kFrameEvent_RandomMultiAttack, &EnemyAI_Boss::FrameEvent_RandomMultiAttack);
    t.Add(method::kFrameEvent_RandomMultiAttack02, &EnemyAI_Boss::FrameEvent_RandomMultiAttack02);
    t.Add(method::kFrameEvent_DashAttack, &EnemyAI_Boss::FrameEvent_DashAttack);
    t.Add(method::kFrameEvent_FinalBossAttackStraightDamage,
          &EnemyAI_Boss::FrameEvent_FinalBossAttackStraightDamage);
    t.Add(method::kFrameEvent_FinalBossSpawnEnemy, &EnemyAI_Boss::FrameEvent_FinalBossSpawnEnemy);
    t.Add(method::kFrameEvent_DashFinish, &EnemyAI_Boss::FrameEvent_DashFinish);
    t.Add(method::kFrameEvent_FinalBossDie, &EnemyAI_Boss::FrameEvent_FinalBossDie);
}

// Collects the links the other methods use. Most may stay empty, which is why later code tests
// them before use.
void EnemyAI_Boss::Start() {
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    agent = GetComponent<NavMeshAgent>();
    enemy_brain::BattleLinks links = enemy_brain::FindBattleLinks();
    interFaceManager = links.hud;
    bSound = links.sound;
    bplayer = links.hero;
    bState = links.heroState;
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    enemy_brain::SetSpeed(ani.get(), "Run", aniRunSpeed);
    enemy_brain::SetSpeed(ani.get(), "Idle", 0.8f);
    enemy_brain::SetSpeed(ani.get(), "Die", 0.8f);
    // Hit lies one layer above the attacks and Die above both, so a flinch can show during a swing
    // and death over either.
    enemy_brain::SetLayers(ani.get(),
                           {{"Attack01", 2}, {"Attack02", 2}, {"Attack03", 2}, {"Hit", 3}, {"Die", 4}});
    if (eResult && eResult->isBoss) enemy_brain::SetLayers(ani.get(), {{"Attack04", 2}});
    // Only the final boss's branch of ChooseAttack picks these two clips.
    if (eResult && eResult->isFinalBoss)
        enemy_brain::SetLayers(ani.get(), {{"Attack05", 2}, {"Attack06", 2}});
}

// Order matters here: the skill timer and distances are refreshed first, then the attack, chase or
// patrol is chosen from them, then the attack flag is read back for the next frame. Death and
// stopping distance come last, outside the target test, so they are handled without a target too.
void EnemyAI_Boss::Update() {
    if (!eResult || !agent) return;
    EnemyDieResult& me = *eResult;
    // Once the hero is dead the boss only idles; the early return also skips the timers and the
    // death check below.
    if (bState && bState->isDie) {
        CrossFade(ani.get(), "Idle");
        return;
    }
    GameObject* target = me.target.get();
    if (!me.isDie && target) {
        // The timer stands still while a skill is waiting to be used, but it does run during a
        // dash. With skillMaxTime at 0 the first frame with a target makes a skill ready.
        if (!isSkillOn) {
            skillCoolTime += Time::deltaTime();
            if (skillCoolTime >= skillMaxTime) {
                isSkillOn = true;
                skillCoolTime = 0;
            }
        }
        // A dash suspends this whole branch. Otherwise the chase would replace the dash
        // destination with the target's position.
        if (!isDash) {
            distance = Vector3::Distance(target->transform().position(), transform().position());
            coolTime += Time::deltaTime();
            // Both flags are cleared first, so a target beyond chaseRadius leaves neither set from
            // the frame before.
            isAreaCheck = {};
            if (distance <= chaseRadius) {
                isAreaCheck[0] = true;
                isAreaCheck[1] = distance <= skillAttackRadius &&
                                 IsInAngle(transform(), target->transform().position(), 1);
            }
            // Must run before the chase test: AttackStep raises isAttackStart, which keeps the
            // boss from running in this same frame.
            if (isAreaCheck[1]) AttackStep();
            if (isAreaCheck[0] && !isAttackStart && me.target) {
                // An attack holds both its aim and its run: the boss commits to each swing.
                if (!me.isAttack) {
                    MoveUtill::RotateToDir(transform(), me.target->transform(), kChaseTurn);
                    agent->SetDestination(me.target->transform().position());
                }
                CrossFade(ani.get(), "Run");
            }
            if (!isAreaCheck[0] && !isAreaCheck[1] && !isAttackStart) Patrol();
            // The hit flag is consumed here, so one hit starts the flinch once.
            if (me.isHit) {
                me.isHit = false;
                CrossFade(ani.get(), "Hit", 0.1f);
            }
            // Read after the clips were chosen; the chase test and AttackStep see this value on
            // the next frame. The empty-name test covers the time before the first attack.
            me.isAttack = ani && !aniName.empty() && ani->IsPlaying(aniName);
            me.isTargeting = bplayer && bplayer->targetEnemy && bplayer->targetEnemy == &gameObject();
        }
        if (isDash) {
            if (me.target)
                dashDis = Vector3::Distance(me.target->transform().position(), transform().position());
            // Set again each dash frame; the first frame after the dash falls to the other branch
            // and goes back to running speed.
            agent->speed = kDashSpeed;
            DashDamage();
        } else {
            // Ties movement to the clip: whichever step fades in Idle also brings the boss to a
            // halt, without touching its destination.
            agent->speed = ani && ani->IsPlaying("Idle") ? 0 : kRunSpeed;
        }
    }
    // Slot 1 is the death sound. The slide toward backPoint runs only on frames where the death
    // step returns true.
    if (enemy_brain::DieAtZeroHp(me, ani.get(), bSound.get(), enemy_brain::Sfx(selectMonsterSFX, 1)))
        enemy_brain::MoveBack(*agent, backPoint.get(), 7, -4);
    // While chasing, the agent halts at attack reach. On patrol the distance must be 0, or the
    // boss would stop short of its point and never come within the 0.1 at which Patrol fades to
    // Idle.
    agent->stoppingDistance = me.target && !me.isDie && isAreaCheck[0] ? attackRadius : 0;
}

// Runs each frame the target is in reach and dead ahead. It takes the lock if it is free, starts a
// new attack when the cool-down is over, and otherwise stands idle. Callers must have checked
// eResult.
void EnemyAI_Boss::AttackStep() {
    // isStop keeps one release pending at a time. When the lock expires with the target still in
    // reach, it is taken again here before Update can start a chase.
    if (!isStop) {
        isStop = isAttackStart = true;
        Invoke(method::kAttackStartStop, kAttackLock);
    }
    if (coolTime >= attackTime) {
        if (!isNoneVoice && bSound) bSound->SFXMonsterVoiceSound(enemy_brain::Sfx(selectMonsterSFX, 0));
        coolTime = 0;
        RandomStream& random = Engine::Current()->random();
        // A new wait is rolled per attack. If 2.6 comes up, the next attack starts once coolTime
        // has gathered 2.6 seconds.
        attackTime = random.Range(2.0f, 3.5f);
        // The upper bound of the integer range is left out: a is 0 or 1, and b is 0 to 3.
        const int a = random.Range(0, 2);
        const int b = random.Range(0, 4);
        ChooseAttack(a, b);
        if (!aniName.empty()) CrossFade(ani.get(), aniName.c_str());
    }
    // isAttack still holds last frame's reading, so Idle is also faded in on the frame a swing
    // starts; the swing has its own layer 2.
    if (!eResult->isAttack) CrossFade(ani.get(), "Idle");
}

// Turns two rolls into a clip name and shows the matching warning. The final boss uses b alone,
// the others a alone. It does not clear isSkillOn, since the damage events do that.
void EnemyAI_Boss::ChooseAttack(int a, int b) {
    const EnemyDieResult& me = *eResult;
    if (me.isFinalBoss) {
        if (!isSkillOn) {
            // Each clip gets two of the four values, an even chance.
            aniName = b == 0 || b == 2 ? "Attack01" : "Attack02";
            return;
        }
        switch (b) {
            case 0:
                WarnAt(0, warningAreaPoint.get());
                aniName = "Attack03";
                break;
            case 1:
                WarnAt(1, warningAreaPoint.get());
                aniName = "Attack04";
                break;
            case 2:
                WarnAt(0, warningAreaPoint.get());
                // Rolled once for the clip, not per shot, so all straight shots of one Attack05
                // use the same template and stun type.
                finalBossBulletSelect = Engine::Current()->random().Range(0, 2);
                aniName = "Attack05";
                break;
            // b = 3 shows no warning area.
            default:
                aniName = "Attack06";
                break;
        }
        return;
    }
    if (!isSkillOn) {
        aniName = a == 0 ? "Attack01" : "Attack02";
        return;
    }
    // The skill stays ready until the skill clip's event spends it: every attack until then
    // is a skill. A boss flagged neither boss nor middle boss keeps its last clip on a = 1.
    auto areaSkill = [this, &me] {
        // With isMultiAttackArea there is one warning at each skill point; without it a single one
        // at the boss's own pose.
        if (me.isMultiAttackArea)
            WarnAtEveryPoint(0);
        else
            WarnAt(0, &gameObject());
        aniName = "Attack03";
    };
    if (a == 0) {
        areaSkill();
        return;
    }
    if (me.isBoss) {
        WarnAt(1, &gameObject());
        aniName = "Attack04";
    }
    if (me.isMiddleBoss) areaSkill();
}

// Shows one warning template at the pose's position and rotation. A missing template or pose is
// logged and skipped, and the attack still goes ahead.
void EnemyAI_Boss::WarnAt(size_t area, const GameObject* pose) {
    if (area >= warningAreas.size() || !warningAreas[area] || !pose) {
        Log::Warning("Boss " + gameObject().name() + " has no warning area " + std::to_string(area) +
                     " to show");
        return;
    }
    Instantiate(warningAreas[area], pose->transform().position(), pose->transform().rotation());
}

void EnemyAI_Boss::WarnAtEveryPoint(size_t area) {
    for (const Ref<GameObject>& point : bulletPoints)
        if (point) WarnAt(area, point.get());
}

// Shares coolTime with the attack cool-down. Update has already added this frame's time, so on
// patrol it grows twice as fast: a newPathTime of 4 is up after about 2 seconds.
void EnemyAI_Boss::Patrol() {
    coolTime += Time::deltaTime();
    if (coolTime >= newPathTime) {
        RandomStream& random = Engine::Current()->random();
        newPathTime = random.Range(3.0f, 6.0f);
        coolTime = 0;
        // Points are scattered around the parent, which keeps the boss near one place. Without a
        // parent its own position is the centre, so it can drift.
        Transform* anchor = transform().parent();
        patrolPoint = RandomSpherInPoint(random, isPatrolLimit ? 5.0f : 20.0f,
                                         anchor ? anchor->position() : transform().position());
        agent->SetDestination(patrolPoint);
    }
    // Reaching the point fades in Idle, which makes Update set the speed to 0 until a new point
    // brings Run back.
    CrossFade(ani.get(), agent->remainingDistance() <= 0.1f ? "Idle" : "Run");
}

// Called by the delayed Invoke from AttackStep. Both flags fall together, so chase and patrol open
// again and the next AttackStep can take a fresh lock.
void EnemyAI_Boss::AttackStartStop() { isStop = isAttackStart = false; }

void EnemyAI_Boss::MonsterSound(int slot) {
    if (bSound) bSound->SFXMonsterSound(enemy_brain::Sfx(selectMonsterSFX, slot));
}

// The blow lands only if the target is still within attackRadius and inside the wider angle of 90
// when the event fires, so a target can step out during the swing. The distance is the one Update
// last measured.
void EnemyAI_Boss::FrameEvent_NormalDamage() {
    if (!eResult) return;
    EnemyDieResult& me = *eResult;
    GameObject* target = me.target.get();
    if (!target || distance > attackRadius || !IsInAngle(transform(), target->transform().position(), 90))
        return;
    BattleAllyState* victim = target->GetComponent<BattleAllyState>();
    if (!victim) return;
    BattleAllyState& s = *victim;
    // A raised shield records the hit and still passes damage on, but skips the stun.
    if (s.isShield) {
        s.isShieldHit = true;
        s.shieldHitState = 0;
        s.PlayerDamage(me.NormalDamageToPlayer(), false);
    } else {
        s.PlayerDamage(me.NormalDamageToPlayer(), false);
        if (!me.isCastleBattle && s.isPlayer && interFaceManager)
            interFaceManager->NormalStunAttack(me.stunType, me.currentLevel);
        // In a castle battle the boss turns to the castle target after an unshielded hit.
        if (me.isCastleBattle) me.target = me.castleTarget;
    }
    // The target is read again because the castle branch above may just have replaced it; victim
    // would still be the old one.
    if (me.target)
        if (auto* now = me.target->GetComponent<BattleAllyState>()) now->hitShieldTarget = &gameObject();
}

// Called each dash frame, yet hurts at most once per dash. The reach is the sum of both radii: 3
// and 2 would hit at a distance of 5 or less.
void EnemyAI_Boss::DashDamage() {
    EnemyDieResult& me = *eResult;
    GameObject* target = me.target.get();
    if (!target || dashDis > attackRadius + addAttackRadius || isDashDamageCheck) return;
    BattleAllyState* victim = target->GetComponent<BattleAllyState>();
    if (!victim) return;
    // Set only once a victim is found, so frames out of reach do not use up the dash's single hit.
    isDashDamageCheck = true;
    BattleAllyState& s = *victim;
    if (s.isShield) {
        s.isShieldHit = true;
        s.shieldHitState = 0;
        s.PlayerDamage(me.StrongDamageToPlayer(), false);
    } else {
        s.PlayerDamage(me.StrongDamageToPlayer(), true);
        s.isDown = true;
        if (s.isPlayer && interFaceManager)
            interFaceManager->StrongStunAttack(me.stunSpecialType04, me.currentLevel);
    }
    s.hitShieldTarget = &gameObject();
}

// skillCoolTime needs no reset, as Update zeroed it when the skill became ready. A clip with
// several skill events rolls the wait again at each one, and the last roll counts.
void EnemyAI_Boss::SkillUsed(float longest) {
    isSkillOn = false;
    skillMaxTime = Engine::Current()->random().Range(3.0f, longest);
    if (cShake) cShake->PlayCameraShake();
}

// Returns a pointer into bulletSkills, valid only while that vector is unchanged, or null after
// logging which event asked.
const Prefab* EnemyAI_Boss::Skill(size_t index, const char* event) const {
    if (index < bulletSkills.size() && bulletSkills[index]) return &bulletSkills[index];
    Log::Warning(std::string("Boss ") + gameObject().name() + ": " + event + " has no skill template " +
                 std::to_string(index));
    return nullptr;
}

// The index comes from the clip event, so it is checked for both negative values and values past
// the end before the cast to size_t.
GameObject* EnemyAI_Boss::Point(int index, const char* event) const {
    if (index >= 0 && index < static_cast<int>(bulletPoints.size()) &&
        bulletPoints[static_cast<size_t>(index)])
        return bulletPoints[static_cast<size_t>(index)].get();
    Log::Warning(std::string("Boss ") + gameObject().name() + ": " + event + " names skill point " +
                 std::to_string(index) + ", which it does not have");
    return nullptr;
}

// Gives null when the template is missing; Fill and LobSkill both accept that.
GameObject* EnemyAI_Boss::SpawnSkill(size_t index, const char* event, Vector3 at, Quaternion rotation) {
    const Prefab* skill = Skill(index, event);
    return skill ? Instantiate(*skill, at, rotation) : nullptr;
}

// Reads eResult unchecked, so callers test it first.
int EnemyAI_Boss::AreaStunType() const {
    return eResult->isBoss ? eResult->stunSpecialType03 : eResult->stunSpecialType02;
}

namespace {

// Copies level and stun type into the spawned skill. A null object, or one without the expected
// component, is left as it is.
template <class SkillObject>
void Fill(GameObject* spawned, int enemyLevel, int stunType) {
    if (!spawned) return;
    if (auto* skill = spawned->GetComponentInChildren<SkillObject>(true)) {
        skill->enemyLevel = enemyLevel;
        skill->stunType = stunType;
    }
}

}  // namespace

void EnemyAI_Boss::FrameEvent_Attack03Damage() {
    if (!eResult) return;
    // Spent before the template is looked up, here and in the other skill events. If the lookup
    // came first and failed, the skill would stay ready and every later attack would be a skill
    // again.
    SkillUsed();
    Fill<EnemySkillDamageToPlayer>(
        SpawnSkill(0, "Attack03Damage", transform().position(), Quaternion::identity()),
        eResult->currentLevel, eResult->stunSpecialType02);
}

void EnemyAI_Boss::FrameEvent_Attack03Damage02() {
    if (!eResult) return;
    SkillUsed();
    Fill<EnemySkillDamageToPlayer>(
        SpawnSkill(1, "Attack03Damage02", transform().position(), Quaternion::identity()),
        eResult->currentLevel, AreaStunType());
}

void EnemyAI_Boss::FrameEvent_Attack04Damage(int pointIndex) {
    if (!eResult) return;
    SkillUsed();
    if (GameObject* point = Point(pointIndex, "Attack04Damage"))
        Fill<EnemySkillDamageToPlayer>(
            SpawnSkill(1, "Attack04Damage", point->transform().position(), Quaternion::identity()),
            eResult->currentLevel, AreaStunType());
}

void EnemyAI_Boss::FrameEvent_AttackStraightDamage(int pointIndex) {
    if (!eResult) return;
    SkillUsed();
    if (GameObject* point = Point(pointIndex, "AttackStraightDamage"))
        Fill<EnemySkillStraightToPlayer>(SpawnSkill(0, "AttackStraightDamage", point->transform().position(),
                                                    point->transform().rotation()),
                                         eResult->currentLevel, eResult->stunSpecialType02);
}

// Spawns at the muzzle and hands over both ends of the arc, which the straight and area skills do
// not need. Without a muzzle nothing is spawned.
void EnemyAI_Boss::LobSkill(size_t index, const char* event, GameObject* destination, int stunType) {
    if (!attackPoint) {
        Log::Warning("Boss " + gameObject().name() + ": " + event + " has no attack point to lob from");
        return;
    }
    GameObject* spawned =
        SpawnSkill(index, event, attackPoint->transform().position(), attackPoint->transform().rotation());
    if (!spawned) return;
    if (auto* lob = spawned->GetComponentInChildren<EnemySkillParabolaToPlayer>(true)) {
        lob->StartPos = attackPoint;
        lob->DestPos = destination;
        lob->enemyLevel = eResult->currentLevel;
        lob->stunType = stunType;
    }
}

void EnemyAI_Boss::FrameEvent_MultiAttack(int pointIndex) {
    if (!eResult) return;
    SkillUsed();
    if (GameObject* point = Point(pointIndex, "MultiAttack"))
        LobSkill(0, "MultiAttack", point, eResult->stunSpecialType02);
}

void EnemyAI_Boss::RandomLob(size_t index, const char* event) {
    if (!eResult) return;
    SkillUsed();
    // One marker object serves all random lobs and is moved before each. Without a hero it stays
    // where it was and is still used as the destination.
    if (randomPoint && bplayer)
        randomPoint->transform().SetPosition(
            RandomSpherInPoint(Engine::Current()->random(), 5, bplayer->transform().position()));
    LobSkill(index, event, randomPoint.get(), eResult->stunSpecialType04);
}

void EnemyAI_Boss::FrameEvent_RandomMultiAttack() { RandomLob(0, "RandomMultiAttack"); }

void EnemyAI_Boss::FrameEvent_RandomMultiAttack02() { RandomLob(1, "RandomMultiAttack02"); }

void EnemyAI_Boss::FrameEvent_DashAttack() {
    if (!agent) return;
    SkillUsed();
    isDash = true;
    // The destination is the muzzle's position at this moment, so the dash runs a fixed line and
    // does not follow a target that moves away.
    if (attackPoint) agent->SetDestination(attackPoint->transform().position());
}

// Until this event arrives Update stays in its dash branch. Clearing the damage flag as well lets
// the next dash hurt again.
void EnemyAI_Boss::FrameEvent_DashFinish() { isDash = isDashDamageCheck = false; }

void EnemyAI_Boss::FrameEvent_FinalBossAttackStraightDamage(int pointIndex) {
    if (!eResult) return;
    SkillUsed();
    // Uses the roll ChooseAttack made: 0 gives template 2 with stun type 6, 1 gives template 3
    // with stun type 1.
    const bool first = finalBossBulletSelect == 0;
    if (GameObject* point = Point(pointIndex, "FinalBossAttackStraightDamage"))
        Fill<EnemySkillStraightToPlayer>(
            SpawnSkill(first ? 2 : 3, "FinalBossAttackStraightDamage", point->transform().position(),
                       point->transform().rotation()),
            eResult->currentLevel, first ? 6 : 1);
}

void EnemyAI_Boss::FrameEvent_FinalBossSpawnEnemy() {
    if (!eResult) return;
    SkillUsed(7);
    RandomStream& random = Engine::Current()->random();
    // The + 1 makes the last reinforcement reachable, because the integer range leaves out its
    // upper bound.
    const size_t k = static_cast<size_t>(
        random.Range(static_cast<int>(kFirstReinforcement), static_cast<int>(kLastReinforcement) + 1));
    const Prefab* enemy = Skill(k, "FinalBossSpawnEnemy");
    if (!enemy || !attackPoint) return;
    GameObject* spawned =
        SpawnWithAgent(*enemy, attackPoint->transform().position(), attackPoint->transform().rotation());
    const int heroLevel = pdata ? pdata->currentLevel : 1;
    if (auto* record = spawned->GetComponentInChildren<EnemyDieResult>(true)) {
        // Within two levels of the hero: at hero level 10 the newcomer gets 8 to 12.
        record->currentLevel = random.Range(heroLevel - 2, heroLevel + 3);
        record->hpValue = 2;
    }
    // The spawned template may carry either brain, so each is looked up on its own and given a set
    // radius in place of the template's.
    if (auto* melee = spawned->GetComponentInChildren<EnemyAI_Melee>(true)) melee->chaseRadius = 50;
    if (auto* ranged = spawned->GetComponentInChildren<EnemyAI_Long>(true)) ranged->attackRadius = 20;
}

// Ends the fight in order: music, quest check, the remaining enemies, then the finale at the world
// origin. Each step is optional and a missing part does not stop the next.
void EnemyAI_Boss::FrameEvent_FinalBossDie() {
    if (GameObject* music = Find("BGMManager"))
        if (auto* bgm = music->GetComponent<BGMManager>()) bgm->BGMPlayer(1);
    if (auto* quest = GetComponent<QuestCheckProcess>()) quest->QuestCheck();
    // Setting hp to 0 leaves the dying to each enemy's own brain, which tests for it in Update.
    // Records marked isHUDNone are spared.
    for (GameObject* other : FindGameObjectsWithTag(kEnemyTag))
        if (auto* record = other->GetComponent<EnemyDieResult>(); record && !record->isHUDNone)
            record->currentHp = 0;
    if (const Prefab* finale = Skill(kFinale, "FinalBossDie"))
        Instantiate(*finale, Vector3::zero(), Quaternion::identity());
}

}  // namespace vrpg
