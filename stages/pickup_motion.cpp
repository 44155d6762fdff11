#include "stages/pickup_motion.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace vrpg {

bool StepOntoPickup(float distance, float reach, bool& isIn, bool& isCheck) {
    if (distance < reach) {
        if (isIn || !isCheck) return false;
        isIn = true;
        isCheck = false;
        return true;
    }
    if (!isCheck) {
        isIn = false;
        isCheck = true;
    }
    return false;
}

void ClearSpeechPoint(Transform& speechPosition) {
    for (Transform* child : std::vector<Transform*>(speechPosition.children())) {
        child->gameObject().SetActive(false);
        Destroy(&child->gameObject());
    }
}

void ShowHeroSpeech(Transform& speechPosition, const Prefab& bubble, const std::string& text) {
    ClearSpeechPoint(speechPosition);
    if (!bubble) {
        Log::Warning("Speech bubble template missing; \"" + text + "\" is not shown");
        return;
    }
    GameObject* speech = Instantiate(bubble, speechPosition.position(), speechPosition.rotation(), &speechPosition);
    Transform& t = speech->transform();
    t.localPosition = speechPosition.localPosition;
    t.localRotation = speechPosition.localRotation;
    t.localScale = speechPosition.localScale;
    if (Text* label = speech->GetComponentInChildren<Text>(true)) label->text = text;
    speech->SetActive(true);
}

}  // namespace vrpg
