#pragma once
// A material as the game sees it: a name, a colour and texture placements. Nothing is
// drawn; scenes share materials by handle, and a renderer makes its own copy on demand.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vrpg {

class Material {
  public:
    explicit Material(std::string name, Color color = Color::white()) : name(std::move(name)), color(color) {}
    static std::shared_ptr<Material> Create(std::string name, Color color = Color::white()) {
        return std::make_shared<Material>(std::move(name), color);
    }

    std::string name;
    Color color;
    std::string mainTexture;  // the texture's name
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};

    // Placement of a texture by its property name; "_MainTex" is the main texture.
    void SetTextureScale(std::string_view property, Vector2 scale);
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    Vector2 GetTextureOffset(std::string_view property) const;

    // A copy owned by one renderer, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;
    bool isInstance() const { return isInstance_; }

  private:
    struct TextureSlot {
        std::string property;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::vector<TextureSlot> otherTextures_;
    bool isInstance_ = false;
};

}  // namespace vrpg
