/*
 * Runs fishing from entering the mode to paying out the catch. A cast costs one bait and draws the
 * whole catch at once; the reel button then hooks the fish, and Update balances the tension gauge
 * against the distance to the take point. An empty or full gauge loses the cast, while a distance
 * of 0 opens the result window, whose closing pays the prizes. The bobber and the angler share the
 * state through isFish, isTentionPlus and isHooking, and ResetBobber brings these flags back for
 * the next cast.
 */
#include "facilities/fishing/manager_fishing.h"

#include <algorithm>

#include "core/scene/hide_object.h"
#include "core/scene/move_utill.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/net/outside_text.h"
#include "engine/net/web_service.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/fishing/angler_fsm.h"
#include "facilities/fishing/bobber_process.h"
#include "facilities/fishing/fish_catch.h"
#include "facilities/fishing/fish_record_upload.h"
#include "facilities/screen_text.h"
#include "village/economy/currency_route.h"
#include "village/fish_record_list.h"
#include "village/village_player.h"

namespace vrpg {

namespace {
constexpr int kNoBait = 436, kTip = 441, kNoNetwork = 442, kGarbageName = 364;
constexpr int kResultLabels[7] = {431, 432, 435, 54, 433, 434, 450};
constexpr int kRecordLabels[4] = {439, 440, 231, 232};
constexpr int kRankingLabels[3] = {431, 437, 438};
constexpr int kFishingMusic = 3, kVillageMusic = 0, kResultSound = 25, kReelHeldLoop = 23, kReelFreeLoop = 24;
constexpr float kHookedGauge = 0.4f, kReleaseExtra = 0.3f, kDragBoostBelow = 0.8f, kDragBoost = 0.01f;
constexpr float kAnglerTurn = 270;
constexpr const char* kOwnColour = "<color=#5BFF3CFF>";
constexpr const char* kOtherColour = "<color=#FFFFFFFF>";

// Mixes from green at 0 to red at 1: 0.25 gives a quarter red and three quarters green.
Color GreenToRed(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {t, 1 - t, 0, 1};
}

HideObject* RippleOf(BobberProcess* b) {
    GameObject* ripple = b ? b->rippleFx.get() : nullptr;
    return ripple ? ripple->GetComponent<HideObject>() : nullptr;
}
}  // namespace

void Manager_Fishing::Awake() {
    vPlayer = FindOnTag<VillagePlayer>(kPlayerTag, "Manager_Fishing");
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "Manager_Fishing");
    sManager = SceneSoundPlayer();
    // Read once here; both the ranking window and the record upload go by this value for as long
    // as the screen lives.
    isNetwork = IsReachable(Application::Current().internetReachability());
    for (const Ref<GameObject>* o : {&fishingUIRoot, &button_Fishing, &button_Reel, &window_Result,
                                     &cautionWindow, &rankingWindow, &fishingLine, &cameras[1]})
        SetShown(*o, false);
    if (BobberProcess* b = bobber.get()) b->gameObject().SetActive(false);
    if (AnglerFSM* a = angler.get()) a->gameObject().SetActive(false);
    SetGauge(0);
}

float Manager_Fishing::gauge() const {
    const Image* g = Gauges.get();
    return g ? g->fillAmount() : 0;
}

void Manager_Fishing::SetGauge(float value) {
    if (Image* g = Gauges.get()) g->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void Manager_Fishing::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kPlayerTag)) SetShown(button_Fishing, true);
}

void Manager_Fishing::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kPlayerTag)) SetShown(button_Fishing, false);
}

void Manager_Fishing::Music(int index) {
    if (SoundClipManager* s = sManager.get()) s->BGMPlayer(index);
}

// The window is shown even when the text cannot be written, so the caution then appears with the
// text it had before.
void Manager_Fishing::Caution(int description) {
    if (Text* t = cautionText.get())
        if (PlayerBaseData* p = pdata.get()) t->text = p->GetDescription(description);
    SetShown(cautionWindow, true);
}

void Manager_Fishing::ButtonEvent_FishingModeStart() {
    SetShown(saleIconWindow, false);
    SetShown(button_Fishing, false);
    SetShown(fishingUIRoot, true);
    if (VillagePlayer* hero = vPlayer.get()) hero->gameObject().SetActive(false);
    if (AnglerFSM* a = angler.get()) a->gameObject().SetActive(true);
    SetShown(cameras[0], false);
    SetShown(cameras[1], true);
    Music(kFishingMusic);
}

void Manager_Fishing::ButtonEvent_FishingModeEnd() {
    SetShown(saleIconWindow, true);
    SetShown(rankingWindow, false);
    // Leaving in the middle of a cast drops it: the flags, gauge and bobber position are reset and
    // the cast buttons are shown again, ready for the next time the mode starts.
    FishingInitialization();
    SetShown(fishingUIRoot, false);
    if (VillagePlayer* hero = vPlayer.get()) hero->gameObject().SetActive(true);
    if (AnglerFSM* a = angler.get()) a->gameObject().SetActive(false);
    SetShown(cameras[0], true);
    SetShown(cameras[1], false);
    Music(kVillageMusic);
}

void Manager_Fishing::ButtonEvent_Casting() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Without bait nothing is charged or drawn, and a caution window that is already up keeps its
    // text.
    if (p->fishBait <= 0) {
        if (!IsShown(cautionWindow)) Caution(kNoBait);
        return;
    }
    ChangeCurrency(mAni.get(), p, CurrencySlot::Bait, 1, false, "Manager_Fishing");
    GameObject* point = castingPoints[static_cast<size_t>(Random::Range(0, 6))].get();
    BobberProcess* b = bobber.get();
    AnglerFSM* a = angler.get();
    // The target is set and the bobber is put back at its start before the angler casts, because
    // the casting clip's frame event activates the bobber, which then starts flying at once.
    if (b) b->_castingTarget = point;
    if (a && point) MoveUtill::RotateToDirBust(a->transform(), point->transform());
    if (b && bobberStartPoint) b->transform().SetPosition(bobberStartPoint->transform().position());
    if (a) {
        // Set before the state: the idle routine ends on this flag, and the casting, hooking, pull
        // and untie routines need it true to move on.
        a->isIdleStop = true;
        a->SetState(CharacterMotion::FishingCasting);
    }
    for (const Ref<GameObject>* o : {&button_FishingEnd, &button_Ranking, &button_Casting, &rankingWindow})
        SetShown(*o, false);
    FishRankSetting();
}

void Manager_Fishing::FishRankView(int stars) {
    for (const Ref<GameObject>& star : classImages) SetShown(star, false);
    for (int i = 0; i < stars && i < static_cast<int>(classImages.size()); ++i)
        SetShown(classImages[static_cast<size_t>(i)], true);
}

// Draws the kind, then the rank, and keeps the results in members until the result window is
// closed. The fishing level widens the choice of kinds: level 1 draws from the first 4, level 2
// from the first 5, up to kKinds or the table's size.
void Manager_Fishing::FishRankSetting() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Catches needed for the next level, twice the current one: level 3 needs 6. It is set at the
    // cast and used by both the result window and the level-up.
    maxFishExp = p->fishLevel * 2;
    const auto& table = DataManager::Tables().fishData;
    // A table shorter than the level allows keeps the draw to the kinds it holds.
    const int kinds = std::min(p->fishLevel + 3, std::min(kKinds, table.RowCount()));
    // The upper bound is exclusive, so it is kept at 1 or more to leave index 0 to draw.
    fishTypeNumber = Random::Range(0, std::max(kinds, 1));
    const FishNameList::Param& row = table.Row(fishTypeNumber);
    FishRankView(row.Scarcity);
    fishName = p->GetFishName(fishTypeNumber);
    fishClassNumber = Random::Range(0, 23);
    const FishRank& rank = FishRankOfDraw(fishClassNumber);
    // For a row with MaxLength 100, MaxMoney 200 and PlusMoney 50, rank A draws a length between
    // 75 and 90 and pays 50 + 160 = 210, while rank S pays the whole 250.
    FishCatch c = MakeFishCatch(rank, row.MaxLength, row.MaxMoney, row.PlusMoney, p->currentLevel,
                                [](float lo, float hi) { return Random::Range(lo, hi); });
    fishRank = c.rank;
    fishLength = c.length;
    fishMoney = c.money;
    fishExp = c.exp;
    tentionValue = c.tention;
    // Garbage shows no stars, which replaces the row's scarcity shown above.
    if (rank.garbage()) FishRankView(0);
}

// One press has three outcomes: with no bite and no fish the cast is lost, with a bite the fish is
// hooked, and with a fish already on the line the reel is simply held again. The last two both end
// with the reel held.
void Manager_Fishing::ButtonEvent_ReelButtonDown() {
    BobberProcess* b = bobber.get();
    AnglerFSM* a = angler.get();
    const bool biting = b && b->isHooking;
    if (!biting && !isFish) {
        isFish = false;
        LoseCast();
        return;
    }
    if (biting && !isFish) {
        isFish = true;
        // The gauge starts between its two losing ends, since StepTension runs from the next
        // Update on and would end the cast at 0.
        SetGauge(kHookedGauge);
        if (b) {
            SetShown(b->model, false);
            // Ends the nibble routine's loop and, together with isFish, lets the bobber start
            // running as the fish.
            b->isAllStop = true;
        }
        if (HideObject* ripple = RippleOf(b)) ripple->isHideStop = true;
        if (a) a->SetState(CharacterMotion::FishingHooking);
    }
    if (a && a->EndAnimationDone("FishingHooking")) a->SetState(CharacterMotion::FishingPull);
    isTentionPlus = true;
    if (b) b->isFishDrag = true;
    if (SoundClipManager* s = sManager.get()) s->FishReelSound(true, kReelHeldLoop);
    // Each press taken at a gauge of 0.8 or less speeds up the drag by 0.01, so ten such presses
    // raise it from 3 to 3.1. ResetBobber sets it back to 3.
    if (gauge() <= kDragBoostBelow) fishDragSpeed += kDragBoost;
}

void Manager_Fishing::ButtonEvent_ReelButtonUP() {
    // Without a fish there is no held reel to let go, and the release sound must not start.
    if (!isFish) return;
    isTentionPlus = false;
    if (BobberProcess* b = bobber.get()) b->isFishDrag = false;
    if (SoundClipManager* s = sManager.get()) s->FishReelSound(true, kReelFreeLoop);
}

// Makes one button work as a toggle: a press while the reel is held releases it, any other press
// counts as reel down.
void Manager_Fishing::ButtonEvent_Reel() {
    if (isFish && isTentionPlus)
        ButtonEvent_ReelButtonUP();
    else
        ButtonEvent_ReelButtonDown();
}

// A too-early reel or a broken line: the fail clip plays, and its end resets the cast.
void Manager_Fishing::LoseCast() {
    if (AnglerFSM* a = angler.get()) {
        // Cleared before the state is set, because the fail routine waits for the flag to be false
        // before it calls FishingInitialization.
        a->isIdleStop = false;
        a->SetState(CharacterMotion::FishingFail);
    }
    if (BobberProcess* b = bobber.get()) b->gameObject().SetActive(false);
    SetShown(fishingLine, false);
    SetShown(button_Reel, false);
    StartRoutine(ShowTip());
}

// The order matters: StepTension can clear isFish, and the landing test below needs it set, so a
// line that breaks in this frame cannot also bring in the catch.
void Manager_Fishing::Update() {
    BobberProcess* b = bobber.get();
    if (b && takePoint)
        FishDistance = Vector3::Distance(takePoint->transform().position(), b->transform().position());
    if (isFish) StepTension();
    if (isFish && b)
        if (AnglerFSM* a = angler.get()) {
            MoveUtill::RotateToDir(a->transform(), b->transform(), kAnglerTurn);
            const float g = gauge();
            // Both ends of the gauge warn in red: 0.9 stays 0.9 and 0.1 becomes 0.9, while 0.5
            // becomes 0.05, almost pure green.
            const float blend = g >= 0.8f ? g : (g <= 0.2f ? 1 - g : g * 0.1f);
            if (Image* image = Gauges.get()) image->color = GreenToRed(blend);
        }
    if (FishDistance <= 0 && !isResult && isFish) {
        if (SoundClipManager* s = sManager.get()) s->FishReelSound(false, kReelHeldLoop);
        // Set before the call so that the result opens once; ResetCast clears it again, but clears
        // isFish along with it.
        isResult = true;
        FishingResult();
    }
}

void Manager_Fishing::StepTension() {
    const float dt = Time::deltaTime();
    SetGauge(gauge() + (isTentionPlus ? dt * tentionValue : -dt * (tentionValue + kReleaseExtra)));
    const float g = gauge();
    if ((g > 0 && g < 1) || isTentionOver) return;
    // Guards against losing the same cast twice; it stays set until ResetBobber runs after the
    // fail clip.
    isTentionOver = true;
    isFish = false;
    SetGauge(0);
    if (SoundClipManager* s = sManager.get()) s->FishReelSound(false, kReelHeldLoop);
    LoseCast();
}

// Shows the values drawn at the cast and pays nothing yet; payment waits for
// ButtonEvent_ResultClose. Here p->fishExp is the player's progress in catches, while the member
// fishExp is the spirit exp prize.
void Manager_Fishing::FishingResult() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int i = 0; i < 7; ++i)
        WriteText(fishUiText[static_cast<size_t>(i)], p->GetDescription(kResultLabels[i]));
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kResultSound);
    SetShown(window_Result, true);
    const bool garbage = FishRankOfDraw(fishClassNumber).garbage();
    if (garbage) {
        ShowSprite(fishBaseImage, garbageImage);
        WriteText(fishTexts[0], p->GetDescription(kGarbageName));
        WriteText(fishTexts[3], "");
        WriteText(fishTexts[4], "");
    } else {
        ShowSprite(fishBaseImage, fishImages[static_cast<size_t>(fishTypeNumber)]);
        WriteText(fishTexts[0], fishName);
        WriteText(fishTexts[3], fishRank);
        WriteText(fishTexts[4], std::to_string(fishLength) + "<size=15> Cm</size>");
    }
    WriteText(fishTexts[1], std::to_string(fishMoney));
    WriteText(fishTexts[2], std::to_string(fishExp));
    WriteText(fishTexts[5], std::to_string(p->fishLevel) + "/20");
    // At the top level there is no next goal, so the bar is shown full with a fixed text in place
    // of the count.
    if (p->fishLevel >= kMaxLevel) {
        FillGauge(expGage, 1);
        WriteText(fishTexts[6], "00/00");
    } else {
        WriteText(fishTexts[6], std::to_string(p->fishExp) + "/" + std::to_string(maxFishExp));
        FillGauge(expGage,
                  maxFishExp > 0 ? static_cast<float>(p->fishExp) / static_cast<float>(maxFishExp) : 0.0f);
    }
    // Puts the figures back while the result is still open. The drawn length, money and exp are
    // not touched by the reset, so the record check below and the later payout can still use them.
    ResetCast();
    // Garbage is no catch: it never holds a record, even against a record of 0 or one whose
    // stored length cannot be read (which counts as 0).
    if (!garbage && fishLength >= RecordLengthOf(p->fishLength[static_cast<size_t>(fishTypeNumber)]))
        FishNewRecordCalcu();
}

// Undoes what hooking changed: the model is visible again, the ripple may hide again, and the
// flags, drag speed and gauge return to their starting values. A flag left set would carry over,
// for example isBobberStop would keep the next landing from showing the reel button.
void Manager_Fishing::ResetBobber() {
    if (BobberProcess* b = bobber.get()) {
        b->isRunway = b->isFishDrag = b->isBobberStop = b->isAllStop = b->isHooking = false;
        if (bobberStartPoint) b->transform().SetPosition(bobberStartPoint->transform().position());
        SetShown(b->model, true);
        if (HideObject* ripple = RippleOf(b)) ripple->isHideStop = false;
    }
    isFish = isTentionPlus = isTentionOver = isResult = false;
    fishDragSpeed = 3;
    SetGauge(0);
}

void Manager_Fishing::ResetCast() {
    if (AnglerFSM* a = angler.get()) {
        a->isIdleStop = false;
        a->SetState(CharacterMotion::Idle);
    }
    SetShown(fishingLine, false);
    SetShown(button_Reel, false);
    if (BobberProcess* b = bobber.get()) b->gameObject().SetActive(false);
    ResetBobber();
}

// Equalling the stored length is enough to get here. The bonus comes on top of the normal prize: a
// fish worth 200 gold and 40 exp adds 600 and 200, so closing the result pays 800 and 240.
void Manager_Fishing::FishNewRecordCalcu() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int i = 0; i < 4; ++i)
        WriteText(recordText[static_cast<size_t>(i)], p->GetDescription(kRecordLabels[i]));
    isNewRecord = true;
    p->fishLength[static_cast<size_t>(fishTypeNumber)] = std::to_string(fishLength);
    p->fishUser[static_cast<size_t>(fishTypeNumber)] = p->playerName;
    newRecordReward = 3 * fishMoney;
    newRecordExp = 5 * fishExp;
    WriteText(recordSetText[0], std::to_string(newRecordReward));
    WriteText(recordSetText[1], std::to_string(newRecordExp));
    SetShown(newRecordWindow, true);
    if (isNetwork) StartRoutine(NewrecordDataUpdate());
}

Routine Manager_Fishing::NewrecordDataUpdate() {
    const PlayerBaseData* p = pdata.get();
    if (!p) co_return;
    auto request = Web().Get(FishRecordUploadPath(fishLength, p->playerName, fishTypeNumber));
    co_await WaitForReply(request);
    // Fire and forget: the record is already the player's; the reply changes nothing.
}

void Manager_Fishing::ShowCastButtons() {
    for (const Ref<GameObject>* o : {&button_FishingEnd, &button_Ranking, &button_Casting})
        SetShown(*o, true);
}

// Pays the catch and counts it towards the fishing level. Every closed result adds one, garbage
// included, and reaching maxFishExp raises the level and starts the count at 0. At the top level
// the first condition fails, so the count no longer moves.
void Manager_Fishing::ButtonEvent_ResultClose() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (p->fishLevel < kMaxLevel && ++p->fishExp >= maxFishExp) {
        ++p->fishLevel;
        p->fishExp = 0;
    }
    // Both sums are worked out before isNewRecord is cleared below; the bonus fields keep their
    // values afterwards, so that flag alone decides whether they count.
    const int gold = isNewRecord ? fishMoney + newRecordReward : fishMoney;
    const int exp = isNewRecord ? fishExp + newRecordExp : fishExp;
    ChangeCurrency(mAni.get(), p, CurrencySlot::Gold, gold, true, "Manager_Fishing");
    ChangeCurrency(mAni.get(), p, CurrencySlot::SpiritExp, exp, true, "Manager_Fishing");
    isResult = false;
    isNewRecord = false;
    SetShown(window_Result, false);
    SetShown(newRecordWindow, false);
    ShowCastButtons();
}

// Also called by the angler's fail routine, so after a lost cast the buttons return only when the
// fail clip has finished.
void Manager_Fishing::FishingInitialization() {
    ResetBobber();
    ShowCastButtons();
}

Routine Manager_Fishing::ShowTip() {
    co_await Seconds(1);
    Caution(kTip);
}

void Manager_Fishing::ButtonEvent_RankingWindowOpen() {
    if (!isNetwork) {
        Caution(kNoNetwork);
        return;
    }
    GameObject* window = rankingWindow.get();
    if (!window) return;
    // The same button opens and closes the window, and the list is written anew at each opening,
    // so a record set since then shows up.
    window->SetActive(!window->activeSelf());
    if (window->activeSelf()) FillRankingWindow();
}

void Manager_Fishing::FillRankingWindow() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    for (int i = 0; i < 3; ++i)
        WriteText(RankingText[static_cast<size_t>(i)], p->GetDescription(kRankingLabels[i]));
    // Each row takes its colour from whether the record is the player's own. The colour tag is
    // opened by the prefix and closed after the cleaned text, so it ends within the same row.
    for (size_t i = 0; i < static_cast<size_t>(kKinds); ++i) {
        // Names and lengths come from other players or a save file: no tag may form in them.
        const std::string prefix = IsPlayersRecord(p->fishUser[i], p->playerName) ? kOwnColour : kOtherColour;
        WriteText(RankingFishNameText[i], p->GetFishName(static_cast<int>(i)));
        WriteText(RankingFishLangthText[i],
                  prefix + SafeOutsideName(p->fishLength[i]) + "<size=13> Cm</size></color>");
        WriteText(RankingFUserNameText[i], prefix + SafeOutsideName(p->fishUser[i]) + "</color>");
    }
}

}  // namespace vrpg
