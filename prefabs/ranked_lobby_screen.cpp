/*
 * Builds the lobby canvas in code and hands a HexagonUIManager the pieces it drives. The manager
 * goes on the canvas first, because the builders store labels, images and windows in its fields
 * and bind button presses to its methods. Array indices tie the two sides together: a socket
 * number or class code picks the widget, the bound argument and the field alike. Positions are
 * canvas coordinates for panels and for the widgets inside them. Later widgets are drawn over
 * earlier ones, so the order of the builders matters.
 */
#include "prefabs/ranked_lobby_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "ranked/hexagon_ui_manager.h"

namespace vrpg {

namespace {
// Pictures by class code (the last is the empty socket), by socket kind and by element.
constexpr const char* kSoldierSprites[6] = {"Worrior", "Archer", "Bomber", "Ogre", "Wizard", "Empty"};
// Indexed by socket kind, whose order differs from the class codes: 1 is the Ogre/Wizard socket
// here, while class 1 is the Archer. A class code must not be used as an index into this table.
constexpr const char* kQuestionSprites[3] = {"WorriorSocket", "OgreWizardSocket", "ArcherSocket"};
constexpr const char* kElementSprites[3] = {"Element1", "Element2", "Element3"};

// Where each army socket sits: the front row of Worrior sockets, the middle Ogre/Wizard
// sockets and the back row of Archer sockets.
Vector2 SocketPlace(int socket, float left) {
    // Sockets 0 to 4 take the default case, 100 apart from `left`: socket 2 with left 100 lands at
    // {300, 340}. The six behind them have uneven gaps and are listed one by one. A further socket
    // needs its own case, or the default would put it far out on the front row.
    switch (socket) {
        case 5:
            return {left + 100, 420};
        case 8:
            return {left + 300, 420};
        case 6:
            return {left, 500};
        case 7:
            return {left + 100, 500};
        case 9:
            return {left + 300, 500};
        case 10:
            return {left + 400, 500};
        default:
            return {left + 100.0f * static_cast<float>(socket), 340};
    }
}

// Each price is a pair, and the shop window shows two price rows, Gold and Spirit EXP. Worrior,
// Archer and the entry ticket cost nothing in the second part.
void SetPrices(HexagonUIManager& lobby) {
    lobby.worriorPayment = {300, 0};
    lobby.archerPayment = {400, 0};
    lobby.bomberPayment = {500, 30};
    lobby.ogrePayment = {900, 120};
    lobby.wizardPayment = {1000, 150};
    lobby.entryPayment = {500, 0};
}

// Builds one row per currency: a fixed caption, the current amount and a popup text with its own
// animation. The row number is also the index into currentText, aniText and moneyAni, so the three
// must stay in the order of `names`.
void BuildCounters(GameObject& canvas, HexagonUIManager& lobby) {
    GameObject& hud = UiPanel(canvas, "LobbyCounters", {1060, 660}, {420, 110});
    const char* names[3] = {"Gold", "SpiritExp", "Entry"};
    const char* captions[3] = {"Gold", "Spirit EXP", "Tickets"};
    const ClipRef popup = MakeClip("Money_Ani", 1.0f);
    for (size_t i = 0; i < 3; ++i) {
        // Rows step down by 32 from 695, giving 695, 663 and 631, which keeps all three inside the
        // panel's 605 to 715.
        const float y = 695 - 32.0f * static_cast<float>(i);
        const std::string name = names[i];
        UiLabel(hud, name + "Label", captions[i], {920, y}, {140, 30});
        lobby.currentText[i] = &UiLabel(hud, name + "Text", "", {1050, y}, {120, 30});
        Text& pop = UiLabel(hud, name + "Popup", "", {1180, y}, {100, 30});
        auto& ani = pop.gameObject().AddComponent<Animation>();
        // The popup starts blank, so its clip must wait until it is played for a change in the
        // amount.
        ani.playAutomatically = false;
        ani.AddClip(popup);
        lobby.aniText[i] = &pop;
        lobby.moneyAni[i] = &ani;
    }
}

// Lays out the player's sockets. Number s selects the place, the button, the soldier picture and
// the element mark, so one index is enough to redraw a socket.
void BuildArmy(GameObject& canvas, HexagonUIManager& lobby) {
    GameObject& army = UiPanel(canvas, "ArmyPanel", {300, 420}, {560, 300});
    lobby.dispositionText = &UiLabel(army, "DispositionText", "", {300, 550}, {500, 34});
    for (int s = 0; s < kArmySockets; ++s) {
        const auto k = static_cast<size_t>(s);
        Button& socket = UiButton(army, "Socket" + std::to_string(s), "", SocketPlace(s, 100), {90, 60});
        // All sockets share one method and are told apart only by the bound number s.
        socket.onClick.BindMethod(lobby, method::kButtonEvent_SocketFriendly, s);
        lobby.socketButtons[k] = &socket;
        // The button's own image doubles as the soldier picture, so a change of sprite shows on
        // the button itself.
        lobby.friendlySoliderBases[k] = socket.gameObject().GetComponent<Image>();
        // The mark's centre is 40 right of and 24 above the socket's: socket 0 sits at {100, 340}
        // and its mark at {140, 364}, over the corner of the 90 by 60 button.
        Image* element =
            UiPanel(army, "SocketElement" + std::to_string(s), SocketPlace(s, 140) + Vector2{0, 24}, {20, 20})
                .GetComponent<Image>();
        element->raycastTarget = false;  // the mark sits on the socket's corner and must not cover it
        lobby.friendlyPropertyBases[k] = element;
    }
}

// Builds the row of goods at the bottom and the purchase window, which serves every item: name,
// picture and prices are single fields refilled for the chosen one.
void BuildShop(GameObject& canvas, HexagonUIManager& lobby) {
    GameObject& root = UiPanel(canvas, "DraftRoot", {300, 130}, {560, 170});
    lobby.draftRoot = &root;
    lobby.buttonText[8] = &UiLabel(root, "BarracksText", "", {300, 195}, {500, 30});
    for (int item = 0; item <= kEntryTicketItem; ++item) {
        // Items are 80 wide and 90 apart, so 10 stays free between neighbours: item 0 is centred
        // at 75, item 1 at 165.
        const float x = 75 + 90.0f * static_cast<float>(item);
        Button& b = UiButton(root, "DraftItem" + std::to_string(item), "", {x, 140}, {80, 50});
        b.onClick.BindMethod(lobby, method::kButtonEvent_Draft, item);
        b.gameObject().GetComponent<Image>()->sprite =
            item < kSoldierClasses ? kSoldierSprites[item] : "EntryTicket";
        // Only soldiers get a stock label here. The ticket has no slot in soldierAmountText; its
        // amount belongs to the counters' third row.
        if (item < kSoldierClasses)
            lobby.soldierAmountText[static_cast<size_t>(item)] =
                &UiLabel(root, "DraftStock" + std::to_string(item), "", {x, 90}, {80, 30});
    }

    GameObject& window = UiPanel(canvas, "DraftWindow", {960, 380}, {560, 420});
    lobby.draftWindow = &window;
    lobby.soldierNameText = &UiLabel(window, "SoldierNameText", "", {960, 560}, {500, 36});
    lobby.soldierBaseImage = UiPanel(window, "SoldierImage", {800, 470}, {100, 100}).GetComponent<Image>();
    lobby.gauges[0] = &UiGauge(window, "PowerGauge", {1020, 490}, {260, 18});
    lobby.gauges[1] = &UiGauge(window, "SpeedGauge", {1020, 450}, {260, 18});
    // Lies over both gauges: it spans 435 to 505 in height and the gauges are centred at 490 and
    // 450. It is the ticket's counterpart to a soldier's power and speed.
    GameObject& note = UiPanel(window, "EntryDescription", {1020, 470}, {260, 70});
    note.GetComponent<Image>()->sprite = "EntryTicketNote";
    lobby.entryDescription = &note;
    UiLabel(window, "PriceGoldLabel", "Gold", {860, 410}, {160, 30});
    lobby.paymentText[0] = &UiLabel(window, "PriceGoldText", "", {1040, 410}, {160, 30});
    UiLabel(window, "PriceExpLabel", "Spirit EXP", {860, 375}, {160, 30});
    lobby.paymentText[1] = &UiLabel(window, "PriceExpText", "", {1040, 375}, {160, 30});
    Button& buy = UiButton(window, "BuyButton", "", {860, 210}, {200, 60});
    buy.onClick.BindMethod(lobby, method::kButtonEvent_BuySoldier);
    // buttonText holds plain labels as well as button captions, and its slots are spread over
    // several builders. Slots 0 to 12 are each filled once, so a new caption needs a number of its
    // own.
    lobby.buttonText[2] = &UiCaption(buy);
    Button& close = UiButton(window, "DraftCloseButton", "", {1080, 210}, {200, 60});
    close.onClick.BindMethod(lobby, method::kButtonEvent_DraftCancel);
    lobby.buttonText[9] = &UiCaption(close);
}

// Builds the hint shown for choosing a socket and the window that fills or empties the chosen one.
// The Deploy buttons pass only a class code, so the manager itself has to remember which socket
// was pressed.
void BuildSocketWindow(GameObject& canvas, HexagonUIManager& lobby) {
    GameObject& root = UiPanel(canvas, "SelectSoldierRoot", {960, 130}, {560, 170});
    lobby.selectSoldierRoot = &root;
    lobby.buttonText[4] = &UiLabel(root, "DeployHint", "", {960, 140}, {500, 34});

    GameObject& window = UiPanel(canvas, "SelectSoldierWindow", {960, 420}, {560, 340});
    lobby.selectSoldierWindow = &window;
    lobby.buttonText[7] = &UiLabel(window, "SocketWindowTitle", "", {960, 570}, {500, 30});
    lobby.selectSoldierNameText = &UiLabel(window, "SelectSoldierNameText", "", {1010, 520}, {300, 34});
    lobby.selectSoldierBaseImage =
        UiPanel(window, "SelectSoldierImage", {800, 520}, {60, 60}).GetComponent<Image>();
    // Kept beyond the loop because the block marks reuse these places. Mark m covers choice m + 1,
    // so mark 0 lies on the Archer at x 840 and the Worrior has no mark. At 104 by 64 a mark
    // overlaps its 100 by 60 button by 2 on each side.
    Vector2 choice[kSoldierClasses];
    for (int c = 0; c < kSoldierClasses; ++c) {
        choice[c] = {720 + 120.0f * static_cast<float>(c), 430};
        Button& b = UiButton(window, "Deploy" + std::to_string(c), "", choice[c], {100, 60});
        b.onClick.BindMethod(lobby, method::kButtonEvent_Depoly, c);
        b.gameObject().GetComponent<Image>()->sprite = kSoldierSprites[c];
        lobby.selectSoldirAmountText[static_cast<size_t>(c)] =
            &UiLabel(window, "DeployStock" + std::to_string(c), "", choice[c] - Vector2{0, 50}, {100, 30});
    }
    // Drawn over the Archer, Bomber, Ogre and Wizard choices, so a covered one takes no press.
    for (size_t m = 0; m < 4; ++m)
        lobby.blockMarks[m] = &UiPanel(window, "BlockMark" + std::to_string(m), choice[m + 1], {104, 64});
    Button& empty = UiButton(window, "EmptyButton", "", {860, 300}, {200, 60});
    empty.onClick.BindMethod(lobby, method::kButtonEvent_Empty);
    lobby.buttonText[5] = &UiCaption(empty);
    Button& cancel = UiButton(window, "SocketCancelButton", "", {1080, 300}, {200, 60});
    cancel.onClick.BindMethod(lobby, method::kButtonEvent_SelectSoldierCancel);
    lobby.buttonText[12] = &UiCaption(cancel);
}

// Builds the match button and, over it, the versus panel with the opponent's army and the start
// button.
void BuildVersus(GameObject& canvas, HexagonUIManager& lobby) {
    Button& match = UiButton(canvas, "MatchButton", "", {960, 420}, {260, 80});
    match.onClick.BindMethod(lobby, method::kButtonEvent_Matching);
    lobby.matchButton = &match.gameObject();
    lobby.buttonText[1] = &UiCaption(match);

    GameObject& versus = UiPanel(canvas, "VersusWindow", {960, 400}, {560, 360});
    lobby.versus_Window = &versus;
    lobby.versusText[0] = &UiLabel(versus, "PlayerVersusText", "", {820, 540}, {240, 60});
    lobby.versusText[1] = &UiLabel(versus, "UserVersusText", "", {1100, 540}, {240, 60});
    for (int s = 0; s < kArmySockets; ++s) {
        const auto k = static_cast<size_t>(s);
        // Uses the same layout as the player's army, moved to left 730 and down by 20, so socket
        // numbers match on both sides. These sockets are plain panels without a press, so their
        // element marks need no raycast change.
        const Vector2 at = SocketPlace(s, 730) + Vector2{0, -20};
        lobby.userSoliderBases[k] =
            UiPanel(versus, "UserSocket" + std::to_string(s), at, {80, 50}).GetComponent<Image>();
        lobby.userPropertyBases[k] =
            UiPanel(versus, "UserElement" + std::to_string(s), at + Vector2{30, 20}, {20, 20})
                .GetComponent<Image>();
    }
    Button& start = UiButton(versus, "StartBattleButton", "", {960, 260}, {260, 70});
    start.onClick.BindMethod(lobby, method::kButtonEvent_StartBattle);
    lobby.buttonText[6] = &UiCaption(start);
}

// Builds the corner buttons, the leave question and the caution message. It runs last so that the
// two windows are drawn over everything else on the canvas.
void BuildSmallWindows(GameObject& canvas, HexagonUIManager& lobby) {
    Button& ranking = UiButton(canvas, "RankingButton", "", {110, 660}, {180, 60});
    ranking.onClick.BindMethod(lobby, method::kButtonEvent_OpenRankingWindow);
    lobby.buttonText[0] = &UiCaption(ranking);
    Button& leave = UiButton(canvas, "LeaveButton", "", {510, 660}, {180, 60});
    leave.onClick.BindMethod(lobby, method::kButtonEvent_OpenGoHomeWindow);
    lobby.buttonText[10] = &UiCaption(leave);

    GameObject& cover = UiCover(canvas, "GoToVillageWindow");
    GameObject& home = UiPanel(cover, "GoToVillagePanel", {640, 360}, {620, 220});
    // The field keeps the cover, not the inner panel: the panel and both buttons are its children,
    // so switching the cover switches the whole question.
    lobby.goToVillageWindow = &cover;
    Button& go = UiButton(home, "GoToVillageButton", "", {520, 340}, {220, 70});
    go.onClick.BindMethod(lobby, method::kButtonEvent_GoToVillage);
    lobby.buttonText[11] = &UiCaption(go);
    Button& stay = UiButton(home, "GoToVillageCancelButton", "", {760, 340}, {220, 70});
    stay.onClick.BindMethod(lobby, method::kButtonEvent_GoToVillageCancel);
    lobby.buttonText[3] = &UiCaption(stay);

    lobby.cautionWindow = &UiMessageWindow(canvas, "LobbyCautionWindow", lobby.cautionText);
}
}  // namespace

// Fills the manager's prices, pictures and sounds, then runs the builders. The returned reference
// is the canvas's own component and lives only as long as the canvas object does.
HexagonUIManager& BuildRankedLobbyScreen(GameObject& canvas) {
    HexagonUIManager& lobby = canvas.AddComponent<HexagonUIManager>();
    SetPrices(lobby);
    // All six entries are copied, including the empty-socket picture at index 5, one past the last
    // class code.
    for (size_t i = 0; i < 6; ++i) lobby.soldierImages[i] = kSoldierSprites[i];
    for (size_t i = 0; i < 3; ++i) {
        lobby.questionImages[i] = kQuestionSprites[i];
        lobby.propertyImages[i] = kElementSprites[i];
    }
    lobby.emptyImage = "Blank";
    lobby.entryImage = "EntryTicket";
    lobby.userSpawnFx = MakePrefab("UserSpawnFx", [](GameObject&) {});
    lobby.soundClips = {MakeAudioClip("Money_Get", 0.6f), MakeAudioClip("Money_Spend", 0.6f)};
    auto& sfx = canvas.AddComponent<AudioSource>();
    sfx.playOnAwake = false;
    lobby.sfxSource = &sfx;

    BuildCounters(canvas, lobby);
    BuildArmy(canvas, lobby);
    BuildShop(canvas, lobby);
    BuildVersus(canvas, lobby);
    // Comes after the shop and versus builders because its window overlaps theirs in the same
    // middle area and has to be drawn on top.
    BuildSocketWindow(canvas, lobby);
    BuildSmallWindows(canvas, lobby);
    return lobby;
}

}  // namespace vrpg
