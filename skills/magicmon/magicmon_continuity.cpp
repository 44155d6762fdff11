/*
 * Fires timed bursts of sub-shots and then removes the spawner that made them. Start resolves the
 * side's hero and aim point, then starts one routine per flag set. Each Shoot routine only hands a
 * table of waits and a step method to Series, which does the looping and the final removal. The
 * scattering steps share the marker desposition; the targeted ones read enemiesPoint through
 * Picked, so that list has to be filled before their routine starts. A missing aim point, template
 * or target makes a step fall back or do nothing, and the series keeps its rhythm.
 */
#include "skills/magicmon/magicmon_continuity.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/magicmon/magicmon_alter.h"
#include "skills/magicmon/magicmon_parabola.h"
#include "skills/magicmon/magicmon_poison_ball.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/magicmon/magicmon_tornado_move.h"

namespace vrpg {

namespace {
constexpr float kTargetReach = 12, kFireScatter = 4;
// In these tables the length is the number of steps, and each entry is the wait after its step, so
// the last one is how long the spawner outlives its final shot. Fire bullets leave at 0, 0.4, 0.8,
// 1.2 and 1.6 s and the spawner goes at 2.1 s. Combined with poison balls, whose table adds up to
// 1.3 s, the fifth fire bullet would never leave.
constexpr std::array<float, 5> kFireWaits{0.4f, 0.4f, 0.4f, 0.4f, 0.5f};
constexpr std::array<float, 10> kStoneWaits{0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
constexpr std::array<float, 3> kPoisonWaits{0.5f, 0.5f, 0.3f};
constexpr std::array<float, 3> kLightningWaits{1, 1, 0.3f};
constexpr std::array<float, 10> kAreaWaits{1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5f};
constexpr std::array<float, 3> kTornadoWaits{0.5f, 0.5f, 0.3f};
constexpr std::array<float, 5> kDarkWaits{0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
constexpr std::array<float, 3> kAlterWaits{0.3f, 0.3f, 1.5f};

// Does nothing for an object without an agent, so a template may lack one.
void SwitchAgentOn(GameObject& made) {
    if (auto* agent = made.GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
}
}  // namespace

void Magicmon_Continuity::Start() {
    playerPoint = isPvp ? Find("PVPPlayer_Root") : FindWithTag(kPlayerTag);
    const char* aimName = isPvp ? "PVP_NormalAttackPoint" : "Magicmon_AttackPoint";
    magicmonAttackPoint = Find(aimName);
    if (!magicmonAttackPoint) Log::Warning(std::string("Magicmon_Continuity: the stage has no ") + aimName);
    if (isFireBall) StartRoutine(ShootBullet());
    if (isStoneBall) StartRoutine(ShootStoneBullet(attackAreaRadius));
    // Both targeted series append to the same list, and their steps only read it, so a series
    // never sees enemies that come into reach after it was listed.
    const auto listTargets = [this] { isPvp ? FindPlayerPosition() : FindEnemiesPosition(); };
    if (isPosionBall) {
        listTargets();
        StartRoutine(ShootPosionBullet());
    }
    if (isLightning) {
        listTargets();
        StartRoutine(ShootLightningBullet());
    }
    if (isLightningArea) StartRoutine(ShootLightningAreaBullet(attackAreaRadius));
    if (isMultiTornado) StartRoutine(ShootMultiTornado());
    if (isDarkBall) StartRoutine(ShootDarkBullet(attackAreaRadius));
    if (isDarkAlter) StartRoutine(ShootDarkAlter());
}

// The waits are read through a bare pointer after each suspension, so they must outlive the
// routine; the constexpr tables above do, a local array in the caller would not.
Routine Magicmon_Continuity::Series(int steps, const float* waits, void (Magicmon_Continuity::*step)(int)) {
    for (int k = 0; k < steps; ++k) {
        (this->*step)(k);
        co_await Seconds(waits[k]);
    }
    // Takes the whole object, and with it the other series still running on it.
    Destroy(&gameObject());
}

Routine Magicmon_Continuity::ShootBullet() {
    return Series(kFireWaits.size(), kFireWaits.data(), &Magicmon_Continuity::FireStep);
}
Routine Magicmon_Continuity::ShootStoneBullet(float) {
    return Series(kStoneWaits.size(), kStoneWaits.data(), &Magicmon_Continuity::StoneStep);
}
Routine Magicmon_Continuity::ShootPosionBullet() {
    return Series(kPoisonWaits.size(), kPoisonWaits.data(), &Magicmon_Continuity::PoisonStep);
}
Routine Magicmon_Continuity::ShootLightningBullet() {
    return Series(kLightningWaits.size(), kLightningWaits.data(), &Magicmon_Continuity::LightningStep);
}
Routine Magicmon_Continuity::ShootLightningAreaBullet(float) {
    return Series(kAreaWaits.size(), kAreaWaits.data(), &Magicmon_Continuity::LightningAreaStep);
}
Routine Magicmon_Continuity::ShootMultiTornado() {
    return Series(kTornadoWaits.size(), kTornadoWaits.data(), &Magicmon_Continuity::TornadoStep);
}
// Reuses the stone step, so the two series differ only in count: five shots here against ten, both
// 0.3 s apart.
Routine Magicmon_Continuity::ShootDarkBullet(float) {
    return Series(kDarkWaits.size(), kDarkWaits.data(), &Magicmon_Continuity::StoneStep);
}
Routine Magicmon_Continuity::ShootDarkAlter() {
    return Series(kAlterWaits.size(), kAlterWaits.data(), &Magicmon_Continuity::DarkAlterStep);
}

// Without an aim point in the stage the spawner's own position serves as the centre, so shots
// still scatter somewhere sensible after the warning in Start.
Vector3 Magicmon_Continuity::AimCentre() const {
    return (magicmonAttackPoint ? magicmonAttackPoint.get() : &gameObject())->transform().position();
}

Vector3 Magicmon_Continuity::RandomSpherInPoint(float radius, Vector3 center) {
    return magicmon_skill::RandomSpherInPoint(radius, center);
}

// With no hero the list stays empty, and the steps then use the aim point: poison balls drift to
// it and lightning strikes it.
void Magicmon_Continuity::FindEnemiesPosition() {
    if (!playerPoint) return;
    const Vector3 hero = playerPoint->transform().position();
    for (GameObject* enemy : FindGameObjectsWithTag(kEnemyTag))
        if (Vector3::Distance(enemy->transform().position(), hero) < kTargetReach)
            enemiesPoint.emplace_back(enemy);
}

// Here playerPoint is the rival, and the reach is measured from it. The tag is settled by who
// exists, not by who is near: with the hero 15 away and a golem 5 away, the hero's tag is chosen,
// nobody is in reach and the list stays empty.
void Magicmon_Continuity::FindPlayerPosition() {
    if (!playerPoint) return;
    const Vector3 rival = playerPoint->transform().position();
    for (const char* tag : magicmon_skill::kPartyTags) {
        const auto fighters = FindGameObjectsWithTag(tag);
        if (fighters.empty()) continue;
        for (GameObject* fighter : fighters)
            if (Vector3::Distance(fighter->transform().position(), rival) < kTargetReach)
                enemiesPoint.emplace_back(fighter);
        return;  // only the first tag that has anyone
    }
}

GameObject* Magicmon_Continuity::Picked(int step) const {
    // Must come before the subtraction below, as size() - 1 on an empty list would wrap round to a
    // huge index. With two entries, steps 0, 1 and 2 take entries 0, 1 and 1.
    if (enemiesPoint.empty()) return nullptr;
    const size_t at = std::min(static_cast<size_t>(step), enemiesPoint.size() - 1);
    return enemiesPoint[at].get();
}

// Turns the spawner itself towards a random point round the aim centre and fires along that
// heading. Other series running beside this one create their shots with the same rotation, so they
// inherit the last fire heading.
void Magicmon_Continuity::FireStep(int) {
    relativePos = RandomSpherInPoint(kFireScatter, AimCentre()) - transform().position();
    // A zero offset has no direction to look along, so the previous rotation is kept.
    if (relativePos.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(relativePos));
    if (bullet) Instantiate(bullet, transform().position(), transform().rotation());
}

void Magicmon_Continuity::CreateBullet(float areaRadius) {
    if (!bullet) return;
    // The marker moves before the shot is made, because the shot is given the marker itself as its
    // destination, not a position.
    if (desposition) desposition->transform().SetPosition(RandomSpherInPoint(areaRadius, AimCentre()));
    GameObject* made = Instantiate(bullet, transform().position(), transform().rotation());
    if (auto* lob = made->GetComponentInChildren<Magicmon_Parabola>(true)) {
        lob->StartPos = &gameObject();
        lob->DestPos = desposition;
    }
}

// A null target, such as a listed enemy destroyed since, makes no ball at all; the drifting ball
// is made only by PoisonStep when the list is empty.
void Magicmon_Continuity::CreatePoisonBall(GameObject* targetPoint, bool targetcheck) {
    if (!targetPoint || !bullet) return;
    GameObject* made = Instantiate(bullet, transform().position(), transform().rotation());
    if (auto* ball = made->GetComponentInChildren<Magicmon_PoisonBall>(true)) {
        ball->target = targetPoint;
        ball->isNoneTarget = targetcheck;
    }
}

void Magicmon_Continuity::PoisonStep(int step) {
    if (!enemiesPoint.empty()) {
        CreatePoisonBall(Picked(step), false);
        return;
    }
    if (!bullet) return;
    GameObject* made = Instantiate(bullet, transform().position(), transform().rotation());
    // Without this flag a ball that has no target would burst in its first Update.
    if (auto* ball = made->GetComponentInChildren<Magicmon_PoisonBall>(true)) ball->isNoneTarget = true;
}

void Magicmon_Continuity::LightningStep(int step) {
    if (!bullet) return;
    if (enemiesPoint.empty()) {
        Instantiate(bullet, AimCentre(), Quaternion::identity());
    } else if (GameObject* target = Picked(step)) {
        Instantiate(bullet, target->transform().position(), Quaternion::identity());
    }
}

void Magicmon_Continuity::CreateLightningArea(float areaRadius) {
    if (!bullet) return;
    Vector3 at = RandomSpherInPoint(areaRadius, AimCentre());
    if (desposition) {
        desposition->transform().SetPosition(at);
        at = desposition->transform().position();
    }
    Instantiate(bullet, at, Quaternion::identity());
}

void Magicmon_Continuity::TornadoStep(int) {
    if (!bullet) return;
    GameObject* made = Instantiate(bullet, transform().position(), transform().rotation());
    SwitchAgentOn(*made);
    if (auto* tornado = made->GetComponentInChildren<Magicmon_TornadoMove>(true))
        tornado->centerPoint = magicmonAttackPoint;
}

void Magicmon_Continuity::DarkAlterStep(int step) {
    // Only the first step clears the clones of an earlier cast; doing so in later steps would
    // remove the ones this series has just made.
    if (step == 0)
        for (GameObject* old : FindGameObjectsWithTag("Alter"))
            if (auto* clone = old->GetComponent<Magicmon_Alter>()) clone->DeleteAlter();
    if (!bullet) return;
    GameObject* made = Instantiate(bullet, transform().position(), transform().rotation());
    SwitchAgentOn(*made);
    // Steps 0, 1 and 2 look up AlterPoint01, AlterPoint02 and AlterPoint03, so each clone gets a
    // home of its own.
    if (auto* clone = made->GetComponentInChildren<Magicmon_Alter>(true))
        clone->darkmonWayPoint = Find("AlterPoint0" + std::to_string(step + 1));
}

}  // namespace vrpg
