/*
 * Runs a box-picking game whose turns are chained by typed lines and timers. Each finished line
 * brings OnLineTyped, which closes the previous turn and starts ShowGemBox to set out the next
 * one. SelectBox plays the opening clip and schedules GemBoxOpenResult for its end, which applies
 * the content to the player's state and speaks the next line. isCheck and isBoxOpen block clicks
 * between these steps, and dealingCount picks both the result row and the moment to stop.
 */
#include "village/trips/mine_npc.h"

#include <algorithm>
#include <limits>

#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
constexpr int kOpeningExplan = 332, kTurnExplan = 331;

Transform* Child(const Ref<GameObject>& o, const char* name) {
    GameObject* g = o.get();
    return g ? g->transform().Find(name) : nullptr;
}
Image* ChildImage(const Ref<GameObject>& o, const char* name) {
    Transform* t = Child(o, name);
    return t ? t->gameObject().GetComponent<Image>() : nullptr;
}
void SetShownChild(const Ref<GameObject>& o, const char* name, bool shown) {
    if (Transform* t = Child(o, name)) t->gameObject().SetActive(shown);
}
// The amount must not be negative, or the subtraction from the maximum would itself overflow. The
// sums drawn in this game are positive.
int AddCapped(int value, int amount) {
    return value > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max()
                                                            : value + amount;
}
}  // namespace

// Limited by both the pictures and the player's gem counters, so an index below it fits both. It
// can be 0, which is why callers raise it to at least 1 before drawing or wrapping.
int MineNPC::gemKinds() const {
    const int held = pdata ? static_cast<int>(pdata->gems.size()) : 0;
    return std::min(static_cast<int>(gemSprite.size()), held);
}

void MineNPC::Start() {
    Fetch();
    StartBoxGame();
    if (SoundClipManager* s = sManager.get()) s->BGMPlayer(0);
}

void MineNPC::StartBoxGame() {
    // Only a starting point: GemAmountCalcu steps on before the first turn is shown. With four
    // kinds, a draw of 3 makes the first turn offer kind 0.
    gemIndex = Random::Range(0, std::max(1, gemKinds()));
    for (const Ref<GameObject>& row : resultItemList)
        if (GameObject* r = row.get()) r->SetActive(false);
    if (Image* i = baseGemImage.get()) i->gameObject().SetActive(false);
    if (Text* t = explan[0].get()) t->text.clear();
    if (Text* t = explan[1].get(); t && pdata) t->text = pdata->GetDescription(kOpeningExplan);
    HideGemBoxList();
    SpawnCharacter();
    RandomNumberProcess(static_cast<int>(gemBoxList.size()));
    SpeechAnimation(speechSprite[0]);
    if (pdata) ShowText(pdata->GetEnemyDialog(Random::Range(0, 3)));
}

// Also puts each box back to its closed picture without a gem, so a box opened last turn doesn't
// show its old content when it returns.
void MineNPC::HideGemBoxList() {
    for (const Ref<GameObject>& box : gemBoxList) {
        if (GameObject* b = box.get()) b->SetActive(false);
        if (Image* i = ChildImage(box, "Image_Box")) i->sprite = gemBoxSprite[0];
        SetShownChild(box, "Image_Gem", false);
    }
}

// The opening line only starts a turn. A result line, marked by isBoxSelect, first reveals the row
// that GemBoxOpenResult filled and then counts the turn; counting earlier would reveal the wrong
// row. After isFinish the closing line starts nothing.
void MineNPC::OnLineTyped() {
    if (isFinish) return;
    if (isBoxSelect) {
        isBoxSelect = false;
        if (dealingCount < static_cast<int>(resultItemList.size()))
            if (GameObject* r = resultItemList[static_cast<size_t>(dealingCount)].get()) r->SetActive(true);
        ++dealingCount;
    }
    StartRoutine(ShowGemBox());
}

// Kinds go round in order from the random start, and the stack is 2 to 5 gems. The amount also
// sets the size of a loss in LossFor, so it has to be drawn before a box can be opened.
void MineNPC::GemAmountCalcu() {
    const int kinds = std::max(1, gemKinds());
    gemIndex = gemIndex + 1 >= kinds ? 0 : gemIndex + 1;
    gemAmount = Random::Range(2, 6);
    if (Image* i = baseGemImage.get()) {
        if (gemIndex < static_cast<int>(gemSprite.size()))
            i->sprite = gemSprite[static_cast<size_t>(gemIndex)];
        i->gameObject().SetActive(true);
    }
    if (!pdata) return;
    if (Text* t = explan[0].get()) t->text = pdata->GetDescription(kTurnExplan);
    if (Text* t = gemNameText.get())
        t->text = pdata->GetGemName(gemIndex) + " X " + std::to_string(gemAmount);
}

void MineNPC::ShowBox(int box, bool playOpen) {
    const Ref<GameObject>& b = gemBoxList[static_cast<size_t>(box)];
    if (GameObject* o = b.get()) o->SetActive(true);
    if (!playOpen) return;
    if (Transform* t = Child(b, "Image_Box"))
        if (Animation* a = t->gameObject().GetComponent<Animation>()) a->Play(kOpenClip);
}

// Sets out the next turn, or ends the game once six are counted. isCheck holds from the first
// pause until the last box is out, so no box can be picked while the others are still appearing.
Routine MineNPC::ShowGemBox() {
    isCheck = true;
    co_await Seconds(1);
    if (dealingCount >= kTurns) {
        for (const Ref<GameObject>& box : gemBoxList)
            if (GameObject* b = box.get()) b->SetActive(false);
        if (GameObject* f = gameFinishButton.get()) f->SetActive(true);
        if (GameObject* bar = goVillageBar.get()) bar->SetActive(true);
        // Makes OnLineTyped ignore the closing line, which would otherwise start this routine
        // again. isBoxOpen is still set from the last turn, so the boxes stay closed to clicks.
        isFinish = true;
        isCheck = false;
        co_return;
    }
    // Allows the next pick, though SelectBox still refuses until isCheck falls at the end.
    isBoxOpen = false;
    HideGemBoxList();
    GemAmountCalcu();
    co_await Seconds(0.2f);
    const float after[3] = {0.2f, 0.2f, 0.5f};
    for (size_t k = 0; k < gemBoxList.size() && k < 3; ++k) {
        if (Image* i = ChildImage(gemBoxList[k], "Image_Box")) i->sprite = gemBoxSprite[0];
        ShowBox(static_cast<int>(k), true);
        co_await Seconds(after[k]);
    }
    isCheck = false;
}

// isBoxOpen allows a single pick per turn and stays set until ShowGemBox prepares the next.
void MineNPC::SelectBox(int box) {
    if (isCheck || isBoxOpen || box < 0 || box >= static_cast<int>(gemBoxList.size())) return;
    isBoxOpen = true;
    selectBoxNumber = box;
    for (int k = 0; k < static_cast<int>(gemBoxList.size()); ++k)
        if (k != box)
            if (GameObject* o = gemBoxList[static_cast<size_t>(k)].get()) o->SetActive(false);
    ShowBox(box, true);
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(0);
    // The result waits for the length of the opening clip. If the box has no such animation or
    // clip, the delay stays 0.
    float clip = 0;
    if (Transform* t = Child(gemBoxList[static_cast<size_t>(box)], "Image_Box"))
        if (Animation* a = t->gameObject().GetComponent<Animation>())
            if (ClipRef c = a->GetClip(kOpenClip)) clip = c->length;
    Invoke(method::kGemBoxOpenResult, clip);
}

// A larger stack on offer risks more gold. For 4 gems at level 3, 80 to 119 plus 1 to 14 gives a
// loss of 81 to 133.
int MineNPC::LossFor(int amount) const {
    int low = 30, high = 60;
    if (amount == 3) low = 50, high = 90;
    if (amount == 4) low = 80, high = 120;
    if (amount >= 5) low = 100, high = 150;
    const int level = pdata ? pdata->currentLevel : 1;
    return Random::Range(low, high) + Random::Range(1, 5 * level);
}

// Pays out the content dealt to the chosen box and writes the result row, which stays hidden until
// OnLineTyped shows it after the spoken line.
void MineNPC::GemBoxOpenResult() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const Ref<GameObject>& box = gemBoxList[static_cast<size_t>(selectBoxNumber)];
    if (Image* i = ChildImage(box, "Image_Box")) i->sprite = gemBoxSprite[1];
    const int content = randomNumbers[static_cast<size_t>(selectBoxNumber)];
    Image* prize = ChildImage(box, "Image_Gem");
    Text* row = nullptr;
    if (dealingCount < static_cast<int>(resultItemList.size()))
        if (Transform* t = Child(resultItemList[static_cast<size_t>(dealingCount)], "Text_ResultItem"))
            row = t->gameObject().GetComponent<Text>();
    SoundClipManager* s = sManager.get();
    // Enemy dialog rows come in threes: 0 to 2 open the game, 3 to 5 go with gems, 6 to 8 with
    // gold, 9 to 11 with a loss and 12 to 14 close it.
    int firstLine = 0, sprite = 0, sound = 0;
    if (content == kGold) {
        // At level 2 the prize is 30 to 41 gold.
        goldAmount = Random::Range(30, 30 + 6 * p->currentLevel);
        p->currentGold = AddCapped(p->currentGold, goldAmount);
        if (prize) prize->sprite = itemSprite[0];
        if (row) row->text = "+ " + std::to_string(goldAmount);
        isDialogB = true;
        firstLine = 6, sprite = 0, sound = 1;
    } else if (content == kGems) {
        if (gemIndex >= 0 && gemIndex < static_cast<int>(p->gems.size()))
            p->gems[static_cast<size_t>(gemIndex)] =
                AddCapped(p->gems[static_cast<size_t>(gemIndex)], gemAmount);
        if (prize && gemIndex < static_cast<int>(gemSprite.size()))
            prize->sprite = gemSprite[static_cast<size_t>(gemIndex)];
        if (row) row->text = p->GetGemName(gemIndex) + " " + std::to_string(gemAmount);
        isDialogA = true;
        firstLine = 3, sprite = 1, sound = 2;
    } else {
        goldAmount = LossFor(gemAmount);
        // A loss larger than the purse empties it instead of leaving a debt: 40 gold less 90
        // becomes 0.
        p->currentGold = std::max(0, p->currentGold - goldAmount);
        if (prize) prize->sprite = itemSprite[1];
        if (row) row->text = "<color=#f45f53>- " + std::to_string(goldAmount) + "</color>";
        isDialogC = true;
        firstLine = 9, sprite = 1, sound = 3;
    }
    if (prize) prize->gameObject().SetActive(true);
    if (s) s->SFXPlayer(sound);
    SpeechAnimation(speechSprite[static_cast<size_t>(sprite)]);
    ShowText(p->GetEnemyDialog(Random::Range(firstLine, firstLine + 3)));
    isBoxSelect = true;
    // Deals for the next turn only now that this box's content has been read; dealing earlier
    // would change what the player opened.
    RandomNumberProcess(static_cast<int>(gemBoxList.size()));
}

void MineNPC::ButtonEvent_GameFinish() {
    if (GameObject* f = gameFinishButton.get()) f->SetActive(false);
    isDialogB = true;
    SpeechAnimation(speechSprite[0]);
    if (pdata) ShowText(pdata->GetEnemyDialog(Random::Range(12, 15)));
    StartReturn();
}

}  // namespace vrpg
