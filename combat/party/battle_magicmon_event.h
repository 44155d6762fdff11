#pragma once
// The magicmon's model: receives its clips' events (the normal shot, the skill of its kind,
// the end of an attack), draws its level, name and MP on its own plate, and charges a
// skill's MP. A skill is cast whatever the MP; MP only decides whether shots fill the gauge.
#include <array>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {

class BattleMagicmon;
class BattlePlayer;
class Image;
class PlayerBaseData;
class Text;

class BattleMagicmon_Event : public Component {
    VRPG_COMPONENT(BattleMagicmon_Event)
    static void RegisterMethods(MethodTable& t);

    // Where a kind's skill object of one level appears.
    enum class Place {
        Lobbed,           // at the muzzle, aimed at the target (or the attack point)
        AtPet,            // at the pet's pose
        AtPetCarried,     // at the pet's pose, riding on the model
        AtMuzzle,         // at the muzzle's pose
        AtMuzzleCarried,  // at the muzzle's pose, riding on the model
        AtAttackPoint,    // at "Magicmon_AttackPoint"'s pose
        AtMeteorPoint,    // at "Magicmon_MeteorPoint"'s pose
        AtHero,           // at the hero's pose, after clearing every ice-knife ring
        AtTarget,         // at the hero's target (or the attack point), unrotated
        DarkRing,         // ten copies round the hero, 36 degrees apart
        AtModel,          // at the model's position, unrotated
    };
    using KindPlaces = std::array<Place, 3>;
    // The eight kinds' places, by the kinds' events in order (fire, stone, ice, poison, mecha,
    // lightning, wind, dark).
    static const std::array<KindPlaces, 8>& Places();
    static constexpr std::array<int, 3> kMpCosts{4, 6, 8};

    int nameIndex = 0;
    std::array<Prefab, 3> skillFxs;  // the kind's skill objects for levels 1..3
    Ref<Image> mpgauge;
    Ref<Text> mpText, magicmonNameText;
    int maxMp = 30;
    Ref<BattleMagicmon> bMagicmon;
    Ref<GameObject> magicmonAttackPoint;
    Ref<GameObject> magicmonMeteorPoint;
    Ref<GameObject> normalAttackPoint;
    Ref<BattlePlayer> bPlayer;
    Ref<PlayerBaseData> pdata;
    int damage = 0;

    void Start() override;

    void FrameEvent_NormalDamage();
    void FraneEvent_AttackOffCheck();
    void FrameEvent_FiremonSkillDamage() { KindSkill(0); }
    void FrameEvent_StonemonSkillDamage() { KindSkill(1); }
    void FrameEvent_IcemonSkillDamage() { KindSkill(2); }
    void FrameEvent_PoisonmonSkillDamage() { KindSkill(3); }
    void FrameEvent_MechamonSkillDamage() { KindSkill(4); }
    void FrameEvent_LightningmonSkillDamage() { KindSkill(5); }
    void FrameEvent_WindmonSkillDamage() { KindSkill(6); }
    void FrameEvent_DarkmonSkillDamage() { KindSkill(7); }
    void UIUpdateView(int mpValue);

  private:
    int* CurrentMp() const;
    int Level() const;
    void KindSkill(int kind);
    void Spawn(const Prefab& prefab, Place place);
    void Redraw();
};

}  // namespace vrpg
