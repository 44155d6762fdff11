#include "app/front/front_view.h"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.h"

namespace vrpg {

namespace {

struct TagKind {
    std::string_view tag;
    MapKind kind;
};
// What the map marks, by the tags the game gives its objects.
constexpr TagKind kMapTags[] = {
    {"NPC", MapKind::Villager}, {"Golem", MapKind::Ally},   {"Friendly", MapKind::Ally},
    {"Enemy", MapKind::Enemy},  {"Castle", MapKind::Place}, {"QuestRoot", MapKind::Place},
};

void AddMap(Engine& engine, FrontView& view) {
    GameObject* hero = engine.FindWithTag("Player");
    view.hasHero = hero != nullptr;
    if (!hero) return;
    Vector3 at = hero->transform().position();
    for (const TagKind& t : kMapTags) {
        for (GameObject* o : engine.FindGameObjectsWithTag(t.tag)) {
            Vector3 d = o->transform().position() - at;
            d.y = 0;
            if (d.magnitude() > kMapRadius) continue;
            // The camera looks at the village from its far side: screen right is world -x,
            // screen up is world -z, as the joystick drives the hero.
            view.map.push_back({o->name(), t.kind, -d.x, -d.z});
        }
    }
    std::stable_sort(view.map.begin(), view.map.end(), [](const MapMark& a, const MapMark& b) {
        return a.right * a.right + a.up * a.up < b.right * b.right + b.up * b.up;
    });
}

}  // namespace

std::vector<std::string> FrontView::AllTexts() const {
    std::vector<std::string> out;
    for (const ViewWindow& w : windows) {
        for (const ViewText& t : w.texts) out.push_back(t.text);
        for (const ViewButton& b : w.buttons) out.push_back(b.label);
        for (const ViewField& f : w.fields) out.push_back(f.text);
    }
    return out;
}

std::vector<const ViewField*> FrontView::Fields() const {
    std::vector<const ViewField*> out;
    for (const ViewWindow& w : windows)
        for (const ViewField& f : w.fields) out.push_back(&f);
    return out;
}

FrontView BuildFrontView(Engine& engine) {
    FrontView view;
    view.sceneIndex = engine.activeSceneIndex();
    view.sceneName = engine.activeSceneName();
    AddMap(engine, view);
    return view;
}

}  // namespace vrpg
