/*
 * Small helpers that pick-ups call: a step-on test, the carry limit, the end of the slide and the
 * speech over the hero. They keep no state of their own; the flags, the player data and the speech
 * point all belong to the caller. Both a normal line and the refusal for a full bag go through
 * ShowHeroSpeech, which empties the speech point before it places a new bubble.
 */
#include "stages/pickup_motion.h"

#include <vector>

#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "stages/carry_limit.h"

namespace vrpg {

// With reach 1.5 and both flags false, a hero at 1.0 gets false; at 2.0 the visit is armed; back
// at 1.0 the result is true once, then false until the hero leaves again. A distance of exactly
// 1.5 counts as outside.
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
    // Runs over a copy of the child list, so removing children cannot upset the loop.
    for (Transform* child : std::vector<Transform*>(speechPosition.children())) {
        child->gameObject().SetActive(false);
        Destroy(&child->gameObject());
    }
}

void ShowHeroSpeech(Transform& speechPosition, const Prefab& bubble, const std::string& text) {
    ClearSpeechPoint(speechPosition);
    // The old bubble is already gone here, so a missing template leaves the hero silent instead of
    // showing an outdated line.
    if (!bubble) {
        Log::Warning("Speech bubble template missing; \"" + text + "\" is not shown");
        return;
    }
    GameObject* speech =
        Instantiate(bubble, speechPosition.position(), speechPosition.rotation(), &speechPosition);
    Transform& t = speech->transform();
    t.SetLocalPosition(speechPosition.localPosition());
    t.SetLocalRotation(speechPosition.localRotation());
    t.SetLocalScale(speechPosition.localScale());
    if (Text* label = speech->GetComponentInChildren<Text>(true)) label->text = text;
    speech->SetActive(true);
}

GameObject* HeroSpeechPoint(GameObject& hero) {
    Transform* point = hero.transform().Find("SpeechPosition");
    return point ? &point->gameObject() : nullptr;
}

int PickupCarryLimit(const PlayerBaseData& p) {
    // Worked out afresh on each call, so a new cooking level or armor choice counts from the next
    // call on.
    return CarryLimit(DataManager::Tables().cookingData.Row(p.cookingLevel).MaxWeight, p.smithy_SelectArmor);
}

void StopSliding(NavMeshAgent* agent) {
    if (!agent) return;
    agent->speed = 0;
    agent->SetEnabled(false);
}

void RefuseForFullBag(PlayerBaseData& p, int maxWT, Animation* ani, GameObject* speechPosition,
                      const Prefab& bubble) {
    if (ani) ani->Play("ItemDrop");
    p.currentWeight = maxWT;
    std::string text = p.GetPullItemDialog();
    if (speechPosition) ShowHeroSpeech(speechPosition->transform(), bubble, text);
}

}  // namespace vrpg
