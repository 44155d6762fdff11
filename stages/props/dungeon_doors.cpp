/*
 * Opens dungeon doors by key or by levers and lets the hero comment on them. The key door measures
 * the hero's distance to its key itself; each LeverProcess instead writes its pull into the isLock
 * array of its DungeonDoorLeverProcess, whose Update opens the door once all three are set. In all
 * three classes isCheck is a latch that goes true once and ends the polling. Hero, speech point
 * and player state are looked up in Start and kept.
 */
#include "stages/props/dungeon_doors.h"

#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "stages/pickup_motion.h"
#include "stages/props/prop_break.h"

namespace vrpg {

namespace {
// Without a speech point or player state no bubble appears, but the doors still open.
void Bubble(const Ref<GameObject>& speechPosition, const Prefab& bubble, const PlayerBaseData* p,
            int dialog) {
    if (GameObject* point = speechPosition.get(); point && p)
        ShowHeroSpeech(point->transform(), bubble, p->GetDescription(dialog));
}
// Switches off the box on the door component's own object, which is separate from the door object
// or mesh that gets hidden.
void OpenWay(Component& door) {
    if (auto* box = door.GetComponent<BoxCollider>()) box->SetEnabled(false);
}
GameObject* HeroSpeech() {
    GameObject* hero = FindWithTag("Player");
    return hero ? HeroSpeechPoint(*hero) : nullptr;
}
}  // namespace

void DungeonDoorProcess::Start() {
    pdata = FindLivePlayer();
    bPlayer = FindWithTag("Player");
    speechPosition = HeroSpeech();
}

void DungeonDoorProcess::Update() {
    GameObject* hero = bPlayer.get();
    GameObject* k = key.get();
    if (!hero || !k || isCheck) return;
    distance = Vector3::Distance(k->transform().position(), hero->transform().position());
    // Exactly kKeyReach away is still too far.
    if (distance >= kKeyReach) return;
    // Set before the effects, so the key is taken and the line spoken only once.
    isCheck = true;
    k->SetActive(false);
    if (pickUpFx) Instantiate(pickUpFx, k->transform().position(), Quaternion::identity());
    CreateSpeachBubble(kOpened);
    if (GameObject* d = door.get()) d->SetActive(false);
    // OnTriggerEnter of the key door does not test isCheck; it relies on this box being off to
    // keep the shut line from following the opening.
    OpenWay(*this);
}

void DungeonDoorProcess::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) CreateSpeachBubble(kShut);
}

void DungeonDoorProcess::CreateSpeachBubble(int dialogIndex) {
    Bubble(speechPosition, playerSpeechPrefab, pdata.get(), dialogIndex);
}

void DungeonDoorLeverProcess::Start() {
    pdata = FindLivePlayer();
    speechPosition = HeroSpeech();
}

void DungeonDoorLeverProcess::Update() {
    // The levers may be pulled in any order; the door opens on its first Update after the third.
    if (isCheck || !isLock[0] || !isLock[1] || !isLock[2]) return;
    isCheck = true;
    if (GameObject* d = doorMesh.get()) d->SetActive(false);
    OpenWay(*this);
}

void DungeonDoorLeverProcess::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player") && !isCheck) CreateSpeachBubble(kShut);
}

void DungeonDoorLeverProcess::CreateSpeachBubble(int dialogIndex) {
    Bubble(speechPosition, playerSpeechPrefab, pdata.get(), dialogIndex);
}

void LeverProcess::Start() {
    ani = GetComponent<Animation>();
    bPlayer = FindWithTag("Player");
    if (Animation* a = ani.get())
        if (AnimationState* open = a->State("Open")) open->speed = 0.5f;
}

void LeverProcess::Update() {
    GameObject* hero = bPlayer.get();
    if (!hero || isCheck) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    if (distance >= kReach) return;
    isCheck = true;
    if (Animation* a = ani.get()) a->Play("Open");
    // The lock is set as soon as the clip starts, so the door does not wait for the lever to
    // finish moving. Each of a door's three levers needs its own index from 0 to 2: a repeated one
    // leaves a lock unset, and one out of range plays the clip without touching a lock.
    if (DungeonDoorLeverProcess* d = dProcess.get(); d && lockIndex >= 0 && lockIndex < 3)
        d->isLock[static_cast<size_t>(lockIndex)] = true;
}

// Called by name from the clip through RegisterMethods; it changes only the lever's sign, not the
// lock.
void LeverProcess::FrameEvent_TextOnOff() {
    if (Text* t = lockText.get()) t->text = "ON";
    if (GameObject* m = markImage.get()) m->SetActive(false);
}

}  // namespace vrpg
