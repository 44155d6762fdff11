/*
 * Builds the land, sea and mine trips on one shared base. StartTrip makes the state object, sound,
 * canvas and character stand, lets a callback add the concrete host to the stand, and fills the
 * fields that TripHost declares. The builder then casts the host back to its own type and adds its
 * own buttons, rows and sprites. Land and sea share one builder and differ in their scenery alone.
 * Lists that belong together are filled in the same order, since an entry is known by its index.
 */
#include "scenes/trip_scenes.h"

#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/sound_manager_prefab.h"
#include "prefabs/ui_kit.h"
#include "village/trips/business_npc.h"
#include "village/trips/mine_npc.h"

namespace vrpg {

namespace {
// Trip scenes have no build index of their own: they are loaded by name.
constexpr int kLandIndex = -2, kSeaIndex = -3, kMineIndex = -4;

// The trip characters' gestures by the animator's integer "state".
AnimatorControllerRef TripCharacterController() {
    // Made on the first call and then shared by the characters of the three trips, so a change to
    // it at run time would show in all of them.
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "trip character";
        c->AddParameter("state", AnimatorParameterType::Int);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle", MakeClip("Idle", 1.5f, AnimationWrapMode::Loop));
        base.AddState("Walk", MakeClip("Walk", 1.0f, AnimationWrapMode::Loop));
        base.AddState("DialogA", MakeClip("DialogA", 1.5f));
        base.AddState("DialogB", MakeClip("DialogB", 1.5f));
        // No rule names state 2; the dialog gestures are 3 and 4.
        AddIntStateRules(base, "state", {{0, "Idle"}, {1, "Walk"}, {3, "DialogA"}, {4, "DialogB"}});
        return AnimatorControllerRef(c);
    }();
    return controller;
}

// The templates differ in name alone; each gets an Animator with the shared controller.
std::vector<Prefab> Characters(const std::vector<std::string>& names) {
    std::vector<Prefab> out;
    for (const std::string& name : names)
        out.push_back(MakePrefab(name, [](GameObject& o) {
            o.AddComponent<Animator>().SetController(TripCharacterController());
        }));
    return out;
}

// A button with a child text of the given name, hidden.
GameObject& TextButton(GameObject& parent, const std::string& name, const char* textName, Vector2 at,
                       Vector2 size, Component& target, const char* handler) {
    Button& b = UiButton(parent, name, "", at, size);
    b.onClick.BindMethod(target, handler);
    // The button's own caption stays empty; this second label carries the given name, so it can be
    // found among the children.
    UiLabel(b.gameObject(), textName, "", at, size);
    b.gameObject().SetActive(false);
    return b.gameObject();
}

// Made like TextButton but without a click, and handed back hidden. Rows are 40 high, so a list
// needs a step above 40 to keep them apart.
GameObject& Row(GameObject& parent, const std::string& name, const char* textName, Vector2 at) {
    GameObject& r = UiPanel(parent, name, at, {260, 40});
    UiLabel(r, textName, "", at, {240, 36});
    r.SetActive(false);
    return r;
}

// The state object, the sound player, the canvas, and the bubble and return gauge every trip has.
GameObject& StartTrip(TripHost*& host, const std::function<TripHost&(GameObject&)>& addHost,
                      const std::vector<std::string>& characters) {
    BuildStateObject(*NewObject("DataManager"));
    BuildSoundManager();
    GameObject& ui = UiRoot("Canvas");
    GameObject* stand = NewObject("TripCharacter");
    stand->transform().SetPosition({0, 0, 4});
    // The callback decides the concrete type, and the pointer goes back to the caller through the
    // reference parameter. From here on only TripHost's own members are used, so this function
    // works for any kind of trip.
    host = &addHost(*stand);
    host->characterMesh = Characters(characters);
    // Slot 0 is the calm bubble, slot 1 the angry one.
    host->speechSprite = {"SpeechBubble_Calm", "SpeechBubble_Angry"};
    GameObject& bubble = UiPanel(ui, "speechWindow", {640, 560}, {760, 150});
    auto& ani = bubble.AddComponent<Animation>();
    ani.playAutomatically = false;
    // The clip takes its name from TripHost's constant, so the name is kept in one place. With
    // automatic play off, it waits until it is asked for.
    ani.AddClip(MakeClip(TripHost::kBubbleClip, 0.4f));
    host->speechWindow = &bubble;
    host->speechAni = &ani;
    host->baseSpeechImage = bubble.GetComponent<Image>();
    host->typedText = &UiLabel(bubble, "speechText", "", {640, 580}, {720, 90});
    bubble.SetActive(false);
    GameObject& bar = UiPanel(ui, "goVillageBar", {640, 40}, {600, 30});
    Image& gauge = UiGauge(bar, "goVillageGauge", {640, 40}, {580, 20});
    // The gauge starts empty. It is a child of the bar, so hiding the bar below hides it too.
    gauge.SetFillAmount(0);
    host->goVillageBar = &bar;
    host->goVillageGauge = &gauge;
    bar.SetActive(false);
    return ui;
}

void BuildBusinessScene(const char* scenery) {
    TripHost* host = nullptr;
    GameObject& ui = StartTrip(host, [](GameObject& o) -> TripHost& { return o.AddComponent<BusinessNPC>(); },
                               {"Merchant_Trader", "Merchant_Peddler"});
    NewObject(scenery);
    // The cast is unchecked and holds because the callback above adds a BusinessNPC; change the
    // type in one place without the other and the behaviour is undefined.
    auto& npc = static_cast<BusinessNPC&>(*host);
    // Base unit prices of wood, leather, tools, powder, bait and race tickets.
    npc.goodsMoney = {30, 40, 60, 60, 15, 80};
    // Same order as goodsMoney: slot 0 is wood at 30, slot 4 bait at 15 and slot 5 the ticket at
    // 80. New goods need an entry in both lists.
    npc.goodsSprite = {"Goods_Wood",   "Goods_Leather", "Goods_Tool",
                       "Goods_Powder", "Goods_Bait",    "Goods_Ticket"};
    // A child of the speech bubble, so it comes and goes with it. It takes heights 492 to 528,
    // just under the typed text, which spans 535 to 625.
    npc.priceText = &UiLabel(*npc.speechWindow, "priceText", "", {640, 510}, {720, 36});
    GameObject& goods = UiPanel(ui, "GoodsOffer", {1080, 560}, {300, 150});
    npc.baseGoodsImage = goods.GetComponent<Image>();
    npc.goodsAmountText = &UiLabel(goods, "goodsAmountText", "", {1080, 500}, {280, 36});
    npc.explanText = &UiLabel(ui, "explanText", "", {640, 690}, {900, 36});
    const char* answers[3] = {method::kButtonEvent_DialogAnswer01, method::kButtonEvent_DialogAnswer02,
                              method::kButtonEvent_DialogAnswer03};
    // Answer k gets handler k: Answer01 lies at height 380, Answer02 at 300 and Answer03 at 220.
    // They are 64 high, which leaves 16 between them.
    for (int k = 0; k < 3; ++k)
        npc.dialogList.emplace_back(&TextButton(ui, "Answer0" + std::to_string(k + 1), "Text_Dialog",
                                                {640, 380 - 80.0f * static_cast<float>(k)}, {760, 64}, npc,
                                                answers[k]));
    // Three rows down the left side at heights 400, 350 and 300, listed in the order of their
    // numbers.
    for (int k = 0; k < 3; ++k)
        npc.dealMoneyList.emplace_back(&Row(ui, "DealMoney0" + std::to_string(k + 1), "Text_Money",
                                            {150, 400 - 50.0f * static_cast<float>(k)}));
    Button& finish = UiButton(ui, "DealFinishButton", "", {1080, 200}, {260, 64});
    finish.onClick.BindMethod(npc, method::kButtonEvent_ResultCalcu);
    // The caption is empty at first; the host keeps both the text and the button object, so words
    // and visibility can be changed apart.
    npc.finishText = &UiCaption(finish);
    npc.dealFinishButton = &finish.gameObject();
}

}  // namespace

void BuildBusinessLandScene() { BuildBusinessScene("Scenery_Road"); }
void BuildBusinessSeaScene() { BuildBusinessScene("Scenery_Harbour"); }

// Follows the same steps as BuildBusinessScene: StartTrip with a MineNPC, the cast back to that
// type, then the boxes, result rows and offer panel of the mine.
void BuildBusinessMineScene() {
    TripHost* host = nullptr;
    GameObject& ui = StartTrip(host, [](GameObject& o) -> TripHost& { return o.AddComponent<MineNPC>(); },
                               {"Miner_Old", "Miner_Young"});
    NewObject("Scenery_Mine");
    auto& miner = static_cast<MineNPC&>(*host);
    miner.gemBoxSprite = {"GemBox_Closed", "GemBox_Open"};
    // Slot n holds Gem_n, so a gem's number serves directly as its index.
    miner.gemSprite = {"Gem_0", "Gem_1", "Gem_2", "Gem_3", "Gem_4",
                       "Gem_5", "Gem_6", "Gem_7", "Gem_8", "Gem_9"};
    miner.itemSprite = {"Prize_Gold", "Prize_Loss"};
    const char* boxes[3] = {method::kButtonEvent_SelectBox01, method::kButtonEvent_SelectBox02,
                            method::kButtonEvent_SelectBox03};
    for (int k = 0; k < 3; ++k) {
        // The boxes stand at x 380, 640 and 900, evenly about the middle of the screen; being 200
        // wide, they leave 60 between them.
        const Vector2 at{380 + 260.0f * static_cast<float>(k), 320};
        Button& b =
            UiButton(ui, "GemBox0" + std::to_string(k + 1), "Box " + std::to_string(k + 1), at, {200, 160});
        b.onClick.BindMethod(miner, boxes[k]);
        // Box and gem pictures are separate children at the same spot, the gem made second so that
        // it lies over the box. The opening clip sits on the box picture, so it does not move the
        // gem.
        GameObject& image = UiPanel(b.gameObject(), "Image_Box", at, {180, 120});
        auto& open = image.AddComponent<Animation>();
        open.playAutomatically = false;
        open.AddClip(MakeClip(MineNPC::kOpenClip, 0.6f));
        GameObject& gem = UiPanel(b.gameObject(), "Image_Gem", at, {80, 80});
        // Hidden on its own as well as with the button: otherwise the gem would show as soon as
        // its box does.
        gem.SetActive(false);
        b.gameObject().SetActive(false);
        miner.gemBoxList.emplace_back(&b.gameObject());
    }
    // One row per turn, so the list grows with kTurns. The step of 45 leaves 5 between rows; row 1
    // lies at height 560 and row 3 would lie at 470.
    for (int k = 0; k < MineNPC::kTurns; ++k)
        miner.resultItemList.emplace_back(&Row(ui, "ResultItem0" + std::to_string(k + 1), "Text_ResultItem",
                                               {150, 560 - 45.0f * static_cast<float>(k)}));
    // Slot 0 is the line just above the boxes, slot 1 the one at the top of the screen.
    miner.explan[0] = &UiLabel(ui, "explan0", "", {640, 450}, {700, 36});
    miner.explan[1] = &UiLabel(ui, "explan1", "", {640, 690}, {900, 36});
    GameObject& offer = UiPanel(ui, "GemOffer", {1080, 560}, {300, 150});
    miner.baseGemImage = offer.GetComponent<Image>();
    miner.gemNameText = &UiLabel(offer, "gemNameText", "", {1080, 500}, {280, 36});
    Button& finish = UiButton(ui, "GameFinishButton", "OK", {1080, 200}, {260, 64});
    finish.onClick.BindMethod(miner, method::kButtonEvent_GameFinish);
    // Hidden at first; the miner holds the object to bring it up.
    finish.gameObject().SetActive(false);
    miner.gameFinishButton = &finish.gameObject();
}

// Hands over the builders uncalled. The names are what the scenes are loaded by, and the negative
// indices differ from one another and from the stage numbers, so no entry shares an index with a
// stage.
void RegisterTripScenes(SceneRegistry& scenes) {
    scenes.Register(kLandIndex, "Business_Land", BuildBusinessLandScene);
    scenes.Register(kSeaIndex, "Business_Sea", BuildBusinessSeaScene);
    scenes.Register(kMineIndex, "Business_Mine", BuildBusinessMineScene);
}

}  // namespace vrpg
