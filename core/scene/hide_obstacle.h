#pragma once
// See-through scenery: a piece of scenery that can block the camera's view of the hero (on
// the layer "Except") swaps its renderers to the see-through look while it blocks and back
// once the view is clear. The camera's occlusion check only raises the two requests; the
// swap happens in this component's own step. The village and the dungeon stages share it.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Material;
class Renderer;

class HideObstacle : public Component {
    VRPG_COMPONENT(HideObstacle)
    // [0] the normal look, [1] the see-through look.
    std::array<std::shared_ptr<Material>, 2> materials;
    std::vector<Ref<Renderer>> childmaterials;
    Ref<Renderer> rend;    // kept with the scenery; the swap goes through childmaterials
    bool isColl = false;   // asked: turn see-through
    bool isCheck = false;  // asked: turn back to normal

    void Update() override;

  private:
    void Apply(const std::shared_ptr<Material>& look);
};

}  // namespace vrpg
