#pragma once
// Switches an editor-linked object on or off; a link the scene left empty (or whose object
// is gone) is passed over, as a missing prop must never stop a screen.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace vrpg {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

inline bool IsShown(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace vrpg
