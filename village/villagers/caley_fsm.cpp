/*
 * Gives the villager her talk lines and switches the opening markers. Her own marker is set at
 * scene start and hidden when she speaks; in the opening phase her line also brings up the first
 * sign board and the first guide.
 */
#include "village/villagers/caley_fsm.h"

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "engine/core/random.h"
#include "engine/ui/set_shown.h"
#include "facilities/construction/manager_building.h"
#include "village/opening/guidance_process.h"
#include "village/village_player.h"
#include "village/villagers/speech_bubble.h"

namespace vrpg {

namespace {
constexpr int kOpeningLine = 111;
constexpr int kFirstLine = 15;
constexpr int kLastLine = 19;
}  // namespace

void CaleyFSM::Awake() {
    VillageSpeaker::Awake();
    mBuilding = FindOnTag<Manager_Building>(kUIManagerTag, "CaleyFSM");
}

void CaleyFSM::SceneStarted() {
    // Missing player data counts as past the opening phase, so the marker is hidden.
    if (guidance) SetShown(guidance->guide_Caley, pdata && pdata->gameOpeningCheck == 0);
}

bool CaleyFSM::PartnerListEmpty(const VillagePlayer& avatar) const { return avatar.DialogCaley.empty(); }
void CaleyFSM::JoinPartnerList(VillagePlayer& avatar) { avatar.DialogCaley.push_back(this); }

void CaleyFSM::Speak(PlayerBaseData& p) {
    if (guidance) SetShown(guidance->guide_Caley, false);
    if (p.gameOpeningCheck != 0) {
        ShowSpeechLine(speechBubble, p.GetNpcDialog(Random::Range(kFirstLine, kLastLine + 1)));
        return;
    }
    ShowSpeechLine(speechBubble, p.GetNpcDialog(kOpeningLine));
    if (Manager_Building* building = mBuilding.get(); building && !building->signBoards.empty())
        SetShown(building->signBoards[0], true);
    if (guidance) SetShown(guidance->guides[0], true);
}

}  // namespace vrpg
