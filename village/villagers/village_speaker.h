#pragma once
// A single character that speaks: one line in its speech bubble at the start of each talk,
// taken down in the first frame the avatar is no longer talking (Caley and Albert).
#include "core/state/player_base_data.h"
#include "village/villagers/village_wanderer.h"

namespace vrpg {

class VillageSpeaker : public VillageWanderer {
  public:
    Ref<PlayerBaseData> pdata;
    Ref<VillagePlayer> Vplayer;
    bool isSpeechBublleShow = false;
    Ref<GameObject> speechBubble;

    // Finds the player state, the avatar, the villager windows and the bubble.
    void Awake() override;

  protected:
    VillagePlayer* Avatar() const override { return Vplayer.get(); }
    void TalkStarted() override;
    void AfterTalkStep(const VillagePlayer& avatar) override;
    // The talk's line, once per talk; the opening phase has its own.
    virtual void Speak(PlayerBaseData& p) = 0;
};

}  // namespace vrpg
