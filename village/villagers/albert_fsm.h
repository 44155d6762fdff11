#pragma once
// Albert, a villager with his own lines (tag "Albert").
#include "village/villagers/village_speaker.h"

namespace vrpg {

class AlbertFSM : public VillageSpeaker {
    VRPG_COMPONENT(AlbertFSM)

  protected:
    bool PartnerListEmpty(const VillagePlayer& avatar) const override;
    void JoinPartnerList(VillagePlayer& avatar) override;
    const char* TalkTag() const override { return "Albert"; }
    void Speak(PlayerBaseData& p) override;
};

}  // namespace vrpg
