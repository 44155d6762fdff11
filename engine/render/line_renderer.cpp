/*
 * Guards access to the line's points by index: a bad write is logged and dropped, while a bad read
 * quietly returns a default Vector3.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/log.h"

namespace vrpg {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0, because cast to size_t it would turn into an enormous size.
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on " + name() + ": point " + std::to_string(index) + " is outside its " +
                   std::to_string(positionCount()) + " points");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

}  // namespace vrpg
