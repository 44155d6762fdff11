#pragma once
// An arrow of the ranked battle, for either side: it flies straight ahead and hits the first
// unit of the other side within `attackRange` of its centre point, or misses when its stay
// time runs out.
#include "ranked/ranked_shot_hits.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class HexagonStrightShoot : public StraightShot {
    VRPG_COMPONENT(HexagonStrightShoot)

    RankedShot shot;
    float attackRange = 1;
    int damage = 0;

    void Start() override;

  protected:
    GameObject* FindVictim(Vector3 from) override;
    void HitDamage(GameObject& victim) override;
    float MissLinger() const override { return 3; }
};

}  // namespace vrpg
