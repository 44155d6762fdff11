/*
 * Builds the potion workshop's screen and the card game that goes with making a potion. The
 * facility frame supplies the window and carries the manager; selection buttons, stock lines and
 * one upgrade panel per kind follow, then the shared description and cost lines. The manager finds
 * its widgets by array index, so the numbers used here are its contract with the screen. The card
 * table is built last, since it and the manager point at each other.
 */
#include "prefabs/potion_workshop_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_magic_potion.h"
#include "facilities/posion_card_controller.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
struct PanelLayout {
    const char* name;
    const char* button;  // the upgrade buttons' name stem
    int slots;
    // Gauges 0 to 2 are recovery, 3 to 5 attack and 6 to 10 healing, which is not the order of the
    // kinds. A changed slot count shifts the ranges after it.
    int firstGauge;  // gauges run recovery, attack, healing
    // Across the three rows each index from 0 to 11 occurs once, so no panel overwrites another's
    // label.
    int labels[4];   // the panel's fixed labels
};
// By kind: recovery, healing, attack.
constexpr PanelLayout kPanels[3] = {{"RecoveryPanel", "Recovery", 3, 0, {0, 1, 2, 6}},
                                    {"HealingPanel", "Healing", 5, 6, {8, 9, 10, 11}},
                                    {"AttackPanel", "Attack", 3, 3, {3, 4, 5, 7}}};
// The upgrade buttons' handlers, by kind and slot.
constexpr const char* kUpHandlers[3][5] = {
    {method::kButtonEvent_RecoveryUp01, method::kButtonEvent_RecoveryUp02, method::kButtonEvent_RecoveryUp03},
    {method::kButtonEvent_HealingUp01, method::kButtonEvent_HealingUp02, method::kButtonEvent_HealingUp03,
     method::kButtonEvent_HealingUp04, method::kButtonEvent_HealingUp05},
    {method::kButtonEvent_AttackUp01, method::kButtonEvent_AttackUp02, method::kButtonEvent_AttackUp03}};

// Builds one kind's panel from its layout row and leaves it hidden.
void BuildKindPanel(GameObject& w, Manager_MagicPotion& potion, int kind) {
    const PanelLayout& l = kPanels[kind];
    GameObject& panel = UiPanel(w, l.name, {360, 330}, {440, 460});
    potion.PotionWindows[static_cast<size_t>(kind)] = &panel;
    for (int i = 0; i < 4; ++i)
        potion.potionExplanText[static_cast<size_t>(l.labels[i])] =
            &ScreenLabel(panel, std::string(l.name) + "Label" + std::to_string(i),
                         {360, 530 - 34.0f * static_cast<float>(i)}, {400, 30});
    for (int s = 0; s < l.slots; ++s) {
        const std::string n = std::to_string(s + 1);
        // Rows step down by 56: slot 1 is at y 380, and healing's slot 5 at 156.
        const float y = 380 - 56.0f * static_cast<float>(s);
        Button& up = UiButton(panel, std::string(l.button) + "Up" + n, "", {460, y}, {160, 48});
        // Recovery and attack fill three of the five handler columns and the rest are null;
        // l.slots keeps the loop off those.
        up.onClick.BindMethod(potion, kUpHandlers[kind][s]);
        // Appended, not indexed, so the position depends on the panels being built in kind order:
        // recovery 0 to 2, healing 3 to 7, attack 8 to 10. Healing's first slot is thus text 3 but
        // gauge 6.
        potion.upButtonText.emplace_back(&UiCaption(up));
        UiLabel(panel, std::string(l.button) + "Slot" + n, "Slot " + n, {220, y}, {100, 40});
        potion.gaugeImages[static_cast<size_t>(l.firstGauge + s)] =
            &UiGauge(panel, std::string(l.button) + "Gauge" + n, {330, y}, {120, 16});
    }
    panel.SetActive(false);
}

// The card table: on the hub, above the workshop's window, shown by the workshop's make.
void BuildCardTable(GameObject& hub, Manager_MagicPotion& potion) {
    GameObject& table = UiPanel(hub, "CardTable", {640, 360}, {1000, 600});
    table.SetActive(false);
    PosionCardController& game = table.AddComponent<PosionCardController>();
    game.cardTableRoot = &table;
    game.mPotion = &potion;
    potion.cardTableRoot = &table;
    static const char* const kFaces[PosionCardController::kPairs] = {"Sun",  "Moon", "Star",
                                                                     "Leaf", "Drop", "Flame"};
    // One face per pair, so images may hold no more entries than kPairs.
    for (size_t i = 0; i < game.images.size(); ++i) game.images[i] = kFaces[i];

    GameObject& score = UiPanel(table, "ScoreTable", {640, 610}, {900, 80});
    game.scoreTable = &score;
    game.scoreText[0] = &UiLabel(score, "MissLabel", "", {300, 620}, {200, 36});
    game.scoreText[1] = &UiLabel(score, "MissCount", "", {440, 620}, {120, 36});
    game.scoreText[2] = &UiLabel(score, "PairLabel", "", {760, 620}, {460, 36});
    // The end message belongs to the table and not to the score panel, so hiding the score leaves
    // it in view.
    game.scoreText[3] = &UiLabel(table, "EndMessage", "", {640, 90}, {800, 50});
    for (int i = 0; i < PosionCardController::kCards; ++i) {
        const std::string n = std::to_string(i + 1);
        // Six cards to a row, filled from the left and then downwards. Index 7, named Card8, is
        // column 1 of row 1, at x 415 and y 260.
        const Vector2 at{265 + 150.0f * static_cast<float>(i % 6), 450 - 190.0f * static_cast<float>(i / 6)};
        Button& b = UiButton(table, "Card" + n, "", at, {130, 170});
        MainCard& card = b.gameObject().AddComponent<MainCard>();
        b.onClick.BindMethod(card, method::kButtonEvent_CardSelect);
        card.cardController = &game;
        card.cardImage = b.gameObject().GetComponent<Image>();
        card.faceText = &UiCaption(b);
        // The back has the card's own place and size and is its child, so it moves with the card
        // and covers its face until it is hidden.
        GameObject& back = UiPanel(b.gameObject(), "CardBack" + n, at, {130, 170});
        UiLabel(back, "Text", "?", at, {130, 170}).alignment = TextAnchor::MiddleCenter;
        card.cardBack = &back;
        // cards and cardBacks share the index i, which is one less than the number in the object
        // names.
        game.cards[static_cast<size_t>(i)] = &b.gameObject();
        game.cardBacks[static_cast<size_t>(i)] = &back;
    }
}
}  // namespace

Manager_MagicPotion& BuildPotionWorkshopScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "potion", money, false);
    Manager_MagicPotion& potion = f.AddScreen<Manager_MagicPotion>();
    GameObject& w = *f.window;
    potion.magicPotionWindow = &w;
    potion.potionImage = {"PotionRecovery", "PotionHealing", "PotionAttack"};

    static const char* const kKinds[3][3] = {
        {"RecoveryButton", "Recovery", method::kButtonEvent_SelectRecovery},
        {"HealingButton", "Healing", method::kButtonEvent_SelectHealing},
        {"AttackButton", "Attack", method::kButtonEvent_SelectAttack}};
    // Kinds must be taken in the order 0, 1, 2, because BuildKindPanel appends the upgrade texts.
    // The same k picks the stock line in setText[0] to [2].
    for (int k = 0; k < 3; ++k) {
        UiButton(w, kKinds[k][0], kKinds[k][1], {220 + 150.0f * static_cast<float>(k), 620}, {140, 56})
            .onClick.BindMethod(potion, kKinds[k][2]);
        potion.setText[static_cast<size_t>(k)] = &ScreenLabel(
            w, std::string(kKinds[k][1]) + "Stock", {900, 620 - 34.0f * static_cast<float>(k)}, {400, 30});
        BuildKindPanel(w, potion, k);
    }
    potion.basePotionImage = UiPanel(w, "PotionImage", {720, 470}, {120, 120}).GetComponent<Image>();
    potion.explanText[0] = &ScreenLabel(w, "PotionName", {960, 500}, {360, 36});
    potion.explanText[1] = &ScreenLabel(w, "PotionExplanation", {960, 450}, {360, 60});
    // From here setText runs in pairs three apart, label on the left and value on the right: 3
    // with 6 for the price, 4 with 7 and 5 with 8 for the two crops.
    potion.setText[3] = &ScreenLabel(w, "PotionSpiritExpLabel", {800, 360}, {240, 32});
    potion.setText[6] = &ScreenLabel(w, "PotionPrice", {1020, 360}, {200, 32});
    potion.setText[4] = &ScreenLabel(w, "PotionCrop1", {800, 320}, {240, 32});
    potion.setText[7] = &ScreenLabel(w, "PotionCrop1Held", {1020, 320}, {200, 32});
    potion.setText[5] = &ScreenLabel(w, "PotionCrop2", {800, 280}, {240, 32});
    potion.setText[8] = &ScreenLabel(w, "PotionCrop2Held", {1020, 280}, {200, 32});
    UiButton(w, "MakePotionButton", "Make", {900, 160}, {260, 64})
        .onClick.BindMethod(potion, method::kButtonEvent_MakePotion);

    f.Finish();
    BuildCardTable(hub, potion);
    return potion;
}

}  // namespace vrpg
