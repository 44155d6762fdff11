#pragma once
// A magicmon skill's barrage: the spawner fires one timed series of sub-shots from its one
// template for each series its template asks for (fire bullets, stone shots, poison balls,
// lightning strikes, lightning areas, tornados, dark shots, dark clones), all side by side,
// and the first series to finish removes it, cutting the others short. It deals no damage
// itself. Targeted series pick from the enemies within 12 of the hero, listed once when the
// series starts: step k takes entry min(k, n - 1). The rival's spawner aims round the
// rival and picks among the party: the fighters of the first party tag that has any.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace vrpg {

class Magicmon_Continuity : public Component {
    VRPG_COMPONENT(Magicmon_Continuity)

    bool isPvp = false;  // the rival magicmon's
    bool isFireBall = false, isStoneBall = false, isPosionBall = false, isLightning = false,
         isLightningArea = false, isMultiTornado = false, isDarkBall = false, isDarkAlter = false;
    float attackAreaRadius = 0;
    Prefab bullet;                              // the sub-shot every step makes
    Ref<GameObject> magicmonAttackPoint;        // the aim centre
    Ref<GameObject> playerPoint;                // the side's hero
    Vector3 relativePos;                        // the fire-bullet series' last aim offset
    Ref<GameObject> desposition;                // the marker each scatter step moves
    std::vector<Ref<GameObject>> enemiesPoint;  // appended to, never cleared

    void Start() override;

    Routine ShootBullet();
    Routine ShootStoneBullet(float areaRadius);
    Routine ShootPosionBullet();
    Routine ShootLightningBullet();
    Routine ShootLightningAreaBullet(float areaRadius);
    Routine ShootMultiTornado();
    Routine ShootDarkBullet(float areaRadius);
    Routine ShootDarkAlter();

    void FindEnemiesPosition();
    void FindPlayerPosition();
    void CreateBullet(float areaRadius);
    void CreatePoisonBall(GameObject* targetPoint, bool targetcheck);
    void CreateLightningArea(float areaRadius);
    Vector3 RandomSpherInPoint(float radius, Vector3 center);

  private:
    Vector3 AimCentre() const;
    // Entry min(step, n - 1) of the list; null with an empty list or a target gone since.
    GameObject* Picked(int step) const;
    // Waits, then removes the spawner once the series' last wait is over.
    Routine Series(int steps, const float* waits, void (Magicmon_Continuity::*step)(int));
    void FireStep(int);
    void StoneStep(int) { CreateBullet(attackAreaRadius); }
    void PoisonStep(int step);
    void LightningStep(int step);
    void LightningAreaStep(int) { CreateLightningArea(attackAreaRadius); }
    void TornadoStep(int);
    void DarkAlterStep(int step);
};

}  // namespace vrpg
