/*
 * Runs the ranked lobby: the shop for soldiers and entry tickets, the army board, the search for
 * an opponent, and the way into battle or back to the village. Button handlers check their
 * conditions, change the shared PlayerBaseData and HexagonBaseData, and redraw the texts from that
 * data through UIUpdateView. The pressed item or socket is kept in soldierSelectNumber or
 * socketSelectNumber for the buttons that follow. Matching copies one ranking row into
 * HexagonBaseData, and the battle can start only after a match.
 */
#include "ranked/hexagon_ui_manager.h"

#include <algorithm>

#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/outside_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"
#include "ranked/hexagon_board_controller.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_equipment.h"
#include "ranked/hexagon_ranking_manager.h"
#include "ranked/ranking_rules.h"
#include "village/economy/currency_change.h"

namespace vrpg {

namespace {
constexpr int kVillageScene = 2;
// Index of each counter in currentText, aniText and moneyAni, which must be laid out in this
// order.
constexpr int kGoldSlot = 0, kExpSlot = 1, kEntrySlot = 2;
constexpr int kMaxHeroLevel = 45;

// Entry i captions buttonText[i], so the order here must match that array, which may not grow
// beyond 13.
constexpr int kButtonCaptions[13] = {
    desc::kRankingButton,  desc::kFindRivalButton,  desc::kRecruitButton, desc::kCancelButton,
    desc::kDeployButton,   desc::kRemoveButton,     desc::kBattleButton,  desc::kArmyButton,
    desc::kBarracksButton, desc::kLobbyCloseButton, desc::kLeaveButton,   desc::kBackToVillageButton,
    desc::kCancelButton};
// Both class tables are indexed by soldier class code, so their rows must keep the order of those
// codes.
constexpr int kClassNames[kSoldierClasses] = {desc::kWarriorName, desc::kArcherName, desc::kBomberName,
                                              desc::kOgreName, desc::kWizardName};
// The shop's two stat bars per class.
constexpr float kGauges[kSoldierClasses][2] = {
    {0.6f, 0.4f}, {0.4f, 0.6f}, {0.4f, 0.6f}, {1.0f, 0.5f}, {0.7f, 0.8f}};

// The counters the opponent row is drawn by, per class group.
constexpr int kHighCounterStart = 49, kHighCounterEnd = 0;
// Rows are used from the start downwards and the counter returns to the start on reaching the end,
// so the low group uses rows 69 to 51 and the high group 49 to 1.
constexpr int kLowCounterStart = 69, kLowCounterEnd = 50;

// The socket kind (0 Worrior, 1 Ogre/Wizard, 2 Archer sockets).
int SocketKind(int socket) {
    // Sockets 0 to 4 are kind 0, sockets 5 and 8 kind 1, and 6, 7, 9 and 10 kind 2. The kind also
    // picks the empty-socket picture in questionImages.
    if (socket <= 4) return 0;
    if (socket == 5 || socket == 8) return 1;
    return 2;
}

Transform* DisplayOf(const Ref<GameObject>& display) {
    GameObject* o = display.get();
    return o ? &o->transform() : nullptr;
}

bool ValidSocket(int socket) { return socket >= 0 && socket < kArmySockets; }
bool ValidClass(int c) { return c >= 0 && c < kSoldierClasses; }

template <class T, size_t N>
const T& At(const std::array<T, N>& values, int index, const T& fallback) {
    // Returns a reference, so the fallback must outlive its use; callers here pass emptyImage.
    return index >= 0 && index < static_cast<int>(N) ? values[static_cast<size_t>(index)] : fallback;
}
}  // namespace

void HexagonUIManager::RegisterMethods(MethodTable& t) {
    t.Add(method::kButtonEvent_Draft, &HexagonUIManager::ButtonEvent_Draft);
    t.Add(method::kButtonEvent_BuySoldier, &HexagonUIManager::ButtonEvent_BuySoldier);
    t.Add(method::kButtonEvent_DraftCancel, &HexagonUIManager::ButtonEvent_DraftCancel);
    t.Add(method::kButtonEvent_SocketFriendly, &HexagonUIManager::ButtonEvent_SocketFriendly);
    t.Add(method::kButtonEvent_Depoly, &HexagonUIManager::ButtonEvent_Depoly);
    t.Add(method::kButtonEvent_Empty, &HexagonUIManager::ButtonEvent_Empty);
    t.Add(method::kButtonEvent_SelectSoldierCancel, &HexagonUIManager::ButtonEvent_SelectSoldierCancel);
    t.Add(method::kButtonEvent_Matching, &HexagonUIManager::ButtonEvent_Matching);
    t.Add(method::kButtonEvent_StartBattle, &HexagonUIManager::ButtonEvent_StartBattle);
    t.Add(method::kButtonEvent_OpenRankingWindow, &HexagonUIManager::ButtonEvent_OpenRankingWindow);
    t.Add(method::kButtonEvent_CloseRankingWindow, &HexagonUIManager::ButtonEvent_CloseRankingWindow);
    t.Add(method::kButtonEvent_OpenGoHomeWindow, &HexagonUIManager::ButtonEvent_OpenGoHomeWindow);
    t.Add(method::kButtonEvent_GoToVillage, &HexagonUIManager::ButtonEvent_GoToVillage);
    t.Add(method::kButtonEvent_GoToVillageCancel, &HexagonUIManager::ButtonEvent_GoToVillageCancel);
}

void HexagonUIManager::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonUIManager");
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "HexagonUIManager");
    SetShown(matchButton, true);
    SetShown(draftRoot, true);
    for (const Ref<GameObject>* hidden : {&draftWindow, &selectSoldierWindow, &selectSoldierRoot,
                                          &cautionWindow, &goToVillageWindow, &rankingWindow, &versus_Window})
        SetShown(*hidden, false);
    if (!pdata || !hdata) return;
    PlayerBaseData& p = *pdata;
    HexagonBaseData& h = *hdata;
    // The flag limits the initialisation to the first visit; it must come before the loop below,
    // which reads the sockets.
    if (h.hexagonFirstStartCheck == 0) {
        h.hexagonFirstStartCheck = 1;
        h.HexagonDataInitialize();
    }
    for (int i = 0; i < kArmySockets; ++i) {
        const auto k = static_cast<size_t>(i);
        ShowSprite(userSoliderBases[k], emptyImage);
        ShowSprite(userPropertyBases[k], emptyImage);
        const int soldier = h.hexagonFriendlySockets[k];
        const int element = h.hexagonFriendlyProperty[k];
        ShowSprite(friendlySoliderBases[k], At(soldierImages, soldier, emptyImage));
        ShowSprite(friendlyPropertyBases[k],
                   soldier == kEmptySocket ? emptyImage : At(propertyImages, element, emptyImage));
        // A socket keeps the element of the soldiers once placed there; a never-used or
        // emptied socket draws a new one each visit.
        propertyTemps[k] = element >= 0 && element <= 2 ? element : Random::Range(0, 3);
        // The previous opponent's army is wiped on every visit, while the player's sockets are
        // kept; SpawnUser fills these again after a match.
        h.hexagonUserSockets[k] = kEmptySocket;
    }
    if (HexagonEquipment* e = hEquip.get())
        e->MountingCharacter(p.smithy_SelectArmor, DisplayOf(e->playerPosition),
                             HexagonEquipment::kPlayerDisplay, p.currentWeaponType, p.currentWeaponIndex,
                             p.currentShieldIndex);
    UIUpdateView();
}

void HexagonUIManager::UIUpdateView() {
    if (!pdata || !hdata) return;
    const PlayerBaseData& p = *pdata;
    const HexagonBaseData& h = *hdata;
    WriteText(dispositionText, p.GetDescription(desc::kArmyCaption));
    WriteText(versusText[0], "Lv " + std::to_string(p.currentLevel) + "\r\n" + SafeOutsideName(p.playerName));
    WriteText(versusText[1],
              "Lv " + std::to_string(h.hexagonUserLevel) + "\r\n" + SafeOutsideName(h.hexagonUserName));
    for (size_t i = 0; i < buttonText.size(); ++i) {
        int description = kButtonCaptions[i];
        // Button 2 serves both recruiting and buying, so its caption follows the selected item.
        if (i == 2 && soldierSelectNumber == kEntryTicketItem) description = desc::kBuyButton;
        WriteText(buttonText[i], p.GetDescription(description));
    }
    WriteText(currentText[kGoldSlot], std::to_string(p.currentGold));
    WriteText(currentText[kExpSlot], std::to_string(p.currentSpiritExp));
    WriteText(currentText[kEntrySlot], std::to_string(h.hexagonEntryAmount));
    const Price& price = PriceOf(soldierSelectNumber);
    WriteText(paymentText[0], std::to_string(price[0]));
    WriteText(paymentText[1], std::to_string(price[1]));
    for (size_t k = 0; k < selectSoldirAmountText.size(); ++k) {
        const std::string stock = std::to_string(h.hexagonSoldierAmount[k]);
        WriteText(selectSoldirAmountText[k], stock);
        WriteText(soldierAmountText[k], stock);
    }
}

const HexagonUIManager::Price& HexagonUIManager::PriceOf(int item) const {
    switch (item) {
        case kWorrior:
            return worriorPayment;
        case kArcher:
            return archerPayment;
        case kBomber:
            return bomberPayment;
        case kOgre:
            return ogrePayment;
        case kWizard:
            return wizardPayment;
        // Whatever isn't a soldier class is priced as the entry ticket, which matches the ticket
        // test in ButtonEvent_BuySoldier.
        default:
            return entryPayment;
    }
}

// While the caution is open, the handlers that ask this ignore their press, so the selection and
// the stocks behind the message stay put.
bool HexagonUIManager::CautionShown() const { return IsShown(cautionWindow); }

void HexagonUIManager::ShowCaution(int description) {
    if (pdata) WriteText(cautionText, pdata->GetDescription(description));
    SetShown(cautionWindow, true);
}

// The versus panel once an opponent is matched, else the match button.
void HexagonUIManager::ShowMainView() { SetShown(isMatching ? versus_Window : matchButton, true); }

// ---- Shop ----

void HexagonUIManager::ButtonEvent_Draft(int selectNum) {
    if (CautionShown() || selectNum < 0 || selectNum > kEntryTicketItem) return;
    // Stored before the redraw, since UIUpdateView takes the prices and the caption of button 2
    // from it.
    soldierSelectNumber = selectNum;
    DraftWindowProcess(selectNum);
    UIUpdateView();
}

void HexagonUIManager::DraftWindowProcess(int soldierType) {
    if (!pdata) return;
    // The shop takes the place of the match button or versus panel; ButtonEvent_DraftCancel brings
    // the right one back through ShowMainView.
    SetShown(versus_Window, false);
    SetShown(matchButton, false);
    SetShown(draftWindow, true);
    if (ValidClass(soldierType)) {
        const auto k = static_cast<size_t>(soldierType);
        WriteText(soldierNameText, pdata->GetDescription(kClassNames[k]));
        WriteText(buttonText[2], pdata->GetDescription(desc::kRecruitButton));
        ShowSprite(soldierBaseImage, soldierImages[k]);
        // The gauges belong to soldiers: for a ticket they aren't refilled, and the entry
        // description is shown instead.
        for (size_t g = 0; g < 2; ++g) FillGauge(gauges[g], kGauges[k][g]);
        SetShown(entryDescription, false);
    } else {
        WriteText(soldierNameText, pdata->GetDescription(desc::kEntryTicketName));
        WriteText(buttonText[2], pdata->GetDescription(desc::kBuyButton));
        WriteText(buttonText[9], pdata->GetDescription(desc::kLobbyCloseButton));
        ShowSprite(soldierBaseImage, entryImage);
        SetShown(entryDescription, true);
    }
}

void HexagonUIManager::ButtonEvent_BuySoldier() {
    if (CautionShown() || !pdata || !hdata) return;
    PlayerBaseData& p = *pdata;
    HexagonBaseData& h = *hdata;
    const Price& price = PriceOf(soldierSelectNumber);
    const bool ticket = !ValidClass(soldierSelectNumber);
    // Each refusal comes before the first charge, so a purchase never takes gold and then fails on
    // experience or stock. Only the first failing condition is reported, in the order gold,
    // experience, stock.
    if (p.currentGold < price[0]) return ShowCaution(desc::kNotEnoughGold);
    if (p.currentSpiritExp < price[1]) return ShowCaution(desc::kNotEnoughSpiritExp);
    if (ticket && h.hexagonEntryAmount >= kMaxStock) return ShowCaution(desc::kTicketsFull);
    if (!ticket && h.hexagonSoldierAmount[static_cast<size_t>(soldierSelectNumber)] >= kMaxStock)
        return ShowCaution(desc::kSoldierStockFull);
    // The flag gives the direction: false spends, true adds, as with the ticket below.
    MoneyCalculation(price[0], false);
    ExpCalculation(price[1], false);
    if (ticket) {
        EntryCalculation(1, true);
    } else {
        const auto k = static_cast<size_t>(soldierSelectNumber);
        h.hexagonSoldierAmount[k] = std::min(h.hexagonSoldierAmount[k] + 1, kMaxStock);
        WriteText(soldierAmountText[k], std::to_string(h.hexagonSoldierAmount[k]));
    }
    UIUpdateView();
}

void HexagonUIManager::ButtonEvent_DraftCancel() {
    if (CautionShown()) return;
    SetShown(draftWindow, false);
    ShowMainView();
    UIUpdateView();
}

// ---- Counters ----

void HexagonUIManager::Change(int slot, int& field, int amount, bool check) {
    const auto k = static_cast<size_t>(slot);
    CurrencyPopup popup = ApplyCurrencyChange(field, amount, check, true);
    // The cap applies to tickets alone and comes before ShowCurrencyChange, which is therefore
    // given the capped amount.
    if (slot == kEntrySlot) field = std::min(field, kMaxStock);
    // A purchase changes two or three counters; tying the sound to gold keeps it to one, clip 0
    // for a gain and clip 1 for spending.
    if (slot == kGoldSlot)
        if (AudioSource* sfx = sfxSource.get())
            if (const AudioClipRef& clip = soundClips[check ? 0 : 1]) sfx->PlayOneShot(clip);
    ShowCurrencyChange(popup, field, currentText[k].get(), aniText[k].get(), moneyAni[k].get());
}

void HexagonUIManager::MoneyCalculation(int money, bool check) {
    if (pdata) Change(kGoldSlot, pdata->currentGold, money, check);
}

void HexagonUIManager::ExpCalculation(int exp, bool check) {
    if (pdata) Change(kExpSlot, pdata->currentSpiritExp, exp, check);
}

void HexagonUIManager::EntryCalculation(int entry, bool check) {
    if (hdata) Change(kEntrySlot, hdata->hexagonEntryAmount, entry, check);
}

// ---- Sockets ----

void HexagonUIManager::ButtonEvent_SocketFriendly(int selectSocket) {
    if (!ValidSocket(selectSocket)) return;
    questionNumberTemp = SocketKind(selectSocket);
    if (CautionShown()) return;
    socketSelectNumber = selectSocket;
    // All buttons are freed first and DeployFriendlyProcess then blocks the chosen one; in the
    // other order the chosen socket would stay pressable.
    for (const Ref<Button>& b : socketButtons)
        if (Button* button = b.get()) button->interactable = true;
    DeployFriendlyProcess(selectSocket);
    UIUpdateView();
}

void HexagonUIManager::DeployFriendlyProcess(int socketNumber) {
    if (!pdata || !hdata || !ValidSocket(socketNumber)) return;
    const auto s = static_cast<size_t>(socketNumber);
    // Every mark goes up first, then the kind lowers its own. Mark i stands for class i + 1:
    // socket 5 is kind 1 and clears marks 2 and 3, Ogre and Wizard, while a kind 0 socket clears
    // none. Worrior has no mark.
    for (const Ref<GameObject>& mark : blockMarks) SetShown(mark, true);
    if (Button* b = socketButtons[s].get()) b->interactable = false;
    // The marks cover Archer, Bomber, Ogre, Wizard; a socket uncovers the classes it takes.
    const int kind = SocketKind(socketNumber);
    if (kind == 1) {
        SetShown(blockMarks[2], false);
        SetShown(blockMarks[3], false);
    } else if (kind == 2) {
        SetShown(blockMarks[0], false);
        SetShown(blockMarks[1], false);
    }
    // This is a reference into the shared data, so the else branch below really empties a socket
    // whose code it doesn't take.
    int& soldier = hdata->hexagonFriendlySockets[s];
    if (SocketTakes(socketNumber, soldier)) {
        ShowSprite(selectSoldierBaseImage, soldierImages[static_cast<size_t>(soldier)]);
        WriteText(selectSoldierNameText, pdata->GetDescription(kClassNames[soldier]));
    } else {
        soldier = kEmptySocket;
        ShowSprite(selectSoldierBaseImage, questionImages[static_cast<size_t>(kind)]);
        WriteText(selectSoldierNameText, pdata->GetDescription(desc::kEmptySocketName));
    }
    for (const Ref<GameObject>* hidden : {&matchButton, &versus_Window, &draftWindow, &draftRoot})
        SetShown(*hidden, false);
    SetShown(selectSoldierWindow, true);
    SetShown(selectSoldierRoot, true);
}

void HexagonUIManager::ButtonEvent_Depoly(int selectNum) {
    if (CautionShown() || !pdata || !hdata || !ValidClass(selectNum) || !ValidSocket(socketSelectNumber))
        return;
    HexagonBaseData& h = *hdata;
    const auto s = static_cast<size_t>(socketSelectNumber);
    const auto c = static_cast<size_t>(selectNum);
    int& soldier = h.hexagonFriendlySockets[s];
    // The stock must hold a soldier of the class, and choosing the class already placed changes
    // nothing, not even the stock.
    if (h.hexagonSoldierAmount[c] <= 0 || soldier == selectNum) return;
    // The replaced soldier goes back to stock before the new one is taken. With stocks of 3
    // Worrior and 2 Archer and room below the cap, replacing a Worrior by an Archer leaves 4 and
    // 1; at kMaxStock the returning one adds nothing.
    if (ValidClass(soldier)) {
        int& back = h.hexagonSoldierAmount[static_cast<size_t>(soldier)];
        back = std::min(back + 1, kMaxStock);
    }
    h.hexagonSoldierAmount[c] -= 1;
    soldier = selectNum;
    // The element was fixed for this socket in Start, so swapping soldiers during one visit can't
    // draw another one.
    h.hexagonFriendlyProperty[s] = propertyTemps[s];
    ShowSprite(friendlyPropertyBases[s], At(propertyImages, propertyTemps[s], emptyImage));
    ShowSprite(friendlySoliderBases[s], soldierImages[c]);
    ShowSprite(selectSoldierBaseImage, soldierImages[c]);
    WriteText(selectSoldierNameText, pdata->GetDescription(kClassNames[c]));
    UIUpdateView();
}

void HexagonUIManager::ButtonEvent_Empty() {
    if (!pdata || !hdata || !ValidSocket(socketSelectNumber)) return;
    HexagonBaseData& h = *hdata;
    const auto s = static_cast<size_t>(socketSelectNumber);
    int& soldier = h.hexagonFriendlySockets[s];
    // A full stock has no room for the soldier coming back: it is lost.
    if (ValidClass(soldier)) {
        int& back = h.hexagonSoldierAmount[static_cast<size_t>(soldier)];
        if (back <= kMaxStock - 1) back += 1;
    }
    soldier = kEmptySocket;
    // The code for an empty socket is no element, so the next Start draws a new one; until then
    // propertyTemps still holds this visit's.
    h.hexagonFriendlyProperty[s] = kEmptySocket;
    ShowSprite(friendlySoliderBases[s], soldierImages[kEmptySocket]);
    ShowSprite(friendlyPropertyBases[s], soldierImages[kEmptySocket]);
    WriteText(selectSoldierNameText, pdata->GetDescription(desc::kEmptySocketName));
    ShowSprite(selectSoldierBaseImage, At(questionImages, questionNumberTemp, emptyImage));
    UIUpdateView();
}

void HexagonUIManager::ButtonEvent_SelectSoldierCancel() {
    if (CautionShown()) return;
    // Deployments were written at once, so closing the window keeps them; this only restores the
    // view and frees the socket buttons.
    ShowMainView();
    SetShown(selectSoldierWindow, false);
    SetShown(selectSoldierRoot, false);
    SetShown(draftRoot, true);
    for (const Ref<Button>& b : socketButtons)
        if (Button* button = b.get()) button->interactable = true;
    UIUpdateView();
}

// ---- Matching and battle ----

void HexagonUIManager::ButtonEvent_Matching() {
    // Once SpawnUser has set isMatching, further presses are ignored.
    if (CautionShown() || isMatching) return;
    HexagonDataProcess* list = hData.get();
    // A named row at kLastRankedRow is taken as the sign that the list is filled; the size is
    // tested before that row is read.
    const bool noList = !list || list->userData.size() <= static_cast<size_t>(kLastRankedRow) ||
                        list->userData[kLastRankedRow].userName.empty();
    if (noList) return ShowCaution(desc::kNoOpponents);
    StartRoutine(SpawnUser());
}

int HexagonUIManager::PickOpponentRow() {
    HexagonBaseData& h = *hdata;
    const std::vector<HexagonUserData>& rows = hData->userData;
    int r = 0;
    if (h.hexagonClassIndex == kLowestClass) {
        // The row is taken before the counter moves. At 69 this gives row 69 and leaves 68; at 51
        // it gives row 51, the next step reaches 50, and the counter goes back to 69.
        r = h.hexagonLowRandomCount;
        if (--h.hexagonLowRandomCount <= kLowCounterEnd) h.hexagonLowRandomCount = kLowCounterStart;
    } else {
        r = std::max(h.hexagonHighRandomCount, 0);
        if (--h.hexagonHighRandomCount <= kHighCounterEnd) h.hexagonHighRandomCount = kHighCounterStart;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    // A counter from a damaged save still names a row of the list.
    r = std::clamp(r, 0, last);
    // The player must not meet their own row: in a list of 70, own row 30 becomes 31 and own row
    // 69 becomes 68.
    if (pdata && rows[static_cast<size_t>(r)].userName == RankingName(pdata->playerName))
        r = r < last ? r + 1 : r - 1;  // the player's own row at the list's end: the one above it
    return r;
}

void HexagonUIManager::CopyOpponent(const HexagonUserData& row) {
    HexagonBaseData& h = *hdata;
    h.hexagonUserName = row.userName;
    h.hexagonUserPoint = row.userPoint;
    h.hexagonUserLevel = std::min(row.userLevel, kMaxHeroLevel);
    // In the lowest class a much stronger opponent is brought down to 1 to 3 levels above the
    // player. At player level 10, level 13 stays and level 14 becomes 11 to 13. The cap still
    // holds, as the test needs a capped level at least 4 above the player's.
    if (h.hexagonClassIndex == kLowestClass && pdata && h.hexagonUserLevel >= pdata->currentLevel + 4)
        h.hexagonUserLevel = pdata->currentLevel + Random::Range(1, 4);
    h.hexagonWeaponIndex = row.weaponIndex;
    h.hexagonWeaponType = row.weaponType;
    h.hexagonShieldIndex = row.shieldIndex;
    h.hexagonArmorIndex = row.armorIndex;
    h.hexagonWeaponAttack = row.weaponAttack;
    h.hexagonShieldDefence = row.shieldDefence;
    h.hexagonGolemIndex = row.golemIndex;
    h.hexagonGolemLevel = row.golemLevel;
    h.hexagonMagicmonIndex = row.magicmonIndex;
    h.hexagonMagicmonLevel = row.magicmonLevel;
    h.hexagonUserSockets = row.sockets;
    // Elements aren't taken from the row; SpawnUser draws them for the filled sockets, and the
    // empty ones keep this value.
    h.hexagonUserProperty.fill(kEmptySocket);
}

Routine HexagonUIManager::SpawnUser() {
    // Set before the first wait, so a second press during the routine can't start another match.
    isMatching = true;
    SetShown(matchButton, false);
    HexagonEquipment* equip = hEquip.get();
    if (Transform* at = equip ? DisplayOf(equip->userPosition) : nullptr; userSpawnFx && at)
        Instantiate(userSpawnFx, at->position(), Quaternion::identity());
    co_await Seconds(0.2f);

    // Checked after the wait, because the data could have gone in the meantime and PickOpponentRow
    // relies on a non-empty list.
    if (!hdata || !hData || hData->userData.empty()) co_return;
    randomNumberTemp = PickOpponentRow();
    CopyOpponent(hData->userData[static_cast<size_t>(randomNumberTemp)]);
    HexagonBaseData& h = *hdata;
    // The pointer is fetched anew, since the one from before the wait may no longer be valid.
    if ((equip = hEquip.get()))
        equip->MountingCharacter(h.hexagonArmorIndex, DisplayOf(equip->userPosition),
                                 HexagonEquipment::kUserDisplay, h.hexagonWeaponType, h.hexagonWeaponIndex,
                                 h.hexagonShieldIndex);
    co_await Seconds(0.2f);

    for (int i = 0; i < kArmySockets; ++i) {
        const auto k = static_cast<size_t>(i);
        const int soldier = h.hexagonUserSockets[k];
        if (soldier == kEmptySocket) continue;
        // The draw gives 0, 1 or 2, so it can index propertyImages directly, while the soldier
        // code comes from the ranking row and goes through At with its fallback.
        h.hexagonUserProperty[k] = Random::Range(0, 3);
        ShowSprite(userPropertyBases[k], propertyImages[static_cast<size_t>(h.hexagonUserProperty[k])]);
        ShowSprite(userSoliderBases[k], At(soldierImages, soldier, emptyImage));
    }
    SetShown(versus_Window, true);
    UIUpdateView();
}

void HexagonUIManager::ButtonEvent_StartBattle() {
    if (CautionShown() || !hdata) return;
    // The battle builds the opponent from the matched profile: there is none before a match.
    if (!isMatching || hdata->hexagonUserLevel <= 0) {
        Log::Warning("HexagonUIManager: the battle needs a matched opponent first");
        return;
    }
    if (hdata->hexagonEntryAmount < 1) return ShowCaution(desc::kNoEntryTicket);
    // The ticket is taken only once every check has passed, and without the counter animation, as
    // the scene changes right after.
    hdata->hexagonEntryAmount -= 1;
    LoadScene(kRankedBattleScene);
}

// ---- Ranking window and leaving ----

void HexagonUIManager::ButtonEvent_OpenRankingWindow() {
    if (HexagonRankingManager* r = rManager.get()) r->RankingDataInput();
    SetShown(rankingWindow, true);
}

void HexagonUIManager::ButtonEvent_CloseRankingWindow() { SetShown(rankingWindow, false); }

void HexagonUIManager::ButtonEvent_OpenGoHomeWindow() { SetShown(goToVillageWindow, true); }

void HexagonUIManager::ButtonEvent_GoToVillageCancel() { SetShown(goToVillageWindow, false); }

void HexagonUIManager::ButtonEvent_GoToVillage() {
    // Both saves come before LoadScene, so what was bought and deployed in the lobby is handed to
    // them before leaving it.
    if (pdata) pdata->DataSave();
    if (hdata) hdata->HexagonDataSave();
    LoadScene(kVillageScene);
}

}  // namespace vrpg
