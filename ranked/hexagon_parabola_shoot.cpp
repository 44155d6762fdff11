/*
 * Flies a shot along its arc and ends it by a hit, a landing or a delayed burst. Start fixes both
 * ends of the arc, and Update then moves the shot until it touches the ground; only an ordinary
 * shot looks for a victim on the way. isHit marks the end of the flight as handled, and isCheck
 * closes the damage step, so a shot deals its damage or healing at most once.
 */
#include "ranked/hexagon_parabola_shoot.h"

#include "engine/core/engine.h"

namespace vrpg {

namespace {
constexpr float kTimeOut = 3, kBurstDelay = 3;
constexpr float kHitLinger = 3, kLandLinger = 2, kBurstLinger = 3;
}  // namespace

void HexagonParabolaShoot::Start() {
    shot.FindPartners();
    // A shot whose target was gone at launch has nowhere to fly.
    if (!StartPos || !DestPos || !startPoint || !destPoint) {
        Destroy(&Root());
        return;
    }
    startPoint->transform().SetPosition(StartPos->transform().position());
    destPoint->transform().SetPosition(DestPos->transform().position());
    arc.PreCalculate(startPoint->transform().position(), destPoint->transform().position());
    if (!isKeep) Invoke(method::kHitProcess, kTimeOut);
}

void HexagonParabolaShoot::Update() {
    if (!startPoint) return;
    if (isKeep) {
        if (Landed()) {
            if (!isHit) {
                arc.speed = 0;
                isHit = true;
                // Armed under isHit, because Update comes through here in every frame the shot
                // lies on the ground and would otherwise queue a burst each time.
                Invoke(isHealing ? method::kMagicHealingProcess : method::kBigBombProcess, kBurstDelay);
            }
            return;
        }
        Fly();
        return;
    }
    // Tested before the landing: a shot touching down beside a foe damages it, and the isHit set
    // by HitProcess then keeps the landing effect off.
    AddDamage(attackRange);
    if (Landed()) {
        if (!isHit) {
            isCheck = isHit = true;
            if (bulletMesh) bulletMesh->SetActive(false);
            if (groundFx) groundFx->SetActive(true);
            Destroy(&Root(), kLandLinger);
        }
        return;
    }
    Fly();
}

void HexagonParabolaShoot::Fly() {
    // The arc is given the start marker in each frame, not the shot's own position, so startPoint
    // has to exist and stay in place for the whole flight.
    transform().SetPosition(arc.Move(startPoint->transform().position(), Time::deltaTime()));
    if (bulletMesh) bulletMesh->transform().Rotate({bulletRotation * Time::deltaTime(), 0, 0});
}

void HexagonParabolaShoot::AddDamage(float attackDis) {
    if (isCheck || shot.Decided()) return;
    const Vector3 at = transform().position();
    GameObject* victim = shot.FirstFoeWithin(at, attackDis);
    if (!victim) return;
    distance = Vector3::Distance(at, victim->transform().position());
    arc.speed = 0;
    // Closed before the damage is dealt, so the spent shot finds no second victim while its hit
    // effect lingers.
    isCheck = true;
    HitProcess();
    damage = shot.HitUnit(*victim, gameObject(), true);
}

void HexagonParabolaShoot::HitProcess() {
    isHit = true;
    arc.speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (hitFx) hitFx->SetActive(true);
    Destroy(&Root(), kHitLinger);
}

// Once the battle is decided the bomb deals no damage, but it still shows its ground effect and
// removes itself through EndBurst.
void HexagonParabolaShoot::BigBombProcess() {
    if (!isCheck) {
        isCheck = true;
        if (!shot.Decided()) shot.HitEveryFoeWithin(transform().position(), attackRange, gameObject(), true);
    }
    EndBurst();
}

void HexagonParabolaShoot::MagicHealingProcess() {
    // Healing goes on after the battle is decided.
    if (!isCheck) {
        isCheck = true;
        shot.HealEveryAllyWithin(transform().position(), attackRange);
    }
    EndBurst();
}

void HexagonParabolaShoot::EndBurst() {
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    Destroy(&Root(), kBurstLinger);
}

}  // namespace vrpg
