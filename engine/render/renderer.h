#pragma once
// Renderers: what would be drawn, and with which materials. Nothing is drawn; a renderer
// is visible while it is enabled on an active object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace vrpg {

class Renderer : public Component {
    VRPG_COMPONENT(Renderer)
    int sortingOrder = 0;  // draw order among overlapping transparent things

    bool isVisible() const { return isActiveAndEnabled(); }

    // The first material slot, shared with whoever else holds it; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of its first material, made on first use, so changing it
    // leaves the shared one and other renderers alone. Null when there is no material.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Drops this renderer's own copies (their slots empty); returns how many there were.
    int DestroyMaterialInstances();

  private:
    void Own(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

class MeshRenderer : public Renderer {
    VRPG_COMPONENT(MeshRenderer)
};

class SkinnedMeshRenderer : public Renderer {
    VRPG_COMPONENT(SkinnedMeshRenderer)
    std::string sharedMesh;  // the mesh's name
};

// The renderer of a particle system's object.
class ParticleSystemRenderer : public Renderer {
    VRPG_COMPONENT(ParticleSystemRenderer)
};

}  // namespace vrpg
