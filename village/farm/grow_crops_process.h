#pragma once
// One crop plot of the village field (tag "Acre"). It holds at most one crop, planted from
// the farm screen's seed list: the crop grows by frame time through three stages, may fall
// into a trouble at the third (stopped, dies when ripe, slowed), and is ripe after
// `growthTime` growth seconds. The farm screen's use button cures, speeds or harvests it.
//
// The plot is also a talk partner of the avatar: coming within 1.5 units stops the avatar,
// and stepping onto the plot's trigger opens the seed list (empty plot) or shows the hint of
// the item the crop needs.
//
// A plot's only children are its crop model, so a plot without children is empty; the
// trouble markers hang under the farm screen's anchor of the plot.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "village/talk_partner.h"

namespace vrpg {

class Manager_Farm;
class PlayerBaseData;
class Text;
class VillagePlayer;

// Crop states of a plot.
namespace CropState {
inline constexpr int kHealthy = 0;
inline constexpr int kStopped = 1;
inline constexpr int kDiesWhenRipe = 2;
inline constexpr int kSlowed = 3;
inline constexpr int kBoosted = 4;  // the growth item was used
}  // namespace CropState

class GrowCropsProcess : public Component, public TalkPartner {
    VRPG_COMPONENT(GrowCropsProcess)
    static constexpr float kTalkReach = 1.5f;
    // Growth stage bands of the progress; fixed whatever `growthTime` a plot has.
    static constexpr float kStage1 = 50, kStage2 = 100, kStage3 = 150, kStageEnd = 250;
    // Hint images: the item of each trouble, the growth item and the harvest.
    static constexpr int kWaterHint = 0, kManureHint = 1, kPesticideHint = 2, kGrowthHint = 3,
                         kHarvestHint = 4;

    int indexNumber = 0;  // the plot's place in the farm screen's lists
    std::array<Ref<GameObject>, 5> itemImages;
    Ref<Text> itemCount;
    Ref<GameObject> button_UseItem;
    Ref<Manager_Farm> mManager;
    int cropsStateNumber = CropState::kHealthy;
    int seedSelectNumber = 0;
    float growthTime = 200;
    float progressTime = 0;
    Ref<PlayerBaseData> pdata;
    Ref<VillagePlayer> _player;
    float playerDistance = 0;
    bool isChange01 = false;
    bool isChange02 = false;
    bool isChange03 = false;
    bool isFinish = false;  // ripe
    bool isSeedOn = false;  // a crop is growing

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Replaces the crop model: growth stage `changeNumber` (0 the seed), or, once ripe,
    // the ripe model of seed kind `changeNumber`.
    void CropsChange(int changeNumber);
    // The trouble roll at stage 3.
    void CropsState();
    void CreateFx(int selectFxIndex);
    // A ripening crop in state 2 dies: the plot is empty again and nothing is gained.
    void CropsKill();
    // Shows the hint of the item the crop needs, with the use button.
    void UseItem();

    // No crop model stands on the plot (children already being destroyed do not count).
    bool IsEmpty() const;
    // Growth seconds gained per second in crop state `state`.
    static float GrowthSpeed(int state);

  private:
    void TalkCheck();
    void Grow();
    void HideHints();
};

}  // namespace vrpg
