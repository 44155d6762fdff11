#pragma once
// The shape every lobbed shot's template shares, whichever side fires it: the root with the
// two arc markers and the flying "Shot" below it, which carries the shot component, its body
// and its hit and ground effects (both hidden).
#include "engine/core/engine.h"

namespace vrpg {

template <class Shot>
Shot& BuildLobTemplate(GameObject& root, float apexHeight, float apexTime) {
    auto child = [](GameObject& parent, const char* name, bool on = true) -> GameObject& {
        GameObject* o = parent.engine().NewObject(name, &parent.transform());
        o->SetActive(on);
        return *o;
    };
    GameObject& start = child(root, "StartPoint");
    GameObject& dest = child(root, "DestPoint");
    GameObject& body = child(root, "Shot");
    auto& shot = body.AddComponent<Shot>();
    shot.arc.speed = 1;
    shot.arc.height = apexHeight;
    shot.arc.mht = apexTime;
    shot.startPoint = &start;
    shot.destPoint = &dest;
    shot.bulletMesh = &child(body, "Body");
    shot.hitFx = &child(body, "HitFx", false);
    shot.groundFx = &child(body, "GroundFx", false);
    return shot;
}

}  // namespace vrpg
