#pragma once
// Steps the enemy brains share: clip changes that skip clips a template lacks, sound slots,
// the back-off toward a point behind the enemy, and the death once its HP is 0.
#include <initializer_list>
#include <utility>
#include <vector>

namespace vrpg {

class Animation;
class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class UI_InterFaceManager;
class EnemyDieResult;
class GameObject;
class NavMeshAgent;

namespace enemy_brain {

// What every enemy brain looks up when it starts: the hero and its health record, and the
// battle HUD with its sound player. Any of them may be missing in a small scene.
struct BattleLinks {
    BattlePlayer* hero = nullptr;
    BattleAllyState* heroState = nullptr;
    UI_InterFaceManager* hud = nullptr;
    BattlePlayerSound* sound = nullptr;
};
BattleLinks FindBattleLinks();

void CrossFade(Animation* ani, const char* clip, float fade = 0.3f);
void SetLayers(Animation* ani, std::initializer_list<std::pair<const char*, int>> layers);
void SetSpeed(Animation* ani, const char* clip, float speed);
// Sound slot `slot` of the editor list, or -1 (nothing plays) past its end.
int Sfx(const std::vector<int>& sounds, int slot);

// Turning speed 0 and `speed`, heading for `backPoint` moved to local (0, 0, dis): called
// every frame it keeps the enemy retreating in a straight line.
void MoveBack(NavMeshAgent& agent, GameObject* backPoint, float speed, float dis);

// Once HP is 0 and the enemy is not yet dead: the death sound, HP 0, "Die" over every clip,
// `isDie` and EnemyDieResult::Die (which releases its foes and schedules the removal).
// True in the frame it dies.
bool DieAtZeroHp(EnemyDieResult& record, Animation* ani, BattlePlayerSound* sound, int deathSfx);

}  // namespace enemy_brain
}  // namespace vrpg
