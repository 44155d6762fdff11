/*
 * Builds the whole battle screen under one root and hands the widgets to the managers that update
 * them. The managers are components of the root, and the HUD manager is the hub: BuildLines stores
 * the button bases in it, and the skill buttons are then placed on those bases. The hero must be
 * in the scene beforehand, since the joystick looks it up by tag while it is built. Loot
 * templates, the found weapon window and the hero models are attached last, with the quit dialog
 * at the end.
 */
#include "prefabs/battle_hud.h"

#include <string>

#include "combat/party/battle_joystick.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/equipment/equipment_manager.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "prefabs/field_quest_npc.h"
#include "prefabs/found_weapon_window.h"
#include "prefabs/party_allies.h"
#include "prefabs/potion_buttons.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/stage_loot.h"
#include "prefabs/stage_party.h"
#include "prefabs/stun_effects.h"
#include "prefabs/ui_kit.h"
#include "skills/hud/ui_golem_attack_manager.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/hud/ui_magicmon_attack_manager.h"
#include "skills/hud/ui_special_attack_manager.h"
#include "stages/item_manager.h"

namespace vrpg {
namespace {

// Names the clips by bank and index from 0, so a bank of 7 ends at "BattleEvent6". Each clip in a
// bank gets the same length.
std::vector<AudioClipRef> Clips(const std::string& bank, int count, float seconds) {
    std::vector<AudioClipRef> clips;
    for (int i = 0; i < count; ++i) clips.push_back(MakeAudioClip(bank + std::to_string(i), seconds));
    return clips;
}

void BuildSound(GameObject& ui) {
    auto& sound = ui.AddComponent<BattlePlayerSound>();
    sound.aSource = &ui.AddComponent<AudioSource>();
    sound.soundClips = Clips("BattleSfx", 20, 0.3f);
    sound.eventClips = Clips("BattleEvent", 7, 1.5f);
    sound.skillClips = Clips("BattleSkill", 10, 0.8f);
    sound.monsterClips = Clips("MonsterVoice", 8, 0.5f);
}

// Centred on x 1090, a base covers 910 to 1270 and so stays within the 1280 wide screen.
constexpr float kSkillButtonWidth = 360;
// Button base i from the bottom of the right-hand column.
Vector2 SkillButtonCenter(int i) { return {1090, 60.0f + 70.0f * static_cast<float>(i)}; }

// Also fills `ButtonBaseImages`, which AddSkillButton reads without a check, so this has to run
// before BuildSkillButtons.
void BuildLines(GameObject& canvas, UI_InterFaceManager& hud) {
    GameObject& bar = UiPanel(canvas, "StatusBar", {640, 690}, {1280, 60});
    // The texts stand at x 160, 420, 680 and 940. The four gauges below repeat these numbers by
    // hand, so a new spacing must be applied to both.
    const char* names[] = {"HpText", "WeightText", "LevelText", "QuestText"};
    for (int i = 0; i < 4; ++i)
        hud.setText[static_cast<size_t>(i)] =
            &UiLabel(bar, names[i], "", {160.0f + 260.0f * static_cast<float>(i), 700}, {250, 30});
    hud.hpGauge = &UiGauge(bar, "HpGauge", {160, 676}, {240, 8});
    hud.wtGauge = &UiGauge(bar, "WeightGauge", {420, 676}, {240, 8});
    hud.levelGauge = &UiGauge(bar, "LevelGauge", {680, 676}, {240, 8});
    hud.questGauge = &UiGauge(bar, "QuestGauge", {940, 676}, {240, 8});
    hud.foodTimeText = &UiLabel(bar, "FoodTimeText", "", {1200, 700}, {120, 30});
    // The two food images differ in role: entry 0 is the icon, entry 1 the gauge.
    hud.foodImages[0] = UiPanel(bar, "FoodIcon", {1150, 690}, {40, 40}).GetComponent<Image>();
    hud.foodImages[1] = &UiGauge(bar, "FoodGauge", {1200, 676}, {120, 8});
    // A sprite's place in the list matches its number, "Food_0" to "Food_20".
    for (int i = 0; i < 21; ++i) hud.foodSprites.push_back("Food_" + std::to_string(i));
    for (int i = 0; i < 3; ++i) {
        GameObject& map = UiPanel(canvas, "Minimap" + std::to_string(i), {1180, 560}, {180, 180});
        hud.minimap[static_cast<size_t>(i)] = &map;
        // The three maps lie on the same spot; the middle one starts hidden, the other two start
        // shown.
        map.SetActive(i != 1);
    }
    hud.panal_Contents = &UiPanel(canvas, "StunIcons", {640, 620}, {400, 40});
    hud.stunprefabs = StunIconPrefabs();
    hud.stunSprites = {"Button_Hard", "Button_Illusion", "Button_Curse"};
    // The battle buttons stand in a column at the right, wide enough for a button and its
    // gauge side by side.
    for (int i = 0; i < 5; ++i) {
        // Bases are 60 high and 70 apart, at y 60, 130, 200, 270 and 340, which leaves a gap of 10
        // between neighbours.
        GameObject& button = UiPanel(canvas, "SkillButtonBase" + std::to_string(i), SkillButtonCenter(i),
                                     {kSkillButtonWidth, 60});
        hud.ButtonBaseImages[static_cast<size_t>(i)] = button.GetComponent<Image>();
        hud.buttonSprites[static_cast<size_t>(i)] = "Button_" + std::to_string(i);
    }
}

// A skill button on one of the button bases, with its mark and its gauge (and limit bar)
// above it.
struct SkillButton {
    Button* button;
    Image* mark;
    Image* gauge;
    Image* limit;
};

// Splits the base in two: the button is centred at x 1000 and the bars at 1180, each 176 wide, so
// 4 units stay free between them. The bars are children of the base and the mark is a child of the
// button, so hiding the button takes the mark along but leaves the bars. `handler` is a method
// name and must be one that `target` answers to.
SkillButton AddSkillButton(UI_InterFaceManager& hud, int base, const std::string& name, Component& target,
                           const char* handler) {
    GameObject& at = hud.ButtonBaseImages[static_cast<size_t>(base)]->gameObject();
    const Vector2 center = SkillButtonCenter(base);
    const Vector2 left{center.x - kSkillButtonWidth / 4, center.y};
    const Vector2 right{center.x + kSkillButtonWidth / 4, center.y};
    Button& button = UiButton(at, name, "", left, {kSkillButtonWidth / 2 - 4, 50});
    button.onClick.BindMethod(target, handler);
    Image& mark = *UiPanel(button.gameObject(), name + "Mark", left, {40, 40}).GetComponent<Image>();
    // Changes the alpha alone, so the mark keeps its colour and is merely faint.
    mark.color = mark.color.WithAlpha(0.2f);
    // The limit bar lies 12 above the centre line and the gauge 12 below, so neither covers the
    // other.
    Image& limit = UiGauge(at, name + "Limit", {right.x, right.y + 12}, {kSkillButtonWidth / 2 - 4, 8});
    Image& gauge = UiGauge(at, name + "Gauge", {right.x, right.y - 12}, {kSkillButtonWidth / 2 - 4, 8});
    gauge.SetFillAmount(0);
    limit.SetFillAmount(0);  // the managers set the limits
    return {&button, &mark, &gauge, &limit};
}

// Gives bases 0 to 3, from the bottom up, to special attack, defence, golem and magicmon. A
// manager is added before its button because the button binds to it.
void BuildSkillButtons(GameObject& ui, UI_InterFaceManager& hud) {
    auto& special = ui.AddComponent<UI_SpecialAttackManager>();
    SkillButton s =
        AddSkillButton(hud, 0, "SpecialAttackButton", special, method::kButtonEvent_SpecialAttack);
    special.skillMarkImage = s.mark;
    special.specialgauge = s.gauge;
    special.specialLimitGauge = s.limit;
    // Defence has no manager of its own: the special attack manager handles its click and holds
    // its mark and gauge.
    SkillButton d = AddSkillButton(hud, 1, "DefenceButton", special, method::kButtonEvent_Defence);
    special.shieldMarkImage = d.mark;
    special.shieldGauge = d.gauge;
    // This bar isn't handed to the manager, so without this line it would keep the 0 set by
    // AddSkillButton.
    d.limit->SetFillAmount(1);
    d.gauge->SetFillAmount(1);  // the stage opens with a full shield
    special.transparencyDummy = "SpecialSlotEmpty";
    // Sprite names count from 1 and the array from 0: entry 0 is "Special01".
    for (int k = 0; k < UI_SpecialAttackManager::kSpecials; ++k)
        special.skillSprites[static_cast<size_t>(k)] = "Special0" + std::to_string(k + 1);
    for (int i = 0; i < UI_SpecialAttackManager::kSlots; ++i)
        special.skillBaseImages[static_cast<size_t>(i)] =
            UiPanel(ui, "SpecialSlot" + std::to_string(i), {700.0f + 60.0f * static_cast<float>(i), 60},
                    {50, 50})
                .GetComponent<Image>();

    auto& golem = ui.AddComponent<UI_GolemAttackManager>();
    SkillButton g = AddSkillButton(hud, 2, "GolemAttackButton", golem, method::kButtonEvent_GolemAttack);
    golem.golemMarkImage = g.mark;
    golem.golemgauge = g.gauge;
    golem.golemLimitGauge = g.limit;
    // The root is the button, not its base, so switching it off leaves the gauge and limit bar in
    // place.
    golem.golemButtonRoot = &g.button->gameObject();
    // Kinds count from 1 and the array from 0, so golem kind 5 is at index 4; the magicmon list
    // below follows the same rule.
    for (int k = 1; k <= 5; ++k) golem.golems[static_cast<size_t>(k - 1)] = GolemPrefab(k);

    auto& magicmon = ui.AddComponent<UI_MagicmonAttackManager>();
    SkillButton m =
        AddSkillButton(hud, 3, "MagicmonAttackButton", magicmon, method::kButtonEvent_MagicmonAttack);
    magicmon.magicmonMarkImage = m.mark;
    magicmon.magicmongauge = m.gauge;
    magicmon.magicmonLimitGauge = m.limit;
    magicmon.magicmonButtonRoot = &m.button->gameObject();
    for (int k = 1; k <= 8; ++k) magicmon.magicmons[static_cast<size_t>(k - 1)] = MagicmonPrefab(k);
}

void BuildWindows(GameObject& canvas, UI_InterFaceManager& hud) {
    GameObject& end = UiPanel(canvas, "StageEndWindow", {640, 380}, {600, 240});
    hud.eventWindow = &end;
    hud.dieText = &UiLabel(end, "StageEndText", "", {640, 420}, {560, 80});
    hud.eventGauge = &UiGauge(end, "StageEndGauge", {640, 300}, {500, 16});
    hud.eventGauge->SetFillAmount(0);

    GameObject& result = UiPanel(canvas, "QuestResultWindow", {640, 380}, {600, 320});
    hud.questResultWindow = &result;
    // The five lines run downwards from y 500 to 340, which keeps them clear of the gauge at 250.
    for (int i = 0; i < 5; ++i)
        hud.resultText[static_cast<size_t>(i)] =
            &UiLabel(result, "QuestResultText" + std::to_string(i), "",
                     {640, 500 - 40.0f * static_cast<float>(i)}, {560, 36});
    hud.resultGauge = &UiGauge(result, "QuestResultGauge", {640, 250}, {500, 16});
    hud.resultGauge->SetFillAmount(0);

    // Hidden until the bag fills; the HUD writes its texts as it opens it.
    GameObject& heavy = UiPanel(canvas, "OverweightWindow", {640, 380}, {600, 260});
    hud.wtWindow = &heavy;
    // The label and both button captions are made empty, as the HUD supplies their words.
    hud.wtText[0] = &UiLabel(heavy, "OverweightText", "", {640, 450}, {560, 80});
    // The second text is the "OK" that keeps the hero on the stage, the third the "Back to
    // Village" of the button that goes there.
    Button& back = UiButton(heavy, "OverweightReturnButton", "", {520, 320}, {200, 60});
    back.onClick.BindMethod(hud, method::kButtonEvent_GoVillage);
    hud.wtText[2] = &UiCaption(back);
    Button& stay = UiButton(heavy, "OverweightStayButton", "", {760, 320}, {200, 60});
    stay.onClick.BindMethod(hud, method::kButtonEvent_Cancel);
    hud.wtText[1] = &UiCaption(stay);
    // Hidden after its children are made and bound, so the window is complete when the HUD first
    // opens it.
    heavy.SetActive(false);
}

// The joystick sits on the area, which covers the left half of the screen up to y 480, and not on
// the pad, so it stays active while the pad is hidden.
void BuildStick(GameObject& canvas) {
    GameObject& area = UiPanel(canvas, "BattleStick", {320, 240}, {640, 480});
    auto& stick = area.AddComponent<BattleJoystick>();
    GameObject& pad = UiPanel(area, "StickPad", {200, 160}, {200, 200});
    GameObject& knob = UiPanel(pad, "StickKnob", {200, 160}, {80, 80});
    stick.pad = pad.GetComponent<RectTransform>();
    stick.stick = knob.GetComponent<RectTransform>();
    // The knob is a child of the pad, so this hides both.
    pad.SetActive(false);
    // With no object tagged as the player, `bPlayer` is left as it was constructed; a hero built
    // after the HUD isn't picked up here.
    if (GameObject* hero = FindWithTag(kPlayerTag)) stick.bPlayer = hero->GetComponent<BattlePlayer>();
}

}  // namespace

GameObject& BuildBattleHud() {
    GameObject& ui = UiRoot("UI_Root");
    ui.SetTag(kUIManagerTag);
    BuildSound(ui);
    auto& hud = ui.AddComponent<UI_InterFaceManager>();
    // Made before the other widgets, so the large touch area comes first among the root's children
    // and the buttons follow it.
    BuildStick(ui);
    BuildLines(ui, hud);
    BuildSkillButtons(ui, hud);
    BuildWindows(ui, hud);
    BuildPotionButtons(ui, hud);
    BuildNpcDialog(ui);
    // The item manager gets its loot templates before the found weapon window is built around it.
    auto& items = ui.AddComponent<Item_Manager>();
    FillLootTemplates(items);
    BuildFoundWeaponWindow(ui, items);
    FillStageHeroModels(ui.AddComponent<Equipment_Manager>());
    BuildQuitDialog(ui);
    return ui;
}

}  // namespace vrpg
