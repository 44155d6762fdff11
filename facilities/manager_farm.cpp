/*
 * Sells farm supplies, plants seeds, treats and harvests crops, and carries the plots over between
 * the scene and the player's state. Awake restores the plots from that state, and from then on
 * Update copies them back into it each frame. A seed button plants one plot under the avatar; the
 * use button either harvests a ripe plot or applies the supply its condition calls for. Plots are
 * matched by index: entry i of cropList belongs to entry i of the saved arrays and of fxPosition.
 */
#include "facilities/manager_farm.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/scene/child_objects.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"
#include "village/economy/money_ui_animation.h"
#include "village/farm/grow_crops_process.h"

namespace vrpg {

namespace {
constexpr int kPriceRisePerLevel = 3;
// Bounds the seed index when seeds are listed, planted and restored from a save.
constexpr int kSeedKinds = 19;

// Restored progress bands: the same as the plot's growth stages.
constexpr float kStage1 = GrowCropsProcess::kStage1, kStage2 = GrowCropsProcess::kStage2,
                kStage3 = GrowCropsProcess::kStage3, kStageEnd = GrowCropsProcess::kStageEnd;
}  // namespace

// Prices are raised before the first drawing, which prints them. FirstSeedCheck has to finish
// before the first Update, because Mirror would otherwise overwrite the saved plots with the
// scene's blank ones.
void Manager_Farm::Awake() {
    FacilityScreen::Awake();
    ItemCostCalcu();
    SetShown(noneSeedWindow, false);
    SetShown(panal_ScrollSelectSeed, false);
    FirstSeedCheck();
    FirstUIUpdateView();
}

void Manager_Farm::Update() {
    Mirror();
    FacilityScreen::Update();
}

void Manager_Farm::ItemCostCalcu() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The rise is added onto the stored prices, so this may run only once per instance; a second
    // call would add it again. At level 5 each price goes up by 15. A level gained later does not
    // change the prices until the screen is created anew.
    for (int& cost : itemCost) cost += p->currentLevel * kPriceRisePerLevel;
}

// Returns a pointer into the player's state, so callers read and change the real stock through it.
// It is null without a player or for a number that is none of the four supplies.
int* Manager_Farm::ItemStock(int item) {
    PlayerBaseData* p = pdata.get();
    if (!p) return nullptr;
    switch (item) {
        case kWater:
            return &p->farm_Water;
        case kManure:
            return &p->farm_Manure;
        case kPesticide:
            return &p->farm_Pesticide;
        case kGrowth:
            return &p->farm_Growth;
        default:
            return nullptr;
    }
}

void Manager_Farm::SelectItem(int item) {
    selectItemNumber = item;
    UIUpdateView();
}

void Manager_Farm::FirstUIUpdateView() {
    SelectItem(kWater);
    if (const PlayerBaseData* p = pdata.get())
        WriteText(farmExplanText[5], p->GetDescription(desc::kFarmSuppliesHeading));
}

void Manager_Farm::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    const int* stock = ItemStock(selectItemNumber);
    // The null stock check also keeps an unknown item number from indexing itemCost below.
    if (!p || !stock) return;
    const auto item = static_cast<size_t>(selectItemNumber);
    for (size_t i = 0; i < itemPictures.size(); ++i) SetShown(itemPictures[i], i == item);
    // One number serves as both prices: an item at 20 costs 20 gold and 20 spirit exp.
    const std::string price = std::to_string(itemCost[item]);
    WriteText(farmExplanText[0], p->GetDescription(desc::kFirstFarmItemName + item));
    WriteText(farmExplanText[1], std::to_string(*stock));
    WriteText(farmExplanText[2], p->GetDescription(desc::kFirstFarmItemText + item) + "\r\n" +
                                     p->GetDescription(desc::kFirstFarmItemHint + item));
    WriteText(farmExplanText[3], p->GetDescription(desc::kGoldLabel) + "  " + price);
    WriteText(farmExplanText[4], p->GetDescription(desc::kSpiritExpLabel) + "  " + price);
}

void Manager_Farm::ButtonEvent_MakeItem() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int item = selectItemNumber;
    // An item number out of range gets price 0 and can pass the cost check, but ItemStock then
    // returns null and the method leaves before anything is charged.
    const int price = item >= 0 && item < kItems ? itemCost[static_cast<size_t>(item)] : 0;
    FacilityChecks costs;
    costs.Gold(p->currentGold, price).SpiritExp(p->currentSpiritExp, price);
    if (!Passes(costs)) return;
    int* stock = ItemStock(item);
    if (!stock) return;
    FacilityChecks cap;
    // The stock cap is tested after the price, so a player who is both short of gold and full is
    // told about the price first. Both tests come before the charges, so a refused purchase takes
    // nothing.
    if (!Passes(cap.StockCap(*stock))) return;
    ChargeGold(price);
    ChargeSpiritExp(price);
    ++*stock;
    WriteText(farmExplanText[1], std::to_string(*stock));
}

void Manager_Farm::CreateSeedButtonList() {
    PlayerBaseData* p = pdata.get();
    GameObject* contents = panal_Contents.get();
    if (!p || !contents) return;
    for (int k = 0; k < kSeedKinds; ++k) {
        const int held = p->seeds[static_cast<size_t>(k)];
        if (held <= 0) continue;
        GameObject* button =
            button_SeedPrefab ? Instantiate(button_SeedPrefab, &contents->transform()) : nullptr;
        if (!button) {
            Log::Error("Manager_Farm: no seed button template");
            break;
        }
        button->SetName("SeedButton" + std::to_string(k));
        if (Text* t = button->GetComponentInChildren<Text>(true))
            t->text = p->GetSeedName(k) + " X " + std::to_string(held);
        // The seed kind travels with the click as the bound argument, so ButtonEvent_GrowSeed
        // receives k itself and not the button's place in the list, which differs when kinds with
        // no seeds are skipped.
        if (Button* b = button->GetComponent<Button>())
            b->onClick.BindMethod(*this, method::kButtonEvent_GrowSeed, k);
    }
    // The children actually present decide which window opens: the list if there is at least one
    // button, otherwise the notice.
    if (LiveChildCount(contents->transform()) > 0) {
        SetShown(panal_ScrollSelectSeed, true);
    } else {
        WriteText(nomeSeedText, p->GetDescription(desc::kNoSeeds));
        SetShown(noneSeedWindow, true);
    }
}

// Opening the list only adds buttons, so the old ones must be removed here or the next opening
// would show them again beside the new ones.
void Manager_Farm::CloseSeedSelectScroll() {
    ChildObjectClear(panal_Contents.get());
    SetShown(panal_ScrollSelectSeed, false);
    SetShown(noneSeedWindow, false);
}

void Manager_Farm::ChildObjectClear(GameObject* container) {
    if (container) DestroyChildren(&container->transform());
}

void Manager_Farm::ButtonEvent_GrowSeed(int selectSeed) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    int* seeds =
        selectSeed >= 0 && selectSeed < kSeedKinds ? &p->seeds[static_cast<size_t>(selectSeed)] : nullptr;
    // One seed plants one plot, and is taken only when it did: the first empty plot the
    // avatar stands on.
    if (seeds && *seeds > 0) {
        for (const Ref<GrowCropsProcess>& ref : cropList) {
            GrowCropsProcess* plot = ref.get();
            if (!plot || !plot->isTalkToPlayer || !plot->IsEmpty() || plot->isSeedOn) continue;
            plot->seedSelectNumber = selectSeed;
            plot->isSeedOn = true;
            if (const Prefab* seed = StageModel(0)) PlaceModel(*seed, plot->transform());
            PlaySound(kPlantSound);
            --*seeds;
            break;
        }
    }
    // The list closes whether or not a plot was planted; with no suitable plot the seed stays in
    // stock.
    CloseSeedSelectScroll();
}

// Unlike planting, this does not stop at the first match: each plot flagged isTalkToPlayer is
// handled in the same press. The loop index goes along because the marker anchors are looked up by
// it.
void Manager_Farm::ButtonEvent_UseItem() {
    for (size_t i = 0; i < cropList.size(); ++i) {
        GrowCropsProcess* plot = cropList[i].get();
        if (!plot || !plot->isTalkToPlayer) continue;
        if (plot->isFinish) {
            Harvest(*plot, static_cast<int>(i));
        } else {
            UseOn(*plot, static_cast<int>(i));
        }
    }
}

// The crop's state chooses the supply; the item selected on the shop screen plays no part. A
// kSlowed crop, for example, takes one manure and returns to kHealthy, while a healthy one takes
// one growth item and becomes kBoosted.
void Manager_Farm::UseOn(GrowCropsProcess& plot, int index) {
    int item = -1;
    switch (plot.cropsStateNumber) {
        case CropState::kHealthy:
            item = kGrowth;
            break;
        case CropState::kStopped:
            item = kPesticide;
            break;
        case CropState::kDiesWhenRipe:
            item = kWater;
            break;
        case CropState::kSlowed:
            item = kManure;
            break;
        default:
            return;  // the growth item already works
    }
    int* stock = ItemStock(item);
    // With none of the needed supply the plot and its marker stay as they are, and the use button
    // remains shown.
    if (!stock || *stock <= 0) return;
    GameObject* anchor = FxAnchor(index);
    // Growth adds a marker, while the three cures remove the one that showed the trouble. A
    // missing anchor costs only the visual change; the state still switches and the item is still
    // used.
    if (item == kGrowth) {
        if (anchor) PlaceModel(FxStatePrefabs[kBoostMarker], anchor->transform());
        plot.cropsStateNumber = CropState::kBoosted;
    } else {
        if (anchor) DestroyChildren(&anchor->transform());
        plot.cropsStateNumber = CropState::kHealthy;
    }
    --*stock;
    PlaySound(kUseSound);
    OneShotEffect(plot);
    SetShown(button_UseItem, false);
}

// Empties the plot, then credits one crop of the kind that grew there. The seed number is left in
// place, which does no harm: with progress at 0, RestorePlot treats the plot as empty whatever
// kind is stored.
void Manager_Farm::Harvest(GrowCropsProcess& plot, int index) {
    OneShotEffect(plot);
    const int kind = plot.seedSelectNumber;
    plot.cropsStateNumber = CropState::kHealthy;
    plot.progressTime = 0;
    // The flags have to be cleared together: a leftover isFinish would let the next press harvest
    // again, and a leftover isSeedOn would make ButtonEvent_GrowSeed pass the plot over.
    plot.isChange01 = plot.isChange02 = plot.isChange03 = plot.isFinish = plot.isSeedOn = false;
    DestroyChildren(&plot.transform());
    if (GameObject* anchor = FxAnchor(index)) DestroyChildren(&anchor->transform());
    // Without a player or a counter for this kind no crop is credited, yet the plot has already
    // been emptied.
    if (PlayerBaseData* p = pdata.get())
        if (int* crops = PlantCounter(*p, kind, "Manager_Farm")) ++*crops;
    ShowHarvestMessage(kind);
    PlaySound(kHarvestSound);
    SetShown(button_UseItem, false);
}

void Manager_Farm::OneShotEffect(const GrowCropsProcess& plot) {
    // The effect is given the plot's position and not the plot as its parent, so Harvest can clear
    // the plot's children right afterwards without removing it.
    if (const Prefab& fx = FxStatePrefabs[kUseEffect])
        Instantiate(fx, plot.transform().position(), Quaternion{});
}

void Manager_Farm::ShowHarvestMessage(int plantIndex) {
    if (MoneyUIAnimation* m = mAni.get()) {
        m->FarmEventWindowView(plantIndex);
    } else {
        Log::Error("Manager_Farm: no currency display linked; the harvest of plant " +
                   std::to_string(plantIndex) + " shows no message");
    }
}

void Manager_Farm::Mirror() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Only indexes present on both sides are copied: with 8 plots and 6 saved entries, plots 6 and
    // 7 are not kept.
    const size_t n = std::min(cropList.size(), p->farm_CurrentTime.size());
    for (size_t i = 0; i < n; ++i) {
        const GrowCropsProcess* plot = cropList[i].get();
        if (!plot) continue;
        p->farm_CurrentTime[i] = plot->progressTime;
        p->farm_CurrentSeedType[i] = plot->seedSelectNumber;
        p->farm_CurrentState[i] = plot->cropsStateNumber;
    }
}

void Manager_Farm::FirstSeedCheck() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    if (cropList.size() > p->farm_CurrentTime.size())
        Log::Error("Manager_Farm: " + std::to_string(cropList.size()) + " plots, but the state keeps " +
                   std::to_string(p->farm_CurrentTime.size()) + "; the others start empty");
    const size_t n = std::min(cropList.size(), p->farm_CurrentTime.size());
    for (size_t i = 0; i < n; ++i) {
        GrowCropsProcess* plot = cropList[i].get();
        if (!plot) continue;
        plot->progressTime = p->farm_CurrentTime[i];
        plot->seedSelectNumber = p->farm_CurrentSeedType[i];
        plot->cropsStateNumber = p->farm_CurrentState[i];
        RestorePlot(*plot);
    }
    // Markers wait for a second pass so that they follow the states RestorePlot has settled: a
    // plot it reset to kHealthy gets none, and ripe plots are skipped. CreateFx counts its markers
    // from 0, so state 1 asks for marker 0.
    for (size_t i = 0; i < n; ++i) {
        GrowCropsProcess* plot = cropList[i].get();
        if (!plot || plot->isFinish) continue;
        const int state = plot->cropsStateNumber;
        if (state >= CropState::kStopped && state <= CropState::kBoosted) plot->CreateFx(state - 1);
    }
}

// Rebuilds a plot's flags and model from its saved progress, seed kind and state. The damage check
// comes first, since the later steps use the kind to pick a model. A plot with no progress skips
// that check and stays empty.
void Manager_Farm::RestorePlot(GrowCropsProcess& plot) {
    const float p = plot.progressTime;
    if (p > 0 &&
        (plot.seedSelectNumber < 0 || plot.seedSelectNumber >= kSeedKinds ||
         plot.cropsStateNumber < CropState::kHealthy || plot.cropsStateNumber > CropState::kBoosted)) {
        // A damaged save: a crop of no known kind or state could never be harvested.
        Log::Error("Manager_Farm: plot " + std::to_string(plot.indexNumber) + " saved with seed " +
                   std::to_string(plot.seedSelectNumber) + " in state " +
                   std::to_string(plot.cropsStateNumber) + "; it starts empty");
        plot.progressTime = 0;
        plot.seedSelectNumber = 0;
        plot.cropsStateNumber = CropState::kHealthy;
        return;
    }
    if (p <= 0) return;
    if (p >= kStageEnd) {
        // A crop in this state that reached the end is lost, so the plot comes back empty instead
        // of ripe.
        if (plot.cropsStateNumber == CropState::kDiesWhenRipe) {
            plot.cropsStateNumber = CropState::kHealthy;
            plot.progressTime = 0;
            DestroyChildren(&plot.transform());
            return;
        }
        // A ripe plot has isFinish set, which sends the next use press to Harvest instead of
        // UseOn.
        plot.isFinish = plot.isChange01 = plot.isChange02 = plot.isChange03 = true;
        if (const Prefab* ripe = RipeModel(plot.seedSelectNumber)) PlaceModel(*ripe, plot.transform());
        return;
    }
    plot.isSeedOn = true;
    int stage = 0;
    // The tests run upward without else, so the flag of each stage already passed is set and the
    // last match picks the model. Progress between kStage2 and kStage3 sets isChange01 and
    // isChange02 and shows model 2; progress exactly at kStage1 still shows model 0.
    if (p > kStage1) plot.isChange01 = true, stage = 1;
    if (p > kStage2) plot.isChange02 = true, stage = 2;
    if (p > kStage3) plot.isChange03 = true, stage = 3;
    if (const Prefab* model = StageModel(stage)) PlaceModel(*model, plot.transform());
}

// Null means the stage is out of range or its prefab is unset. Callers then leave out the model
// but keep the planted or restored crop.
const Prefab* Manager_Farm::StageModel(int stage) const {
    if (stage >= 0 && stage < static_cast<int>(cropsBase.size()) && cropsBase[static_cast<size_t>(stage)])
        return &cropsBase[static_cast<size_t>(stage)];
    Log::Error("Manager_Farm: no crop model for stage " + std::to_string(stage));
    return nullptr;
}

const Prefab* Manager_Farm::RipeModel(int seedKind) const {
    if (seedKind >= 0 && seedKind < static_cast<int>(cropsPrefabs.size()) &&
        cropsPrefabs[static_cast<size_t>(seedKind)])
        return &cropsPrefabs[static_cast<size_t>(seedKind)];
    Log::Error("Manager_Farm: no ripe crop model for seed kind " + std::to_string(seedKind));
    return nullptr;
}

// Looks up the anchor by the plot's place in cropList, so both lists must be kept in the same
// order. Callers must accept null and do without the marker.
GameObject* Manager_Farm::FxAnchor(int plot) const {
    if (plot >= 0 && plot < static_cast<int>(fxPosition.size()))
        if (GameObject* anchor = fxPosition[static_cast<size_t>(plot)].get()) return anchor;
    Log::Error("Manager_Farm: no marker anchor for plot " + std::to_string(plot));
    return nullptr;
}

}  // namespace vrpg
