/*
 * Runs a pairs game whose life follows the table's visibility: enabling deals, disabling settles
 * the result. A pressed card turns itself up and reports to CardRevealed; the second report starts
 * CheckMatch, which scores the two and releases them. While both references are held, canReveal
 * refuses further cards. The sixth pair or fifth miss writes the end message and schedules the
 * table to hide, and OnDisable then advances the crop row, pays out a win and refreshes the
 * workshop.
 */
#include "facilities/posion_card_controller.h"

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/manager_magic_potion.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {
constexpr int kLastPotionRow = 8;
}  // namespace

// For each i the draw runs from i to n - 1, so positions already passed stay fixed and the result
// holds the same numbers in a new order. An empty deck comes back empty.
std::vector<int> PosionCardController::ShuffleArray(std::vector<int> deck) {
    const int n = static_cast<int>(deck.size());
    for (int i = 0; i < n; ++i)
        std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(Random::Range(i, n))]);
    return deck;
}

void PosionCardController::OnEnable() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "PosionCardController");
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
    CardGameReset();
}

void PosionCardController::CardGameReset() {
    firstRevealed.reset();
    secondRevealed.reset();
    WriteText(scoreText[3], "");
    isSuccess = false;
    successCount = 0;
    failCount = 0;
    // Each pair number occurs twice, one entry for each of the twelve slots.
    const std::vector<int> deck = ShuffleArray({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    for (size_t i = 0; i < cards.size(); ++i)
        if (GameObject* slot = cards[i].get())
            if (MainCard* card = slot->GetComponent<MainCard>()) {
                const int pair = deck[i];
                // Gives the card both its pair number and its picture; CheckMatch compares the
                // number only.
                card->ChangeSprite(pair, images[static_cast<size_t>(pair)]);
            }
    for (const Ref<GameObject>& back : cardBacks) SetShown(back, true);
    // Clears face texts left from an earlier game, so that face-down cards reveal nothing.
    for (const Ref<GameObject>& slot : cards)
        if (MainCard* card = slot ? slot->GetComponent<MainCard>() : nullptr) WriteText(card->faceText, "");
    UIUpdateVeiw();
    SetShown(scoreTable, true);
}

void PosionCardController::UIUpdateVeiw() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    WriteText(scoreText[0], p->GetDescription(desc::kMissesLabel));
    WriteText(scoreText[1], std::to_string(failCount) + " / 5");
    WriteText(scoreText[2], p->GetDescription(desc::kFindPairsLine));
}

void PosionCardController::CardRevealed(MainCard& card) {
    if (!firstRevealed) {
        firstRevealed = &card;
    } else {
        // Holding the second card is what blocks a third until CheckMatch releases both.
        secondRevealed = &card;
        StartRoutine(CheckMatch());
    }
}

// A pair is released without a wait, while a miss keeps both cards held through the delay so that
// the player can see them.
Routine PosionCardController::CheckMatch() {
    MainCard* first = firstRevealed.get();
    MainCard* second = secondRevealed.get();
    if (first && second && first->ori_id == second->ori_id) {
        ++successCount;
        PlaySound(kPairSound);
        UIUpdateVeiw();
        if (successCount == kPairs) {
            isSuccess = true;
            EndMessage(desc::kPotionMade);
        }
    } else {
        PlaySound(kMissSound);
        co_await Seconds{kTurnBackSeconds};
        ++failCount;
        UIUpdateVeiw();
        // On the fifth miss the two cards still turn back below, and the miss count then refuses
        // further presses.
        if (failCount == kMisses) {
            isSuccess = false;
            EndMessage(desc::kPotionFailed);
        }
        // Read again from the references after the wait, instead of using the pointers taken
        // before it.
        if (MainCard* c = firstRevealed.get()) c->Unreveal();
        if (MainCard* c = secondRevealed.get()) c->Unreveal();
    }
    // Released last, since this is what lets the next card be turned.
    firstRevealed.reset();
    secondRevealed.reset();
}

void PosionCardController::EndMessage(int description) {
    for (size_t i = 0; i < 3; ++i) WriteText(scoreText[i], "");
    if (const PlayerBaseData* p = pdata.get()) WriteText(scoreText[3], p->GetDescription(description));
    // Delayed so that the message can be read; the game is settled when the table hides, not here.
    Invoke(method::kCloseCardTable, kCloseSeconds);
}

void PosionCardController::CloseCardTable() { SetShown(cardTableRoot, false); }

void PosionCardController::OnDisable() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Steps through rows 0 to 8 and wraps: 7 becomes 8, and 8 becomes 9 and then 0. This happens
    // after a loss or an early close as well as a win.
    if (p->potionStuffCount <= kLastPotionRow) {
        ++p->potionStuffCount;
        if (p->potionStuffCount > kLastPotionRow) p->potionStuffCount = 0;
    }
    Manager_MagicPotion* workshop = mPotion.get();
    // The flag is cleared as it is used, so one win pays once. Without a workshop, or a stock
    // counter for the selected potion, nothing is added.
    if (isSuccess) {
        isSuccess = false;
        if (int* stock = workshop ? workshop->StockOf(workshop->selectPotionNumber) : nullptr) ++*stock;
    }
    // Comes last so that the workshop draws the new crop row and stock.
    if (workshop) workshop->UIUpdateView();
}

void PosionCardController::PlaySound(int index) {
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(index);
}

void MainCard::ButtonEvent_CardSelect() {
    PosionCardController* game = cardController.get();
    // The face-down test keeps one card from being chosen as both halves of a pair and ignores
    // pairs already found.
    if (!game || game->failCount > 4 || !faceDown() || !game->canReveal()) return;
    SetShown(cardBack, false);
    WriteText(faceText, face_);
    // Reported only after the card is face up, because the game may go on to compare it.
    game->CardRevealed(*this);
}

void MainCard::ChangeSprite(int id, const std::string& sImage) {
    ori_id = id;
    face_ = sImage;
    ShowSprite(cardImage, sImage);
}

void MainCard::Unreveal() {
    SetShown(cardBack, true);
    WriteText(faceText, "");
}

// The back's visibility is the only record of which side is up, so showing or hiding it is what
// turns the card.
bool MainCard::faceDown() const { return IsShown(cardBack); }

}  // namespace vrpg
