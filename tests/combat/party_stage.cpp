/*
 * Sets up a stage where the hero fights with allies, and gives tests short ways to bring in a
 * golem, a magicmon or an enemy. The constructor builds the HUD, adds the three attack managers
 * with their gauges and prefabs, and then builds the hero. Allies are not created directly: the
 * spawn methods write the choice into the save, let the engine run and look for the result by its
 * tag. Enemies from Dummy have their AI off, Tough gives one a huge HP, and HitsOnEntries moves
 * such an enemy about to count hits.
 */
#include "tests/combat/party_stage.h"

#include "combat/enemies/enemy_ai_melee.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/party_allies.h"

namespace vrpg::testing {

namespace {

// Gauges are made with fill 0 and marks with 1, so a stage starts with nothing charged.
Image* Gauge(GameObject& ui, const std::string& name, float fill) {
    auto* image = &NewObject(name, &ui.transform())->AddComponent<Image>();
    image->SetFillAmount(fill);
    return image;
}

}  // namespace

PartyStage::PartyStage(uint64_t seed) : BattleStage(seed) {
    BuildHud();
    special = &ui->AddComponent<UI_SpecialAttackManager>();
    special->specialgauge = Gauge(*ui, "SpecialGauge", 0);
    special->specialLimitGauge = Gauge(*ui, "SpecialLimit", 0);
    special->shieldGauge = Gauge(*ui, "ShieldGauge", 0);
    special->shieldMarkImage = Gauge(*ui, "ShieldMark", 1);
    special->skillMarkImage = Gauge(*ui, "SkillMark", 1);
    special->transparencyDummy = "empty";
    for (int k = 0; k < UI_SpecialAttackManager::kSpecials; ++k)
        special->skillSprites[static_cast<size_t>(k)] = "special" + std::to_string(k + 1);
    for (int i = 0; i < UI_SpecialAttackManager::kSlots; ++i)
        special->skillBaseImages[static_cast<size_t>(i)] = Gauge(*ui, "Slot" + std::to_string(i), 1);

    golems = &ui->AddComponent<UI_GolemAttackManager>();
    golems->golemgauge = Gauge(*ui, "GolemGauge", 0);
    golems->golemLimitGauge = Gauge(*ui, "GolemLimit", 0);
    golems->golemMarkImage = Gauge(*ui, "GolemMark", 1);
    golems->golemButtonRoot = NewObject("GolemButton", &ui->transform());
    // Kinds count from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 5; ++k) golems->golems[static_cast<size_t>(k - 1)] = GolemPrefab(k);

    magicmons = &ui->AddComponent<UI_MagicmonAttackManager>();
    magicmons->magicmongauge = Gauge(*ui, "MagicmonGauge", 0);
    magicmons->magicmonLimitGauge = Gauge(*ui, "MagicmonLimit", 0);
    magicmons->magicmonMarkImage = Gauge(*ui, "MagicmonMark", 1);
    magicmons->magicmonButtonRoot = NewObject("MagicmonButton", &ui->transform());
    for (int k = 1; k <= 8; ++k) magicmons->magicmons[static_cast<size_t>(k - 1)] = MagicmonPrefab(k);

    BuildHero();
    // The search starts at the hero's parent, so it also reaches agents on objects beside the
    // hero.
    for (NavMeshAgent* agent :
         hero->transform().parent()->gameObject().GetComponentsInChildren<NavMeshAgent>(true))
        agent->SetEnabled(true);
    dog = FindStageDog();
}

// kind must be at least 1, as it is used as index kind - 1. The result is null if no tagged golem
// has turned up after 0.6 s.
BattleGolem* PartyStage::SpawnGolem(int kind, int level) {
    pdata->golem_SelectNumber = kind;
    pdata->golem_Level[static_cast<size_t>(kind - 1)] = level;
    Run(0.6f);
    GameObject* golem = FindWithTag("Golem");
    return golem ? golem->GetComponent<BattleGolem>() : nullptr;
}

BattleMagicmon* PartyStage::SpawnMagicmon(int kind, int level, int mp) {
    pdata->magicmon_SelectNumber = kind;
    pdata->magicmon_Level[static_cast<size_t>(kind - 1)] = level;
    // Choice, level and MP are all written before the engine runs, so the pet finds them in place
    // when it appears.
    pdata->magicmon_CurrentMp[static_cast<size_t>(kind - 1)] = mp;
    Run(0.6f);
    GameObject* pet = FindWithTag("Magicmon");
    return pet ? pet->GetComponent<BattleMagicmon>() : nullptr;
}

EnemyDieResult& PartyStage::Dummy(Vector3 at, int level, float hpValue) {
    GameObject* enemy = SpawnMelee(at, level, hpValue);
    enemy->GetComponent<EnemyAI_Melee>()->SetEnabled(false);
    return *enemy->GetComponent<EnemyDieResult>();
}

EnemyDieResult& PartyStage::Tough(Vector3 at) {
    EnemyDieResult& foe = Dummy(at);
    // The HP is written after this frame, so nothing the enemy sets up in its first frame can
    // overwrite it.
    engine.Step();
    foe.currentHp = foe.maxHp = 100000;
    return foe;
}

// Counts the passes that hurt the foe, not single hits: two hits in one pass add 1. The foe must
// start outside the tested area, because its position at the call is where it returns between
// passes, and it needs HP to last them all.
int PartyStage::HitsOnEntries(EnemyDieResult& foe, const std::function<Vector3()>& where, int passes) {
    Transform& body = foe.transform().root();
    const Vector3 away = body.position();
    int hits = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const int before = foe.currentHp;
        // where() is asked again on every pass, so the point may follow something that moves.
        body.SetPosition(where());
        engine.Step();
        // The frame spent away makes the next placement a fresh entry. HP is compared after both
        // frames, so damage in either one counts.
        body.SetPosition(away);
        engine.Step();
        if (foe.currentHp < before) ++hits;
    }
    return hits;
}

}  // namespace vrpg::testing
