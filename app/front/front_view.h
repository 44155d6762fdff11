#pragma once
// What a player can see of the running game, as plain values: the one model both the
// terminal screen and the script runner's `show` read. Built fresh from the engine when asked.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Button;
class Engine;
class GameObject;
class InputField;

// Where an element stands on the screen (pixels, y up), so a front end can put the things
// of one row side by side: a label beside its field.
struct ScreenSpot {
    float top = 0, left = 0;
};

struct ViewText {
    std::string text;  // rich-text tags stripped
    ScreenSpot at;
};

struct ViewButton {
    Ref<Button> button;
    std::string name;     // object name
    std::string label;    // its caption, tags stripped
    std::string caption;  // what the screen shows: the caption, else a text the game has for it
    std::string handler;  // bound handler names, comma separated
    char key = 0;         // the key that presses it on the terminal; 0 when it cannot be pressed
    bool interactable = true;
    bool covered = false;  // something drawn above it takes a tap
    ScreenSpot at;
};

struct ViewField {
    Ref<InputField> field;
    std::string name;
    std::string text;
    std::string placeholder;
    ScreenSpot at;
};

// An image showing a named picture (a portrait, an icon), by the picture's name.
struct ViewPicture {
    std::string name;    // object name
    std::string sprite;  // the picture
    ScreenSpot at;
};

struct ViewGauge {
    std::string name;
    std::string label;  // what it measures, in the player's language
    float fill = 0;     // 0..1
    ScreenSpot at;
};

// One window: a top-level interface object that is showing (a child of a screen canvas),
// with what it holds, each kind top to bottom on the screen. Texts and text meshes placed
// in the world gather in one window named kWorldWindow.
struct ViewWindow {
    std::string name;
    std::vector<ViewText> texts;
    std::vector<ViewButton> buttons;
    std::vector<ViewField> fields;
    std::vector<ViewGauge> gauges;
    std::vector<ViewPicture> pictures;
};

inline constexpr const char* kWorldWindow = "(in the world)";
// Shown first while saves fail, and for a moment after they work again.
inline constexpr const char* kSaveNoticeWindow = "(saving)";

enum class MapKind {
    Hero,
    Villager,
    Ally,
    Enemy,
    Item,
    Place,
    GateOpen,
    GateClosed,
    Sign,
    House,
    QuestPoint,
    Guide  // where the game points the player (the next building site)
};

struct MapMark {
    std::string name;
    std::string caption;  // as the player reads it (a villager's name in their language)
    MapKind kind = MapKind::Place;
    // Offset from the hero as the player sees it from the camera: right and up on screen.
    float right = 0, up = 0;
    bool far = false;  // beyond the map's reach, shown at its edge in its direction
    // The clips its animation plays besides its default one (a fishing float's dip).
    std::string doing;
    Vector3 at{};  // world position, to tell apart things of one name
};

struct FrontView {
    int sceneIndex = -1;
    std::string sceneName;
    std::vector<ViewWindow> windows;  // top to bottom
    bool hasHero = false;             // a map is shown: around the hero, or what stands in for it
    Vector3 heroAt{};                 // world position, so a player sees the hero move
    // What the map is centred on: "the hero", or what the camera follows while the hero is
    // hidden (the player's animal in a race), or else "the view": the ground the camera looks
    // at (the pond while fishing).
    std::string mapCentre = "the hero";
    std::vector<MapMark> map;  // nearest first, the hero excluded
    int languageCode = 2;      // the player's: 1 Korean, 2 English, 3 Japanese
    // Words in Latin letters that read the same in every language: the names the player typed
    // and the game's own words so written in the player's language ("HP", "Lv").
    std::vector<std::string> latinWords;

    // What the terminal shows as the game's words: texts, button captions, field texts and
    // placeholders, gauge labels and map captions (object names only in its debug view).
    std::vector<std::string> ShownTexts() const;

    // Every visible text, button caption, field text and shown placeholder, for `expect-text`.
    std::vector<std::string> AllTexts() const;
    // The input fields top to bottom, as `type` numbers them from 1.
    std::vector<const ViewField*> Fields() const;
    std::vector<const ViewButton*> Buttons() const;
};

// The map shows what lies within this distance of the hero, and the gates and the quest point
// at any distance, at its edge.
inline constexpr float kMapRadius = 16.0f;

FrontView BuildFrontView(Engine& engine);

// The shown texts (debug view off) that are the name of the scene, a window, a control, a
// gauge or a mark on the map, the names a player must never read in place of a caption.
std::vector<std::string> NamesShownAsCaptions(const FrontView& view);

// In a Korean or Japanese game, the shown texts that read as English: nothing but ASCII, with a
// word of two or more Latin letters that is not among the view's `latinWords`.
std::vector<std::string> EnglishLeftovers(const FrontView& view);

// The buttons (by object name) shown with no more than the word for "button": neither the game
// nor the content gives them a caption.
std::vector<std::string> ButtonsWithoutCaption(const FrontView& view);

// Where the hero is placed by `goto`: next to the object, on the hero's side of it.
inline constexpr float kGotoDistance = 1.5f;

}  // namespace vrpg
