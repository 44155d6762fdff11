#pragma once
// A text entry field. Its text honours the character limit (counted in characters, not
// bytes) however it is set; a single-line field drops line breaks and tabs, and every field
// drops the other control characters. The text shows
// in `textComponent`; `placeholder` shows while the field is empty.
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace vrpg {

class InputField : public Selectable {
    VRPG_COMPONENT(InputField)

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    bool multiLine = false;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Applies the limit; onValueChanged hears of a real change only.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    // 0 or less: no limit. A lower limit shortens the text at once.
    void SetCharacterLimit(int limit);

    // The player types `text` into the field and leaves it: replaces the text, then ends
    // the edit. False (nothing changed) when the field is not usable.
    bool EnterText(std::string text);
    // The placeholder's text, or empty.
    std::string placeholderText() const;

    void OnEnable() override { Show(); }

  private:
    std::string Clean(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
};

}  // namespace vrpg
