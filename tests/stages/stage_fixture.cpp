/*
 * Builds the stage pieces that tests ask for and reads back what the hero says. The constructor
 * takes the shared player and ranked data from the data manager. AddHero gives the hero a speech
 * point, and HeroBubble later finds that point by the same name, so the two must agree.
 */
#include "tests/stages/stage_fixture.h"

#include "combat/party/battle_player.h"
#include "engine/ui/text.h"
#include "prefabs/stage_loot.h"
#include "stages/item_manager.h"

namespace vrpg::testing {

StageFixture::StageFixture() {
    pdata = DataManager::Instance()->_playerData;
    hdata = DataManager::Instance()->_hexagonData;
}

GameObject& StageFixture::AddHero(Vector3 at) {
    hero = engine.NewObject("Hero");
    hero->SetTag("Player");
    hero->transform().SetPosition(at);
    hero->AddComponent<BattlePlayer>();
    GameObject* speech = engine.NewObject("SpeechPosition", &hero->transform());
    speech->transform().SetLocalPosition({0, 2.5f, 0});
    return *hero;
}

Item_Manager& StageFixture::AddItemManager() {
    GameObject* ui = engine.NewObject("UIManager");
    ui->SetTag("UIManager");
    Item_Manager& items = ui->AddComponent<Item_Manager>();
    FillLootTemplates(items);
    return items;
}

std::string StageFixture::HeroBubble() const {
    if (!hero) return {};
    Transform* point = hero->transform().Find("SpeechPosition");
    // Children that are inactive or about to be destroyed are passed over, so a closed bubble is
    // not read as speech.
    for (Transform* child : point->children())
        if (child->gameObject().activeSelf() && !child->gameObject().destroyPending())
            if (auto* text = child->gameObject().GetComponentInChildren<Text>()) return text->text;
    return {};
}

}  // namespace vrpg::testing
