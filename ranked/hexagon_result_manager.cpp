/*
 * Decides the ranked battle from the two unit counts in HexagonBaseData and leads the player
 * through the fallen-hero and result windows. Update polls the counts and the hero's record;
 * Decide and the give-up button both start ResultWindowOpen, which after a pause shows the window
 * and has ResultCalcu settle the reward. isBattleFinish is the latch they share: it is set before
 * that routine starts, so a battle gets one result. isPlayerDie does the same for the hero's
 * death.
 */
#include "ranked/hexagon_result_manager.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/set_shown.h"
#include "facilities/screen_text.h"
#include "ranked/hexagon_board_controller.h"
#include "ranked/ranked_result.h"

namespace vrpg {

namespace {
// Event sounds of the battle.
constexpr int kHeroDownSound = 3, kWinSound = 5, kLossSound = 6;
constexpr float kDieWindowDelay = 2.5f, kResultDelay = 5.0f, kButtonsDelay = 0.5f;
constexpr int kDieTexts[4] = {desc::kHeroFallen, desc::kSoldiersStillFighting, desc::kKeepWatching,
                              desc::kWatchForReward};
constexpr int kResultLabels[4] = {desc::kResultPointsLabel, desc::kResultGoldLabel, desc::kResultExpLabel,
                                  desc::kResultClassBonusLabel};
// The battle screen panels shown again while the player watches on.
constexpr int kWatchPanels[] = {0, 1, 3, 4, 9};
constexpr int kDieWindowPanel = 9;

void HideAllTagged(const char* tag) {
    for (GameObject* o : FindGameObjectsWithTag(tag)) o->SetActive(false);
}

// A count lowered by one, never below 0.
void CountDown(int& count) {
    if (count >= 1) count -= 1;
    if (count <= 0) count = 0;
}
}  // namespace

void HexagonResultManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_BattleContinue, &HexagonResultManager::ButtonEvent_BattleContinue);
    t.Add(method::kButtonEvent_GiveUp, &HexagonResultManager::ButtonEvent_GiveUp);
    t.Add(method::kButtonEvent_GoLobby, &HexagonResultManager::ButtonEvent_GoLobby);
    t.Add(method::kButtonEvent_ShowAds, &HexagonResultManager::ButtonEvent_ShowAds);
    t.Add(method::kPlayerDieWindowOpen, &HexagonResultManager::PlayerDieWindowOpen);
    t.Add(method::kScoreProcess, &HexagonResultManager::ScoreProcess);
}

void HexagonResultManager::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonResultManager");
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "HexagonResultManager");
    bState = FindOnTag<BattleAllyState>(kPlayerTag, "HexagonResultManager");
    bSound = FindOnTag<BattlePlayerSound>(kUIManagerTag, "HexagonResultManager");
    for (const Ref<GameObject>* w :
         {&resultWindowRoot, &resultWindow, &exitButton, &adsButton, &playerDieWindow, &playerDieExitButton,
          &playerAdsButton, &battleGiveupWindow})
        SetShown(*w, false);
    isPlayerDie = false;
    isBattleFinish = false;
    if (HexagonBaseData* h = hdata.get()) {
        h->hexagonGetTotalGoldAmount = 0;
        h->hexagonGetTotalExpAmount = 0;
    }
}

void HexagonResultManager::Update() {
    HexagonBaseData* h = hdata.get();
    if (!h) return;
    BattleAllyState* hero = bState.get();
    // The hero is one of the friendly units, and isPlayerDie makes the death count once however
    // long isDie stays set. With 4 units left the count becomes 3 and the window for watching on
    // opens; with 1 left it becomes 0, no such window opens, and the loss is decided further down
    // in the same frame.
    if (hero && hero->isDie && !isPlayerDie) {
        isPlayerDie = true;
        CountDown(h->hexagonFriendlyTotalCount);
        ScoreProcess();
        if (h->hexagonFriendlyTotalCount >= 1) PlayerDieWindowOpen();
    }
    // The loss is tested first: both sides falling in one frame lose the battle.
    if (h->hexagonFriendlyTotalCount <= 0 && !isBattleFinish) Decide(false);
    if (h->hexagonUserTotalCount <= 0 && !isBattleFinish) Decide(true);
}

void HexagonResultManager::Decide(bool win) {
    // Set before the routine starts, because that routine waits for seconds while Update goes on
    // polling a count that is still 0; each of those frames would start another result.
    isBattleFinish = true;
    StartRoutine(ResultWindowOpen(win));
}

void HexagonResultManager::ScoreProcess() {
    if (!hdata) return;
    // hexagonUserTotalCount is the opponent's side, the one whose fall to 0 wins the battle; the
    // second text shows the player's own side.
    WriteText(scoreText[0], std::to_string(hdata->hexagonUserTotalCount));
    WriteText(scoreText[1], std::to_string(hdata->hexagonFriendlyTotalCount));
}

void HexagonResultManager::PlayerDieWindowOpen() { StartRoutine(PlyerDieResultOpen()); }

Routine HexagonResultManager::PlyerDieResultOpen() {
    // The sound and the clearing of items come at once, the window only after the delay, so the
    // battle can still be decided in between.
    if (BattlePlayerSound* s = bSound.get()) s->SFXQuestSound(kHeroDownSound);
    HideAllTagged("Item");
    co_await Seconds(kDieWindowDelay);
    // Decided meanwhile (the last soldier fell): the result window comes instead.
    if (isBattleFinish) co_return;
    ShowHideWindows(false);
    if (pdata) {
        for (size_t i = 0; i < 4; ++i) WriteText(diePlayerWindowText[i], pdata->GetDescription(kDieTexts[i]));
        WriteText(diePlayerWindowText[4], pdata->GetDescription(desc::kEntryTicketName) + " X 1");
    }
    SetShown(playerDieWindow, true);
    SetShown(playerDieExitButton, true);
    // ShowHideWindows has just hidden this panel with the rest of the list; it comes back alone
    // beside the dialog. The size check allows for a scene with a shorter list.
    if (hideWindows.size() > static_cast<size_t>(kDieWindowPanel))
        SetShown(hideWindows[kDieWindowPanel], true);
    co_await Seconds(kButtonsDelay);
}

void HexagonResultManager::ButtonEvent_BattleContinue() {
    // The camera rig starts from the hero's position, so watching goes on from where the hero
    // fell.
    if (GameObject* rig = cameraMovement.get())
        if (GameObject* hero = hidePlayer[0].get())
            rig->transform().SetPosition(hero->transform().position());
    SetShown(camearMovementMinimap, true);
    SetShown(playerDieWindow, false);
    SetShown(playerDieExitButton, false);
    SetShown(playerAdsButton, false);
    HidePlayers();
    for (int panel : kWatchPanels)
        if (hideWindows.size() > static_cast<size_t>(panel))
            SetShown(hideWindows[static_cast<size_t>(panel)], true);
    SetShown(battleGiveupWindow, true);
    if (pdata) {
        WriteText(giveUpText[0], pdata->GetDescription(desc::kGiveUpTitle));
        WriteText(giveUpText[1], pdata->GetDescription(desc::kGiveUpInfo));
    }
    // With the hero gone there is no state left to show, so the texts and the skill gauge are set
    // to empty values.
    WriteText(characterStateText[0], "0 / 0");
    WriteText(characterStateText[1], "0 / 0");
    FillGauge(characterSkillGauge, 0);
}

void HexagonResultManager::HidePlayers() {
    if (GameObject* hero = hidePlayer[0].get())
        if (auto* record = hero->GetComponent<BattleAllyState>()) {
            // The soldiers stand idle while the hero's record says dead; the hero is counted once.
            record->currentHp = 100;
            // isPlayerDie stays true, so Update will not lower the friendly count again even if
            // this record is marked dead once more.
            record->isDie = false;
        }
    SetShown(hidePlayer[0], false);
    SetShown(hidePlayer[1], false);
    for (const char* pet : {"Golem", "Magicmon"})
        if (GameObject* o = FindWithTag(pet)) o->SetActive(false);
    // The opponent's units choose new targets among the own soldiers.
    for (GameObject* enemy : FindGameObjectsWithTag(kEnemyTag))
        if (auto* record = enemy->GetComponent<EnemyDieResult>()) record->target.reset();
}

void HexagonResultManager::ButtonEvent_GiveUp() {
    // Giving up takes the same path as a loss but claims the latch itself, as both sides may still
    // have units. After a decision the press does nothing; otherwise a second routine would settle
    // the reward again.
    if (isBattleFinish) return;
    isBattleFinish = true;
    SetShown(battleGiveupWindow, false);
    StartRoutine(ResultWindowOpen(false));
}

Routine HexagonResultManager::ResultWindowOpen(bool win) {
    if (!win)
        if (GameObject* music = Find("BGMManager"))
            if (auto* source = music->GetComponent<AudioSource>()) source->Stop();
    if (BattlePlayerSound* s = bSound.get()) s->SFXQuestSound(win ? kWinSound : kLossSound);
    // Hidden before the wait, since the battle is already decided while the result is still to
    // come.
    SetShown(battleGiveupWindow, false);
    co_await Seconds(kResultDelay);

    // Cleared after the wait, so items that appeared during it disappear as well.
    HideAllTagged("Item");
    ShowHideWindows(false);
    SetShown(resultWindowRoot, true);
    if (pdata && hdata) {
        // A negative index turns into a huge size_t, so the single comparison with size() rejects
        // both ends of the range and the picture stays as it is.
        const auto outfit = static_cast<size_t>(pdata->smithy_SelectArmor);
        const auto rank = static_cast<size_t>(hdata->hexagonClassIndex);
        if (outfit < characterImages.size()) ShowSprite(characterImageBase, characterImages[outfit]);
        if (rank < classImages.size()) ShowSprite(classImageBase, classImages[rank]);
        for (size_t i = 0; i < 4; ++i) WriteText(resultText[i], pdata->GetDescription(kResultLabels[i]));
    }
    SetShown(resultWindow, true);
    // The reward is settled as the window opens, before the exit button appears half a second
    // later, so leaving by that button cannot skip it.
    ResultCalcu(win);
    co_await Seconds(kButtonsDelay);
    SetShown(exitButton, true);
    SetShown(adsButton, true);
}

void HexagonResultManager::ResultCalcu(bool win) {
    // Without either data object nothing is settled and the texts stay unchanged, but the caller
    // still shows its buttons, so the player can leave.
    if (!pdata || !hdata) return;
    // Each call runs the payment anew, so this belongs to the one result routine of a battle and
    // must not be used just to redraw the texts.
    const RankedReward r = PayRankedResult(win, *pdata, *hdata);
    WriteText(setText[0], pdata->GetDescription(win ? desc::kVictory : desc::kDefeat));
    WriteText(setText[1], std::to_string(r.points) + " Point");
    WriteText(setText[2], std::to_string(r.gold));
    WriteText(setText[3], std::to_string(r.exp));
    WriteText(setText[4], std::to_string(r.bonusGold));
    WriteText(setText[5], std::to_string(r.bonusExp));
}

int HexagonResultManager::ClassBonusGoldCalcu(int gold, int classIndex) {
    return ClassBonusGold(gold, classIndex);
}

int HexagonResultManager::ClassBonusExpCalcu(int exp, int classIndex) {
    return ClassBonusExp(exp, classIndex);
}

void HexagonResultManager::ShowHideWindows(bool isShow) {
    // Switches the whole list alike. Callers that want single panels back show them afterwards by
    // index, so the order of hideWindows must match kWatchPanels and kDieWindowPanel.
    for (const Ref<GameObject>& w : hideWindows) SetShown(w, isShow);
}

void HexagonResultManager::ButtonEvent_GoLobby() { LoadScene(kRankedLobbyScene); }

void HexagonResultManager::ButtonEvent_ShowAds() { Log::Info("Show ADS"); }

}  // namespace vrpg
