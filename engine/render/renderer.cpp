/*
 * Holds material slots that start as shared handles and turn into private copies when material()
 * or materials() is called. owned_ runs parallel to materials_, so the setters must change both,
 * and it stops Own from copying a slot twice.
 */
#include "engine/render/renderer.h"

namespace vrpg {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Sized after the move, so the flags match the new list; incoming handles count as shared.
    owned_.assign(materials_.size(), false);
}

void Renderer::Own(size_t slot) {
    if (owned_[slot] || !materials_[slot]) return;
    materials_[slot] = materials_[slot]->Instantiate();
    owned_[slot] = true;
}

Material* Renderer::material() {
    if (materials_.empty()) return nullptr;
    Own(0);
    return materials_[0].get();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) Own(i);
    return materials_;
}

int Renderer::DestroyMaterialInstances() {
    int n = 0;
    for (size_t i = 0; i < materials_.size(); ++i)
        if (owned_[i]) {
            // The slot stays and holds null, so other indices keep their meaning; the shared
            // original does not come back.
            materials_[i].reset();
            owned_[i] = false;
            ++n;
        }
    return n;
}

}  // namespace vrpg
