#pragma once
// The village's two event window templates, made under the currency display's event window
// root: the message window (text and character picture, gone after 3 s) and the raid alarm
// (tagged "ChangeScenes": a harvest message never replaces it), with its countdown gauge,
// its button and the hidden repair-bill part.
#include "engine/core/prefab.h"

namespace vrpg {

Prefab EventMessageTemplate();
Prefab RaidAlarmTemplate();

}  // namespace vrpg
