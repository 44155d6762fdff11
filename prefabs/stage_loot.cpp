/*
 * Defines the templates for dropped items and short effects, and stores them in an Item_Manager.
 * Each template wraps a builder function that fills an empty root with components when it is run.
 * Loot and weapon pick-ups share the same agent, drop animation and speech bubble, and differ in
 * their pick-up component and effect. FillLootTemplates makes the whole set once and gives the
 * same templates to every manager it is called with.
 */
#include "prefabs/stage_loot.h"

#include "combat/party/item_equipment.h"
#include "core/scene/delete_object.h"
#include "core/scene/hide_object.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "stages/item_drap_process.h"
#include "stages/item_manager.h"

namespace vrpg {
namespace {

constexpr float kBubbleSeconds = 2.0f;

NavMeshAgent& StillAgent(GameObject& root) {
    // The drop table switches the agent on once the pick-up stands where it fell.
    auto& agent = root.AddComponent<NavMeshAgent>();
    // The agent is added switched off, so it does not act on the pick-up's position before the
    // drop is placed.
    agent.SetEnabled(false);
    agent.stoppingDistance = 0.1f;
    return agent;
}

// Returns the component because the pick-up scripts keep a pointer to it in their ani field.
Animation& DropClip(GameObject& root) {
    auto& ani = root.AddComponent<Animation>();
    ani.AddClip(MakeClip("ItemDrop", 0.5f));
    return ani;
}

// One bubble template serves both kinds of pick-up.
const Prefab& Bubble() {
    static const Prefab bubble = SpeechBubblePrefab();
    return bubble;
}

}  // namespace

Prefab SpeechBubblePrefab() {
    return MakePrefab("PlayerSpeech", [](GameObject& root) {
        GameObject* label = root.engine().NewObject("Text", &root.transform());
        label->AddComponent<Text>();
        root.AddComponent<HideObject>().hideTime = kBubbleSeconds;
        // The bubble is built inactive and has to be activated by whoever shows it.
        root.SetActive(false);
    });
}

// The lifetime is captured by value because the builder runs later, when the argument is gone.
Prefab EffectPrefab(const std::string& name, float seconds) {
    return MakePrefab(
        name, [seconds](GameObject& root) { root.AddComponent<DeleteObject>().deleteTime = seconds; });
}

Prefab LootPickupPrefab(const std::string& name) {
    return MakePrefab(name, [](GameObject& root) {
        root.SetTag(kItemTag);
        StillAgent(root);
        Animation& ani = DropClip(root);
        auto& pickup = root.AddComponent<ItemDrapProcess>();
        pickup.ani = &ani;
        pickup.playerSpeechPrefab = Bubble();
        // A static inside the lambda is shared by all templates made from it, so "Coin" and "Wood"
        // use the same effect template.
        static const Prefab fx = EffectPrefab("PickItemFx", 1.0f);
        pickup.pickItemFx = fx;
    });
}

Prefab WeaponPickupPrefab() {
    return MakePrefab("WeaponItem", [](GameObject& root) {
        root.SetTag(kItemTag);
        StillAgent(root);
        Animation& ani = DropClip(root);
        auto& drop = root.AddComponent<Item_Equipment>();
        drop.ani = &ani;
        drop.playerSpeechPrefab = Bubble();
        static const Prefab fx = EffectPrefab("PickWeaponFx", 1.0f);
        drop.pickItemFx = fx;
        // The list order sets the model index: 0 sword, 1 axe, 2 mace, 3 shield. Code that picks a
        // model by index depends on it.
        for (const char* model : {"Sword", "Axe", "Mace", "Shield"})
            drop.equepmentObj.push_back(root.engine().NewObject(model, &root.transform()));
    });
}

void FillLootTemplates(Item_Manager& items) {
    // These are static so that the templates are made on the first call only; later scenes reuse
    // them.
    static const Prefab still0 = LootPickupPrefab("ItemBag"), still1 = LootPickupPrefab("ItemCrate");
    static const Prefab find0 = LootPickupPrefab("FoundBag"), find1 = LootPickupPrefab("FoundCrate");
    static const Prefab gem0 = LootPickupPrefab("ExpGemSmall"), gem1 = LootPickupPrefab("ExpGemMiddle"),
                        gem2 = LootPickupPrefab("ExpGemLarge");
    static const Prefab coin = LootPickupPrefab("Coin"), seed = LootPickupPrefab("SeedBag"),
                        wood = LootPickupPrefab("Wood"), fruit = LootPickupPrefab("Fruit"),
                        tool = LootPickupPrefab("MineTool"), powder = LootPickupPrefab("MinePowder");
    static const Prefab weapon = WeaponPickupPrefab();
    static const Prefab fx0 = EffectPrefab("DieFx", 2.0f), fx1 = EffectPrefab("BossDieFx", 3.0f),
                        fx2 = EffectPrefab("PropDieFx", 2.0f);
    // Assigning whole lists replaces what the manager held, so a second call leaves no duplicates.
    // The position within each list is the index: gemItems runs from small at 0 to large at 2.
    items.stillItems = {still0, still1};
    items.findItems = {find0, find1};
    items.gemItems = {gem0, gem1, gem2};
    items.coin = coin, items.seed = seed, items.wood = wood, items.fruit = fruit;
    items.tool = tool, items.powder = powder;
    items.weaponItem = weapon;
    // Effect 0 lasts 2 seconds, effect 1, the boss one, 3 seconds, and effect 2, for props, 2
    // seconds.
    items.dieFxs = {fx0, fx1, fx2};
}

}  // namespace vrpg
