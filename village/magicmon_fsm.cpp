/*
 * Keeps a pet walking, feeding and levelling. Each frame Update follows or redraws a waypoint,
 * then SearchFood may send the agent to food instead. A meal begins when the touched food calls
 * FoodAnimationPlay, which halts Update through `isFood`, books the exp and redraws the label; a
 * timed call to IsFoodFale lets Update run again. Level and exp are kept in the player's data
 * under `magicmonIndex`, not in this component.
 */
#include "village/magicmon_fsm.h"

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "village/village_player.h"
#include "village/villagers/character_motion.h"

namespace vrpg {

namespace {
constexpr float kEatSeconds = 3;
constexpr float kArrived = 0.1f;
constexpr int kEatSound = 31;
}  // namespace

void MagicmonFSM::RegisterMethods(MethodTable& t) {
    t.Add(method::kIsFoodFale, &MagicmonFSM::IsFoodFale);
    t.Add(method::kFrameEvent_MagicmonSound, &MagicmonFSM::FrameEvent_MagicmonSound);
}

bool MagicmonFSM::IndexValid() const {
    // Only the level list's size is checked, so `magicmon_MaxExp` must be at least as long.
    return pdata && magicmonIndex >= 0 && magicmonIndex < static_cast<int>(pdata->magicmon_Level.size());
}

int MagicmonFSM::Level() const {
    // An index that does not exist counts as level 0, so such a pet still walks and eats but gains
    // nothing.
    return IndexValid() ? pdata->magicmon_Level[static_cast<size_t>(magicmonIndex)] : 0;
}

// Level 1 reads row 0. Level 0 would ask for row -1, so callers check IndexValid first.
int MagicmonFSM::ExpNeeded() const { return DataManager::Tables().magicmonData.Row(Level() - 1).Exp; }

void MagicmonFSM::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    nvAent = GetComponent<NavMeshAgent>();
    ani = GetComponentInChildren<Animator>(true);
    if (GameObject* avatar = FindWithTag(kPlayerTag)) vPlayer = avatar->GetComponent<VillagePlayer>();
    if (!IndexValid())
        Log::Warning("MagicmonFSM: magicmon index " + std::to_string(magicmonIndex) + " does not exist");
}

void MagicmonFSM::Start() {
    if (GameObject* sound = Find("SoundManager")) sManager = sound->GetComponent<SoundClipManager>();
    if (nvAent) nvAent->stoppingDistance = 0;
    FirstPositionSelection();
    UIUpdateVeiw();
}

void MagicmonFSM::FirstPositionSelection() {
    positionNumber = Engine::Current()->random().Range(0, static_cast<int>(wayPoints.size()));
    if (const Ref<GameObject>& point = wayPoints[static_cast<size_t>(positionNumber)]) {
        transform().SetPosition(point->transform().position());
        // The agent is warped as well as the transform, so both start from the same point.
        if (nvAent) (void)nvAent->Warp(point->transform().position());
    }
}

void MagicmonFSM::SetState(int newState) {
    state = newState;
    if (ani) ani->SetInteger("state", newState);
}

void MagicmonFSM::UIUpdateVeiw() {
    if (!IndexValid()) return;
    const int level = Level();
    if (nameText) nameText->text = "Lv" + std::to_string(level) + " " + pdata->GetDescription(nameNumber);
    const int needed = ExpNeeded();
    // Despite its name, `magicmon_MaxExp` holds the exp gained so far: 3 of a needed 12 fills a
    // quarter. A need of 0 gives an empty gauge instead of a division by zero.
    if (gaugeImage)
        gaugeImage->SetFillAmount(
            needed > 0 ? static_cast<float>(pdata->magicmon_MaxExp[static_cast<size_t>(magicmonIndex)]) /
                             static_cast<float>(needed)
                       : 0);
}

void MagicmonFSM::Update() {
    if (isFood) return;
    const Ref<GameObject>& point = wayPoints[static_cast<size_t>(positionNumber)];
    // Measured to the current point, before a new one may be drawn below. An unset point gives 0,
    // which counts as arrived, so the pet idles until the next draw.
    wayPointDistance = point ? Vector3::Distance(point->transform().position(), transform().position()) : 0;
    if (nvAent) nvAent->stoppingDistance = 0;
    if (runTime >= 0) runTime -= Time::deltaTime();
    RandomStream& random = Engine::Current()->random();
    // `runTime` starts at 0, so the first frame already draws a time and a point. A pet that
    // arrives early idles for the rest of its time.
    if (runTime <= 0) {
        restTime = runTime = random.Range(3.0f, 7.0f);
        positionNumber = random.Range(0, static_cast<int>(wayPoints.size()));
    }
    const Ref<GameObject>& next = wayPoints[static_cast<size_t>(positionNumber)];
    if (runTime > 0 && wayPointDistance >= kArrived && next) {
        SetState(static_cast<int>(CharacterMotion::Run));
        if (nvAent) nvAent->SetDestination(next->transform().position());
    } else {
        SetState(static_cast<int>(CharacterMotion::Idle));
    }
    // This must come after the waypoint step, because the later SetDestination is the one that
    // stands.
    if (Level() < kMaxLevel) SearchFood();
}

void MagicmonFSM::SearchFood() {
    if (!vPlayer || vPlayer->foodCount <= 0) return;
    // The count can run ahead of the food lying about (a food removed this frame): then
    // there is nothing to head for.
    GameObject* food = FindWithTag("Food");
    if (!food) return;
    foodPosition = food;
    foodDistance = Vector3::Distance(food->transform().position(), transform().position());
    if (nvAent) nvAent->SetDestination(food->transform().position());
}

void MagicmonFSM::FoodAnimationPlay() {
    isFood = true;
    SetState(static_cast<int>(CharacterMotion::Attack02));
    Invoke(method::kIsFoodFale, kEatSeconds);
    // The motion and its timer are already set by now, so a pet that cannot gain exp still plays
    // them and is released.
    if (!IndexValid() || Level() >= kMaxLevel) return;
    int& exp = pdata->magicmon_MaxExp[static_cast<size_t>(magicmonIndex)];
    ++exp;
    if (foodFx) foodFx->SetActive(true);
    // The need is that of the level before the increase, and the count restarts at 0 for the next
    // level.
    if (exp >= ExpNeeded()) {
        exp = 0;
        ++pdata->magicmon_Level[static_cast<size_t>(magicmonIndex)];
    }
    UIUpdateVeiw();
}

void MagicmonFSM::IsFoodFale() { isFood = false; }

void MagicmonFSM::FrameEvent_MagicmonSound() {
    if (sManager) sManager->SFXPlayer(kEatSound);
}

}  // namespace vrpg
