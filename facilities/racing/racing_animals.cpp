/*
 * Moves a runner along its course points and picks its animation each frame. Update calls Run
 * while the race is on; Run changes points, lets LookAhead set the jump and collision flags, then
 * moves and turns the runner. Animate reads those flags, and the model's jump event or
 * CollisionOff clears them.
 */
#include "facilities/racing/racing_animals.h"

#include <cmath>

#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"

namespace vrpg {

namespace {
constexpr int kBumpSound = 3;

struct SpeedDraw {
    float speed, runClipSpeed;
};
// Each speed is paired with a clip speed so that the legs keep up with the pace. RandomSpeed draws
// from exactly five entries.
constexpr SpeedDraw kSpeeds[] = {{10, 1.3f}, {9, 1.1f}, {8.5f, 1.0f}, {11, 1.5f}, {11.5f, 1.8f}};

void SetRunClipSpeed(Animation* ani, float clipSpeed) {
    if (!ani) return;
    if (AnimationState* run = ani->State("Run")) run->speed = clipSpeed;
}

bool Near(const GameObject& self, const GameObject& other, float reach) {
    return Vector3::Distance(self.transform().position(), other.transform().position()) < reach;
}
}  // namespace

void Racing_Animals::Awake() { sManager = SceneSoundPlayer(); }

void Racing_Animals::Update() {
    if (isStart && !isFinish) Run();
    Animate();
}

void Racing_Animals::Run() {
    if (runPoints.empty()) return;
    GameObject* point = runPoints[static_cast<size_t>(currentPoint)].get();
    if (!point) return;
    if (Vector3::Distance(transform().position(), point->transform().position()) < kPointReach) {
        // isPointCheck stays set until a frame finds the runner out of reach of its point, so
        // points lying close together cause one draw, not several.
        if (!isPointCheck) RandomSpeed();
        if (++currentPoint >= static_cast<int>(runPoints.size())) {
            isPointCheck = false;
            isStart = false;
            isFinish = true;
            currentPoint = 0;
        }
        point = runPoints[static_cast<size_t>(currentPoint)].get();
        if (!point) return;
    } else {
        isPointCheck = false;
    }
    LookAhead();

    const Vector3 here = transform().position();
    const Vector3 goal = point->transform().position();
    transform().SetPosition(Vector3::MoveTowards(here, goal, speed * Time::deltaTime()));
    const Vector3 direction = goal - here;
    // At zero distance there is no direction to look in, so the rotation is left alone.
    if (direction.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(direction),
                                                  Time::deltaTime() * 7));
}

void Racing_Animals::LookAhead() {
    for (GameObject* npc : FindGameObjectsWithTag(kNpcTag)) {
        if (!Near(gameObject(), *npc, kVillagerReach) || !IsInAngle(npc->transform(), kLookCone)) continue;
        // Other runners jump at a villager ahead. The player's is bumped instead, unless it is in
        // the air or still in its last bump.
        if (!isPlayer) {
            isJump = true;
        } else if (!isJump && !isCollision) {
            CollisionOn();
        }
    }
    if (isPlayer) return;
    for (GameObject* barrel : FindGameObjectsWithTag("Barrel")) {
        if (isCollision) break;
        if (!Near(gameObject(), *barrel, kBarrelReach) || !IsInAngle(barrel->transform(), kLookCone))
            continue;
        // Set before the draw so that one barrel is decided once, not anew each frame. Of the
        // draws 0, 1 and 2 only 1 means no jump; that runner keeps the flag until a bump's
        // CollisionOff clears it.
        isCollision = true;
        if (Random::Range(0, 3) != 1) isJump = true;
    }
}

void Racing_Animals::Animate() {
    Animation* a = ani.get();
    if (!a) return;
    // The jump is tested first because isStart stays true during it.
    if (isJump)
        a->Play("Jump");
    else if (isStart)
        a->CrossFade("Run");
    else
        a->CrossFade("Idle");
}

void Racing_Animals::RandomSpeed() {
    isPointCheck = true;
    const SpeedDraw& draw = kSpeeds[Random::Range(0, 5)];
    speed = draw.speed;
    SetRunClipSpeed(ani.get(), draw.runClipSpeed);
}

// In local space straight ahead is angle 0. With a cone of 30 a target 1 to the side and 4 ahead
// is at about 14 degrees and inside; 1 to the side and 2 ahead is about 27 and outside.
bool Racing_Animals::IsInAngle(const Transform& target, float fAngle) const {
    const Vector3 local = transform().InverseTransformPoint(target.position());
    const float angle = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
    return angle >= -fAngle / 2 && angle <= fAngle / 2;
}

void Racing_Animals::Bump(float slowSpeed) {
    if (collisionFx) Instantiate(collisionFx, transform().position(), transform().rotation());
    speed = slowSpeed;
    SetRunClipSpeed(ani.get(), 1);
}

// 7.5 is below every drawn speed, so a bump always slows the runner. The speed lasts until
// RandomSpeed draws again, while the flag clears after 0.3 seconds.
void Racing_Animals::CollisionOn() {
    isCollision = true;
    Bump(7.5f);
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kBumpSound);
    Invoke(method::kCollisionOff, 0.3f);
}

void Racing_Animals::CollisionOnAuto() { Bump(8.5f); }

void Racing_Animals::CollisionOff() { isCollision = false; }

}  // namespace vrpg
