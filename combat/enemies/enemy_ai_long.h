#pragma once
// The stage's ranged enemy: patrols around its spawn anchor while its target is far, and once
// the target is within `attackRadius` shoots on a cool-down and roams between shots to points
// 4 to 8 from the target instead of closing in. The shot clip's events spawn a straight or a
// lobbed shot (or a decorative magic circle). It backs off when a hit makes it flee, winds up
// a strong shot now and then below half HP, and never plays a hit reaction.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class EnemyDieResult;
class NavMeshAgent;
struct EnemyShotData;

class EnemyAI_Long : public Component {
    VRPG_COMPONENT(EnemyAI_Long)
    static void RegisterMethods(MethodTable& t);

    bool isNoneVoice = false;
    std::vector<int> selectMonsterSFX;  // [0] attack voice, [1] death sound, [2] shot sound
    Ref<GameObject> backPoint;          // a child moved behind the enemy to back off toward
    Ref<GameObject> attackPoint;        // muzzle: pose of every spawned shot
    Prefab bulletPrefab;
    float attackRadius = 8;
    float newPathTime = 3;      // seconds between roaming or patrol points
    float attackTime = 3;       // the shot cool-down
    float newPathCoolTime = 3;  // counts toward newPathTime (patrol and roaming share it)
    float attackCoolTime = 0;   // counts toward attackTime
    Ref<NavMeshAgent> agent;
    Ref<BattlePlayerSound> bSound;
    Ref<BattlePlayer> bplayer;
    Ref<BattleAllyState> bState;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    float distance = 0;
    std::string aniName;
    Vector3 patrolPoint{};
    Vector3 besetPoint{};
    bool isAvoid = false;
    bool isStop = false;  // keeps AttackStartStop from being scheduled twice
    Prefab magicCirclePrefab;

    void Start() override;
    void Update() override;

    void AttackStartStop();
    void StrongAttackStart();
    void FrameEvent_SFXMonsterAttackSound();
    void FrameEvent_StrongAttackOFinish();
    void FrameEvent_AvoidFinish();
    void FrameEvent_StraightShoot();
    void FrameEvent_ParabolaShoot();
    void FrameEvent_MagicCircle();

    // A point on the ground ring `min`..`max` around `center`: a random bearing, then a
    // random distance.
    static Vector3 RandomAround(Vector3 center, float min, float max);

  private:
    void Attack();
    void Beset();
    void Patrol();
    bool NextPathPoint();
    void RunOrIdle();
    GameObject* SpawnShot();
    // What the shot needs to know of its hit: level, kind and stun of this enemy.
    void TellShot(EnemyShotData& shot) const;
};

}  // namespace vrpg
