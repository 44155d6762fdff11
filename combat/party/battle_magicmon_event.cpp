/*
 * The animation clips call these methods by the names bound in RegisterMethods. A skill event
 * passes its kind to KindSkill, which takes the level from BattleMagicmon's skillState, spawns
 * that level's template where the Places table says, and then charges MP through UIUpdateView. MP
 * and level are read from the shared PlayerBaseData for the selected magicmon, so the plate shows
 * that state and a charge writes back to it. Start must find the player state before it works out
 * maxMp, because Level falls back to 1 without it.
 */
#include "combat/party/battle_magicmon_event.h"

#include <string>

#include "combat/health/armor_bonus.h"
#include "combat/party/battle_magicmon.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/magicmon/magicmon_ice_knife.h"
#include "skills/magicmon/magicmon_parabola.h"

namespace vrpg {

void BattleMagicmon_Event::RegisterMethods(MethodTable& t) {
    t.Add(method::kFrameEvent_NormalDamage, &BattleMagicmon_Event::FrameEvent_NormalDamage);
    t.Add(method::kFraneEvent_AttackOffCheck, &BattleMagicmon_Event::FraneEvent_AttackOffCheck);
    t.Add(method::kFrameEvent_FiremonSkillDamage, &BattleMagicmon_Event::FrameEvent_FiremonSkillDamage);
    t.Add(method::kFrameEvent_StonemonSkillDamage, &BattleMagicmon_Event::FrameEvent_StonemonSkillDamage);
    t.Add(method::kFrameEvent_IcemonSkillDamage, &BattleMagicmon_Event::FrameEvent_IcemonSkillDamage);
    t.Add(method::kFrameEvent_PoisonmonSkillDamage, &BattleMagicmon_Event::FrameEvent_PoisonmonSkillDamage);
    t.Add(method::kFrameEvent_MechamonSkillDamage, &BattleMagicmon_Event::FrameEvent_MechamonSkillDamage);
    t.Add(method::kFrameEvent_LightningmonSkillDamage,
          &BattleMagicmon_Event::FrameEvent_LightningmonSkillDamage);
    t.Add(method::kFrameEvent_WindmonSkillDamage, &BattleMagicmon_Event::FrameEvent_WindmonSkillDamage);
    t.Add(method::kFrameEvent_DarkmonSkillDamage, &BattleMagicmon_Event::FrameEvent_DarkmonSkillDamage);
}

// The row is the number the kind's event passes to KindSkill and the column is the level minus 1.
// A stone skill of level 3 reads row 1, column 2, and lands at the meteor point. Reordering the
// rows means changing those numbers too.
const std::array<BattleMagicmon_Event::KindPlaces, 8>& BattleMagicmon_Event::Places() {
    using P = Place;
    static const std::array<KindPlaces, 8> places{{
        {P::Lobbed, P::AtPet, P::Lobbed},                         // fire
        {P::Lobbed, P::AtMuzzleCarried, P::AtMeteorPoint},        // stone
        {P::Lobbed, P::AtPet, P::AtHero},                         // ice
        {P::AtPetCarried, P::AtAttackPoint, P::AtMuzzleCarried},  // poison
        {P::AtPet, P::AtMuzzle, P::AtMeteorPoint},                // mecha
        {P::AtPet, P::AtPet, P::AtTarget},                        // lightning
        {P::AtPet, P::AtPet, P::AtTarget},                        // wind
        {P::DarkRing, P::AtMuzzleCarried, P::AtModel},            // dark
    }};
    return places;
}

// Points into the player state, so writing through it changes the stored MP. Kinds count from 1:
// kind 3 uses slot 2. The result is null without a player state or when the selected number is out
// of range.
int* BattleMagicmon_Event::CurrentMp() const {
    if (!pdata) return nullptr;
    const int kind = pdata->magicmon_SelectNumber;
    if (kind < 1 || kind > static_cast<int>(pdata->magicmon_CurrentMp.size())) return nullptr;
    return &pdata->magicmon_CurrentMp[static_cast<size_t>(kind - 1)];
}

int BattleMagicmon_Event::Level() const {
    if (!pdata) return 1;
    const int kind = pdata->magicmon_SelectNumber;
    if (kind < 1 || kind > static_cast<int>(pdata->magicmon_Level.size())) return 1;
    return pdata->magicmon_Level[static_cast<size_t>(kind - 1)];
}

void BattleMagicmon_Event::Start() {
    bMagicmon = GetComponentInParent<BattleMagicmon>(true);
    magicmonAttackPoint = Find("Magicmon_AttackPoint");
    magicmonMeteorPoint = Find("Magicmon_MeteorPoint");
    if (GameObject* hero = FindWithTag(kPlayerTag)) bPlayer = hero->GetComponent<BattlePlayer>();
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    // Level 4 gives 4 * 5 + 30 = 50 MP; the fallback level 1 gives 35.
    maxMp = Level() * 5 + 30;
    if (magicmonNameText && pdata)
        magicmonNameText->text = "Lv" + std::to_string(Level()) + " " + pdata->GetDescription(nameIndex);
    Redraw();
}

void BattleMagicmon_Event::Redraw() {
    const int mp = CurrentMp() ? *CurrentMp() : 0;
    // Without a valid selection the plate shows 0, and a maxMp of 0 empties the gauge instead of
    // dividing by zero.
    if (mpgauge) mpgauge->SetFillAmount(maxMp > 0 ? static_cast<float>(mp) / static_cast<float>(maxMp) : 0);
    if (mpText) mpText->text = std::to_string(mp) + "/" + std::to_string(maxMp);
}

void BattleMagicmon_Event::FrameEvent_NormalDamage() {
    if (!bMagicmon || !bMagicmon->normalBulletPrefab) return;
    const Transform& muzzle = (normalAttackPoint ? normalAttackPoint.get() : &gameObject())->transform();
    Instantiate(bMagicmon->normalBulletPrefab, muzzle.position(), muzzle.rotation());
}

// Ends the attack or skill on the brain. With isAttack down it roams again, and with isTarget down
// the next attack picks a new foe. The target itself stays until that pick or until the leader
// disengages.
void BattleMagicmon_Event::FraneEvent_AttackOffCheck() {
    if (!bMagicmon) return;
    bMagicmon->isAttack = bMagicmon->isTarget = bMagicmon->isSkill = false;
}

void BattleMagicmon_Event::UIUpdateView(int mpValue) {
    if (int* mp = CurrentMp()) {
        // A non-null MP pointer also proves that pdata is set, so it can be read here. The cost is
        // first adjusted for the chosen armour, and MP stops at 0: with 5 left and a cost of 8 it
        // becomes 0, not -3.
        const int cost = armor_bonus::MagicmonMpCost(pdata->smithy_SelectArmor, mpValue);
        *mp = *mp - cost <= 0 ? 0 : *mp - cost;
    }
    Redraw();
}

void BattleMagicmon_Event::KindSkill(int kind) {
    if (!bMagicmon) return;
    const int level = bMagicmon->skillState;
    // The order is used up before it is checked, so a second skill event in the same clip finds 0
    // and neither casts nor charges again.
    bMagicmon->skillState = 0;
    if (level < 1 || level > 3) return;
    const size_t i = static_cast<size_t>(level - 1);
    if (skillFxs[i])
        Spawn(skillFxs[i], Places()[static_cast<size_t>(kind)][i]);
    else
        Log::Warning("BattleMagicmon_Event: no skill template for level " + std::to_string(level));
    // Charged even when the template was missing and only a warning was logged. Level 2 passes a
    // base cost of 6.
    UIUpdateView(kMpCosts[i]);
}

void BattleMagicmon_Event::Spawn(const Prefab& prefab, Place place) {
    // The pet is the root that BattleMagicmon moves, while the muzzle falls back to this model
    // when no normalAttackPoint is set.
    const Transform& pet = (bMagicmon ? &bMagicmon->gameObject() : &gameObject())->transform();
    const Transform& muzzle = (normalAttackPoint ? normalAttackPoint.get() : &gameObject())->transform();
    const GameObject* hero = bPlayer ? &bPlayer->gameObject() : nullptr;
    auto at = [&](const Transform& where, bool carried = false) {
        GameObject* made = Instantiate(prefab, where.position(), where.rotation());
        // Carried objects hang on this model even when they start at the root's pose, so they move
        // along with it.
        if (carried) made->transform().SetParent(&transform());
        return made;
    };
    auto atPoint = [&](const Ref<GameObject>& point) {
        if (point)
            at(point->transform());
        else
            Log::Warning("BattleMagicmon_Event: the stage has no point for this skill");
    };
    switch (place) {
        case Place::Lobbed:
            // The lob is searched for in the children too, inactive ones included. A template
            // without one still spawns but gets no start or destination.
            if (auto* lob = at(muzzle)->GetComponentInChildren<Magicmon_Parabola>(true)) {
                lob->StartPos = normalAttackPoint ? normalAttackPoint.get() : &gameObject();
                lob->DestPos = bMagicmon && bMagicmon->target ? bMagicmon->target : magicmonAttackPoint;
            }
            break;
        case Place::AtMuzzle:
            at(muzzle);
            break;
        case Place::AtMuzzleCarried:
            at(muzzle, true);
            break;
        case Place::AtPet:
            at(pet);
            break;
        case Place::AtPetCarried:
            at(pet, true);
            break;
        case Place::AtAttackPoint:
            atPoint(magicmonAttackPoint);
            break;
        case Place::AtMeteorPoint:
            atPoint(magicmonMeteorPoint);
            break;
        case Place::AtHero:
            // A new knife ring takes the place of the one on the field.
            for (GameObject* knife : FindGameObjectsWithTag("Bullet"))
                if (auto* old = knife->GetComponent<Magicmon_IceKnife>()) old->DeleteBullet();
            // Must follow the clearing loop; spawned earlier, the new ring could be deleted along
            // with the old one.
            if (hero) at(hero->transform());
            break;
        // Aims at the hero's chosen enemy, not at the target the pet picked for itself. With
        // neither an enemy nor an attack point nothing spawns.
        case Place::AtTarget: {
            const GameObject* aim =
                bPlayer && bPlayer->targetEnemy ? bPlayer->targetEnemy.get() : magicmonAttackPoint.get();
            if (aim) Instantiate(prefab, aim->transform().position(), Quaternion::identity());
            break;
        }
        // The sound plays once for the whole ring. The copies share the hero's position and differ
        // only in heading, from 0 to 324 degrees, so the last does not overlap the first.
        case Place::DarkRing:
            if (auto* sound = GetComponent<AudioSource>()) sound->Play();
            if (hero)
                for (int k = 0; k < 10; ++k)
                    Instantiate(prefab, hero->transform().position(),
                                Quaternion::Euler(0, 36.0f * static_cast<float>(k), 0));
            break;
        case Place::AtModel:
            Instantiate(prefab, transform().position(), Quaternion::identity());
            break;
    }
}

}  // namespace vrpg
