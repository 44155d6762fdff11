#pragma once
// The few interface pieces every screen is built from. Positions are the element's centre
// in screen pixels of the 1280x720 reference screen, origin bottom left.
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Button;
class GameObject;
class Image;
class InputField;
class Text;

// A root screen canvas with the scene's event system.
GameObject& UiRoot(const std::string& name);
// A window: a plain panel that takes taps (so it covers what lies under it).
GameObject& UiPanel(GameObject& parent, const std::string& name, Vector2 center, Vector2 size);
// A panel over the whole of its parent.
GameObject& UiCover(GameObject& parent, const std::string& name);
Text& UiLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 center,
              Vector2 size);
// A button with a caption; its label Text is the button object's child "Text".
Button& UiButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 center,
                 Vector2 size);
// The caption Text of a button made by UiButton.
Text& UiCaption(Button& button);
// A one-line input field with its text and placeholder children.
InputField& UiInputField(GameObject& parent, const std::string& name, Vector2 center, Vector2 size,
                         int characterLimit);
// A hidden message window: one text (returned through `text`) and an "OK" button that hides it.
GameObject& UiMessageWindow(GameObject& parent, const std::string& name, Ref<Text>& text);
// A filled image that shows `fillAmount` of itself.
Image& UiGauge(GameObject& parent, const std::string& name, Vector2 center, Vector2 size);

}  // namespace vrpg
