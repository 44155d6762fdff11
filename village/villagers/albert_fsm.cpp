/*
 * Supplies the villager's own partner list and talk line as overrides for the base class.
 */
#include "village/villagers/albert_fsm.h"

#include "engine/core/random.h"
#include "village/village_player.h"
#include "village/villagers/speech_bubble.h"

namespace vrpg {

namespace {
constexpr int kOpeningLine = 108;
constexpr int kFirstLine = 65;
constexpr int kLastLine = 69;
}  // namespace

bool AlbertFSM::PartnerListEmpty(const VillagePlayer& avatar) const { return avatar.DialogAlbert.empty(); }
void AlbertFSM::JoinPartnerList(VillagePlayer& avatar) { avatar.DialogAlbert.push_back(this); }

void AlbertFSM::Speak(PlayerBaseData& p) {
    const int row = p.gameOpeningCheck == 0 ? kOpeningLine : Random::Range(kFirstLine, kLastLine + 1);
    ShowSpeechLine(speechBubble, p.GetNpcDialog(row));
}

}  // namespace vrpg
