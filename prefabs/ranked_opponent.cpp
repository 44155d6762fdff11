#include "prefabs/ranked_opponent.h"

#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_fighters.h"
#include "ranked/opponent_hero_stand_in.h"

namespace vrpg {

GameObject& PlaceOpponentHero(Vector3 at) {
    GameObject* root = NewObject("PVPPlayer_Root");
    root->SetTag(kEnemyTag);
    root->transform().SetPosition(at);
    root->transform().SetEulerAngles({0, 180, 0});
    root->AddComponent<NavMeshAgent>().SetEnabled(false);
    NewObject("DamageTextPoint", &root->transform())->transform().localPosition = {0, 2, 0};
    BuildNamePlate(*root);
    auto& record = root->AddComponent<EnemyDieResult>();
    record.isPvp = true;
    record.damageTextPrefab = DamageNumberPrefab(false);
    root->AddComponent<OpponentHeroStandIn>();
    return *root;
}

}  // namespace vrpg
