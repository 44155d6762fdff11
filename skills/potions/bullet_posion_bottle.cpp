/*
 * Flies a thrown bottle and deals its landing damage once. Start copies the launch and target
 * places into the template's two markers; Update then solves the arc between the markers, moves
 * the target marker and after it the bottle. When the bottle has dropped to the landing height,
 * `isHit` closes the flight and one of the two damage methods runs. StartPos has to be set before
 * Start, or the bottle destroys itself without flying.
 */
#include "skills/potions/bullet_posion_bottle.h"

#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/potions/potion_rules.h"
#include "skills/projectiles/arc_markers.h"
#include "stages/rival/pvp_equipment.h"

namespace vrpg {
namespace {

constexpr float kLifetime = 3, kLinger = 2;
constexpr float kLandHeight = 0.1f;
constexpr float kRivalFollowHeight = 5;  // below it the rival's bottle stops following
constexpr float kRivalShare = 0.2f;      // the rival takes a fifth of a bottle's damage

}  // namespace

void Bullet_PosionBottle::Play(size_t clip) {
    if (aSource && clip < soundClips.size()) aSource->PlayOneShot(soundClips[clip]);
}

void Bullet_PosionBottle::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    aSource = GetComponent<AudioSource>();
    if (isPVP)
        if (GameObject* rival = Find("PVPPlayer_Root")) pEquip = rival->GetComponent<PvpEquipment>();
    if (!PlaceArcEnds(startPoint.get(), destPoint.get(), StartPos.get(), DestPos.get())) {
        Destroy(&gameObject());
        return;
    }
    Play(0);
    Destroy(&gameObject(), kLifetime);
}

void Bullet_PosionBottle::Update() {
    if (!startPoint || !destPoint) return;
    if (!isHit) {
        arc.PreCalculate(startPoint->transform().position(), destPoint->transform().position());
        // The marker moves after the solve, so a new target place enters the arc in the next
        // frame. A rival's bottle below 5, on its way up too, leaves the marker where it last was,
        // and so does a bottle whose target is gone.
        if (DestPos && (!isPVP || transform().position().y >= kRivalFollowHeight))
            destPoint->transform().SetPosition(DestPos->transform().position());
    }
    // Tests the height the last move left, so the landing is handled in the frame after the bottle
    // came down to 0.1 or lower.
    if (transform().position().y > kLandHeight) {
        transform().SetPosition(arc.Move(startPoint->transform().position(), Time::deltaTime()));
        if (bulletMesh) bulletMesh->transform().Rotate({bulletRotation * Time::deltaTime(), 0, 0});
    } else if (!isHit) {
        isHit = true;
        if (bulletMesh) bulletMesh->SetActive(false);
        if (groundFx) groundFx->SetActive(true);
        Play(1);
        if (isPVP)
            PVPHitDamage();
        else
            HitDamage();
        Destroy(&transform().root().gameObject(), kLinger);
    }
}

void Bullet_PosionBottle::HitDamage() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    RandomStream& random = gameObject().engine().random();
    for (GameObject* enemy : FindGameObjectsWithTag(kEnemyTag)) {
        distance = Vector3::Distance(transform().position(), enemy->transform().position());
        if (distance >= attackRadius) continue;
        auto* record = enemy->GetComponent<EnemyDieResult>();
        if (!record) continue;
        arc.speed = 0;
        damage = potion_rules::BottleDamage(*p, random);
        // A rival's record takes a fifth, cut to a whole number: a roll of 57 costs it 11, while
        // `damage` keeps 57.
        record->EnemyDamage(record->isPvp ? static_cast<int>(static_cast<float>(damage) * kRivalShare)
                                          : damage);
    }
}

void Bullet_PosionBottle::PVPHitDamage() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    RandomStream& random = gameObject().engine().random();
    // Without the rival's equipment the defaults stand: level 1, weapon attack 0 and outfit 0,
    // which puts the roll's upper bound at 10.
    potion_rules::BottleThrower rival;
    if (pEquip) {
        rival.weaponAttack = pEquip->weaponAttack;
        rival.armorIndex = pEquip->armorIndex;
        if (pEquip->eResult) rival.level = pEquip->eResult->currentLevel;
    }
    magicmon_skill::StrikePartyWithin(transform().position(), attackRadius, distance, damage, gameObject(),
                                      true, [&] {
                                          arc.speed = 0;
                                          return potion_rules::BottleDamage(*p, random, rival);
                                      });
}

}  // namespace vrpg
