#pragma once
// A drawn line as data: its points and its width from start to end.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace vrpg {

class LineRenderer : public Renderer {
    VRPG_COMPONENT(LineRenderer)
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; dropping points keeps the first ones.
    void SetPositionCount(int count);
    // An index outside 0..positionCount()-1 is refused with a log line.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

  private:
    std::vector<Vector3> positions_{2};
};

}  // namespace vrpg
