#include "app/front/front_view.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/front/captions.h"
#include "app/front/front_words.h"
#include "core/scene/camera_move_smooth.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "core/state/save_status.h"
#include "core/tables/content_tables.h"
#include "engine/animation/animation.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "village/door_event.h"
#include "village/opening/guidance_text.h"
#include "village/opening/sign_board_controller.h"
#include "village/villagers/npc_fsm.h"
#include "village/villagers/stay_house_time.h"

namespace vrpg {

namespace {

struct TagKind {
    std::string_view tag;
    MapKind kind;
};
// What the map marks, by the tags the game gives its objects.
constexpr TagKind kMapTags[] = {
    {"NPC", MapKind::Villager},    {"Caley", MapKind::Villager}, {"Albert", MapKind::Villager},
    {"Dog", MapKind::Villager},    {"Golem", MapKind::Ally},     {"Friendly", MapKind::Ally},
    {"Enemy", MapKind::Enemy},     {"Castle", MapKind::Place},   {"QuestRoot", MapKind::QuestPoint},
    {"Landmark", MapKind::Place},  {"Acre", MapKind::Place},     {"Alter", MapKind::Ally},
    {"Bullet", MapKind::Villager}, {"Barrel", MapKind::Item},    {"Item", MapKind::Item},
};

// Keys for buttons on the terminal: digits first, then letters that do not move the hero.
// (n and g belong to the go-to aid.)
constexpr std::string_view kButtonKeys = "1234567890bcefhijklmoprtuvxyz";

// The ground directions that point right and up on the screen, as the main camera sees the
// scene (the sticks drive the hero the same way); world x and z without a camera.
struct ScreenAxes {
    Vector3 right{1, 0, 0}, up{0, 0, 1};
};
ScreenAxes GroundAxesOfCamera() {
    ScreenAxes axes;
    const Camera* cam = Camera::main();
    if (!cam) return axes;
    auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
    Vector3 right = flat(cam->transform().right());
    Vector3 up = flat(cam->transform().forward());
    if (up.sqrMagnitude() < 1e-6f) up = flat(cam->transform().up());  // looking straight down
    if (right.sqrMagnitude() < 1e-6f || up.sqrMagnitude() < 1e-6f) return axes;
    return {right.normalized(), up.normalized()};
}

// Where the camera's line of sight meets the ground, for a camera that looks down.
std::optional<Vector3> GroundInView(const Camera& cam) {
    Vector3 from = cam.transform().position(), toward = cam.transform().forward();
    if (toward.y > -1e-3f) return std::nullopt;
    return from + toward * (-from.y / toward.y);
}

// The clips an object's animation plays besides its default one (a float's dip, not its
// bobbing), comma separated.
std::string PlayingClips(const GameObject& o) {
    std::string doing;
    if (const Animation* ani = o.GetComponent<Animation>())
        for (const auto& s : ani->states()) {
            if (!s->enabled() || s->waiting() || (ani->clip && s->clip() == ani->clip)) continue;
            if (doing == s->name() || doing.ends_with(", " + s->name())) continue;
            doing += (doing.empty() ? "" : ", ") + s->name();
        }
    return doing;
}

struct MapCentre {
    Vector3 at;
    std::string name;
    bool ofTheView = false;  // shown only when something is near
};

std::optional<MapCentre> FindMapCentre(Engine& engine) {
    if (GameObject* hero = engine.FindWithTag(kPlayerTag))
        return MapCentre{hero->transform().position(), "the hero"};
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    if (const auto* follow = cam->gameObject().GetComponent<CameraMoveSmooth>())
        if (GameObject* followed = follow->target.get(); followed && followed->activeInHierarchy())
            return MapCentre{followed->transform().position(), followed->name()};
    if (std::optional<Vector3> seen = GroundInView(*cam)) return MapCentre{*seen, "the view", true};
    return std::nullopt;
}

void AddMap(Engine& engine, FrontView& view, const Captions& captions) {
    std::optional<MapCentre> centre = FindMapCentre(engine);
    if (!centre) return;
    const Vector3 at = centre->at;
    ScreenAxes axes = GroundAxesOfCamera();
    std::vector<MapMark> marks;
    auto add = [&](GameObject& o, MapKind kind) {
        Vector3 d = o.transform().position() - at;
        d.y = 0;
        bool far = d.magnitude() > kMapRadius;
        // Beyond the map's reach only the ways on: the gates, the quest point and the places the
        // game points to.
        bool wayOn = kind == MapKind::GateOpen || kind == MapKind::GateClosed ||
                     kind == MapKind::QuestPoint || kind == MapKind::Guide;
        if (far && !wayOn) return;
        marks.push_back({o.name(), captions.Of(o, kind), kind, Vector3::Dot(d, axes.right),
                         Vector3::Dot(d, axes.up), far, PlayingClips(o), o.transform().position()});
    };
    for (const TagKind& t : kMapTags)
        for (GameObject* o : engine.FindGameObjectsWithTag(t.tag)) add(*o, t.kind);
    // The places a player walks to that carry no tag of their own.
    for (SignBoardController* sign : engine.FindObjectsOfType<SignBoardController>())
        add(sign->gameObject(), MapKind::Sign);
    for (StayHouseTime* house : engine.FindObjectsOfType<StayHouseTime>())
        add(house->gameObject(), MapKind::House);
    for (GuidanceText* guide : engine.FindObjectsOfType<GuidanceText>())
        add(guide->gameObject(), MapKind::Guide);
    // A gate is open while its light shows, in the village and in the opening alike.
    for (GameObject* o : engine.AllObjects()) {
        if (o->name() != "GateFx" || o->destroyPending()) continue;
        Transform* parent = o->transform().parent();
        if (parent && !parent->gameObject().activeInHierarchy()) continue;
        add(*o, o->activeSelf() ? MapKind::GateOpen : MapKind::GateClosed);
    }
    if (centre->ofTheView && marks.empty()) return;
    std::stable_sort(marks.begin(), marks.end(), [](const MapMark& a, const MapMark& b) {
        return a.right * a.right + a.up * a.up < b.right * b.right + b.up * b.up;
    });
    view.hasHero = true;
    view.heroAt = at;
    view.mapCentre = centre->name;
    view.map = std::move(marks);
}

// The top-level object under a root screen canvas that holds `o`; null for world objects.
GameObject* WindowOf(GameObject& o) {
    Transform* t = &o.transform();
    while (t->parent() && t->parent()->parent()) t = t->parent();
    Transform* root = t->parent() ? t->parent() : t;
    Canvas* canvas = root->gameObject().GetComponent<Canvas>();
    if (!canvas || canvas->renderMode != CanvasRenderMode::ScreenSpace) return nullptr;
    return &t->gameObject();
}

// Where an element's top left corner is on screen, for top-to-bottom order.
ScreenSpot SpotOf(const GameObject& o) {
    if (const auto* rt = o.GetComponent<RectTransform>(); rt && rt->worldRect().hasArea())
        return {rt->worldRect().yMax(), rt->worldRect().xMin()};
    Vector3 p = o.transform().position();
    return {p.y, p.x};
}

bool Under(const GameObject& o, const GameObject& ancestor) {
    return o.transform().IsChildOf(ancestor.transform());
}

// A window being gathered: each element with its height on screen, sorted at the end.
struct WindowBuild {
    GameObject* key;
    std::string name;
    std::vector<std::pair<float, ViewText>> texts;
    std::vector<std::pair<float, ViewButton>> buttons;
    std::vector<std::pair<float, ViewField>> fields;
    std::vector<std::pair<float, ViewGauge>> gauges;
    std::vector<std::pair<float, ViewPicture>> pictures;
};

template <class T>
std::vector<T> TopToBottom(std::vector<std::pair<float, T>>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<T> out;
    out.reserve(items.size());
    for (auto& [top, item] : items) out.push_back(std::move(item));
    return out;
}

void AddWindows(Engine& engine, FrontView& view, const Captions& captions) {
    std::vector<WindowBuild> builds;
    auto windowFor = [&](GameObject& element) -> WindowBuild& {
        GameObject* key = WindowOf(element);
        for (WindowBuild& b : builds)
            if (b.key == key) return b;
        builds.push_back({key, key ? key->name() : kWorldWindow, {}, {}, {}, {}, {}});
        return builds.back();
    };

    auto buttons = VisibleButtons(engine);
    auto fields = VisibleInputFields(engine);
    auto inControl = [&](const GameObject& o) {
        for (const auto& b : buttons)
            if (Under(o, b.button->gameObject())) return true;
        for (const auto& f : fields)
            if (Under(o, f.field->gameObject())) return true;
        return false;
    };
    auto texts = VisibleTexts(engine);
    int worldTexts = 0;
    for (const UiTextView& t : texts) {
        if (inControl(*t.object)) {
            windowFor(*t.object);
            continue;
        }
        if (t.plain.empty()) continue;  // shows nothing
        // Texts in the world have no screen place: one row each, in hierarchy order.
        ScreenSpot at = WindowOf(*t.object) ? SpotOf(*t.object)
                                            : ScreenSpot{-100.0f * static_cast<float>(worldTexts++), 0};
        windowFor(*t.object).texts.push_back({at.top, {captions.InLanguage(t.plain), at}});
    }
    const auto images = VisibleImages(engine);
    for (const UiButtonView& b : buttons) {
        GameObject& o = b.button->gameObject();
        std::string label;
        for (const UiTextView& t : texts)
            if (Under(*t.object, o) && !t.plain.empty()) {
                label = captions.InLanguage(t.plain);
                break;
            }
        // A picture button without a caption (an army socket) is named by its picture.
        std::string picture;
        if (label.empty())
            for (const UiImageView& i : images)
                if (Under(*i.object, o) && !i.sprite.empty()) {
                    picture = i.sprite;
                    label = "[" + i.sprite + "]";
                    break;
                }
        std::string handlers;
        for (const std::string& h : b.handlers) handlers += (handlers.empty() ? "" : ", ") + h;
        ScreenSpot at = SpotOf(o);
        // A button without a caption of its own (a picture) gets one from the game's texts.
        std::string caption = captions.OfButton(b.name, picture.empty() ? label : std::string(), picture);
        windowFor(o).buttons.push_back(
            {at.top, {b.button, b.name, label, caption, handlers, 0, b.interactable, b.covered, at}});
    }
    for (const UiInputFieldView& f : fields) {
        GameObject& o = f.field->gameObject();
        ScreenSpot at = SpotOf(o);
        windowFor(o).fields.push_back({at.top, {f.field, f.name, f.text, f.placeholder, at}});
    }
    for (const UiImageView& i : images) {
        ScreenSpot at = SpotOf(*i.object);
        if (i.filled)
            windowFor(*i.object).gauges.push_back(
                {at.top, {i.object->name(), captions.OfGauge(i.object->name()), i.fillAmount, at}});
        else if (!i.sprite.empty() && WindowOf(*i.object))
            windowFor(*i.object).pictures.push_back({at.top, {i.object->name(), i.sprite, at}});
    }

    // Windows in hierarchy order (later drawn on top), world texts last.
    std::stable_sort(builds.begin(), builds.end(), [](const WindowBuild& a, const WindowBuild& b) {
        if (!a.key || !b.key) return a.key && !b.key;
        return HierarchyBefore(*a.key, *b.key);
    });
    size_t key = 0;
    for (WindowBuild& b : builds) {
        ViewWindow w;
        w.name = b.name;
        w.texts = TopToBottom(b.texts);
        w.buttons = TopToBottom(b.buttons);
        w.fields = TopToBottom(b.fields);
        w.gauges = TopToBottom(b.gauges);
        w.pictures = TopToBottom(b.pictures);
        // Only what a tap would reach gets a key.
        for (ViewButton& button : w.buttons)
            if (button.interactable && !button.covered && key < kButtonKeys.size())
                button.key = kButtonKeys[key++];
        if (w.texts.empty() && w.buttons.empty() && w.fields.empty() && w.gauges.empty() &&
            w.pictures.empty())
            continue;
        view.windows.push_back(std::move(w));
    }
}

}  // namespace

std::vector<std::string> FrontView::AllTexts() const {
    std::vector<std::string> out;
    for (const ViewWindow& w : windows) {
        for (const ViewText& t : w.texts) out.push_back(t.text);
        for (const ViewButton& b : w.buttons) out.push_back(b.label);
        for (const ViewField& f : w.fields) out.push_back(f.text.empty() ? f.placeholder : f.text);
    }
    return out;
}

std::vector<const ViewField*> FrontView::Fields() const {
    std::vector<const ViewField*> out;
    for (const ViewWindow& w : windows)
        for (const ViewField& f : w.fields) out.push_back(&f);
    return out;
}

std::vector<const ViewButton*> FrontView::Buttons() const {
    std::vector<const ViewButton*> out;
    for (const ViewWindow& w : windows)
        for (const ViewButton& b : w.buttons) out.push_back(&b);
    return out;
}

std::vector<std::string> FrontView::ShownTexts() const {
    std::vector<std::string> out;
    for (const ViewWindow& w : windows) {
        for (const ViewText& t : w.texts) out.push_back(t.text);
        for (const ViewButton& b : w.buttons) out.push_back(b.caption);
        for (const ViewField& f : w.fields) out.push_back(f.text.empty() ? f.placeholder : f.text);
        for (const ViewGauge& g : w.gauges) out.push_back(g.label);
    }
    for (const MapMark& m : map) out.push_back(m.caption);
    return out;
}

std::vector<std::string> NamesShownAsCaptions(const FrontView& view) {
    std::vector<std::string> names{view.sceneName};
    for (const ViewWindow& w : view.windows) {
        names.push_back(w.name);
        for (const ViewButton& b : w.buttons) names.push_back(b.name);
        for (const ViewField& f : w.fields) names.push_back(f.name);
        for (const ViewGauge& g : w.gauges) names.push_back(g.name);
    }
    // In English a villager's name on the map is their object's name too; in Korean and
    // Japanese it must not be.
    if (view.languageCode != 2)
        for (const MapMark& m : view.map) names.push_back(m.name);
    std::vector<std::string> out;
    for (const std::string& shown : view.ShownTexts())
        if (!shown.empty() && std::find(names.begin(), names.end(), shown) != names.end() &&
            std::find(out.begin(), out.end(), shown) == out.end())
            out.push_back(shown);
    return out;
}

std::vector<std::string> EnglishLeftovers(const FrontView& view) {
    std::vector<std::string> out;
    if (view.languageCode != 1 && view.languageCode != 3) return out;
    for (const std::string& shown : view.ShownTexts()) {
        if (std::any_of(shown.begin(), shown.end(), [](char c) { return (c & 0x80) != 0; })) continue;
        const std::vector<std::string> words = LatinWordsOf(shown);
        const bool english = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
            return w.size() >= 2 && !std::binary_search(view.latinWords.begin(), view.latinWords.end(), w);
        });
        if (english && std::find(out.begin(), out.end(), shown) == out.end()) out.push_back(shown);
    }
    return out;
}

std::vector<std::string> ButtonsWithoutCaption(const FrontView& view) {
    std::vector<std::string> out;
    for (const ViewButton* b : view.Buttons())
        if (b->caption == Word(FrontWord::Button, view.languageCode)) out.push_back(b->name);
    return out;
}

FrontView BuildFrontView(Engine& engine) {
    FrontView view;
    view.sceneIndex = engine.activeSceneIndex();
    view.sceneName = engine.activeSceneName();
    Captions captions(engine);
    view.languageCode = captions.languageCode();
    if (view.languageCode != 2) view.latinWords = captions.LatinWords();
    AddWindows(engine, view, captions);
    // Over every scene's own windows: the player must know when progress is not kept.
    if (const SaveStatus* saves = engine.FindService<SaveStatus>())
        if (std::string notice = SaveNoticeText(*saves, engine.preciseUnscaledTime()); !notice.empty())
            view.windows.insert(view.windows.begin(),
                                ViewWindow{kSaveNoticeWindow, {{notice, {}}}, {}, {}, {}});
    AddMap(engine, view, captions);
    return view;
}

}  // namespace vrpg
