#pragma once
// The stand-in body a hardened or cursed hero fights with: it idles, runs while the hero is
// steered, and every so often swings at the hero's target once it is within reach. The hero
// shows it in place of its own body while the debuff holds.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class BattlePlayer;
class PlayerBaseData;

class StunCharacter : public Component {
    VRPG_COMPONENT(StunCharacter)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kAttackAni, &StunCharacter::AttackAni); }

    Ref<BattlePlayer> bPlayer;
    Ref<Animation> ani;
    float distance = 0;
    bool isAttackCheck = false;  // a swing is scheduled

    void Start() override;
    void Update() override;
    void AttackAni();

  private:
    void CrossFade(const char* clip);
    void Play(const char* clip);
};

// The stand-in body's swing event: a light hit on the hero's target.
class StunCharacterFrameEvent : public Component {
    VRPG_COMPONENT(StunCharacterFrameEvent)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_DamageToPlayer, &StunCharacterFrameEvent::FrameEvent_DamageToPlayer);
    }

    Ref<BattlePlayer> bplayer;
    Ref<PlayerBaseData> pdata;
    int damage = 0;

    void Start() override;
    void FrameEvent_DamageToPlayer();
};

}  // namespace vrpg
