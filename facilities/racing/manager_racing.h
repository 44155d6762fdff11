#pragma once
// The animal race, the race keeper's facility screen: for one ticket a four-lane race in the
// village, the player's animal on a drawn lane against three distinct animals drawn from
// six, watched through the race camera. Each place pays a prize drawn before the race; every
// race counts one race exp toward the race level (1 to 20), which raises the prizes. While
// a race is under way (`isReady`) the village counts as busy.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/prefab.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class NPCFSM;
class Racing_Animals;
class Racing_GoalProcess;
class Text;
class UI_NpcStateWindow;
class VillagePlayer;

class Manager_Racing : public FacilityScreen {
    VRPG_COMPONENT(Manager_Racing)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Ready, &Manager_Racing::ButtonEvent_Ready);
        t.Add(method::kButtonEvent_Start, &Manager_Racing::ButtonEvent_Start);
        t.Add(method::kButtonEvent_Jump, &Manager_Racing::ButtonEvent_Jump);
        t.Add(method::kButtonEvent_End, &Manager_Racing::ButtonEvent_End);
    }
    static constexpr int kLanes = 4;
    static constexpr int kAnimals = 7;
    static constexpr int kPlayerAnimal = 6;
    static constexpr int kMaxLevel = 20;
    // Prize item kinds.
    enum PrizeKind { kSeed, kPowder, kBait, kLeather, kWood, kTool, kTicket, kPrizeKinds };

    int rewardGoldPlus = 10;
    std::array<int, 2> selectItemNumber{};
    std::array<int, 2> selectSeedIndex{};
    Ref<GameObject> saleIconWindow;
    Ref<NPCFSM> daveFSM;
    Ref<GameObject> daveSpeechBubble;
    Ref<Racing_GoalProcess> rGoal;
    Ref<GameObject> racingWindow;
    Ref<GameObject> stateWindow;
    Ref<GameObject> buttonResultWindow;
    std::array<Ref<GameObject>, 3> buttons;  // [0] jump, [1] start, [2] shown while running
    std::array<Ref<GameObject>, 2> cameras;  // [0] village, [1] race
    std::array<Prefab, kAnimals> animals;
    Ref<Image> explGauge;
    Ref<Text> expText;
    std::array<std::string, kAnimals> animalImages;  // portrait sprite of each template
    std::array<Ref<Image>, kLanes> animalBaseImages;
    std::array<Ref<Image>, kLanes> resultBaseImages;
    std::array<Ref<Text>, 2> explanText;
    std::array<Ref<Text>, 9> setText;
    std::array<Ref<Text>, 4> resultItemText;
    std::array<Ref<Text>, 2> resultText;
    std::array<int, kLanes> racingLine{};
    Ref<GameObject> runnerRoot;
    Prefab obstacleBarrel;
    std::vector<Ref<GameObject>> obstaclePoints;
    std::array<Ref<Racing_Animals>, kLanes> runnerPosition;
    Ref<VillagePlayer> vPlayer;
    Ref<UI_NpcStateWindow> npcStateWindow;
    int maxRacingExp = 0;
    std::array<int, kLanes> randomNumbers{};
    std::vector<int> numbers;
    bool isReady = false;
    std::array<int, kLanes> rewardGold{};
    std::array<int, kLanes> rewardExp{};
    bool prizesDrawn = false;  // the next race's prizes are drawn

    GameObject* screenWindow() const override { return racingWindow.get(); }
    void Awake() override;
    void Start() override;
    // The texts of the screen (lane names, level, ticket count, prizes).
    void UIUpdateView() override;

    void RewardCalulagion();
    void RandomNumberProcess();
    void ButtonEvent_Ready();
    void ButtonEvent_Start();
    void ButtonEvent_Jump();
    void ButtonEvent_End();
    // The goal saw its fourth arrival.
    void ResultUIView();
    void ResetRacingGame();
    static void ChildObjectClear(Transform& pos);

    // The name shown for a prize item kind (the seed's own name for a seed).
    std::string PrizeName(int slot) const;
    // 1..4 for the player's animal in the goal's arrivals; 0 when it has not arrived.
    int PlayerPlace() const;

  protected:
    void OnOpenEdge() override;
    void OnCloseEdge() override;

  private:
    void PlaceLanes();
    void RewardUIView();
    void GetRewardCalulation();
    void RaiseItem(int slot, int amount);
    void CountRaceExp();
    void ClearCourse();
    void EndTalkWithKeeper();
    void SwitchCameras(bool race);
    std::string PlacePrizeLine(int place) const;
};

}  // namespace vrpg
