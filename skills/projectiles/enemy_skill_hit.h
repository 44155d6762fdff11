#pragma once
// The hit rule every boss skill object shares: harder than a plain shot. The hero's share is
// scaled by the object's random factor; an unguarded hit on the hero or golem is critical and
// knocks it down, and on the hero rolls a strong stun; a guarded one counts as a strong hit on
// the guard. One object hurts the hero, the golem and the castle each once at most.
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class PlayerBaseData;
class UI_InterFaceManager;

struct EnemySkillHit {
    Vector3 from;           // the skill object's position
    float attackRange = 0;  // hit when strictly nearer
    float addDamage = 0;    // the object's random factor of the hero's damage
    float damageValue = 1;  // the template's scale of the hero's damage
    int enemyLevel = 1;     // the EnemyDataList level of the damage
    int stunType = 0;
};

// Which fighters the object has already hurt; the flags are set as it hits. Without a castle
// flag every castle in range is hurt.
struct EnemySkillMarks {
    bool& hero;
    bool& golem;
    bool* castle = nullptr;
};

// A skill object's first frame: links the live state and the HUD and draws its factor of the
// hero's damage in [2.5, 3.8].
void LinkSkill(Ref<PlayerBaseData>& pdata, Ref<UI_InterFaceManager>& hud, float& addDamage);

// Tests "Player", "Golem" and "Castle" in that order and hurts whoever is in range and not
// yet hurt. `damage` and `distance` keep the last hit's values.
void EnemySkillDamageToParty(const EnemySkillHit& hit, EnemySkillMarks marks, const PlayerBaseData& pdata,
                             UI_InterFaceManager* hud, GameObject& self, int& damage, float& distance);

}  // namespace vrpg
