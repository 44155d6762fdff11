#pragma once
// What the UI shows, for front ends and tests: the visible (active in hierarchy, enabled)
// elements in hierarchy order, and buttons found and pressed by object name or handler name.
// The object pointers are valid until the end of the frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace vrpg {

class Button;
class Engine;
class GameObject;
class InputField;

struct UiTextView {
    GameObject* object;
    std::string path;   // names from the root, "Canvas/Window/Title"
    std::string text;   // as written, markup included
    std::string plain;  // as read
    Color color;
    int fontSize;
    bool inWorld;  // a 3D text mesh
};

struct UiImageView {
    GameObject* object;
    std::string path;
    std::string sprite;
    Color color;
    float fillAmount;
    bool filled;  // a gauge: only fillAmount of it shows
};

struct UiButtonView {
    Button* button;
    std::string path;
    std::string name;
    std::vector<std::string> handlers;
    bool interactable;
    bool covered;  // something drawn above it would take a tap on it
};

struct UiInputFieldView {
    InputField* field;
    std::string path;
    std::string name;
    std::string text;
    std::string placeholder;
    int characterLimit;
    bool interactable;
};

std::vector<UiTextView> VisibleTexts(Engine& engine);
std::vector<UiImageView> VisibleImages(Engine& engine);
std::vector<UiButtonView> VisibleButtons(Engine& engine);
std::vector<UiInputFieldView> VisibleInputFields(Engine& engine);

// The first visible button, in hierarchy order, whose object is named `key`, else the first
// with a handler named `key`; with `includeInactive` the hidden ones are searched after.
Button* FindButton(Engine& engine, std::string_view key, bool includeInactive = false);
// The first visible input field whose object is named `name`.
InputField* FindInputField(Engine& engine, std::string_view name);

enum class UiPressResult { Pressed, NotFound, Inactive, NotInteractable, Covered };
const char* ToString(UiPressResult result);
// Presses as a player's tap would: refused for a hidden, disabled, non-interactable or
// covered button (a block window over it).
UiPressResult PressButton(Engine& engine, std::string_view key);

}  // namespace vrpg
