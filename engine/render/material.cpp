/*
 * Routes texture placements by property name: the main texture uses the public fields, other names
 * a list searched in order. Setters create a missing entry through Slot, while getters use
 * FindSlot and fall back to scale 1, 1 and offset 0, 0 without adding one.
 */
#include "engine/render/material.h"

namespace vrpg {
namespace {
constexpr std::string_view kMainTexture = "_MainTex";
}

// The reference points into otherTextures_ and may dangle once another slot is added, so use it at
// once.
Material::TextureSlot& Material::Slot(std::string_view property) {
    for (auto& s : otherTextures_)
        if (s.property == property) return s;
    otherTextures_.push_back({std::string(property)});
    return otherTextures_.back();
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    for (auto& s : otherTextures_)
        if (s.property == property) return &s;
    return nullptr;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    if (property == kMainTexture)
        mainTextureScale = scale;
    else
        Slot(property).scale = scale;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property == kMainTexture)
        mainTextureOffset = offset;
    else
        Slot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    if (property == kMainTexture) return mainTextureScale;
    const TextureSlot* s = FindSlot(property);
    return s ? s->scale : Vector2{1, 1};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    if (property == kMainTexture) return mainTextureOffset;
    const TextureSlot* s = FindSlot(property);
    return s ? s->offset : Vector2{0, 0};
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The copy takes the texture slots by value, so later placement changes on either material do
    // not reach the other.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    copy->isInstance_ = true;
    return copy;
}

}  // namespace vrpg
