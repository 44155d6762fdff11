/*
 * Runs a golem ally frame by frame: it takes on a foe from its leader's list, swings on a
 * cool-down, plays requested skills, guards when the leader guards and otherwise goes back to its
 * waiting point. Update picks the target, sorts it into the attack or chase zone, steers the agent
 * and the clips, then applies guard, size and speed. Damage comes separately, from the clip
 * events, which share their flags and target with Update. Timed calls end the guard and the two
 * temporary modes.
 */
#include "combat/party/battle_golem.h"

#include <algorithm>

#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/golem_hud.h"
#include "core/scene/camera_shake.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/golem/fire_golem_fire_ball.h"
#include "skills/golem/iron_golem_bomb_sphere.h"
#include "skills/golem/iron_golem_roket.h"
#include "skills/hud/ui_golem_attack_manager.h"

namespace vrpg {

namespace {

constexpr float kLeaderReach = 10;  // beyond this the golem forgets its foe and goes home
constexpr float kTurnSpeed = 720;
constexpr float kRunSpeed = 8;
constexpr float kHomeStop = 2;
constexpr float kJumpRadius = 6;
constexpr float kGiantScale = 2;
constexpr float kModeSeconds = 90;
constexpr float kGuardSeconds = 2;
constexpr float kBackSpeed = 10;
constexpr size_t kModeFx = 2;   // the crazy aura, and the alter's spawn effect
constexpr size_t kAlterFx = 1;  // the alter golem, and the bomb sphere
constexpr size_t kRocketFx = 0;
constexpr size_t kIceAttackFx = 5, kIceKnifeFx = 6;
// An index into soundClips, unlike the slots above, which index skillFxs. The rocket attack plays
// the same clip once.
constexpr int kModeLoop = 3;

}  // namespace

void BattleGolem::RegisterMethods(MethodTable& t) {
    t.Add(method::kFrameEvent_NormalDamage, &BattleGolem::FrameEvent_NormalDamage);
    t.Add(method::kFrameEvent_JumpAttackDamage, &BattleGolem::FrameEvent_JumpAttackDamage);
    t.Add(method::kFrameEvent_DoubleJumpAttackDamage, &BattleGolem::FrameEvent_DoubleJumpAttackDamage);
    t.Add(method::kFrameEvent_SingleSkill, &BattleGolem::FrameEvent_SingleSkill);
    t.Add(method::kFrameEvent_RecoveryBall, &BattleGolem::FrameEvent_RecoveryBall);
    t.Add(method::kFrameEvent_ParabolaSkill, &BattleGolem::FrameEvent_ParabolaSkill);
    t.Add(method::kFrameEvent_IceAttack, &BattleGolem::FrameEvent_IceAttack);
    t.Add(method::kFrameEvent_IceKnife, &BattleGolem::FrameEvent_IceKnife);
    t.Add(method::kFrameEvent_RoketAttack, &BattleGolem::FrameEvent_RoketAttack);
    t.Add(method::kFrameEvent_BombSphere, &BattleGolem::FrameEvent_BombSphere);
    t.Add(method::kFrameEvent_CrazyMode, &BattleGolem::FrameEvent_CrazyMode);
    t.Add(method::kFrameEvent_SpawnAlter, &BattleGolem::FrameEvent_SpawnAlter);
    t.Add(method::kFrameEvent_BigGolem, &BattleGolem::FrameEvent_BigGolem);
    t.Add(method::kFrameEvent_SFXSound, &BattleGolem::FrameEvent_SFXSound);
    t.Add(method::kFrameEvent_Die, &BattleGolem::FrameEvent_Die);
    t.Add(method::kFraneEvent_AttackOffCheck, &BattleGolem::FraneEvent_AttackOffCheck);
    t.Add(method::kFrameEvent_DownFinish, &BattleGolem::FrameEvent_DownFinish);
    // These last three are not only names in a table: Defence, FrameEvent_CrazyMode and
    // FrameEvent_BigGolem schedule them by these keys, so removing an entry would leave a guard or
    // a mode without its end.
    t.Add(method::kDefenceFinish, &BattleGolem::DefenceFinish);
    t.Add(method::kCrazyModeOff, &BattleGolem::CrazyModeOff);
    t.Add(method::kBigModeOff, &BattleGolem::BigModeOff);
}

void BattleGolem::Start() {
    leader = FindLeader(side);
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) gmanager = ui->GetComponent<UI_GolemAttackManager>();
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    agent = GetComponent<NavMeshAgent>();
    gAllyState = GetComponent<BattleAllyState>();
    ani = GetComponent<Animation>();
    aSource = GetComponent<AudioSource>();
    // IsAlter reads gAllyState, so this has to come after that field is filled; earlier, an alter
    // would be sent to the ordinary golem's point.
    golemPoint = Find(IsAlter() ? "Alter_Point" : "Golem_Point");
    // A level that is already set is kept. Otherwise the selected kind, counted from 1, picks its
    // level: kind 3 reads golem_Level[2]. A kind outside the list leaves the level at 0, and Roll
    // then gives no damage.
    if (golemLevel == 0 && pdata) {
        const int kind = pdata->golem_SelectNumber;
        if (kind >= 1 && kind <= static_cast<int>(pdata->golem_Level.size()))
            golemLevel = pdata->golem_Level[static_cast<size_t>(kind - 1)];
    }
    if (!ani) return;
    if (AnimationState* s = ani->State("Idle")) s->speed = 0.7f;
    if (AnimationState* s = ani->State("Defence")) s->speed = 0.8f;
    // The guard hit and the swings get layers of their own, apart from Idle and Run, whose layer
    // is left as it is.
    if (AnimationState* s = ani->State("DefenceHit")) s->layer = 3;
    for (const char* swing : {"Attack01", "Attack02", "Attack03"})
        if (AnimationState* s = ani->State(swing)) s->layer = 2;
    // Special06 is the giant's swing in big mode, so it shares the layer of the ordinary swings.
    if (gAllyState && gAllyState->isGiant)
        if (AnimationState* s = ani->State("Special06")) s->layer = 2;
}

bool BattleGolem::IsAlter() const { return gAllyState && gAllyState->isAlter; }
bool BattleGolem::IsCrazy() const { return gAllyState && gAllyState->isCrazyMode; }
bool BattleGolem::Down() const { return gAllyState && gAllyState->isDown; }
bool BattleGolem::Guarding() const { return gAllyState && gAllyState->isShield; }

void BattleGolem::CrossFade(const std::string& clip) {
    // A clip this model does not have is skipped, and whatever is playing goes on.
    if (ani && ani->State(clip)) ani->CrossFade(clip);
}

void BattleGolem::Update() {
    AllyLeader* lead = leader.get();
    // With the leader dead nothing below runs, so the target, the flags and the scale stay as they
    // were.
    if (lead && lead->LeaderDead()) {
        CrossFade("Idle");
        return;
    }
    const bool dead = gAllyState && gAllyState->isDie;
    if (!dead) {
        EnemySearch();
        const bool guard = Guarding(), down = Down();
        // Both zones are worked out afresh each frame: index 1 is the attack zone, index 0 the
        // chase zone. With ranges of 3 and 10, a foe at 3 is attacked, one at 7 is chased, and one
        // at 12 is in neither zone and is dropped below.
        isAreaCheck = {false, false};
        if (target && !isSkill && !guard && !down) {
            distance = Vector3::Distance(target->transform().position(), transform().position());
            if (agent) agent->angularSpeed = kTurnSpeed;
            if (distance <= attackRange)
                isAreaCheck[1] = true;
            else if (distance <= searchRange)
                isAreaCheck[0] = true;
        }
        if (isAreaCheck[1] && target && !guard && !down) {
            MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
            if (!isSkill && distance <= attackRange) {
                AgentOff();
                NormalAttackPrcess();
            }
        }
        // While a swing clip is still playing the golem does not set off after a foe that stepped
        // out of reach.
        if (isAreaCheck[0] && target && !guard && !down && !isAttack) {
            AgentOn();
            if (agent) agent->SetDestination(target->transform().position());
            CrossFade("Run");
        }
        // A skill, a guard or a knock-down also leaves both zones empty, so they are excluded
        // here; without that the golem would forget its foe each time it guarded.
        if (!isAreaCheck[0] && !isAreaCheck[1] && !isSkill && !guard && !down) {
            target = nullptr;
            if (!isAttack) {
                AgentOn();
                if (agent && golemPoint) agent->SetDestination(golemPoint->transform().position());
                // At 2 units or more from the waiting point the golem runs, and closer than that
                // it idles.
                CrossFade(agent && agent->remainingDistance() >= kHomeStop ? "Run" : "Idle");
            }
        }
        if (isSkill) {
            AgentOff();
            SkillAttackProcess();
        }
        Defence();
        // Worked out after the steps above, so they see the value from the previous frame. It
        // holds for a skill clip as well, since skills also store their name in aniName.
        isAttack = ani && !aniName.empty() && ani->IsPlaying(aniName);
    } else if (ani && ani->State("Die")) {
        // This only plays the clip; the object is removed by FrameEvent_Die.
        ani->Play("Die", PlayMode::StopAll);
    }
    // These two run for a dead golem as well, so its agent gets speed 0 once Run has stopped.
    GiantStep();
    AgentStep();
}

void BattleGolem::EnemySearch() {
    AllyLeader* lead = leader.get();
    GameObject* leaderObject = leader.object();
    const size_t foes = lead ? lead->LeaderFoeCount() : 0;
    distanceToPlayer =
        leaderObject ? Vector3::Distance(leaderObject->transform().position(), transform().position()) : 0;
    // Clearing isAttack along with the target lets Update start the way home in this same frame
    // instead of waiting for the swing to end.
    if (!lead || distanceToPlayer > kLeaderReach || foes == 0) {
        target = nullptr;
        isAttack = false;
        return;
    }
    // With three or more foes listed the golem goes for the third: the hero fights the first.
    if (!target) target = lead->LeaderFoe(std::min<size_t>(foes, 3) - 1);
}

// Grows a giant to scale 2 and later shrinks it to 1, by testValue per second: at 0.5 each way
// takes two seconds. The two check flags are set together at full size and cleared together at
// normal size, so each branch stops once its end is reached.
void BattleGolem::GiantStep() {
    if (!gAllyState || !gAllyState->isGiant) return;
    Transform& t = transform();
    const float step = testValue * Time::deltaTime();
    if (isBigMode && !isScaleBigCheck) {
        // The display is hidden from the first step of growth and comes back only when the golem
        // has shrunk fully.
        if (gAllyState->golemHUD) gAllyState->golemHUD->gameObject().SetActive(false);
        Vector3 s = t.localScale() + Vector3(step, step, step);
        if (s.x >= kGiantScale) {
            s = {kGiantScale, kGiantScale, kGiantScale};
            isScaleBigCheck = isScaleSmallCheck = true;
            // Half the radius at twice the scale keeps their product at 1, the same as the radius
            // of 1 at normal scale.
            if (agent) agent->radius = 0.5f;
        }
        t.SetLocalScale(s);
    } else if (!isBigMode && isScaleSmallCheck) {
        Vector3 s = t.localScale() - Vector3(step, step, step);
        if (s.x <= 1) {
            if (gAllyState->golemHUD) gAllyState->golemHUD->gameObject().SetActive(true);
            s = {1, 1, 1};
            isScaleBigCheck = isScaleSmallCheck = false;
            if (agent) agent->radius = 1;
        }
        t.SetLocalScale(s);
    }
}

void BattleGolem::AgentStep() {
    NavMeshAgent* a = agent.get();
    if (!a) return;
    AllyLeader* lead = leader.get();
    // With a foe the agent halts at attackRange, where a swing can start; going home or while the
    // leader guards it halts at 2.
    a->stoppingDistance = (!target || (lead && lead->LeaderGuarding())) ? kHomeStop : attackRange;
    const bool running = ani && ani->IsPlaying("Run") && !ani->IsPlaying("Defence");
    // Movement follows the clip: the agent has speed only while Run plays, so the body does not
    // slide through an idle or a swing.
    a->speed = running && !Down() && !isAttack ? kRunSpeed : 0;
}

void BattleGolem::AgentOff() {
    // Update calls this every frame in attack range or during a skill. The flag lets only the
    // first call after AgentOn act.
    if (isSwitch || !agent) return;
    isSwitch = true;
    agent->isStopped = true;
    // The agent has to give up turning and moving the body, or it would work against RotateToDir
    // while the golem faces its foe.
    agent->updateRotation = false;
    agent->SetUpdatePosition(false);
    agent->SetVelocity({});
}

void BattleGolem::AgentOn() {
    if (!agent) return;
    // Clearing the flag arms AgentOff again. Unlike AgentOff, this applies its settings on each
    // call.
    isSwitch = false;
    agent->isStopped = false;
    agent->updateRotation = true;
    agent->SetUpdatePosition(true);
}

void BattleGolem::NormalAttackPrcess() {
    // Crazy mode is tested first, so it sets the pace even if big mode is on too.
    attackTime = IsCrazy() ? 1.5f : isBigMode ? 3.5f : 3.0f;
    EnemyDieResult* foe = target ? target->GetComponent<EnemyDieResult>() : nullptr;
    if (!target || (foe && foe->isDie)) return;
    // The time adds up only while a foe is in attack range, because Update calls this only then.
    // Leaving the range pauses the cool-down and does not reset it.
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        coolTime = 0;
        static const char* const kSwings[] = {"Attack01", "Attack02", "Attack03"};
        const int swing = Engine::Current()->random().Range(0, 3);
        // The name is stored because Update watches this clip to know when the swing is over.
        aniName = isBigMode ? "Special06" : kSwings[swing];
        CrossFade(aniName);
    }
    // On the frame a swing begins isAttack is still false, so Idle is requested as well; the
    // swings' separate layer keeps the two apart.
    if (!isAttack) CrossFade("Idle");
}

void BattleGolem::SkillAttackProcess() {
    // A request of 3 becomes Special03. The number is used once and reset, but isSkill stays set,
    // so later frames take the stored name until FraneEvent_AttackOffCheck ends the skill.
    if (skillState >= 1 && skillState <= 5) aniName = "Special0" + std::to_string(skillState);
    if (ani && ani->State(aniName)) ani->Play(aniName, PlayMode::StopAll);
    skillState = 0;
}

void BattleGolem::Defence() {
    if (!gAllyState) return;
    BattleAllyState& me = *gAllyState;
    AllyLeader* lead = leader.get();
    // Testing isShield keeps a single timer running per guard. If the leader still guards when the
    // two seconds are up, the next Update starts a new guard.
    if (lead && lead->LeaderGuarding() && !me.isShield && !me.isDown) {
        me.isShield = true;
        Invoke(method::kDefenceFinish, kGuardSeconds);
    }
    if (me.isShield) {
        if (target) MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
        if (me.isShieldHit) {
            // The hit is used up here, so one blow starts the recoil clip once.
            me.isShieldHit = false;
            CrossFade("DefenceHit");
        } else {
            CrossFade("Defence");
        }
        if (ani && ani->IsPlaying("DefenceHit")) {
            // The hit state picks the push: 1 unit back for state 0, 2 units for state 1, and none
            // for other values.
            if (me.shieldHitState == 0) MoveBack(kBackSpeed, 1);
            if (me.shieldHitState == 1) MoveBack(kBackSpeed, 2);
        }
    }
    if (me.isDown) {
        // Neither mode lets the golem be knocked down.
        if (isBigMode || me.isCrazyMode)
            me.isDown = false;
        else
            CrossFade("Down");
    }
}

void BattleGolem::MoveBack(float speed, float dis) {
    if (!backPoint || !agent) return;
    // The helper point turns a distance behind its parent into a world position: it is moved to
    // local z of -dis, and its world position then becomes the destination.
    backPoint->transform().SetLocalPosition({0, 0, -dis});
    agent->speed = speed;
    agent->SetDestination(backPoint->transform().position());
}

void BattleGolem::DefenceFinish() {
    if (gAllyState) gAllyState->isShield = false;
}

void BattleGolem::LoofSoundPlayer(int indexNum) {
    if (!aSource || indexNum < 0 || indexNum >= static_cast<int>(soundClips.size())) return;
    aSource->clip = soundClips[static_cast<size_t>(indexNum)];
    // The loop goes on until the source is stopped, which CrazyModeOff does.
    aSource->loop = true;
    aSource->Play();
}

// Picks a point on a ring around center, at center's height, since the turn is about the vertical
// axis. With 3 and 4 it lies between 3 and 4 units away.
Vector3 BattleGolem::RandomAround(Vector3 center, float min, float max) {
    RandomStream& random = Engine::Current()->random();
    const float angle = random.Range(0.0f, 360.0f);
    const float reach = random.Range(min, max);
    return center + Quaternion::Euler(0, angle, 0) * Vector3::forward() * reach;
}

void BattleGolem::RotateSpeedUp(float speed) {
    if (!agent) return;
    Vector3 to = agent->steeringTarget() - transform().position();
    // Dropping the height keeps the golem upright. A zero vector has no direction to look in,
    // hence the early return below.
    to.y = 0;
    if (to.sqrMagnitude() == 0) return;
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(to), Time::deltaTime() * speed));
}

int BattleGolem::Roll(const PlayerBaseData& p, int level) {
    if (level < 1) return 0;
    const int base = p.GetPlayerData(p.currentLevel).BaseAttack;
    const auto& row = DataManager::Tables().golemData.Row(level - 1);
    return Engine::Current()->random().Range(damage::Scaled(row.MinAttack, base),
                                             damage::Scaled(row.MaxAttack, base));
}

int BattleGolem::DamageDraw() { return pdata ? Roll(*pdata, golemLevel) : 0; }

void BattleGolem::FrameEvent_NormalDamage() {
    // The target may have been dropped between the start of the swing and this event.
    if (!target || !target->CompareTag(side.foeTag)) return;
    EnemyDieResult* foe = target->GetComponent<EnemyDieResult>();
    if (!foe) return;
    // An alter's hits add nothing to the gauge. The point is given before the flight roll, so a
    // swing that ends with the foe fleeing counts too.
    if (!IsAlter() && gmanager) gmanager->GolemPointPlus();
    // A foe with isTargeting set keeps the target it has.
    if (!foe->isTargeting) foe->target = &gameObject();
    const int outfit = pdata ? pdata->smithy_SelectArmor : 0;
    if (!foe->isBoss) {
        const int fleeBelow = damage::Scaled(0.4f, foe->maxHp);
        if (foe->currentHp >= fleeBelow && !foe->isAttack) foe->isHit = true;
        if (foe->currentHp < fleeBelow && !foe->isStrongAttack) {
            if (Engine::Current()->random().Range(0, 7) == 3) {
                // The golem's roll makes a middle boss flee too.
                foe->isRunway = true;
                isAreaCheck = {false, false};
                // The golem lets go of the fleeing foe and returns before any damage or hit
                // effect.
                target = nullptr;
                return;
            }
            if (!foe->isAttack) foe->isHit = true;
        }
        const int r = DamageDraw();
        // Crazy mode goes first, so a crazy alter uses the crazy factor. A draw of 100 becomes
        // about 200 when crazy and 150 for an alter; against a boss, below, it is 150 and 120.
        damage = IsCrazy()   ? damage::Scaled(2.0f, r)
                 : IsAlter() ? damage::Scaled(1.5f, r)
                             : armor_bonus::GolemHit(outfit, r);
        foe->isCatch = true;
    } else {
        if (!foe->isAttack) foe->isHit = true;
        const int r = DamageDraw();
        damage = IsCrazy()   ? damage::Scaled(1.5f, r)
                 : IsAlter() ? damage::Scaled(1.2f, r)
                             : armor_bonus::GolemHit(outfit, r);
    }
    if (attackHitFx)
        Instantiate(attackHitFx,
                    (attackFxPoint ? attackFxPoint.get() : &gameObject())->transform().position(),
                    Quaternion::identity());
    foe->EnemyDamage(damage);
}

void BattleGolem::JumpHits(float factor, bool always) {
    const Vector3 here = transform().position();
    // Each foe closer than 6 units gets its own draw, and damage keeps the last one.
    for (GameObject* object : FindGameObjectsWithTag(side.foeTag)) {
        if (Vector3::Distance(object->transform().position(), here) >= kJumpRadius) continue;
        if (EnemyDieResult* foe = object->GetComponent<EnemyDieResult>())
            foe->EnemyDamage(damage = damage::Scaled(factor, DamageDraw()));
    }
    Shake();
    // Unless always is set, a golem in big mode leaves the flag alone, and BigModeOff clears it
    // when the mode ends.
    if (always || !isBigMode) ClearSkillPointUp();
    if (jumpAttackFx) Instantiate(jumpAttackFx, here, Quaternion::identity());
}

void BattleGolem::ClearSkillPointUp() {
    if (gmanager) gmanager->isSkillPointUp = false;
}

void BattleGolem::Shake() {
    if (cShake) cShake->PlayCameraShake();
}

// Gives null, with a warning in the log, for an index or slot without a prefab, so callers must
// test the result before setting it up.
GameObject* BattleGolem::SpawnSkill(int index, Vector3 at, Quaternion rotation) {
    if (index < 0 || index >= static_cast<int>(skillFxs.size()) ||
        !skillFxs[static_cast<size_t>(index)].prefab) {
        Log::Warning("BattleGolem: no skill template " + std::to_string(index));
        return nullptr;
    }
    return Instantiate(skillFxs[static_cast<size_t>(index)].prefab, at, rotation);
}

void BattleGolem::FrameEvent_SingleSkill(int skillIndex) {
    Shake();
    SpawnSkill(skillIndex, transform().position(), Quaternion::identity());
}

void BattleGolem::FrameEvent_RecoveryBall(int skillIndex) {
    Shake();
    // The agent is switched on only after the ball has been placed, and it is looked up on
    // inactive children too.
    if (GameObject* ball = SpawnSkill(skillIndex, transform().position(), Quaternion::identity()))
        if (auto* a = ball->GetComponentInChildren<NavMeshAgent>(true)) a->SetEnabled(true);
}

void BattleGolem::FrameEvent_ParabolaSkill(int skillIndex) {
    Shake();
    GameObject* from = attackStartPoint ? attackStartPoint.get() : &gameObject();
    if (GameObject* made = SpawnSkill(skillIndex, from->transform().position(), from->transform().rotation()))
        if (auto* ball = made->GetComponentInChildren<FireGolem_FireBall>(true)) {
            // The ball learns both ends of its path only now, after it has been made.
            ball->StartPos = from;
            ball->DestPos = attackDesPoint;
        }
}

void BattleGolem::FrameEvent_IceAttack(int attackPoint) {
    Shake();
    // The argument picks the slot whose scene object marks the place; the prefab itself comes from
    // the fixed ice attack slot.
    if (attackPoint < 0 || attackPoint >= static_cast<int>(skillFxs.size()) ||
        !skillFxs[static_cast<size_t>(attackPoint)].object) {
        Log::Warning("BattleGolem: no ice attack point " + std::to_string(attackPoint));
        return;
    }
    SpawnSkill(static_cast<int>(kIceAttackFx),
               skillFxs[static_cast<size_t>(attackPoint)].object->transform().position(),
               Quaternion::identity());
}

void BattleGolem::FrameEvent_IceKnife() {
    Shake();
    SpawnSkill(static_cast<int>(kIceKnifeFx), transform().position(), Quaternion::identity());
}

void BattleGolem::FrameEvent_RoketAttack(float attackAreaRadius) {
    Shake();
    GameObject* from = attackStartPoint ? attackStartPoint.get() : &gameObject();
    if (GameObject* made = SpawnSkill(static_cast<int>(kRocketFx), from->transform().position(),
                                      from->transform().rotation()))
        if (auto* rocket = made->GetComponentInChildren<IronGolem_Roket>(true)) {
            rocket->attackAreaRadius = attackAreaRadius;
            rocket->StartPos = from;
            rocket->centerPoint = attackDesPoint;
        }
    if (aSource && soundClips.size() > kModeLoop) aSource->PlayOneShot(soundClips[kModeLoop]);
}

void BattleGolem::FrameEvent_BombSphere() {
    Shake();
    GameObject* lead = leader.object();
    // The bomb appears 3 to 4 units from the leader, or from the golem itself when there is no
    // leader object.
    const Vector3 around = RandomAround(lead ? lead->transform().position() : transform().position(), 3, 4);
    if (GameObject* bomb = SpawnSkill(static_cast<int>(kAlterFx), around, Quaternion::identity())) {
        if (auto* a = bomb->GetComponentInChildren<NavMeshAgent>(true)) a->SetEnabled(true);
        if (auto* sphere = bomb->GetComponentInChildren<IronGolem_BombSphere>(true))
            sphere->centerPoint = Find("Magicmon_AttackPoint");
    }
}

void BattleGolem::FrameEvent_CrazyMode() {
    Shake();
    if (gAllyState) gAllyState->isCrazyMode = true;
    if (skillFxs.size() > kModeFx && skillFxs[kModeFx].object) skillFxs[kModeFx].object->SetActive(true);
    LoofSoundPlayer(kModeLoop);
    // CrazyModeOff undoes the steps above after 90 seconds: it stops the loop, clears the flag and
    // hides the aura.
    Invoke(method::kCrazyModeOff, kModeSeconds);
}

void BattleGolem::CrazyModeOff() {
    if (aSource) aSource->Stop();
    if (gAllyState) gAllyState->isCrazyMode = false;
    ClearSkillPointUp();
    if (skillFxs.size() > kModeFx && skillFxs[kModeFx].object) skillFxs[kModeFx].object->SetActive(false);
}

void BattleGolem::FrameEvent_SpawnAlter() {
    Shake();
    // The alter and its spawn effect both appear at the waiting point, or at the golem when that
    // point was not found.
    const Vector3 at = (golemPoint ? golemPoint.get() : &gameObject())->transform().position();
    if (GameObject* alter = SpawnSkill(static_cast<int>(kAlterFx), at, Quaternion::identity()))
        if (auto* a = alter->GetComponentInChildren<NavMeshAgent>(true)) a->SetEnabled(true);
    SpawnSkill(static_cast<int>(kModeFx), at, Quaternion::identity());
}

void BattleGolem::FrameEvent_BigGolem() {
    Shake();
    // Only the flag changes here. GiantStep does the growing over the next frames, and the swing
    // clip, its pace and the knock-down rule read the same flag.
    isBigMode = true;
    Invoke(method::kBigModeOff, kModeSeconds);
}

void BattleGolem::BigModeOff() {
    isBigMode = false;
    ClearSkillPointUp();
}

void BattleGolem::FrameEvent_SFXSound(int indexNum) {
    if (aSource && indexNum >= 0 && indexNum < static_cast<int>(soundClips.size()))
        aSource->PlayOneShot(soundClips[static_cast<size_t>(indexNum)]);
}

void BattleGolem::FrameEvent_Die() {
    if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
    if (!IsAlter() && gmanager) gmanager->GolemDieUpdateUIView();
    // Dying in the middle of a mode would otherwise leave this flag to timers that belong to the
    // object destroyed next.
    ClearSkillPointUp();
    Destroy(&gameObject());
}

void BattleGolem::FraneEvent_AttackOffCheck() { isAttack = isSkill = false; }

void BattleGolem::FrameEvent_DownFinish() {
    if (gAllyState) gAllyState->isDown = false;
}

// Drops the foe and the attack at once. The next EnemySearch is free to choose again, even the
// same foe if the leader still lists it.
void BattleGolem::ReleaseTarget() {
    isAreaCheck = {false, false};
    isAttack = false;
    target = nullptr;
}

}  // namespace vrpg
