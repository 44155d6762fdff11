/*
 * Runs the race from the opened window to the paid prize. Opening draws the lanes and places
 * models and barrels; ButtonEvent_Ready takes a ticket and switches to the race view, and
 * ButtonEvent_Start sets the runners going and arms the goal. The goal calls ResultUIView, and
 * ButtonEvent_End pays by the player's place, draws the next prizes and brings the village back.
 * The flag isReady tells a merely closed window from a race under way, and so decides whether
 * closing clears the course. Drawn prizes are kept until ButtonEvent_End has paid them, so the
 * window, the result and the payment agree.
 */
#include "facilities/racing/manager_racing.h"

#include <algorithm>

#include "core/scene/camera_move_smooth.h"
#include "core/scene/obstacle_check.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "facilities/racing/race_parts.h"
#include "facilities/racing/racing_animals.h"
#include "facilities/screen_text.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {
constexpr int kNoTicket = 274, kRaceTitle = 258, kTicketName = 260, kGoldLabel = 261, kLevelLabel = 256,
              kExpLabel = 257, kFirstAnimalName = 265, kResultTitle = 272, kResultNote = 273;
constexpr int kStartSound = 0, kRaceMusic = 1, kVillageMusic = 0, kResultEvent = 0;
// PrizeName indexes this directly by PrizeKind, so the order must follow the enum. The -1 is not
// looked up, because kSeed returns before the table is read.
constexpr int kPrizeDescriptions[] = {-1,  199, 226, 187,
                                      225, 198, 260};  // by prize kind; a seed names itself
constexpr float kPlaceFactors[Manager_Racing::kLanes] = {1.0f, 0.7f, 0.5f, 0.3f};
constexpr float kJumpClipSpeed = 0.7f;

// The cast drops the fraction: 35 at factor 0.5 is 17.5 and gives 17.
int Scaled(int base, float factor) { return static_cast<int>(static_cast<float>(base) * factor); }
}  // namespace

void Manager_Racing::Awake() {
    FacilityScreen::Awake();
    vPlayer = FindOnTag<VillagePlayer>(kPlayerTag, "Manager_Racing");
    npcStateWindow = FindOnTag<UI_NpcStateWindow>(kUIManagerTag, "Manager_Racing");
}

void Manager_Racing::Start() {
    SetShown(runnerRoot, false);
    SetShown(buttons[0], false);
}

// Draws an item for first and second place and works out exp and gold for all four places. At
// currentLevel 2 and racingLevel 1 the base exp is 10 + 25 = 35, which the place factors turn into
// 35, 24, 17 and 10. prizesDrawn is set only once player data is there, so without it the next
// opening tries again.
void Manager_Racing::RewardCalulagion() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    prizesDrawn = true;
    for (size_t i = 0; i < selectItemNumber.size(); ++i) {
        selectItemNumber[i] = Random::Range(0, kPrizeKinds);
        if (selectItemNumber[i] == kSeed)
            selectSeedIndex[i] = Random::Range(0, static_cast<int>(p->seeds.size()));
    }
    const int exp = p->currentLevel * 5 + p->racingLevel * 25;
    const int gold = rewardGoldPlus + p->racingLevel * 20;
    for (int place = 0; place < kLanes; ++place) {
        rewardExp[place] = Scaled(exp, kPlaceFactors[place]);
        rewardGold[place] = Scaled(gold, kPlaceFactors[place]);
    }
}

// Draws without replacement: each pick is erased from the pool of 0 to 5, so no animal comes up
// twice. The pool must be empty on entry, or leftovers would allow duplicates; ButtonEvent_End and
// ResetRacingGame clear it. Four are drawn although one goes unused, since the player's lane is
// known only in PlaceLanes.
void Manager_Racing::RandomNumberProcess() {
    for (int animal = 0; animal < kAnimals - 1; ++animal) numbers.push_back(animal);
    for (int lane = 0; lane < kLanes; ++lane) {
        const int pick = Random::Range(0, static_cast<int>(numbers.size()));
        randomNumbers[lane] = numbers[static_cast<size_t>(pick)];
        numbers.erase(numbers.begin() + pick);
    }
}

void Manager_Racing::OnOpenEdge() {
    // The keeper's window button stays up during a race; opening the screen again would draw
    // a second set of lanes and barrels onto the running course and take another ticket.
    if (isReady) {
        SetShown(racingWindow, false);
        return;
    }
    // The first prizes are drawn when first shown, so the village's start takes no draws.
    if (!prizesDrawn) RewardCalulagion();
    // The draw must come first, because PlaceLanes reads randomNumbers.
    RandomNumberProcess();
    PlaceLanes();
}

// ButtonEvent_Ready also hides the window, but sets isReady before that, so the placed runners and
// barrels stay for the race. Closing without a race puts them away.
void Manager_Racing::OnCloseEdge() {
    if (!isReady) ResetRacingGame();
}

void Manager_Racing::PlaceLanes() {
    const PlayerBaseData* p = pdata.get();
    // The race exp needed for the next level grows with the level: level 3 needs 6 races.
    if (p) maxRacingExp = p->racingLevel * 2;
    const int playerLane = Random::Range(0, kLanes);
    // The player's lane is marked first and the loop fills the others around the mark. This relies
    // on ClearCourse having zeroed racingLine; a mark left from an earlier race would give the
    // player two lanes.
    racingLine[playerLane] = kPlayerAnimal;
    for (int lane = 0; lane < kLanes; ++lane)
        if (racingLine[lane] != kPlayerAnimal) racingLine[lane] = randomNumbers[lane];

    for (int lane = 0; lane < kLanes; ++lane) {
        const int animal = racingLine[lane];
        ShowSprite(animalBaseImages[lane], animalImages[animal]);
        Racing_Animals* runner = runnerPosition[lane].get();
        if (!runner || !animals[animal]) continue;
        Transform& at = runner->transform();
        // The model becomes a child of the runner, which is how ClearCourse finds it again and how
        // Racing_FrameEvent reaches its runner.
        GameObject* model = Instantiate(animals[animal], at.position(), at.rotation(), &at);
        runner->ani = model->GetComponentInChildren<Animation>(true);
        runner->fEvent = model->GetComponentInChildren<Racing_FrameEvent>(true);
        // A slower clip makes a jump last longer, since isJump stays set until the clip's finish
        // event clears it.
        if (Animation* a = runner->ani.get())
            if (AnimationState* jump = a->State("Jump")) jump->speed = kJumpClipSpeed;
        runner->isPlayer = animal == kPlayerAnimal;
    }
    if (obstacleBarrel)
        for (const Ref<GameObject>& point : obstaclePoints)
            if (GameObject* o = point.get())
                Instantiate(obstacleBarrel, o->transform().position(), Quaternion::identity(),
                            &o->transform());
}

void Manager_Racing::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    WriteText(setText[0], p->GetDescription(kRaceTitle));
    WriteText(setText[1], p->GetDescription(kTicketName) + " X " + std::to_string(p->racingTicket));
    // Lane names fill setText[2] to [5]. Animal names have consecutive description numbers, so the
    // player's animal 6 reads 265 + 6 = 271.
    for (int lane = 0; lane < kLanes; ++lane)
        WriteText(setText[2 + lane], p->GetDescription(kFirstAnimalName + racingLine[lane]));
    WriteText(explanText[0], p->GetDescription(kLevelLabel) + " " + std::to_string(p->racingLevel) + " / 20");
    WriteText(explanText[1], p->GetDescription(kExpLabel));
    // At the top level there is nothing left to fill, so the gauge is shown full with a fixed
    // text.
    if (p->racingLevel >= kMaxLevel) {
        FillGauge(explGauge, 1);
        WriteText(expText, "00/00");
    } else {
        WriteText(expText, std::to_string(p->racingExp) + "/" + std::to_string(maxRacingExp));
        // maxRacingExp is 0 until PlaceLanes has run, so the division is guarded. At level 3 with
        // 2 race exp the gauge stands at 2/6, a third.
        FillGauge(explGauge, maxRacingExp > 0
                                 ? static_cast<float>(p->racingExp) / static_cast<float>(maxRacingExp)
                                 : 0.0f);
    }
    RewardUIView();
}

// Slot 0 is the first place's item and slot 1 the second's. Without player data the name is empty.
std::string Manager_Racing::PrizeName(int slot) const {
    const PlayerBaseData* p = pdata.get();
    if (!p) return {};
    const int kind = selectItemNumber[static_cast<size_t>(slot)];
    if (kind == kSeed) return p->GetSeedName(selectSeedIndex[static_cast<size_t>(slot)]);
    return p->GetDescription(kPrizeDescriptions[kind]);
}

std::string Manager_Racing::PlacePrizeLine(int place) const {
    const PlayerBaseData* p = pdata.get();
    if (!p) return {};
    return p->GetDescription(kGoldLabel) + "  " + std::to_string(rewardGold[place]) + "\r\nEXP  " +
           std::to_string(rewardExp[place]);
}

// The amounts 3 and 1 are written out here and in ResultUIView, and must match what
// GetRewardCalulation hands to RaiseItem. The fourth place's prize appears only in the result
// window.
void Manager_Racing::RewardUIView() {
    WriteText(setText[6], PrizeName(0) + "  X 3\r\n" + PlacePrizeLine(0));
    WriteText(setText[7], PrizeName(1) + "  X 1\r\n" + PlacePrizeLine(1));
    WriteText(setText[8], PlacePrizeLine(2));
}

void Manager_Racing::SwitchCameras(bool race) {
    SetShown(cameras[0], !race);
    SetShown(cameras[1], race);
}

// The ticket is taken here, not on opening, so looking at the window costs nothing. With no ticket
// left the caution is shown and nothing else changes.
void Manager_Racing::ButtonEvent_Ready() {
    PlayerBaseData* p = pdata.get();
    if (!p || cautionShown()) return;
    if (p->racingTicket <= 0) {
        Refuse(kNoTicket);
        return;
    }
    --p->racingTicket;
    SetShown(daveSpeechBubble, false);
    // This must be set before racingWindow is hidden, or OnCloseEdge would take the hiding for a
    // cancelled visit and clear the course.
    isReady = true;
    SetShown(buttons[0], true);
    SetShown(buttons[1], true);
    SetShown(racingWindow, false);
    SetShown(stateWindow, false);
    if (VillagePlayer* hero = vPlayer.get()) hero->gameObject().SetActive(false);
    SetShown(runnerRoot, true);
    SwitchCameras(true);
    // The camera's follower and its obstacle check must get the same target. "Alter" is one of the
    // two tags that the goal and the barrels accept as racers.
    if (GameObject* camera = cameras[1].get()) {
        GameObject* racer = FindWithTag("Alter");
        if (auto* follow = camera->GetComponent<CameraMoveSmooth>()) follow->target = racer;
        if (auto* check = camera->GetComponent<ObstacleCheck>()) check->_player = racer;
    }
    SetShown(saleIconWindow, false);
}

// Needs the lanes placed by the opening. ColliderOn enables the goal only after its delay of 3
// seconds, while the runners get isStart at once and move from their next Update.
void Manager_Racing::ButtonEvent_Start() {
    SetShown(buttons[1], false);
    SetShown(buttons[2], true);
    if (Racing_GoalProcess* goal = rGoal.get()) goal->ColliderOn();
    for (const Ref<Racing_Animals>& runner : runnerPosition)
        if (Racing_Animals* r = runner.get()) r->isStart = true;
    if (SoundClipManager* s = sManager.get()) {
        s->SFXPlayer(kStartSound);
        s->BGMPlayer(kRaceMusic);
    }
}

// Only the player's runner reacts, and only while it is running and not already jumping. The flag
// makes Animate play the jump, and the clip's finish event clears it.
void Manager_Racing::ButtonEvent_Jump() {
    for (const Ref<Racing_Animals>& runner : runnerPosition)
        if (Racing_Animals* r = runner.get())
            if (r->isPlayer && r->isStart && !r->isJump) r->isJump = true;
}

// Shows portraits in order of arrival and the prizes of the race just run, which are still
// unchanged because new ones are drawn only in ButtonEvent_End.
void Manager_Racing::ResultUIView() {
    const Racing_GoalProcess* goal = rGoal.get();
    if (!goal) return;
    for (int k = 0; k < kLanes && k < static_cast<int>(goal->rankingNumber.size()); ++k) {
        const int animal = goal->rankingNumber[static_cast<size_t>(k)];
        // The index comes from the model's own animalIndexNumber, so it is checked before it is
        // used on animalImages.
        if (animal >= 0 && animal < kAnimals) ShowSprite(resultBaseImages[k], animalImages[animal]);
    }
    SetShown(buttons[2], false);
    SetShown(buttonResultWindow, true);
    WriteText(resultItemText[0], PrizeName(0) + "  X 3\r\n" + PlacePrizeLine(0));
    WriteText(resultItemText[1], PrizeName(1) + "  X 1\r\n" + PlacePrizeLine(1));
    WriteText(resultItemText[2], PlacePrizeLine(2));
    WriteText(resultItemText[3], PlacePrizeLine(3));
    if (const PlayerBaseData* p = pdata.get()) {
        WriteText(resultText[0], p->GetDescription(kResultTitle));
        WriteText(resultText[1], p->GetDescription(kResultNote));
    }
    if (SoundClipManager* s = sManager.get()) {
        s->BGMPlayer(kVillageMusic);
        s->EVENTPlayer(kResultEvent);
    }
}

// The place is the position in the arrival list plus one: with arrivals 2, 6, 0, 4 the player's 6
// sits at index 1 and is second.
int Manager_Racing::PlayerPlace() const {
    const Racing_GoalProcess* goal = rGoal.get();
    if (!goal) return 0;
    auto it = std::find(goal->rankingNumber.begin(), goal->rankingNumber.end(), kPlayerAnimal);
    return it == goal->rankingNumber.end() ? 0 : static_cast<int>(it - goal->rankingNumber.begin()) + 1;
}

// Adds the slot's drawn item to the matching stock in the player data. A new PrizeKind needs a
// case here, or winning it would pay nothing.
void Manager_Racing::RaiseItem(int slot, int amount) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    switch (selectItemNumber[static_cast<size_t>(slot)]) {
        case kSeed:
            p->seeds[static_cast<size_t>(selectSeedIndex[static_cast<size_t>(slot)])] += amount;
            break;
        case kPowder:
            p->mine_Powder += amount;
            break;
        case kBait:
            p->fishBait += amount;
            break;
        case kLeather:
            p->leather += amount;
            break;
        case kWood:
            p->wood += amount;
            break;
        case kTool:
            p->mine_Tool += amount;
            break;
        case kTicket:
            p->racingTicket += amount;
            break;
        default:
            break;
    }
}

// Places count from 1 and the reward arrays from 0. A second place gets one item of slot 1,
// rewardGold[1] and rewardExp[1].
void Manager_Racing::GetRewardCalulation() {
    const int place = PlayerPlace();
    if (place == 0) return;  // the result is shown only after four arrivals, the player's among them
    if (place == 1) RaiseItem(0, 3);
    if (place == 2) RaiseItem(1, 1);
    PayGold(rewardGold[place - 1]);
    PaySpiritExp(rewardExp[place - 1]);
}

// Counts one exp whatever the place. At level 1 maxRacingExp is 2, so the second race raises the
// level and the count starts again from 0; at kMaxLevel nothing is counted.
void Manager_Racing::CountRaceExp() {
    PlayerBaseData* p = pdata.get();
    if (!p || p->racingLevel >= kMaxLevel) return;
    if (++p->racingExp >= maxRacingExp) {
        ++p->racingLevel;
        p->racingExp = 0;
    }
}

void Manager_Racing::ClearCourse() {
    for (int lane = 0; lane < kLanes; ++lane) {
        // Zeroing also removes the player's mark, which PlaceLanes needs gone before it draws a
        // new lane.
        racingLine[lane] = 0;
        Racing_Animals* r = runnerPosition[lane].get();
        if (!r) continue;
        ChildObjectClear(r->transform());
        r->ani.reset();
        r->fEvent.reset();
        r->isJump = false;
    }
    for (const Ref<GameObject>& point : obstaclePoints)
        if (GameObject* o = point.get()) ChildObjectClear(o->transform());
}

// The talk is recorded in three places, the state window, the player and the keeper, and all are
// cleared together so that none still counts as talking.
void Manager_Racing::EndTalkWithKeeper() {
    if (UI_NpcStateWindow* w = npcStateWindow.get()) {
        w->isStateShow = false;
        w->isTrafficShow = false;
        w->isStop01 = false;
        w->isStop02 = false;
    }
    SetShown(stateWindow, false);
    if (VillagePlayer* hero = vPlayer.get()) {
        hero->isTalk = false;
        hero->target.reset();
        hero->DialogNPC.clear();
    }
    if (NPCFSM* dave = daveFSM.get()) dave->isTalkToPlayer = false;
}

void Manager_Racing::ButtonEvent_End() {
    // The order matters: paying reads the goal's arrivals and the current rewards, so it must come
    // before RewardCalulagion overwrites the rewards and GoalReset empties the arrivals. The next
    // prizes are worked out from the race level as it stands before CountRaceExp.
    GetRewardCalulation();
    RewardCalulagion();
    CountRaceExp();
    ClearCourse();
    for (const Ref<Racing_Animals>& runner : runnerPosition)
        if (Racing_Animals* r = runner.get()) {
            r->isStart = r->isFinish = r->isPlayer = false;
            // A runner still on its way when the race was ended starts the next one from its
            // first course point, as a finished one does; else it would finish at once.
            r->currentPoint = 0;
            r->isPointCheck = false;
        }
    SetShown(buttons[0], false);
    SetShown(buttons[1], true);
    SetShown(buttons[2], false);
    SetShown(buttonResultWindow, false);
    SetShown(runnerRoot, false);
    if (Racing_GoalProcess* goal = rGoal.get()) goal->GoalReset();
    if (VillagePlayer* hero = vPlayer.get()) hero->gameObject().SetActive(true);
    SwitchCameras(false);
    numbers.clear();
    isReady = false;
    EndTalkWithKeeper();
    SetShown(saleIconWindow, true);
}

// Undoes an opening that led to no race. The drawn prizes stay, so reopening the window shows the
// same ones.
void Manager_Racing::ResetRacingGame() {
    numbers.clear();
    SetShown(runnerRoot, false);
    SetShown(buttons[0], false);
    SetShown(buttons[1], true);
    SetShown(buttons[2], false);
    ClearCourse();
}

void Manager_Racing::ChildObjectClear(Transform& pos) {
    // Iterates over a copy of the child list, so the loop does not depend on that list staying
    // unchanged while children are destroyed.
    for (Transform* child : std::vector<Transform*>(pos.children())) Destroy(&child->gameObject());
}

}  // namespace vrpg
