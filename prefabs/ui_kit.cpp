/*
 * Creates the basic interface elements that the screens are put together from. Most pieces start
 * in Element, which makes a child object, sizes it and places it; the public functions then add
 * the image, text, button or input behaviour. Composite pieces such as the message window are
 * built from the simpler ones.
 */
#include "prefabs/ui_kit.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
GameObject& Element(GameObject& parent, const std::string& name, Vector2 center, Vector2 size) {
    GameObject* o = NewObject(name, &parent.transform());
    o->AddComponent<RectTransform>().SetSize(size);
    // Sets the absolute position, not one relative to the parent. A child meant to sit in the
    // middle of its parent therefore gets the same centre as the parent.
    o->transform().SetPosition({center.x, center.y, 0});
    return *o;
}
}  // namespace

GameObject& UiRoot(const std::string& name) {
    GameObject* root = NewObject(name);
    AddScreenCanvas(*root);
    NewObject("EventSystem", &root->transform())->AddComponent<EventSystem>();
    return *root;
}

GameObject& UiPanel(GameObject& parent, const std::string& name, Vector2 center, Vector2 size) {
    GameObject& o = Element(parent, name, center, size);
    o.AddComponent<Image>();
    return o;
}

GameObject& UiCover(GameObject& parent, const std::string& name) {
    GameObject* o = NewObject(name, &parent.transform());
    // Stretching replaces the fixed size and centre, which is why this does not go through
    // Element.
    o->AddComponent<RectTransform>().Stretch();
    o->AddComponent<Image>();
    return *o;
}

Text& UiLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 center,
              Vector2 size) {
    Text& t = Element(parent, name, center, size).AddComponent<Text>();
    t.text = text;
    t.raycastTarget = false;  // labels never take a tap from what lies under them
    return t;
}

Button& UiButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 center,
                 Vector2 size) {
    GameObject& o = Element(parent, name, center, size);
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    // The label fills the button's own area and, as labels ignore taps, leaves the click to the
    // button.
    Text& label = UiLabel(o, "Text", caption, center, size);
    label.alignment = TextAnchor::MiddleCenter;
    return b;
}

Text& UiCaption(Button& button) {
    // Looks the label up by the child name "Text" that UiButton gives it, so the two must change
    // together. A button without that child must not be passed in.
    return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<Text>();
}

InputField& UiInputField(GameObject& parent, const std::string& name, Vector2 center, Vector2 size,
                         int characterLimit) {
    GameObject& o = Element(parent, name, center, size);
    o.AddComponent<Image>();
    InputField& f = o.AddComponent<InputField>();
    f.placeholder = &UiLabel(o, "Placeholder", "", center, size);
    f.textComponent = &UiLabel(o, "Text", "", center, size);
    f.SetCharacterLimit(characterLimit);
    return f;
}

GameObject& UiMessageWindow(GameObject& parent, const std::string& name, Ref<Text>& text) {
    // The window spans 240 to 480 in height; the text takes 335 to 445 and the button 255 to 315,
    // so they do not overlap.
    GameObject& window = UiPanel(parent, name, {640, 360}, {620, 240});
    text = &UiLabel(window, name + "Text", "", {640, 390}, {560, 110});
    UiButton(window, name + "Close", "OK", {640, 285}, {180, 60}).onClick.BindSetActive(window, false);
    window.SetActive(false);
    return window;
}

Image& UiGauge(GameObject& parent, const std::string& name, Vector2 center, Vector2 size) {
    Image& i = Element(parent, name, center, size).AddComponent<Image>();
    i.type = ImageType::Filled;
    // Lets taps pass through the gauge, as with labels.
    i.raycastTarget = false;
    return i;
}

}  // namespace vrpg
