#pragma once
// Caley, the village guide (tag "Caley"). During the opening phase her talk line points the
// player to the first building site and shows its sign board and guide marker.
#include "village/villagers/village_speaker.h"

namespace vrpg {

class GuidanceProcess;
class Manager_Building;

class CaleyFSM : public VillageSpeaker {
    VRPG_COMPONENT(CaleyFSM)

    // The construction screen, for its sign boards.
    Ref<Manager_Building> mBuilding;
    // Editor: the guide markers.
    Ref<GuidanceProcess> guidance;

    void Awake() override;

  protected:
    bool PartnerListEmpty(const VillagePlayer& avatar) const override;
    void JoinPartnerList(VillagePlayer& avatar) override;
    const char* TalkTag() const override { return "Caley"; }
    void SceneStarted() override;
    void Speak(PlayerBaseData& p) override;
};

}  // namespace vrpg
