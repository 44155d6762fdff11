#pragma once
// A magicmon the player owns, roaming its pen in the village: it walks between five
// waypoints for 3-7 s at a time and, while food lies in the village, heads for it; eating
// plays its eating motion for 3 s and gains one point of exp, levelling up as the magicmon
// level table says. From level 30 on it neither seeks nor eats food.
#include <array>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animator;
class Image;
class NavMeshAgent;
class PlayerBaseData;
class SoundClipManager;
class Text;
class VillagePlayer;

class MagicmonFSM : public Component {
    VRPG_COMPONENT(MagicmonFSM)
    static void RegisterMethods(MethodTable& t);

    static constexpr int kMaxLevel = 30;
    static constexpr const char* kTag = "Magicmon";

    int magicmonIndex = 0;  // index into magicmon_Level and magicmon_MaxExp
    int nameNumber = 0;     // description of its name
    Ref<Text> nameText;
    Ref<Image> gaugeImage;
    Ref<GameObject> foodFx;
    float restTime = 3, runTime = 0;
    float wayPointDistance = 0, foodDistance = 0;
    int state = 0;
    Ref<Animator> ani;
    Ref<NavMeshAgent> nvAent;
    Ref<VillagePlayer> vPlayer;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    Ref<GameObject> foodPosition;
    int positionNumber = 0;
    std::array<Ref<GameObject>, 5> wayPoints;
    bool isFood = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetState(int newState);
    void UIUpdateVeiw();
    void FoodAnimationPlay();
    void IsFoodFale();
    void FrameEvent_MagicmonSound();
    void FirstPositionSelection();
    void SearchFood();

    int Level() const;

  private:
    bool IndexValid() const;
    int ExpNeeded() const;
};

}  // namespace vrpg
