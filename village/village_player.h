#pragma once
// The hero as it walks the village: the object tagged "Player", moved by the stick through
// its navigation agent, dressed in the worn outfit, weapon and shield. It holds at most one
// talk partner; partners join it themselves when it comes near, and it ends the talk once
// it has walked more than 2 units away, which also withdraws the villager windows.
#include <vector>

#include "core/scene/joystick_avatar.h"
#include "core/scene/method_names.h"
#include "engine/core/ref.h"
#include "village/talk_partner.h"

namespace vrpg {

class Animator;
class Equipment_Manager;
class GuidanceProcess;
class LaraFSM;
class NPCFSM;
class PlayerBaseData;
class RewardAdWindow;
class UI_NpcStateWindow;

class VillagePlayer : public JoystickAvatar {
    VRPG_COMPONENT(VillagePlayer)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kAniRun, &VillagePlayer::AniRun);
        t.Add(method::kAniIdle, &VillagePlayer::AniIdle);
        t.Add(method::kSaleAdsWindowClose, &VillagePlayer::SaleAdsWindowClose);
    }
    // A talk ends once the partner is farther than this.
    static constexpr float kTalkReach = 2.0f;

    Ref<UI_NpcStateWindow> npcStateWindow;
    Ref<Equipment_Manager> eManager;
    Ref<RewardAdWindow> sManager;  // the ad window's manager
    Ref<Animator> ani;             // of the mounted body mesh
    Ref<PlayerBaseData> pdata;
    // The talk partner, by kind; together they hold at most one entry. Every partner
    // derives from TalkPartner, whose flag the avatar clears when the talk ends.
    std::vector<Ref<NPCFSM>> DialogNPC;
    std::vector<Ref<LaraFSM>> DialogLara;
    std::vector<PartnerRef> DialogCaley;
    std::vector<PartnerRef> DialogAlbert;
    std::vector<PartnerRef> DialogDog;
    std::vector<PartnerRef> Crops;
    // The opening guides (scene link); Caley's marker goes when a talk with her ends.
    Ref<GuidanceProcess> guidance;
    Ref<GameObject> target;  // the partner; empty while the avatar is free
    float distance = 0;
    int foodCount = 0;  // magicmon food lying in the village
    bool isTalk = false;

    void Awake() override;
    void Update() override;

    void AniRun() override;
    void AniIdle() override;
    void SaleAdsWindowClose() override;
    void DistanceCheck();
    // Releases the partner and withdraws the villager windows.
    void EndTalk();
    // A partner that put itself in a partner list takes the talk: both are busy, and an avatar
    // still walking stops until the stick is dragged again.
    void JoinTalk(TalkPartner& partner);
};

}  // namespace vrpg
