#pragma once
// The potion card game on the card table, which the potion workshop shows after a paid make:
// twelve face-down cards form six pairs; the player turns two at a time, a pair stays up and
// two different cards turn back after 1 s. Six pairs win, five misses lose, and the table
// closes 1.5 s after the end message. Hiding the table, by any means, ends the game: the next
// potion asks for the next row's crops, and a won game adds one stocked potion of the kind
// selected in the workshop.
//
// The table is an object of its own on the hub, not part of the workshop's window, so closing
// or reopening the window neither ends a game nor deals a new one.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class Manager_MagicPotion;
class MainCard;
class PlayerBaseData;
class SoundClipManager;
class Text;

class PosionCardController : public Component {
    VRPG_COMPONENT(PosionCardController)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kCloseCardTable, &PosionCardController::CloseCardTable);
        t.Add(method::kCheckMatch, &PosionCardController::CheckMatch);
    }
    static constexpr int kCards = 12, kPairs = 6, kMisses = 5;
    static constexpr int kPairSound = 14, kMissSound = 15;
    static constexpr float kTurnBackSeconds = 1.0f, kCloseSeconds = 1.5f;

    int successCount = 0;
    int failCount = 0;
    Ref<GameObject> scoreTable;
    Ref<GameObject> cardTableRoot;
    Ref<Manager_MagicPotion> mPotion;
    std::array<Ref<Text>, 4> scoreText;  // label, misses, label, end message
    std::array<Ref<GameObject>, kCards> cards;
    std::array<Ref<GameObject>, kCards> cardBacks;
    std::array<std::string, kPairs> images;  // the face of each pair
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    Ref<MainCard> firstRevealed;
    Ref<MainCard> secondRevealed;
    bool isSuccess = false;

    // Shown: a new deal.
    void OnEnable() override;
    // Hidden: the end of the game.
    void OnDisable() override;

    bool canReveal() const { return !secondRevealed; }
    void CardRevealed(MainCard& card);
    Routine CheckMatch();
    void UIUpdateVeiw();
    void CloseCardTable();
    void CardGameReset();

    // The deck after the game's shuffle: each position swapped with one drawn from it to the end.
    static std::vector<int> ShuffleArray(std::vector<int> deck);

  private:
    void EndMessage(int description);
    void PlaySound(int index);
};

class MainCard : public Component {
    VRPG_COMPONENT(MainCard)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_CardSelect, &MainCard::ButtonEvent_CardSelect);
    }
    Ref<PosionCardController> cardController;
    Ref<GameObject> cardBack;  // shown: face down
    int ori_id = 0;            // pair number
    Ref<Image> cardImage;
    Ref<Text> faceText;  // the face as a terminal shows it: written only while face up

    void ButtonEvent_CardSelect();
    void ChangeSprite(int id, const std::string& sImage);
    void Unreveal();
    bool faceDown() const;

  private:
    std::string face_;
};

}  // namespace vrpg
