/*
 * Finds a character's speech bubble and shows lines in it. A character without one yields null,
 * which ShowSpeechLine accepts and ignores, so callers need no check.
 */
#include "village/villagers/speech_bubble.h"

#include "engine/ui/text.h"

namespace vrpg {

Ref<GameObject> FindSpeechBubble(GameObject& character) {
    Transform* bubble = character.transform().Find(kSpeechBubbleName);
    return bubble ? &bubble->gameObject() : nullptr;
}

void ShowSpeechLine(const Ref<GameObject>& bubble, const std::string& line) {
    GameObject* b = bubble.get();
    if (!b) return;
    if (Text* text = b->GetComponentInChildren<Text>(true)) text->text = line;
    b->SetActive(false);
    b->SetActive(true);
}

}  // namespace vrpg
