#pragma once
// Stacks the active children of a list panel from its top down, one row each, so rows made
// at run time stand apart. It lays them out every late update, after the frame's scripts
// may have added or removed rows.
#include "engine/core/component.h"

namespace vrpg {

class VerticalLayoutGroup : public Component {
    VRPG_COMPONENT(VerticalLayoutGroup)
    float spacing = 4;  // between two rows
    float padding = 4;  // above the first row

    void LateUpdate() override;
    // Lays the rows out now.
    void Arrange();
};

}  // namespace vrpg
