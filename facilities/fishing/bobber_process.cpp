/*
 * Moves the bobber through a cast: it eases toward the casting target, shows the reel button on
 * landing and starts the nibble routine. While the bite clip plays, isHooking tells
 * Manager_Fishing that a reel press will hook. That press sets isFish and isAllStop, and from then
 * on Update hands movement to Run.
 */
#include "facilities/fishing/bobber_process.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/set_shown.h"
#include "facilities/fishing/manager_fishing.h"

namespace vrpg {

namespace {
constexpr int kFalseNibbleSound = 22, kBiteSound = 26;

void SetLayer(Animation* ani, const char* clip, int layer) {
    if (AnimationState* s = ani ? ani->State(clip) : nullptr) s->layer = layer;
}
}  // namespace

void BobberProcess::Awake() {
    sManager = SceneSoundPlayer();
    Animation* ani = _ani.get();
    SetLayer(ani, "True_Down", 2);
    SetLayer(ani, "Fail_Down", 3);
    SetLayer(ani, "Zigzag", 4);
    if (AnimationState* zigzag = ani ? ani->State("Zigzag") : nullptr) zigzag->speed = 2;
}

void BobberProcess::Update() {
    GameObject* target = _castingTarget.get();
    Manager_Fishing* screen = fManager.get();
    if (!target || !screen) return;
    _distance = Vector3::Distance(transform().position(), target->transform().position());
    // The step is a share of the remaining distance, so the flight slows as it nears: with 10
    // units left and a 1/60 s frame it covers about 0.33. Such easing only creeps up on its goal,
    // which is why landing is judged by kLandingReach.
    if (_distance > kLandingReach && !screen->isFish) MoveForwrd(target->transform(), kFlightRate);
    if (_distance <= kLandingReach && !isBobberStop) {
        // Latched so that one landing starts one nibble routine; ResetBobber clears it for the
        // next cast.
        isBobberStop = true;
        SetShown(screen->button_Reel, true);
        StartRoutine(RandomUPDownBobber());
    }
    Animation* ani = _ani.get();
    isHooking = ani && ani->IsPlaying("True_Down");
    if (screen->isFish && isAllStop) Run();
}

// Update calls this only after checking fManager, which is dereferenced here unchecked. Time
// builds up in _coolTime until it passes _runwayTime, then a new wait and a new run point, index 0
// to 3, are drawn.
void BobberProcess::Run() {
    Manager_Fishing& screen = *fManager.get();
    _coolTime += Time::deltaTime();
    if (_coolTime > _runwayTime) {
        _coolTime = 0;
        _runwayTime = Random::Range(2.0f, 4.0f);
        _runwayPointNumber = Random::Range(0, 4);
        isRunway = !isRunway;
    }
    GameObject* take = screen.takePoint.get();
    GameObject* runTo = _runwayPoint[static_cast<size_t>(_runwayPointNumber)].get();
    // A held reel takes precedence over the run point; the run timer above keeps counting
    // meanwhile.
    if (isFishDrag && take)
        MoveRunway(take->transform(), screen.fishDragSpeed);
    else if (runTo)
        MoveRunway(runTo->transform(), kRunSpeed);
    if (Animation* ani = _ani.get()) ani->Play("Zigzag");
}

void BobberProcess::MoveForwrd(const Transform& target, float moveSpeed) {
    const Vector3 goal = target.position();
    transform().SetPosition(Vector3::Lerp(transform().position(), goal, Time::deltaTime() * moveSpeed));
    // It faces along the target's position from the world origin, as the flight always did.
    if (goal.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(goal));
}

// Moves at a constant speed and stops exactly on the goal. Manager_Fishing relies on this, since
// it counts the fish as landed only when the distance to the take point is 0.
void BobberProcess::MoveRunway(const Transform& target, float moveSpeed) {
    const Vector3 goal = target.position();
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), goal, moveSpeed * Time::deltaTime()));
    if (goal.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(goal));
}

Routine BobberProcess::RandomUPDownBobber() {
    while (!isAllStop) {
        Animation* ani = _ani.get();
        if (ani && !(ani->IsPlaying("True_Down") && ani->IsPlaying("Fail_Down"))) ani->Play("Idle");
        _randomTime = Random::Range(3.0f, 6.0f);
        co_await Seconds(_randomTime);
        RandomAnimationBobber();
    }
}

void BobberProcess::RandomAnimationBobber() {
    const bool bite = Random::Range(0, 3) == 1;
    if (Animation* ani = _ani.get()) ani->CrossFadeQueued(bite ? "True_Down" : "Fail_Down");
    SetShown(rippleFx, true);
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(bite ? kBiteSound : kFalseNibbleSound);
}

}  // namespace vrpg
