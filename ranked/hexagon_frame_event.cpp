/*
 * Carries out what a soldier's animation clips ask for at set frames: damage, effects, shots and
 * the end of its death. Start finds the shared managers, and the first Update copies level and
 * property from the soldier's brain, which sits on rootObject. Each shot is a copy of a template
 * from specialFx, placed at one of the attackPoints and then given the soldier's level, property
 * and root. Missing managers, points or templates are tolerated: the step that needs them is
 * skipped.
 */
#include "ranked/hexagon_frame_event.h"

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "ranked/hexagon_parabola_shoot.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/hexagon_stright_shoot.h"
#include "ranked/soldier_brain.h"
#include "ranked/soldier_damage.h"
#include "stages/item_manager.h"

namespace vrpg {

// Frame events name their handler by these constants, so a new handler needs an entry here to be
// found by name.
void HexagonFrameEvent::RegisterMethods(MethodTable& t) {
    t.Add(method::kFrameEvent_NormalAttackDamage, &HexagonFrameEvent::FrameEvent_NormalAttackDamage);
    t.Add(method::kFrameEvent_StrongAttackDamage, &HexagonFrameEvent::FrameEvent_StrongAttackDamage);
    t.Add(method::kFrameEvent_WideAttackDamage, &HexagonFrameEvent::FrameEvent_WideAttackDamage);
    t.Add(method::kFrameEvent_WideStrongAttackDamage, &HexagonFrameEvent::FrameEvent_WideStrongAttackDamage);
    t.Add(method::kFrameEvent_DieResult, &HexagonFrameEvent::FrameEvent_DieResult);
    t.Add(method::kFrameEvent_AuraFxOn, &HexagonFrameEvent::FrameEvent_AuraFxOn);
    t.Add(method::kFrameEvent_SpecialFxIndex00, &HexagonFrameEvent::FrameEvent_SpecialFxIndex00);
    t.Add(method::kFrameEvent_SpecialFxIndex01, &HexagonFrameEvent::FrameEvent_SpecialFxIndex01);
    t.Add(method::kFrameEvent_ArcherShoot, &HexagonFrameEvent::FrameEvent_ArcherShoot);
    t.Add(method::kFrameEvent_ArcherMultiShoot, &HexagonFrameEvent::FrameEvent_ArcherMultiShoot);
    t.Add(method::kFrameEvent_SmallBombShoot, &HexagonFrameEvent::FrameEvent_SmallBombShoot);
    t.Add(method::kFrameEvent_BigBombShoot, &HexagonFrameEvent::FrameEvent_BigBombShoot);
    t.Add(method::kFrameEvent_MagicBallShoot, &HexagonFrameEvent::FrameEvent_MagicBallShoot);
    t.Add(method::kFrameEvent_MagicHealingShoot, &HexagonFrameEvent::FrameEvent_MagicHealingShoot);
}

void HexagonFrameEvent::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* keeper = Find(kSpawnManagerName)) rManager = keeper->GetComponent<HexagonResultManager>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (auraFx) auraFx->SetActive(false);
}

// Read on the first frame, once the soldier's own set-up has drawn its level and element.
void HexagonFrameEvent::Update() {
    // Level and property are read once and used for the later shots, so a change in the brain
    // after this frame is not picked up.
    if (isLevelCheck) return;
    if (SoldierBrain* brain = Brain()) {
        level = brain->Level();
        property = brain->Property();
    }
    isLevelCheck = true;
}

SoldierBrain* HexagonFrameEvent::Brain() const {
    return rootObject ? rootObject->GetComponent<SoldierBrain>() : nullptr;
}

// Without a result manager the battle counts as undecided, so attacks still do damage.
bool HexagonFrameEvent::Decided() const { return rManager && rManager->isBattleFinish; }

GameObject* HexagonFrameEvent::Point(size_t index) const {
    return index < attackPoints.size() ? attackPoints[index].get() : nullptr;
}

// Gives null for an index past the end as well as for an empty slot, and logs which one was asked
// for. The pointer leads into specialFx, so it should not be kept if that list can change.
const Prefab* HexagonFrameEvent::Template(size_t index) const {
    if (index < specialFx.size() && specialFx[index]) return &specialFx[index];
    Log::Warning("HexagonFrameEvent on " + gameObject().name() + ": no template " + std::to_string(index));
    return nullptr;
}

// The aura is switched on by its own frame event, and the special effects and several of the shots
// end it through here.
void HexagonFrameEvent::HideAura() {
    if (auraFx) auraFx->SetActive(false);
}

// The brain picks the target and deals the damage; once the battle is decided, a swing still in
// progress does nothing.
void HexagonFrameEvent::FrameEvent_NormalAttackDamage() {
    if (Decided()) return;
    if (SoldierBrain* brain = Brain()) brain->AttackDamage();
}

void HexagonFrameEvent::FrameEvent_WideAttackDamage() {
    if (Decided()) return;
    if (SoldierBrain* brain = Brain()) brain->AttackWideDamage();
}

void HexagonFrameEvent::FrameEvent_DieResult() {
    // Only the opponent's soldiers drop loot, and only while the hero is on the field.
    if (!isFriendly && iManager && FindWithTag(kPlayerTag))
        iManager->BattleItemProcess(transform(), soldier_damage::Between(0, 1),
                                    soldier_damage::Between(0, 1));
    if (DieFx) Instantiate(DieFx, transform().position(), Quaternion::identity());
    // The agent is on the root and the plate under it, so both are switched off through the root
    // before this object is.
    if (GameObject* root = rootObject.get()) {
        if (auto* agent = root->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
        if (Transform* plate = root->transform().Find("EnemyHUD_Root")) plate->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
    // Comes last, when this object is already inactive and the loot and death effect have been
    // placed.
    if (rManager) rManager->ScoreProcess();
}

void HexagonFrameEvent::FrameEvent_AuraFxOn() {
    if (auraFx) auraFx->SetActive(true);
}

// One index picks both the point and the template, so entry 1 of specialFx appears at attackPoints
// entry 1. The aura goes off even if either is missing.
void HexagonFrameEvent::SpecialFx(size_t index) {
    HideAura();
    GameObject* at = Point(index);
    const Prefab* fx = Template(index);
    if (at && fx) Instantiate(*fx, at->transform().position(), at->transform().rotation());
}

// Places template 0 with the point's rotation and fills in the shot. The shot component must be on
// the top object of the copy; Lob, in contrast, also searches the children.
void HexagonFrameEvent::Arrow(GameObject& from, bool isTargeting) {
    const Prefab* arrow = Template(0);
    if (!arrow) return;
    GameObject* copy = Instantiate(*arrow, from.transform().position(), from.transform().rotation());
    auto* s = copy ? copy->GetComponent<HexagonStrightShoot>() : nullptr;
    if (!s) return;
    s->shot.enemyLevel = level;
    s->shot.property = property;
    s->shot.shooterPos = rootObject;
    s->shot.isTargeting = isTargeting;
}

void HexagonFrameEvent::FrameEvent_ArcherShoot() {
    if (GameObject* at = Point(0)) Arrow(*at, true);
}

// Fires one arrow from each point that is set, without targeting, so three points give three
// arrows, each with its own point's rotation.
void HexagonFrameEvent::FrameEvent_ArcherMultiShoot() {
    HideAura();
    for (const Ref<GameObject>& at : attackPoints)
        if (at) Arrow(*at, false);
}

// Lobbed shots start from point 0 whichever template is used. The destination may be null, but the
// point and template may not.
void HexagonFrameEvent::Lob(size_t templateIndex, GameObject* destination) {
    GameObject* at = Point(0);
    const Prefab* lob = Template(templateIndex);
    if (!at || !lob) return;
    GameObject* copy = Instantiate(*lob, at->transform().position(), at->transform().rotation());
    auto* s = copy ? copy->GetComponentInChildren<HexagonParabolaShoot>(true) : nullptr;
    if (!s) return;
    s->shot.enemyLevel = level;
    s->shot.property = property;
    s->shot.shooterPos = rootObject;
    s->StartPos = at;
    // Without a destination the shot removes itself on its first frame.
    s->DestPos = destination;
}

// A soldier without a brain or a target passes null as the destination.
void HexagonFrameEvent::LobAtTarget(size_t templateIndex) {
    SoldierBrain* brain = Brain();
    Lob(templateIndex, brain ? brain->Target() : nullptr);
}

void HexagonFrameEvent::FrameEvent_BigBombShoot() {
    HideAura();
    LobAtTarget(1);
}

// Template 1 is the healing shot and template 0 the attack. Both sides look for the nearest other
// unit with their own tag, but differ when there is none: the opponent's wizard attacks, while the
// friendly one heals the hero.
void HexagonFrameEvent::FrameEvent_MagicHealingShoot() {
    HideAura();
    if (!isFriendly) {
        // The nearest other unit of the opponent's side is healed; alone, the wizard attacks.
        FindNearEnemy(kEnemyTag);
        if (GameObject* ally = nearTarget.get()) {
            Lob(1, ally);
        } else {
            LobAtTarget(0);
        }
        return;
    }
    FindNearEnemy("Friendly");
    GameObject* ally = nearTarget.get();
    // The hero is only the fallback, so any other friendly unit is chosen first, however far away
    // it is.
    if (!ally) ally = FindWithTag(kPlayerTag);
    Lob(1, ally);
}

// Leaves its result in nearTarget, which is cleared first so that an earlier target is never
// reused; null afterwards means that no other unit has the tag.
void HexagonFrameEvent::FindNearEnemy(const char* tagName) {
    nearTarget.reset();
    float shortDis = 0;
    const Vector3 at = transform().position();
    for (GameObject* o : FindGameObjectsWithTag(tagName)) {
        // The soldier's own root can carry the tag too and, at almost no distance, would otherwise
        // win.
        if (o == rootObject.get()) continue;
        const float d = Vector3::Distance(at, o->transform().position());
        // The first candidate is taken whatever its distance, since shortDis starts at 0 and
        // nothing could be below it. Distances of 7, 4 and 9 select 7, then 4, and 9 is passed
        // over; on a tie the one found first stays.
        if (!nearTarget || d < shortDis) {
            nearTarget = o;
            shortDis = d;
        }
    }
}

}  // namespace vrpg
