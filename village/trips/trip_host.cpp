/*
 * Provides the speech, gestures, random deal and scene exit that a trip controller builds on. A
 * controller calls Fetch first, then SpeechAnimation and ShowText for each line, and carries on
 * from OnLineTyped when Type is done. Gestures are requested by setting a flag, which Update
 * passes to the animator and clears once played. StartReturn ends the trip by filling a gauge and
 * loading the village.
 */
#include "village/trips/trip_host.h"

#include <algorithm>

#include "core/scene/scene_links.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "village/trips/typewriter.h"

namespace vrpg {

namespace {
constexpr int kVillage = 2;
constexpr float kBubbleDelay = 0.5f;
constexpr int kIdle = 0, kWalk = 1, kDialogA = 3, kDialogB = 4;

// A gesture flag goes once its state has played through.
void ClearWhenPlayed(bool& flag, const Animator& a, const char* state) {
    // The flag stays set until the animator has really reached the state and played it once, so a
    // request isn't lost during a transition.
    if (!flag) return;
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    if (info.IsName(state) && info.normalizedTime >= 1) flag = false;
}
}  // namespace

void TripHost::Fetch() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, typeName());
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
    if (Animation* a = speechAni.get())
        if (AnimationState* s = a->State(kBubbleClip)) s->speed = 0.8f;
    numbers.reserve(3);
}

void TripHost::Update() {
    Animator* a = ani.get();
    if (!a) return;
    // With several flags set, DialogA wins over DialogB, and DialogB over Walk.
    const int state = isDialogA ? kDialogA : isDialogB ? kDialogB : isDialogC ? kWalk : kIdle;
    a->SetInteger("state", state);
    ClearWhenPlayed(isDialogA, *a, "DialogA");
    ClearWhenPlayed(isDialogB, *a, "DialogB");
    ClearWhenPlayed(isDialogC, *a, "Walk");
}

void TripHost::SpawnCharacter() {
    if (characterMesh.empty()) return;
    const Prefab& model =
        characterMesh[static_cast<size_t>(Random::Range(0, static_cast<int>(characterMesh.size())))];
    if (GameObject* o = Instantiate(model, transform().position(), transform().rotation(), &transform()))
        o->transform().SetLocalScale({1, 1, 1});
    // Searched after the spawn, because the animator sits on the new child model.
    ani = GetComponentInChildren<Animator>();
}

// Draws without repeats by removing each number taken. From 0, 1, 2, picking positions 1, 1, 0
// deals 1, 2, 0. With fewer than three slots, the remaining entries keep their old values.
void TripHost::RandomNumberProcess(int slots) {
    numbers.clear();
    for (int i = 0; i < slots; ++i) numbers.push_back(i);
    for (size_t k = 0; k < randomNumbers.size() && !numbers.empty(); ++k) {
        const int j = Random::Range(0, static_cast<int>(numbers.size()));
        randomNumbers[k] = numbers[static_cast<size_t>(j)];
        numbers.erase(numbers.begin() + j);
    }
}

void TripHost::SpeechAnimation(const std::string& sprite) {
    if (GameObject* w = speechWindow.get(); w && w->activeSelf()) w->SetActive(false);
    if (Image* i = baseSpeechImage.get()) i->sprite = sprite;
    if (Text* t = typedText.get()) t->text.clear();
    OnBubbleCleared();
    // Typing doesn't wait for the bubble: at 0.1 s a letter, about five letters are there when it
    // appears.
    Invoke(method::kBubbleSpeechAni, kBubbleDelay);
}

void TripHost::BubbleSpeechAni() {
    if (GameObject* w = speechWindow.get()) w->SetActive(true);
    if (Animation* a = speechAni.get()) a->Play(kBubbleClip);
}

void TripHost::ShowText(const std::string& line) {
    StopRoutine(typing_);
    typingfinalCount = 0;
    typing_ = StartRoutine(Type(line));
}

// Takes its own copy of the line, since the routine outlives the caller's string. For "Hi" it
// shows nothing, "H", then "Hi", and the full line stands for one more wait before OnLineTyped
// runs.
Routine TripHost::Type(std::string line) {
    const int letters = LetterCount(line);
    for (int i = 0;; ++i) {
        if (Text* t = typedText.get()) t->text = FirstLetters(line, i);
        ++typingfinalCount;
        co_await Seconds(typingSpeed);
        if (typingfinalCount >= letters + 1) break;
    }
    typingfinalCount = 0;
    OnLineTyped();
}

void TripHost::StartReturn() {
    if (GameObject* bar = goVillageBar.get()) bar->SetActive(true);
    StartRoutine(goVillage(kReturnRate));
}

Routine TripHost::goVillage(float valueTime) {
    float fill = 0;
    for (;;) {
        // At a rate of 0.2 per second the gauge takes 5 seconds, whatever the frame rate.
        fill = std::min(1.0f, fill + valueTime * Time::deltaTime());
        if (Image* g = goVillageGauge.get()) g->SetFillAmount(fill);
        if (fill >= 1) break;
        co_await NextFrame();
    }
    LoadScene(kVillage);
}

}  // namespace vrpg
