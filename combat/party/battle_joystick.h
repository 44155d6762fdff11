#pragma once
// The floating battle stick: the pad appears where the finger goes down, the stick follows
// the finger within a quarter of the pad's width, and the hero runs the way it points.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/pointer_events.h"

namespace vrpg {

class BattlePlayer;
class RectTransform;

class BattleJoystick : public Component,
                       public PointerDownHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerUpHandler {
    VRPG_COMPONENT(BattleJoystick)

    Vector3 moveDirection{};  // flat, zero while released
    Ref<BattlePlayer> bPlayer;
    Ref<RectTransform> pad;
    Ref<RectTransform> stick;
    bool isStop = false;  // the stick does nothing

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override;
};

}  // namespace vrpg
