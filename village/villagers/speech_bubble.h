#pragma once
// A character's speech bubble: its child "SpeechBubble_Canvas", whose text is the first text
// found in it or its children. A new line switches the bubble off and on, so it shows afresh.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace vrpg {

inline constexpr const char* kSpeechBubbleName = "SpeechBubble_Canvas";

Ref<GameObject> FindSpeechBubble(GameObject& character);
void ShowSpeechLine(const Ref<GameObject>& bubble, const std::string& line);

}  // namespace vrpg
