#include "ranked/hexagon_stright_shoot.h"

namespace vrpg {

void HexagonStrightShoot::Start() {
    shot.FindPartners();
    StraightShot::Start();
}

GameObject* HexagonStrightShoot::FindVictim(Vector3 from) {
    return shot.Decided() ? nullptr : shot.FirstFoeWithin(from, attackRange);
}

// An arrow never lands a strong hit.
void HexagonStrightShoot::HitDamage(GameObject& victim) {
    damage = shot.HitUnit(victim, gameObject(), false);
}

}  // namespace vrpg
