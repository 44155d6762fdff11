#pragma once
// A battle stage with the party: the HUD carries the special, golem and magicmon gauges with
// their images, the hero stands under its party root with the follow points and the dog,
// and the allies' templates are the game's own.
#include <functional>

#include "combat/party/battle_dog.h"
#include "combat/party/battle_golem.h"
#include "combat/party/battle_magicmon.h"
#include "engine/ui/image.h"
#include "skills/hud/ui_golem_attack_manager.h"
#include "skills/hud/ui_magicmon_attack_manager.h"
#include "skills/hud/ui_special_attack_manager.h"
#include "tests/combat/battle_stage.h"

namespace vrpg::testing {

struct PartyStage : BattleStage {
    explicit PartyStage(uint64_t seed = 1);

    UI_SpecialAttackManager* special = nullptr;
    UI_GolemAttackManager* golems = nullptr;
    UI_MagicmonAttackManager* magicmons = nullptr;
    BattleDog* dog = nullptr;

    // The golem of `kind` at `level`, spawned by the gauge as in a stage (0.5 s in).
    BattleGolem* SpawnGolem(int kind = 1, int level = 1);
    // The magicmon of `kind` at `level` with `mp`, spawned likewise.
    BattleMagicmon* SpawnMagicmon(int kind = 1, int level = 1, int mp = 35);
    // A listed enemy that stands where it is put.
    EnemyDieResult& Dummy(Vector3 at, int level = 10, float hpValue = 1);
    // The same with HP enough to count every hit it takes.
    EnemyDieResult& Tough(Vector3 at);
    // The last made live component of type T, or null.
    template <class T>
    T* Spawned() {
        auto all = engine.FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.back();
    }
    // Walks the enemy onto `where()` and away again `passes` times; the passes that hurt it.
    int HitsOnEntries(EnemyDieResult& foe, const std::function<Vector3()>& where, int passes = 3);

    float Fill(const Ref<Image>& image) const { return image->fillAmount(); }
};

}  // namespace vrpg::testing
