/*
 * Keeps the line's two ends on the rod and the bobber, skipping the frame when either is missing.
 */
#include "facilities/fishing/fishing_line_draw.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"

namespace vrpg {

void FishingLineDraw::Awake() {
    lineRenderer = GetComponent<LineRenderer>();
    if (LineRenderer* line = lineRenderer.get()) {
        line->SetPositionCount(2);
        line->startWidth = 0.05f;
        line->endWidth = 0.03f;
    }
}

void FishingLineDraw::Update() {
    LineRenderer* line = lineRenderer.get();
    GameObject* rod = origin.get();
    GameObject* end = target.get();
    if (!line || !rod || !end) return;
    const Vector3 from = rod->transform().position();
    const Vector3 to = end->transform().position();
    dist = Vector3::Distance(from, to);
    // The share is capped at 1, so at speed 200 a frame of 5 ms or longer reaches the bobber; a 4
    // ms frame draws 0.8 of the way.
    const float reach = dist * std::min(1.0f, Time::deltaTime() * moveSpeed);
    const Vector3 direction = dist > 0 ? (to - from) / dist : Vector3{};
    line->SetPosition(0, from);
    line->SetPosition(1, from + direction * reach);
}

}  // namespace vrpg
