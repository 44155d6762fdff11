#pragma once
// A floating damage number: a 3D text that hops in a short lob from the hit fighter's
// "DamageTextPoint" to a random spot on the ground around it. The template removes itself
// after a while; this component never does.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "skills/projectiles/ballistic_arc.h"

namespace vrpg {

class TextMesh;

class DamageTextProcess : public Component {
    VRPG_COMPONENT(DamageTextProcess)
    DamageTextProcess() { arc.mht = 1.5f; }

    Ref<TextMesh> tMesh;
    BallisticArc arc;  // speed, height (30) and apex time (1.5) come from the template
    Vector3 DestPos{};
    bool isPlayer = false;     // the party palette (white) instead of the enemy one (red)
    bool isCritical = false;   // set by the spawner
    Ref<GameObject> StartPos;  // the fighter's damage point; the lob is measured from it

    void DrawDamageText(int damage);

    void Start() override;
    void Update() override;

    // The spawn every health record does: the template at the point with no rotation, the
    // point as the start, the critical mark where the hit can be critical (unset keeps the
    // template's), then the number. Returns the spawned number, or null without a template.
    static DamageTextProcess* Spawn(const Prefab& prefab, GameObject* point, std::optional<bool> critical,
                                    int damage);
};

}  // namespace vrpg
