/*
 * Turns clip events on the rival's magicmon and dog models into shots, skills and bites against
 * the hero's side. Start on each model finds the pet it belongs to, and the events then write that
 * pet's flags or spawn prefabs. A bite damages the dog's current target directly, while PVPBullet
 * looks for a victim near itself and works out the damage for the one it is given. Both damage
 * sums use the base attack for the rival's level and the outfit from its equipment, with defaults
 * when either is absent.
 */
#include "stages/rival/rival_pets.h"

#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_dog.h"
#include "combat/party/battle_magicmon.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_parabola.h"
#include "skills/projectiles/bullet_magicmon.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"

namespace vrpg {

namespace {
constexpr float kShotReach = 0.3f;
constexpr float kSpinPerSecond = 1100;
// Tied to the 36 degree step in FrameEvent_PVPDarkmonSkillDamage: 10 x 36 closes the circle, so
// change both together.
constexpr int kDarkRing = 10;

// The rival's base attack, from the level its set-up drew.
int RivalBaseAttack(const PlayerBaseData& p, const PVPPlayer* rival) {
    // Without a rival, or before its eResult is set, the pets count as level 1.
    const int level = rival && rival->eResult ? rival->eResult->currentLevel : 1;
    return p.GetPlayerData(level).BaseAttack;
}

int RivalOutfit(const PVPPlayer* rival) { return rival && rival->pEquip ? rival->pEquip->armorIndex : 0; }
}  // namespace

AllySide RivalPetSide() {
    AllySide side;
    side.leaderName = PVPPlayer::kRootName;
    side.foeTag = kPlayerTag;
    side.besetsFoeHero = true;
    return side;
}

void PVPMagicmonFrameEvent::RegisterMethods(MethodTable& t) {
    t.Add(method::kFraneEvent_PVPAttackOffCheck, &PVPMagicmonFrameEvent::FraneEvent_PVPAttackOffCheck);
    t.Add(method::kFrameEvent_PVPNormalDamage, &PVPMagicmonFrameEvent::FrameEvent_PVPNormalDamage);
    t.Add(method::kFrameEvent_PVPFiremonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPFiremonSkillDamage);
    t.Add(method::kFrameEvent_PVPStonemonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPStonemonSkillDamage);
    t.Add(method::kFrameEvent_PVPIcemonSkillDamage, &PVPMagicmonFrameEvent::FrameEvent_PVPIcemonSkillDamage);
    t.Add(method::kFrameEvent_PVPWindmonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPWindmonSkillDamage);
    t.Add(method::kFrameEvent_PVPLightningmonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPLightningmonSkillDamage);
    t.Add(method::kFrameEvent_PVPMechamonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPMechamonSkillDamage);
    t.Add(method::kFrameEvent_PVPDarkmonSkillDamage,
          &PVPMagicmonFrameEvent::FrameEvent_PVPDarkmonSkillDamage);
}

void PVPMagicmonFrameEvent::Start() {
    pMagicmon = GetComponentInParent<BattleMagicmon>(true);
    bplayer = FindWithTag(kPlayerTag);
}

void PVPMagicmonFrameEvent::FraneEvent_PVPAttackOffCheck() {
    if (pMagicmon) pMagicmon->isAttack = pMagicmon->isTarget = pMagicmon->isSkill = false;
}

// A shot counts towards the next skill even when no bullet prefab is set. With maxSkillCount at 3,
// the third shot raises isSkill and restarts the count.
void PVPMagicmonFrameEvent::FrameEvent_PVPNormalDamage() {
    const Transform& muzzle = (normalAttackPoint ? normalAttackPoint.get() : &gameObject())->transform();
    if (bulletPrefab) Instantiate(bulletPrefab, muzzle.position(), muzzle.rotation());
    // Every third or fourth shot the next turn is a skill.
    if (++skillCount >= maxSkillCount && pMagicmon && !pMagicmon->isSkill) {
        // Range leaves out its upper end for integers, so this gives 3 or 4. The count restarts
        // only in this branch: while a skill is still pending it keeps growing, and the first shot
        // after the flag is cleared raises it again.
        maxSkillCount = Engine::Current()->random().Range(3, 5);
        pMagicmon->isSkill = true;
        skillCount = 0;
    }
}

// Without a normalAttackPoint the model itself serves as the muzzle. A skill prefab that has no
// Magicmon_Parabola is left as spawned, and for one that has it the hero is looked up at the
// moment of the cast.
void PVPMagicmonFrameEvent::AtMuzzle() {
    GameObject* muzzle = normalAttackPoint ? normalAttackPoint.get() : &gameObject();
    if (!skillPrefab) return;
    GameObject* made =
        Instantiate(skillPrefab, muzzle->transform().position(), muzzle->transform().rotation());
    // The lobbed part flies from the muzzle to the hero.
    if (auto* lob = made->GetComponentInChildren<Magicmon_Parabola>(true)) {
        lob->StartPos = muzzle;
        lob->DestPos = FindWithTag(kPlayerTag);
    }
}

// Spawns at the position and rotation of the magicmon's own object, not the model's; the model
// stands in only when no BattleMagicmon was found above it.
void PVPMagicmonFrameEvent::AtPet() {
    const Transform& pet = (pMagicmon ? &pMagicmon->gameObject() : &gameObject())->transform();
    if (skillPrefab) Instantiate(skillPrefab, pet.position(), pet.rotation());
}

void PVPMagicmonFrameEvent::FrameEvent_PVPDarkmonSkillDamage() {
    if (!skillPrefab) return;
    // The ten copies share one point and face 0, 36, ... 324 degrees in world space, whichever way
    // the pet is turned.
    const Vector3 at = (pMagicmon ? &pMagicmon->gameObject() : &gameObject())->transform().position();
    for (int i = 0; i < kDarkRing; ++i)
        Instantiate(skillPrefab, at, Quaternion::Euler(0, 36.0f * static_cast<float>(i), 0));
}

void PVPDogFrameEvent::RegisterMethods(MethodTable& t) {
    t.Add(method::kFraneEvent_PVPAttackOffCheck, &PVPDogFrameEvent::FraneEvent_PVPAttackOffCheck);
    t.Add(method::kFrameEvent_PVPNormalDamage, &PVPDogFrameEvent::FrameEvent_PVPNormalDamage);
}

void PVPDogFrameEvent::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    pPlayer = FindRival();
    pDog = GetComponentInParent<BattleDog>(true);
}

void PVPDogFrameEvent::FraneEvent_PVPAttackOffCheck() {
    if (pDog) pDog->isAttack = pDog->isTarget = false;
}

// Does nothing without a pet, a target or the player data. The roll r runs from 3 to a tenth of
// the base attack, so 3 to 20 at base attack 200, and RivalDogBite combines it with the outfit. A
// target that has no BattleAllyState takes no damage, but the bite effect still appears.
void PVPDogFrameEvent::FrameEvent_PVPNormalDamage() {
    if (!pDog || !pDog->target || !pdata) return;
    const int baseAttack = RivalBaseAttack(*pdata, pPlayer.get());
    const float r = Engine::Current()->random().Range(3.0f, static_cast<float>(baseAttack) * 0.1f);
    damage = armor_bonus::RivalDogBite(RivalOutfit(pPlayer.get()), baseAttack, r);
    // The guard is the victim's record's to apply.
    if (auto* victim = pDog->target->GetComponent<BattleAllyState>()) victim->PlayerDamage(damage, false);
    const Transform& mouth = (attackPoint ? attackPoint.get() : &gameObject())->transform();
    if (attackFx) Instantiate(attackFx, mouth.position(), mouth.rotation());
}

// The audio source has to be found before SFXPlayer(0), which stays silent without one.
void PVPBullet::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    pPlayer = FindRival();
    aSourece = GetComponent<AudioSource>();
    StraightShot::Start();
    SFXPlayer(0);
}

// The spin turns only the mesh and is scaled by the frame time, so it looks the same at any frame
// rate: a 0.02 s frame turns it by 22.
void PVPBullet::Update() {
    StraightShot::Update();
    if (isRotation && bulletMesh)
        bulletMesh->transform().Rotate(Vector3(kSpinPerSecond * Time::deltaTime(), 0, 0));
}

void PVPBullet::SFXPlayer(int soundIndex) {
    if (!aSourece || soundIndex < 0 || soundIndex >= static_cast<int>(soundClip.size())) return;
    aSourece->PlayOneShot(soundClip[static_cast<size_t>(soundIndex)]);
}

void PVPBullet::HitProcess() {
    StraightShot::HitProcess();
    SFXPlayer(1);
}

// Tag order outranks distance: a hero at 0.29 is chosen over a golem at 0.1. Within one tag the
// first object found in reach wins, and exactly 0.3 is already out of reach.
GameObject* PVPBullet::FindVictim(Vector3 from) {
    for (const char* tag : {kPlayerTag, "Golem", "Friendly"})
        for (GameObject* fighter : FindGameObjectsWithTag(tag))
            if (Vector3::Distance(from, fighter->transform().position()) < kShotReach) return fighter;
    return nullptr;
}

void PVPBullet::HitDamage(GameObject& victim) {
    auto* state = victim.GetComponent<BattleAllyState>();
    if (!state || !pdata) return;
    // The rival's magicmon kind counts from 1 and the level list from 0, so kind 3 reads
    // magicmon_Level[2]. The level comes from the shared player data, not from the rival's
    // profile. No equipment means kind 1, and a kind outside the list, such as 0 for no magicmon,
    // gives level 1.
    const int select = pPlayer && pPlayer->pEquip ? pPlayer->pEquip->pvpMagicmonSelect : 1;
    const int level = select >= 1 && select <= static_cast<int>(pdata->magicmon_Level.size())
                          ? pdata->magicmon_Level[static_cast<size_t>(select - 1)]
                          : 1;
    damage = Bullet_Magicmon::Damage(RivalBaseAttack(*pdata, pPlayer.get()), level, damageValue,
                                     RivalOutfit(pPlayer.get()));
    state->PlayerDamage(damage, false);
}

}  // namespace vrpg
