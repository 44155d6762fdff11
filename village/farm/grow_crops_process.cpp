/*
 * Grows the crop on one plot and reacts to the player near it. Each frame Update tries to join a
 * talk, then advances progressTime at a rate set by the crop's state and swaps the model as stages
 * are reached. At the third stage a healthy crop may fall into trouble, which places a marker and
 * changes its growth rate or its end. The trigger methods offer seeds on an empty plot, or hint at
 * the item a standing crop needs. CropsKill returns the plot to its empty state for the next seed.
 */
#include "village/farm/grow_crops_process.h"

#include <string>

#include "core/scene/child_objects.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/manager_farm.h"
#include "village/village_player.h"

namespace vrpg {

namespace {
// The trouble roll: one chance in eleven for each trouble.
constexpr int kRollStopped = 3, kRollDies = 6, kRollSlowed = 9;
}  // namespace

// Gives the factor for elapsed time. Over 10 s a healthy crop gains 10 s of progress, a slowed one
// 1 s, a boosted one 25 s and a stopped one nothing.
float GrowCropsProcess::GrowthSpeed(int state) {
    switch (state) {
        case CropState::kHealthy:
        case CropState::kDiesWhenRipe:
            return 1;
        case CropState::kSlowed:
            return 0.1f;
        case CropState::kBoosted:
            return 2.5f;
        default:
            return 0;  // stopped (and any state the plot does not know)
    }
}

void GrowCropsProcess::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "GrowCropsProcess");
    _player = FindOnTag<VillagePlayer>(kPlayerTag, "GrowCropsProcess");
}

void GrowCropsProcess::Update() {
    TalkCheck();
    Grow();
}

void GrowCropsProcess::TalkCheck() {
    VillagePlayer* player = _player.get();
    if (!player) return;
    playerDistance = Vector3::Distance(player->transform().position(), transform().position());
    // A plot never takes over a talk, nor ends one.
    if (playerDistance >= kTalkReach || !CompareTag("Acre") || !player->Crops.empty() || player->isTalk ||
        player->target)
        return;
    // Being in the list keeps other plots out: a neighbour also in reach finds Crops no longer
    // empty and returns above.
    player->Crops.emplace_back(this);
    player->JoinTalk(*this);
}

void GrowCropsProcess::Grow() {
    if (!isSeedOn) return;
    progressTime += Time::deltaTime() * GrowthSpeed(cropsStateNumber);
    // Each stage is a window of time, so a plot whose progressTime starts further on goes straight
    // to the model that fits. The flag makes the swap happen once, not on every frame inside the
    // window.
    if (progressTime > kStage1 && progressTime <= kStage2 && !isChange01) {
        isChange01 = true;
        CropsChange(1);
    }
    if (progressTime > kStage2 && progressTime <= kStage3 && !isChange02) {
        isChange02 = true;
        CropsChange(2);
    }
    if (progressTime > kStage3 && progressTime < kStageEnd && !isChange03) {
        isChange03 = true;
        CropsChange(3);
        // Only a healthy crop is rolled for, so a boosted one passes this point without trouble
        // and an existing trouble is not rolled over.
        if (cropsStateNumber == CropState::kHealthy) CropsState();
    }
    if (progressTime >= growthTime) {
        // Must be set before CropsChange, which reads it to choose the ripe model and to clear the
        // trouble marker.
        isFinish = true;
        if (cropsStateNumber == CropState::kDiesWhenRipe) {
            CropsKill();
        } else {
            CropsChange(seedSelectNumber);
        }
        // Stops further growth. For a ripe crop isFinish stays true, which is how UseItem knows to
        // offer the harvest.
        isSeedOn = false;
    }
}

// The number has two meanings: the stage, 1 to 3, while the crop grows, and the seed number once
// isFinish is set.
void GrowCropsProcess::CropsChange(int changeNumber) {
    DestroyChildren(&transform());
    Manager_Farm* farm = mManager.get();
    if (!farm) return;
    if (isFinish)
        if (GameObject* anchor = farm->FxAnchor(indexNumber)) DestroyChildren(&anchor->transform());
    const Prefab* model = isFinish ? farm->RipeModel(changeNumber) : farm->StageModel(changeNumber);
    if (model) PlaceModel(*model, transform());
}

void GrowCropsProcess::CropsState() {
    // The upper end is excluded, so the draw is 0 to 10. Three of the eleven values bring trouble,
    // and the other eight leave the crop healthy.
    switch (Random::Range(0, 11)) {
        case kRollStopped:
            cropsStateNumber = CropState::kStopped;
            CreateFx(0);
            break;
        case kRollDies:
            cropsStateNumber = CropState::kDiesWhenRipe;
            CreateFx(1);
            break;
        case kRollSlowed:
            cropsStateNumber = CropState::kSlowed;
            CreateFx(2);
            break;
        default:
            cropsStateNumber = CropState::kHealthy;
            break;
    }
}

void GrowCropsProcess::CreateFx(int selectFxIndex) {
    Manager_Farm* farm = mManager.get();
    GameObject* anchor = farm ? farm->FxAnchor(indexNumber) : nullptr;
    if (!anchor || selectFxIndex < 0 || selectFxIndex >= static_cast<int>(farm->FxStatePrefabs.size())) {
        Log::Error("GrowCropsProcess " + gameObject().name() + ": no marker " +
                   std::to_string(selectFxIndex));
        return;
    }
    // The marker goes under the farm's anchor for this plot, not under the plot itself. That is
    // why CropsChange and CropsKill clear the anchor with a separate call.
    PlaceModel(farm->FxStatePrefabs[static_cast<size_t>(selectFxIndex)], anchor->transform());
}

void GrowCropsProcess::CropsKill() {
    cropsStateNumber = CropState::kHealthy;
    progressTime = 0;
    // The stage flags must be cleared too, or the next crop would skip the models whose flags were
    // still set.
    isSeedOn = isChange01 = isChange02 = isChange03 = isFinish = false;
    DestroyChildren(&transform());
    if (Manager_Farm* farm = mManager.get())
        if (GameObject* anchor = farm->FxAnchor(indexNumber)) DestroyChildren(&anchor->transform());
}

// Shows which item fits the crop's state, with its stock, and the use button; it takes nothing
// from the stock. A stock of 0, or missing player state, still shows the hint with a 0.
void GrowCropsProcess::UseItem() {
    const PlayerBaseData* p = pdata.get();
    if (isFinish) {
        // A slowed crop can ripen with its trouble still on it, so the state is put back to
        // healthy here.
        cropsStateNumber = CropState::kHealthy;
        SetShown(itemImages[kHarvestHint], true);
        if (Text* t = itemCount.get()) t->text = "";
        SetShown(button_UseItem, true);
        return;
    }
    int hint = -1, stock = 0;
    switch (cropsStateNumber) {
        case CropState::kHealthy:
            hint = kGrowthHint, stock = p ? p->farm_Growth : 0;
            break;
        case CropState::kStopped:
            hint = kPesticideHint, stock = p ? p->farm_Pesticide : 0;
            break;
        case CropState::kDiesWhenRipe:
            hint = kWaterHint, stock = p ? p->farm_Water : 0;
            break;
        case CropState::kSlowed:
            hint = kManureHint, stock = p ? p->farm_Manure : 0;
            break;
        default:
            return;  // the growth item is working: nothing to use
    }
    SetShown(itemImages[static_cast<size_t>(hint)], true);
    if (Text* t = itemCount.get()) t->text = std::to_string(stock);
    SetShown(button_UseItem, true);
}

bool GrowCropsProcess::IsEmpty() const { return LiveChildCount(transform()) == 0; }

void GrowCropsProcess::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    isTalkToPlayer = true;
    // Emptiness is judged by the models under the plot, not by isSeedOn, so a ripe crop still
    // counts as standing and leads to UseItem.
    if (IsEmpty()) {
        if (Manager_Farm* farm = mManager.get()) farm->CreateSeedButtonList();
    } else {
        UseItem();
    }
}

void GrowCropsProcess::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    isTalkToPlayer = false;
    // Closes the seed list and the hints alike, because the plot may have been planted or cleared
    // since the player stepped in.
    if (Manager_Farm* farm = mManager.get()) farm->CloseSeedSelectScroll();
    HideHints();
}

void GrowCropsProcess::HideHints() {
    // Hides every image, since UseItem switches one on without switching off another shown for an
    // earlier state.
    for (const Ref<GameObject>& image : itemImages) SetShown(image, false);
    SetShown(button_UseItem, false);
}

}  // namespace vrpg
