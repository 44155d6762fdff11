/*
 * Assembles the ranked lobby around one HexagonUIManager, which the screen builder creates and the
 * later steps extend with displays, a ranking window, class help and ad offers. One
 * HexagonDataProcess holds the opponent list, and both the lobby and the ranking manager point to
 * that same list, so they work from the same rows. The screen has to be built first, because the
 * ad offers hang on its shop window and the caution window is raised at the end. Most texts are
 * created empty and passed to the components by reference.
 */
#include "scenes/ranked_lobby_scene.h"

#include <string>

#include "core/equipment/equipment_manager.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/hero_models.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/ranked_lobby_screen.h"
#include "prefabs/ui_kit.h"
#include "ranked/hexagon_ads.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_equipment.h"
#include "ranked/hexagon_info.h"
#include "ranked/hexagon_rank_user_data.h"
#include "ranked/hexagon_ranking_manager.h"
#include "ranked/hexagon_ui_manager.h"
#include "ranked/ranking_rules.h"

namespace vrpg {

namespace {
constexpr int kRankingWindowRows = 10;

// The list the lobby ranks and matches against until the service's reply replaces it: the
// same rows a new service starts with, 690 points down to 0.
std::vector<HexagonUserData> FallbackRows() {
    std::vector<HexagonUserData> rows;
    for (int i = 0; i < kFallbackRankingRows; ++i) {
        HexagonUserData row = DefaultRankingRow(i);
        // This overwrites the points of the default row. With 70 rows, row 34 gets (70 - 1 - 34) *
        // 10 = 350, and the list comes out already sorted from highest to lowest.
        row.userPoint = (kFallbackRankingRows - 1 - i) * 10;
        rows.push_back(row);
    }
    return rows;
}

// Makes names by appending a number from zero: "Class" with a count of 3 gives Class0, Class1 and
// Class2. A count of zero gives an empty list.
std::vector<std::string> Numbered(const char* stem, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// Puts the equipment component on the canvas and gives it two standing places, the player's at x
// -2 and the opponent's at x 2, before its model lists are filled.
HexagonEquipment& BuildDisplays(GameObject& canvas) {
    auto& equip = canvas.AddComponent<HexagonEquipment>();
    GameObject* player = NewObject("PlayerDisplay");
    player->transform().SetPosition({-2, 0, 0});
    GameObject* user = NewObject("UserDisplay");
    user->transform().SetPosition({2, 0, 0});
    equip.playerPosition = player;
    equip.userPosition = user;
    // The initialisers are matched by position, so their order must follow the fields of
    // HeroModelLists; swapping swords and axes here would mix up the two lists.
    HeroModelLists models{equip.playerEquip, equip.baseWeapon, equip.swords,
                          equip.axes,        equip.maces,      equip.shields};
    FillHeroModelLists(models);
    return equip;
}

// Builds the ranking table in three bands: headers, the player's own line and ten rows. The
// ranking manager receives the texts and icons, while the lobby receives the window itself,
// because the lobby handles closing it.
HexagonRankingManager& BuildRankingWindow(GameObject& canvas, HexagonUIManager& lobby) {
    auto& ranking = canvas.AddComponent<HexagonRankingManager>();
    ranking.classImages = Numbered("Class", kRankingClasses);
    ranking.equipmetImages = Numbered("Armor", kOutfitCount);
    // Over the whole screen, so nothing under it takes a press while it is open.
    GameObject& cover = UiCover(canvas, "RankingWindow");
    GameObject& window = UiPanel(cover, "RankingPanel", {640, 360}, {1000, 660});
    // The lobby gets the cover, not the panel inside it, so that switching this one object takes
    // the panel and its rows with it.
    lobby.rankingWindow = &cover;
    ranking.windowText[0] = &UiLabel(window, "RankingTitle", "", {640, 665}, {600, 36});
    ranking.windowText[1] = &UiLabel(window, "LevelHeader", "", {420, 625}, {120, 30});
    ranking.windowText[2] = &UiLabel(window, "PointsHeader", "", {900, 625}, {160, 30});
    const char* own[5] = {"PlayerRanking", "PlayerLevel", "PlayerClass", "PlayerName", "PlayerPoints"};
    // Runs in step with the names above. The x values repeat those of the rows below, so columns
    // line up: the player's level and each row's LevelText both sit at 420.
    const float ownX[5] = {200, 420, 560, 720, 900};
    for (size_t i = 0; i < 5; ++i)
        ranking.playerRankingText[i] = &UiLabel(window, own[i], "", {ownX[i], 585}, {150, 30});
    ranking.playerClassBase = UiPanel(window, "PlayerClassIcon", {160, 585}, {30, 30}).GetComponent<Image>();
    ranking.playerequipmetBase =
        UiPanel(window, "PlayerArmorIcon", {120, 585}, {30, 30}).GetComponent<Image>();

    GameObject* contents = NewObject("Contents", &window.transform());
    ranking.contents = contents;
    // Rows 42 high at a pitch of 46 leave a gap of 4. The last one is at 540 - 46 * 9 = 126, above
    // the close button at y 60.
    for (int k = 0; k < kRankingWindowRows; ++k) {
        const float y = 540 - 46.0f * static_cast<float>(k);
        const std::string n = std::to_string(k);
        GameObject& row = UiPanel(*contents, "RankRow" + n, {640, y}, {940, 42});
        auto& view = row.AddComponent<HexagonRankUserData>();
        // Ranks count from one while k counts from zero. A row stands for a fixed rank, so its
        // class is settled here, and the rank label below is written once and not passed to the
        // view.
        view.classNameIndex = RankingClassOf(k + 1, kLowestClass);
        UiLabel(row, "RankText", std::to_string(k + 1), {200, y}, {60, 34});
        // The slots of userTexts are 0 for level, 1 for name and 2 for points; the class text has
        // a field of its own between them on screen.
        view.userTexts[0] = &UiLabel(row, "LevelText", "", {420, y}, {120, 34});
        view.classText = &UiLabel(row, "ClassText", "", {560, y}, {160, 34});
        view.userTexts[1] = &UiLabel(row, "NameText", "", {720, y}, {200, 34});
        view.userTexts[2] = &UiLabel(row, "PointsText", "", {900, y}, {140, 34});
        view.userEquipBaseImage = UiPanel(row, "ArmorIcon", {120, y}, {30, 30}).GetComponent<Image>();
    }
    Button& close = UiButton(window, "RankingCloseButton", "OK", {640, 60}, {180, 50});
    close.onClick.BindMethod(lobby, method::kButtonEvent_CloseRankingWindow);
    return ranking;
}

// Builds the "?" button and the window explaining the classes. The component sits on the canvas,
// outside the window, and answers both the opening and the closing button.
void BuildClassHelp(GameObject& canvas) {
    auto& info = canvas.AddComponent<hexagonInfo>();
    Button& open = UiButton(canvas, "InfoButton", "?", {310, 660}, {100, 60});
    open.onClick.BindMethod(info, method::kButtonEvent_OpenInfoWindow);
    GameObject& cover = UiCover(canvas, "InfoWindow");
    GameObject& window = UiPanel(cover, "InfoPanel", {640, 360}, {900, 660});
    info.infoWindow = &cover;
    info.infoText[0] = &UiLabel(window, "InfoTitle", "", {640, 665}, {600, 34});
    info.infoText[1] = &UiLabel(window, "InfoText", "", {640, 628}, {800, 34});
    info.pointText[0] = &UiLabel(window, "WinPointsText", "", {440, 592}, {380, 30});
    info.pointText[1] = &UiLabel(window, "LossPointsText", "", {840, 592}, {380, 30});
    for (size_t i = 0; i < kRankingClasses; ++i) {
        // Row 2, for instance, lies at 550 - 84 = 466. Eleven rows fit; a twelfth at y 88 would
        // run into the close button, whose top edge is at y 80.
        const float y = 550 - 42.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        info.classText[i] = &UiLabel(window, "ClassName" + n, "", {400, y}, {260, 34});
        info.classGoldText[i] = &UiLabel(window, "ClassGold" + n, "", {650, y}, {220, 34});
        info.classExpText[i] = &UiLabel(window, "ClassExp" + n, "", {880, y}, {200, 34});
    }
    Button& close = UiButton(window, "InfoCloseButton", "OK", {640, 55}, {180, 50});
    close.onClick.BindMethod(info, method::kButtonEvent_CloseInfoWindow);
}

// The ad offer in two places: beside the army and in the shop window.
void BuildAdOffers(GameObject& canvas, HexagonUIManager& lobby) {
    auto& ads = canvas.AddComponent<HexagonAds>();
    ads.itemImages = {"EntryTicket", "Wood", "MinePowder", "MineTool", "FishBait", "Leather", "RaceTicket"};
    // The shop window must already have been set by the lobby screen, since the second offer is
    // built directly on it.
    GameObject* parents[2] = {&canvas, lobby.draftWindow.get()};
    // Between the top buttons and the counters, and above the shop window's buttons.
    const Vector2 places[2] = {{725, 650}, {960, 285}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // Everything in an offer is placed relative to this point, so moving an entry in places
        // moves the whole offer.
        const Vector2 at = places[i];
        GameObject& offer = UiPanel(*parents[i], "AdOffer" + n, at, {240, 60});
        ads.itemBaseImages[i] =
            UiPanel(offer, "AdItemImage" + n, at + Vector2{-100, 0}, {36, 36}).GetComponent<Image>();
        Button& watch = UiButton(offer, "AdButton" + n, "", at + Vector2{10, 0}, {170, 50});
        // Both offers call the same method on the same component, so the two buttons lead to one
        // shared handler.
        watch.onClick.BindMethod(ads, method::kOnGetMorePointsClicked);
        ads.adsButtons[i] = &watch;
        ads.adsItemTexts[i] = &UiCaption(watch);
        ads.adsInfoTexts[i] = &UiLabel(offer, "AdInfoText" + n, "", at + Vector2{0, 42}, {300, 24});
        GameObject& loading = UiPanel(offer, "AdLoading" + n, at + Vector2{105, 0}, {24, 24});
        loading.GetComponent<Image>()->sprite = "LoadingCircle";
        ads.loadingCircles[i] = &loading;
    }
}
}  // namespace

void BuildRankedLobbyScene() {
    BuildStateObject(*NewObject("DataManager"));
    GameObject& ui = UiRoot("UIManager");
    ui.SetTag(kUIManagerTag);
    HexagonUIManager& lobby = BuildRankedLobbyScreen(ui);

    auto& list = ui.AddComponent<HexagonDataProcess>();
    // Filled before anything is linked to it, so the lobby and the ranking have rows to work with
    // even if no reply ever arrives.
    list.userData = FallbackRows();
    lobby.hData = &list;
    lobby.hEquip = &BuildDisplays(ui);
    HexagonRankingManager& ranking = BuildRankingWindow(ui, lobby);
    ranking.hData = &list;
    // The link runs both ways: the ranking manager reads the list, and the list knows which
    // ranking manager belongs to it.
    list.hManager = &ranking;
    lobby.rManager = &ranking;
    BuildClassHelp(ui);
    BuildAdOffers(ui, lobby);
    // Last, so the caution window and the quit dialog lie over everything else.
    if (GameObject* caution = lobby.cautionWindow.get()) caution->transform().SetAsLastSibling();
    BuildQuitDialog(ui);
}

}  // namespace vrpg
