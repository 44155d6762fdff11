#pragma once
// What every lobbed object shares, whichever side throws it: on its first frame it moves the
// template's two markers to the launch point and the target and solves the ballistic arc
// between them; each frame above its landing height it flies the arc and spins its body;
// once at or below that height it lands, once. Its removal takes the template's root, since
// the moving part may be a child of it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "skills/projectiles/ballistic_arc.h"

namespace vrpg {

class LobbedShot : public Component {
  public:
    BallisticArc arc;             // speed from the template; apex height 30, apex time 1
    float bulletRotation = 1500;  // spin of the body, degrees per second about its x axis
    Ref<GameObject> bulletMesh, groundFx;
    Ref<GameObject> startPoint, destPoint;  // the template's markers holding the arc's ends
    Ref<GameObject> StartPos, DestPos;      // set by the spawner
    bool isHit = false;                     // landed (or ended otherwise)

    void Update() override;

  protected:
    // Moves the markers to `from` and `to` and solves the arc. False (logged, the template
    // removed) when the template has no markers to fly between.
    [[nodiscard]] bool Launch(Vector3 from, Vector3 to);
    // Launch from StartPos to DestPos (DestPos missing: straight down at the launch point).
    [[nodiscard]] bool LaunchFromFields();
    // The landing moment, once.
    virtual void OnLanded() = 0;
    // Before the flight step each frame (a shot that hits on the way tests here).
    virtual void BeforeFlight() {}
    // The body's turn after each flight step; spins it by default.
    virtual void OnFlight();
    virtual float LandHeight() const { return 0.1f; }
    GameObject& Root() { return transform().root().gameObject(); }
};

}  // namespace vrpg
