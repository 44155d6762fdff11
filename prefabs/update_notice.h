#pragma once
// The update notice as a scene mounts it: the NoticeProcess object with its window (hidden
// until a newer version is published), the window's header, title, text and its two buttons
// bound to the component.
//
//   MountUpdateNotice(canvas.transform());   // last under the canvas, so it draws on top
#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;
class Transform;

// Builds the notice into `root`, from a scene builder or a template (the component must wake
// after its links are set).
void BuildUpdateNotice(GameObject& root);
Prefab UpdateNoticePrefab();
// Creates the notice under a screen canvas (or another full-screen UI object).
GameObject& MountUpdateNotice(Transform& canvas);

}  // namespace vrpg
