/*
 * Builds the battle HUD's three potion buttons and the template of the thrown bottle. The manager
 * component is set up first, then one loop creates each potion's button, mark, count and gauge and
 * stores them in the manager's arrays under the same index. Clicks go straight to the manager's
 * handlers.
 */
#include "prefabs/potion_buttons.h"

#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/potions/bullet_posion_bottle.h"
#include "skills/potions/ui_potion_manager.h"

namespace vrpg {
namespace {

constexpr float kReach = 8;           // an enemy this near the hero becomes the bottle's target
constexpr float kBottleSpeed = 1.5f;  // arc time scale: the bottle lands about 1.4 s after the throw

GameObject& Child(GameObject& parent, const std::string& name) {
    return *parent.engine().NewObject(name, &parent.transform());
}

}  // namespace

// The first call builds both templates, whichever is asked for; later calls return one of the two.
// The rival's differs in its name and in the isPVP flag.
Prefab PotionBottlePrefab(bool rival) {
    static const auto build = [](bool pvp) {
        return MakePrefab(pvp ? "PVPPotionBottle" : "PotionBottle", [pvp](GameObject& root) {
            GameObject& flying = Child(root, "Bottle");
            auto& flight = flying.AddComponent<Bullet_PosionBottle>();
            flight.isPVP = pvp;
            flight.arc.speed = kBottleSpeed;
            flight.soundClips = {MakeAudioClip("BottleThrow", 0.4f), MakeAudioClip("BottleBreak", 0.6f)};
            flying.AddComponent<AudioSource>().playOnAwake = false;
            flight.bulletMesh = &Child(flying, "BottleMesh");
            // Landing effect and arc markers hang from the root, beside the flying bottle and not
            // under it, so they stay put while the bottle moves.
            flight.groundFx = &Child(root, "BottleGroundFx");
            flight.groundFx->SetActive(false);
            flight.startPoint = &Child(root, "StartPoint");
            flight.destPoint = &Child(root, "DestPoint");
        });
    };
    static const Prefab bottle = build(false), rivalBottle = build(true);
    return rival ? rivalBottle : bottle;
}

void BuildPotionButtons(GameObject& ui, const UI_InterFaceManager& hud) {
    auto& potions = ui.AddComponent<UI_PotionManager>();
    potions.attackRadius = kReach;
    potions.panal_Contants = hud.panal_Contents;
    potions.bottlePrefab = PotionBottlePrefab();
    // Index 0 is recovery, 1 healing, 2 attack. Names, handlers and the manager's image, count and
    // gauge arrays all share this order, so a reordering has to touch both tables.
    static const std::array<const char*, 3> kNames{"RecoveryPotion", "HealingPotion", "AttackPotion"};
    static const std::array<const char*, 3> kHandlers{
        method::kButtonEvent_Recorvery, method::kButtonEvent_Healing, method::kButtonEvent_AttackPosion};
    GameObject& row = UiPanel(ui, "PotionButtons", {220, 560}, {420, 90});
    for (size_t k = 0; k < kNames.size(); ++k) {
        const std::string name = kNames[k];
        // Centres are 140 apart, at x 80, 220 and 360. For the first potion the button goes to 60,
        // the count to 125 and the gauge to 80, at y 536.
        const Vector2 at{80.0f + 140.0f * static_cast<float>(k), 570};
        // A picture button with its count on it: the terminal names it by what it holds.
        Button& button = UiButton(row, name + "Button", "", {at.x - 20, at.y}, {90, 50});
        button.onClick.BindMethod(potions, kHandlers[k]);
        // The sprite carries the potion's own name, so the entries of kNames are picture keys as
        // well as object names.
        if (auto* picture = button.GetComponent<Image>()) picture->sprite = name;
        Image& mark =
            *UiPanel(button.gameObject(), name + "Mark", {at.x - 20, at.y}, {40, 40}).GetComponent<Image>();
        // Changes the alpha alone and keeps the mark's colour; at 0.2 the picture beneath still
        // shows through.
        mark.color = mark.color.WithAlpha(0.2f);
        potions.posionButtonImage[k] = &mark;
        potions.potionValueText[k] =
            &UiLabel(button.gameObject(), name + "Count", "", {at.x + 45, at.y}, {36, 30});
        Image& gauge = UiGauge(row, name + "Gauge", {at.x, at.y - 34}, {130, 8});
        gauge.SetFillAmount(1);  // every potion is ready when the stage opens
        potions.posionGauge[k] = &gauge;
    }
}

}  // namespace vrpg
