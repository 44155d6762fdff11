/*
 * Takes snapshots of the UI by walking the object hierarchy, and finds and presses buttons on
 * behalf of front ends. The views copy names, texts and colours but keep raw pointers to the
 * objects. Lookups build on the same walk, so the first match is the first in hierarchy order.
 * PressButton checks a button's state before pressing it and reports the first obstacle it meets.
 */
#include "engine/ui/ui_query.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace vrpg {
namespace {

std::string PathOf(const GameObject& o) {
    std::string path = o.name();
    // Prepends one parent at a time: Title, then Window/Title, then Canvas/Window/Title.
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Every enabled component of type T on visible objects, in hierarchy order.
template <class T>
std::vector<T*> Visible(Engine& engine, bool includeInactive = false) {
    // With includeInactive the enabled test is dropped too, so disabled components on active
    // objects are also returned.
    std::vector<T*> out;
    ForEachInHierarchy(engine, includeInactive, [&](GameObject& o) {
        for (T* c : o.GetComponents<T>())
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(c);
    });
    return out;
}

Button* FindIn(const std::vector<Button*>& buttons, std::string_view key) {
    // Object names are tried on the whole list first, so a later button with the right name beats
    // an earlier one that merely has a handler of that name.
    for (Button* b : buttons)
        if (b->name() == key) return b;
    for (Button* b : buttons) {
        auto names = b->handlerNames();
        if (std::find(names.begin(), names.end(), key) != names.end()) return b;
    }
    return nullptr;
}

}  // namespace

std::vector<UiTextView> VisibleTexts(Engine& engine) {
    std::vector<UiTextView> out;
    ForEachInHierarchy(engine, false, [&](GameObject& o) {
        // An object with both kinds lists its UI texts before its 3D ones, and the last field
        // tells them apart.
        for (Text* t : o.GetComponents<Text>())
            if (t->isActiveAndEnabled())
                out.push_back({&o, PathOf(o), t->text, t->plainText(), t->color, t->fontSize, false});
        for (TextMesh* t : o.GetComponents<TextMesh>())
            if (t->isActiveAndEnabled())
                out.push_back({&o, PathOf(o), t->text, t->plainText(), t->color, t->fontSize, true});
    });
    return out;
}

std::vector<UiImageView> VisibleImages(Engine& engine) {
    std::vector<UiImageView> out;
    for (Image* i : Visible<Image>(engine))
        out.push_back({&i->gameObject(), PathOf(i->gameObject()), i->sprite, i->color, i->fillAmount(),
                       i->type == ImageType::Filled});
    return out;
}

std::vector<UiButtonView> VisibleButtons(Engine& engine) {
    std::vector<UiButtonView> out;
    UiSystem& ui = engine.Service<UiSystem>();
    // Non-interactable and covered buttons are listed too, with flags, because the player still
    // sees them or their place.
    for (Button* b : Visible<Button>(engine))
        out.push_back({b, PathOf(b->gameObject()), b->name(), b->handlerNames(), b->interactable,
                       ui.IsCovered(b->gameObject())});
    return out;
}

std::vector<UiInputFieldView> VisibleInputFields(Engine& engine) {
    std::vector<UiInputFieldView> out;
    for (InputField* f : Visible<InputField>(engine))
        out.push_back({f, PathOf(f->gameObject()), f->name(), f->text(), f->placeholderText(),
                       f->characterLimit(), f->interactable});
    return out;
}

Button* FindButton(Engine& engine, std::string_view key, bool includeInactive) {
    // A visible button matching by handler name wins over a hidden one matching by object name.
    // The second search walks everything again, but the visible buttons have already failed to
    // match.
    if (Button* b = FindIn(Visible<Button>(engine), key)) return b;
    return includeInactive ? FindIn(Visible<Button>(engine, true), key) : nullptr;
}

InputField* FindInputField(Engine& engine, std::string_view name) {
    for (InputField* f : Visible<InputField>(engine))
        if (f->name() == name) return f;
    return nullptr;
}

const char* ToString(UiPressResult result) {
    switch (result) {
        case UiPressResult::Pressed:
            return "pressed";
        case UiPressResult::NotFound:
            return "no such button";
        case UiPressResult::Inactive:
            return "button not shown";
        case UiPressResult::NotInteractable:
            return "button not interactable";
        case UiPressResult::Covered:
            return "button covered";
    }
    // Reached for a value outside the enumerators.
    return "?";
}

UiPressResult PressButton(Engine& engine, std::string_view key) {
    // Hidden buttons are included so that a button which exists but is not shown gives Inactive
    // rather than NotFound.
    Button* b = FindButton(engine, key, true);
    if (!b) return UiPressResult::NotFound;
    if (!b->isActiveAndEnabled()) return UiPressResult::Inactive;
    if (!b->interactable) return UiPressResult::NotInteractable;
    // Tested last, as it needs a raycast over the graphics.
    if (engine.Service<UiSystem>().IsCovered(b->gameObject())) return UiPressResult::Covered;
    b->Press();
    return UiPressResult::Pressed;
}

}  // namespace vrpg
