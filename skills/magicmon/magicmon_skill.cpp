#include "skills/magicmon/magicmon_skill.h"

#include "combat/health/damage_rules.h"
#include "core/scene/geometry.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg::magicmon_skill {

int Roll(const PlayerBaseData* pdata) {
    if (!pdata) return 0;
    const int kind = pdata->magicmon_SelectNumber;
    if (kind < 1 || kind > static_cast<int>(pdata->magicmon_Level.size())) return 0;
    const auto& row =
        DataManager::Tables().magicmonData.Row(pdata->magicmon_Level[static_cast<size_t>(kind - 1)] - 1);
    const int baseAttack = ally_hit::HeroBaseAttack(pdata);
    const float r = Engine::Current()->random().Range(row.MinAttack, row.MaxAttack);
    return baseAttack + damage::Scaled(r, baseAttack);
}

int Share(const PlayerBaseData* pdata, float share) { return damage::Scaled(share, Roll(pdata)); }

void Link(Ref<PlayerBaseData>& pdata) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
}

Vector3 RandomSpherInPoint(float radius, Vector3 center) {
    return vrpg::RandomSpherInPoint(Engine::Current()->random(), radius, center);
}

}  // namespace vrpg::magicmon_skill
