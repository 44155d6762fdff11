#pragma once
// The village's on-screen stick: the pad appears where the finger goes down, the knob
// follows the drag within a quarter of the pad's width, and every frame the avatar turns
// toward the stick's direction and its agent is moved by hand at the avatar's speed.
// The avatar travels opposite to the knob's screen offset: right drags go to world -x,
// up drags to world -z, as the village camera looks.
#include "core/scene/joystick_avatar.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/pointer_events.h"

namespace vrpg {

class Joystick : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
    VRPG_COMPONENT(Joystick)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kArriveOff, &Joystick::ArriveOff); }

    Ref<JoystickAvatar> player;
    Ref<GameObject> pad;
    Ref<GameObject> stick;  // the knob, a child of the pad
    Vector3 moveDirection{};

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override { Movement(); }
    void Movement();
    Routine ArriveOff();

    // How far the knob may go from the pad's centre: a quarter of the pad's width.
    float KnobReach() const;
};

}  // namespace vrpg
