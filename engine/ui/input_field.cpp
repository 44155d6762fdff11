#include "engine/ui/input_field.h"

#include <algorithm>

namespace vrpg {
namespace {

// Cuts a UTF-8 string after `limit` characters, never inside one.
void TruncateCharacters(std::string& s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        bool starts = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (starts && count++ == limit) {
            s.resize(i);
            return;
        }
    }
}

}  // namespace

std::string InputField::Clean(std::string text) const {
    if (!multiLine) std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    // Other control characters (NUL, BEL, ESC ...) are never typed text: a terminal would run them.
    std::erase_if(text, [](char c) {
        auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n' && c != '\r' && c != '\t') || u == 0x7F;
    });
    if (characterLimit_ > 0) TruncateCharacters(text, characterLimit_);
    return text;
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Text* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Clean(std::move(text));
    Show();
}

void InputField::SetText(std::string text) {
    std::string cleaned = Clean(std::move(text));
    if (cleaned == text_) return;
    text_ = std::move(cleaned);
    Show();
    // Handlers may set the text again; each hears the value it was called for.
    const std::string value = text_;
    onValueChanged.Invoke(value);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

bool InputField::EnterText(std::string text) {
    if (!IsUsable()) return false;
    SetText(std::move(text));
    const std::string value = text_;
    onEndEdit.Invoke(value);
    return true;
}

std::string InputField::placeholderText() const {
    const Text* p = placeholder.get();
    return p ? p->text : std::string();
}

}  // namespace vrpg
