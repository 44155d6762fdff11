#pragma once
// The village props that show a started venture: the ship at the port sails off when a sea
// venture starts, the merchant carriage drives off when a land venture starts. The venture
// screen sets `isMove`; the prop plays its departure, hides itself after a fixed time and
// puts itself back for the next start. The screen shows it again once the venture is over.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class SoundClipManager;

class VentureMover : public Component {
    VRPG_COMPONENT(VentureMover)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kHideObject, &VentureMover::HideObject); }

    Ref<Animation> ani;  // clips "Idle" and "Run"
    Ref<SoundClipManager> sManager;
    bool isMove = false;   // set by the venture screen to start the departure
    bool isCheck = false;  // the departure was set off (sound played, hiding timed)

    void Awake() override;
    void Update() override;
    // Puts the prop in its rest pose and clears `isMove`.
    virtual void ResetPosition();
    void HideObject();

  protected:
    struct Departure {
        float hideAfter;  // seconds
        float speed;      // forward units per second of the prop's own object
    };
    virtual Departure departure() const = 0;
    virtual void PlayDepartureSound(SoundClipManager& sound) = 0;
    void PlayClip(const char* clip);
};

// The ship: only its "Run" clip shows the sailing; it hides after 35 s.
class ShipMove : public VentureMover {
    VRPG_COMPONENT(ShipMove)
    Ref<GameObject> shipRoot;  // the model root, put back by a reset

    void Awake() override;
    void ResetPosition() override;

  protected:
    Departure departure() const override { return {35, 0}; }
    void PlayDepartureSound(SoundClipManager& sound) override;
};

// The carriage: drives forward at 2 units per second, with a 12 s sound loop; hides after 15 s.
class CarriageMove : public VentureMover {
    VRPG_COMPONENT(CarriageMove)
    static constexpr Vector3 kRestPosition{-9.43f, 0, 5.97f};

    void ResetPosition() override;

  protected:
    Departure departure() const override { return {15, 2}; }
    void PlayDepartureSound(SoundClipManager& sound) override;
};

}  // namespace vrpg
