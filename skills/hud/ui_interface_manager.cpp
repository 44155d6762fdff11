/*
 * Drives the battle HUD and decides how a stage ends. Start links the hero and player state and
 * sets the food clock and carry limit; UIUpdateView then redraws the texts and gauges whenever it
 * is called. Each frame FoodTimeStep runs the clock and QuestPayStep looks for a finished quest. A
 * loss, a held castle or a payment opens a window whose gauge fills in a routine and ends in
 * ReturnToVillage. Here outcome_ keeps the first result, and returned_ lets the save and scene
 * change happen once.
 */
#include "skills/hud/ui_interface_manager.h"

#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/gauge_fill.h"
#include "combat/health/stun_process.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/saturating.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/number_text.h"

namespace vrpg {

namespace {

constexpr int kMaxLevel = 45;

// This helper and the two below skip missing elements, so a HUD without some of them still runs.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetFill(const Ref<Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UI_InterFaceManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_MinimapOnOff, &UI_InterFaceManager::ButtonEvent_MinimapOnOff);
    t.Add(method::kButtonEvent_Cancel, &UI_InterFaceManager::ButtonEvent_Cancel);
    t.Add(method::kButtonEvent_GoVillage, &UI_InterFaceManager::ButtonEvent_GoVillage);
}

void UI_InterFaceManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    bSound = GetComponent<BattlePlayerSound>();
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bState = hero->GetComponent<BattleAllyState>();
        bPlayer = hero->GetComponent<BattlePlayer>();
    }
    // Closed before the player state is checked, so both windows are hidden even if Start stops
    // early.
    Show(eventWindow, false);
    Show(questResultWindow, false);
    if (!pdata) {
        Log::Error("Battle HUD: no player state (object tagged \"DataManager\")");
        return;
    }
    const int cooking = pdata->cookingLevel;
    const auto& food = DataManager::Tables().cookingData.Row(cooking);
    maxTime = coolTime = static_cast<float>(food.StayTime);
    if (cooking >= 0 && cooking < static_cast<int>(foodSprites.size()))
        for (Ref<Image>& image : foodImages)
            if (image) image->sprite = foodSprites[cooking];
    // The limit and the zeroed weight must be in place before UIUpdateView, which prints both and
    // compares them to open the full-bag window.
    maxWeight = armor_bonus::HudCarryLimit(pdata->smithy_SelectArmor, food.MaxWeight);
    pdata->currentWeight = 0;
    if (!isNoWTWnidow) Show(wtWindow, false);
    UIUpdateView();
}

void UI_InterFaceManager::Update() {
    FoodTimeStep();
    QuestPayStep();
}

// Needs a non-null pdata, which UIUpdateView checks before calling. Each call raises at most one
// level and drops the surplus: with 130 points where 100 are needed, the hero goes up one level
// and starts again at 0.
void UI_InterFaceManager::LevelUpCheck() {
    PlayerBaseData& p = *pdata;
    if (p.currentLevel >= kMaxLevel || p.currentExp < p.GetPlayerData(p.currentLevel).MaxExp) return;
    if (bSound) bSound->SFXEvent(4);
    if (bPlayer) {
        SetText(bPlayer->levelUpText, p.GetDescription(desc::kLevelUpLabel));
        if (bPlayer->playerFxs.size() > 6 && bPlayer->playerFxs[6]) bPlayer->playerFxs[6]->SetActive(true);
    }
    p.currentLevel += 1;
    p.currentExp = 0;
    // Called after the level has risen, so the hero's state is set up with the new level in place.
    if (bState) bState->StateIni();
}

void UI_InterFaceManager::UIUpdateView() {
    if (!pdata) return;
    // Runs before anything is drawn, so the HP, level and experience below already show a level
    // gained in this call.
    LevelUpCheck();
    PlayerBaseData& p = *pdata;
    const int hp = bState ? bState->currentHp : 0;
    const int hpMax = bState ? bState->maxHp : 0;
    SetText(setText[0], std::to_string(hp) + " / " + std::to_string(hpMax));
    SetText(setText[1], std::to_string(p.currentWeight) + " / " + ShortestText(maxWeight));
    SetText(setText[2], "Lv" + std::to_string(p.currentLevel));
    const int target = p.GetQuestData(p.quest_SelectNumber).TargetAmount;
    // PayQuest moves on to the next quest number, so after it this line is left alone and keeps
    // the finished quest's text.
    if (!isQuestComplete)
        SetText(setText[3], p.GetQuestDescription(p.quest_SelectNumber, 3) + "  " +
                                std::to_string(p.quest_ProcessCount) + " / " + std::to_string(target));
    SetFill(hpGauge, GaugeFill(static_cast<float>(hp), static_cast<float>(hpMax)));
    SetFill(wtGauge, GaugeFill(static_cast<float>(p.currentWeight), maxWeight));
    SetFill(levelGauge, GaugeFill(static_cast<float>(p.currentExp),
                                  static_cast<float>(p.GetPlayerData(p.currentLevel).MaxExp)));
    SetFill(questGauge, GaugeFill(static_cast<float>(p.quest_ProcessCount), static_cast<float>(target)));
    // isWTCheck lets the question open once; without it, each redraw with a full bag would bring
    // back a window the player has closed.
    if (static_cast<float>(p.currentWeight) >= maxWeight && !isWTCheck && !isNoWTWnidow) {
        Show(wtWindow, true);
        SetText(wtText[0], p.GetDescription(desc::kBagFullQuestion));
        SetText(wtText[1], p.GetDescription(desc::kNoticeOkButton));
        SetText(wtText[2], p.GetDescription(desc::kBackToVillageButton));
        isWTCheck = true;
    }
}

// The food time and the pay-out run up to quest_row::kLastTimedQuest; a loss returns below
// quest_row::kNoReturnQuest.
void UI_InterFaceManager::FoodTimeStep() {
    if (!pdata || isNotUseFoodTime || isOverTime || isQuestComplete ||
        pdata->quest_SelectNumber > quest_row::kLastTimedQuest)
        return;
    if (outcome_ != Outcome::None || returned_) return;  // a lost stage keeps no clock
    coolTime -= Time::deltaTime();
    // Rounded up, so 9.2 s left shows as 10 and 0 appears only when the time is really over.
    SetText(foodTimeText, std::to_string(Mathf::CeilToInt(coolTime)));
    SetFill(foodImages[1], GaugeFill(coolTime, maxTime));
    // An endless stage refills its clock at 10 s, so it never reaches the loss below.
    if (coolTime <= 10 && isInfinite) {
        coolTime = maxTime;
    } else if (coolTime <= 0 && !isInfinite) {
        coolTime = 0;
        // Stops the clock for good, so the loss is raised once.
        isOverTime = true;
        EventWindowOpen(pdata->GetDescription(desc::kFoodTimeOver), 0.3f);
    }
}

void UI_InterFaceManager::QuestPayStep() {
    // Neither a loss nor the return decides this: a kill that lands after the food ran out or
    // the hero fell (a shot in flight) still pays; the village return runs once either way.
    if (!pdata || isQuestComplete || pdata->quest_SelectNumber > quest_row::kLastTimedQuest) return;
    if (pdata->quest_ProcessCount < pdata->GetQuestData(pdata->quest_SelectNumber).TargetAmount) return;
    PayQuest();
}

void UI_InterFaceManager::PayQuest() {
    PlayerBaseData& p = *pdata;
    // A stage already lost keeps that outcome, yet the rewards below are still paid.
    if (outcome_ == Outcome::None) outcome_ = Outcome::Paid;
    if (bSound) bSound->SFXQuestSound(2);
    // Without this flag QuestPayStep could pay again on a later frame.
    isQuestComplete = true;
    // The row is fetched while quest_SelectNumber still names the finished quest; the number moves
    // on only after all rewards are paid.
    const auto& quest = p.GetQuestData(p.quest_SelectNumber);
    SetText(resultText[0], p.GetDescription(desc::kQuestComplete));
    SetText(resultText[1], p.GetDescription(desc::kRewardsLine));
    SetText(resultText[2],
            p.GetDescription(desc::kRewardGoldLabel) + "  " + std::to_string(quest.Cost) + "G");
    AddTo(p.currentGold, quest.Cost);
    SetText(resultText[3], p.GetDescription(desc::kRewardExpLabel) + "  " + std::to_string(quest.Exp));
    AddTo(p.currentSpiritExp, quest.Exp);
    // Adds one kind of goods to its stock and names it in the result window. An amount of 0 or
    // less changes neither, and all goods write to the same line, so the last one paid is the one
    // shown.
    auto pay = [&](int amount, int& stock, const std::string& name) {
        if (amount <= 0) return;
        AddTo(stock, amount);
        SetText(resultText[4], name + " X " + std::to_string(amount));
    };
    pay(quest.Leather, p.leather, p.GetDescription(desc::kLeatherLabel));
    pay(quest.Powder, p.mine_Powder, p.GetDescription(desc::kPowderLabel));
    pay(quest.Wood, p.wood, p.GetDescription(desc::kWoodLabel));
    pay(quest.Tool, p.mine_Tool, p.GetDescription(desc::kToolsLabel));
    pay(quest.Bait, p.fishBait, p.GetDescription(desc::kBaitLabel));
    if (quest.Seed > 0) {
        // The seed kind indexes the stock array, so a kind outside it is logged and not paid,
        // while the other rewards stand.
        if (quest.SeedType >= 0 && quest.SeedType < static_cast<int>(p.seeds.size()))
            pay(quest.Seed, p.seeds[quest.SeedType], p.GetSeedName(quest.SeedType));
        else
            Log::Error("Quest " + std::to_string(p.quest_SelectNumber) + " pays seed kind " +
                       std::to_string(quest.SeedType) + ", which does not exist");
    }
    Show(questResultWindow, true);
    // The counters are cleared together with the step to the next quest, so it starts from zero.
    p.quest_ProgressCheck = 0;
    p.quest_ProcessCount = 0;
    p.quest_SelectNumber += 1;
    // At a rate of 0.1 the result gauge takes about 10 s to fill before the return.
    StartRoutine(QuestFinish(0.1f));
}

void UI_InterFaceManager::OnHeroDefeated() {
    if (pdata) EventWindowOpen(pdata->GetDescription(desc::kHeroDefeated), 0.3f);
}

void UI_InterFaceManager::EventWindowOpen(const std::string& dieDialog, float delayTime) {
    // The first outcome wins: a hero who falls after the food ran out, or after the quest was
    // paid, opens no second window.
    if (outcome_ != Outcome::None || returned_) return;  // the stage is already decided
    outcome_ = Outcome::Lost;
    if (bSound) bSound->SFXQuestSound(3);
    Show(eventWindow, true);
    SetText(dieText, dieDialog);
    // Set even when the food clock caused the loss; skill_gauge::HeroRefuses reads this flag, so
    // the ally skill buttons are refused from here on.
    if (bState) bState->isDie = true;
    StartRoutine(goVillage(delayTime));
}

// Ends the stage like a loss, with the same window and return routine, but leaves the hero alive
// and resets the quest count.
void UI_InterFaceManager::CastleDefenceSuccess(const std::string& dieDialog, float delayTime) {
    if (outcome_ != Outcome::None || returned_) return;
    outcome_ = Outcome::Held;
    if (bSound) bSound->SFXQuestSound(2);
    if (pdata) pdata->quest_ProcessCount = 0;
    Show(eventWindow, true);
    SetText(dieText, dieDialog);
    StartRoutine(goVillage(delayTime));
}

// Fills a window's gauge frame by frame and then leaves the stage. The gauge is taken by value, so
// the coroutine keeps its own reference across its waits. At a rate of 0.3 the fill takes about
// 3.3 s. Both windows share goVillageCooltime, so if a payment lands during a loss, the two
// routines advance it together, at 0.3 + 0.1 a second.
Routine UI_InterFaceManager::FillThenReturn(Ref<Image> gauge, float valueTime, bool limitByQuest) {
    // Without a gauge image the timer itself is measured, so the loop still ends.
    auto fill = [&] { return gauge ? gauge->fillAmount() : Mathf::Clamp01(goVillageCooltime); };
    while (fill() < 1) {
        co_await NextFrame();
        goVillageCooltime += Time::deltaTime() * valueTime;
        SetFill(gauge, goVillageCooltime);
    }
    // Read after the wait, so a quest number raised by PayQuest in the meantime counts.
    if (limitByQuest && pdata && pdata->quest_SelectNumber >= quest_row::kNoReturnQuest)
        co_return;  // the window stays
    ReturnToVillage();
}

Routine UI_InterFaceManager::goVillage(float valueTime) {
    co_await FillThenReturn(eventGauge, valueTime, true);
}

Routine UI_InterFaceManager::QuestFinish(float valueTime) {
    // The quest limit is off because PayQuest has already advanced the number, and a test here
    // would judge the next quest.
    co_await FillThenReturn(resultGauge, valueTime, false);
}

void UI_InterFaceManager::ReturnToVillage() {
    if (returned_ || !pdata) return;
    // Set before saving and loading, so a second routine or a button press cannot repeat either.
    returned_ = true;
    // Must precede DataSave, so that the flag is part of the state being saved.
    pdata->quest_goVillageCheck = 1;
    pdata->DataSave();
    LoadScene("LoadScene");
}

// Relies on its callers to have checked panal_Contents, which it uses as the icon's parent. A stun
// type outside the array or without a template is logged and spawns nothing.
void UI_InterFaceManager::SpawnStun(int selectStun, int enemyLevel) {
    if (selectStun < 0 || selectStun >= static_cast<int>(stunprefabs.size()) || !stunprefabs[selectStun]) {
        Log::Warning("Battle HUD: no stun icon for stun type " + std::to_string(selectStun));
        return;
    }
    GameObject* icon = Instantiate(stunprefabs[selectStun], &panal_Contents->transform());
    if (auto* stun = icon->GetComponentInChildren<StunProcess>(true)) {
        stun->enemyLevel = enemyLevel;
        // The stun lasts as long as the attacker's level row says, or 0 without player state.
        stun->maxTime = pdata ? pdata->GetEnemyData(enemyLevel).StunTime : 0;
    }
}

// At most four icons: with four on screen no roll is made.
void UI_InterFaceManager::NormalStunAttack(int selectStun, int enemyLevel) {
    if (!panal_Contents || panal_Contents->transform().childCount() > 3) return;
    // One value in the range succeeds; StrongStunAttack draws from a narrower range, so it stuns
    // more often.
    if (Engine::Current()->random().Range(0, 7) != 3) return;
    SpawnStun(selectStun, enemyLevel);
}

void UI_InterFaceManager::StrongStunAttack(int selectStun, int enemyLevel) {
    if (!panal_Contents || panal_Contents->transform().childCount() > 3) return;
    if (Engine::Current()->random().Range(0, 2) != 1) return;
    SpawnStun(selectStun, enemyLevel);
}

// Dresses every button in one debuff skin, or gives each its own sprite back when no debuff is
// active. The order of the tests sets the priority: a hero both hard and cursed gets
// stunSprites[0].
void UI_InterFaceManager::ButtonUIChangeView() {
    const BattlePlayer* hero = bPlayer.get();
    const std::string* skin = nullptr;
    if (hero && hero->isHard)
        skin = &stunSprites[0];
    else if (hero && hero->isIllusion)
        skin = &stunSprites[1];
    else if (hero && hero->isCurse)
        skin = &stunSprites[2];
    for (size_t i = 0; i < ButtonBaseImages.size(); ++i)
        if (ButtonBaseImages[i]) ButtonBaseImages[i]->sprite = skin ? *skin : buttonSprites[i];
}

void UI_InterFaceManager::ButtonEvent_MinimapOnOff() {
    // Read once before anything changes, since all three switches depend on the old state:
    // elements 0 and 2 go one way and element 1 the other.
    const bool shown = minimap[0] && minimap[0]->activeSelf();
    Show(minimap[0], !shown);
    Show(minimap[1], shown);
    Show(minimap[2], !shown);
}

// isWTCheck stays set, so the full-bag question does not open again after this.
void UI_InterFaceManager::ButtonEvent_Cancel() { Show(wtWindow, false); }

void UI_InterFaceManager::ButtonEvent_GoVillage() {
    Show(wtWindow, false);
    ReturnToVillage();
}

}  // namespace vrpg
