/*
 * Takes a build from the sign board's site to a standing building. The window handler shows the
 * needs; the build handler tests the site and the needs, latches the site in building_ and starts
 * the job. OnJobEnd takes the latched site, prices it again, swaps the ruin for the building,
 * updates the player state, charges the gold and saves. Start brings the scene into line with the
 * stored flags, and during the opening phase it hides the boards that EndOpeningPhase later shows.
 */
#include "facilities/construction/manager_building.h"

#include <algorithm>
#include <string>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/shell/sound_clip_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/manager_personal_business.h"
#include "village/opening/guidance_process.h"
#include "village/opening/guidance_text.h"

namespace vrpg {

namespace {
constexpr int kSoundBuildOrdered = 12;
constexpr int kMusicVillage = 0;
constexpr int kMusicOpening = 4;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// The building shown and the ruin hidden for a built site, the other way round otherwise.
template <class Flags>
void ShowSites(const std::vector<Ref<GameObject>>& buildings, const std::vector<Ref<GameObject>>& ruins,
               const Flags& built) {
    // The flag array sets the range, and each object list is tested on its own, so a list shorter
    // than the flags leaves the remaining sites without that object.
    for (size_t i = 0; i < built.size(); ++i) {
        const bool up = built[i] == 1;
        if (i < buildings.size()) SetShown(buildings[i], up);
        if (i < ruins.size()) SetShown(ruins[i], !up);
    }
}

const Ref<GameObject>& At(const std::vector<Ref<GameObject>>& objects, int index) {
    // A static empty reference gives an index outside the list something to return that outlives
    // the call.
    static const Ref<GameObject> none;
    return index >= 0 && index < static_cast<int>(objects.size()) ? objects[index] : none;
}
}  // namespace

void Manager_Building::Start() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    ShowSites(shop, shopRuin, p->buildingShop);
    ShowSites(house, houseRuin, p->buildingHouse);
    // The peddlers of this visit.
    mBusiness = FindOnTag<Manager_PersonalBusiness>(kUIManagerTag, "Manager_Building");
    if (Manager_PersonalBusiness* b = mBusiness.get()) b->CheckNPC();
    // The same flag picks the music and hides the boards here, and sends the first finished job
    // through EndOpeningPhase.
    const bool opening = p->gameOpeningCheck == 0;
    if (SoundClipManager* s = sManager.get()) s->BGMPlayer(opening ? kMusicOpening : kMusicVillage);
    if (opening)
        for (const auto& board : signBoards) SetShown(board, false);
}

BuildingCost Manager_Building::CostOf(const BuildingSite& site) const {
    // Needs pdata to be linked; both button handlers test it before they come here.
    return SiteCost(site, pdata->GetBuildingData(BuildingCostRow(site, *pdata)));
}

void Manager_Building::ButtonEvent_BuildingWindowOpen() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    SetText(explanation, p->GetDescription(descrptionIndex));
    const BuildingSite site = HandedOverSite();
    // With no site handed over, the window still opens and the three need lines keep their earlier
    // text.
    if (site.any()) {
        const BuildingCost need = CostOf(site);
        SetText(stuffsText[0],
                BuildingNeedLine(p->GetDescription(desc::kGoldLabel), p->currentGold, need.gold));
        SetText(stuffsText[1], BuildingNeedLine(p->GetDescription(desc::kWoodLabel), p->wood, need.wood));
        SetText(stuffsText[2],
                BuildingNeedLine(p->GetDescription(desc::kToolsLabel), p->mine_Tool, need.tools));
    }
    SetShown(buildingButton, false);
    SetShown(buildingWindow, true);
    SetText(buttonText, p->GetDescription(desc::kBuildButton));
}

void Manager_Building::ButtonEvent_MakeBuilding() {
    if (RequestGuard() || !pdata) return;
    const BuildingSite site = HandedOverSite();
    if (!site.any()) return;
    // This test must come before SiteBuilt, which returns false for an invalid site and would let
    // it through to the pricing and the job.
    if (!SiteIndexValid(site)) {
        Log::Error("Manager_Building: the sign board names site " +
                   std::to_string(site.isShop ? site.shopIndex : site.houseIndex) +
                   ", which the village lacks");
        return;
    }
    // A board left reachable at a built site must not charge for it again.
    if (SiteBuilt(site, *pdata)) return;
    const BuildingCost cost = CostOf(site);
    if (!Passes(BuildingChecks(*pdata, cost))) return;
    // Latched only after every check has passed, so a refused request leaves building_ untouched.
    building_ = site;
    StartJob(-1);
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kSoundBuildOrdered);
}

void Manager_Building::OnJobEnd() {
    PlayerBaseData& p = *pdata;
    // Runs before the build is applied and saves on its own; the save at the end of this method
    // then covers the build itself.
    if (p.gameOpeningCheck == 0) EndOpeningPhase();
    const BuildingSite site = building_;
    building_ = {};
    // The price must be read before ApplyBuilt raises the house count. With two houses standing
    // the build costs row 2; read afterwards, it would be charged from row 3.
    const BuildingCost cost = CostOf(site);
    SetShown(buildingWindow, false);
    if (site.isShop)
        RaiseBuilding(At(shop, site.shopIndex), At(shopRuin, site.shopIndex));
    else
        RaiseBuilding(At(house, site.houseIndex), At(houseRuin, site.houseIndex));
    // Marks the site and takes wood and tools. ApplyBuilt leaves gold alone, which is why
    // ChargeGold follows.
    if (ApplyBuilt(p, site, cost)) ShowFirstShopNews();
    ChargeGold(cost.gold);
    if (site.isShop)
        if (GuidanceProcess* g = guidance.get()) g->ShowGuides();
    // Saving comes last so that the built flag, the materials and the house count are all changed
    // by then.
    p.DataSave();
}

void Manager_Building::EndOpeningPhase() {
    PlayerBaseData& p = *pdata;
    // Set to 1 so that later jobs skip this phase and the next Start plays the village music and
    // leaves the boards alone.
    p.gameOpeningCheck = 1;
    p.gameInfoCheck = 1;
    if (GuidanceProcess* g = guidance.get()) SetShown(g->guides[0], false);
    p.DataSave();
    if (SoundClipManager* s = sManager.get()) s->BGMPlayer(kMusicVillage);
    for (const auto& board : signBoards) SetShown(board, true);
    SetShown(hexagonSignBoard, true);
    if (BoxCollider* trigger = hexagonBoardCollider.get()) trigger->SetEnabled(true);
}

void Manager_Building::RaiseBuilding(const Ref<GameObject>& building, const Ref<GameObject>& ruin) {
    SetShown(ruin, false);
    SetShown(building, true);
    // The building's "Fx" child is optional. It is switched on only here, when a build completes;
    // ShowSites does not touch it for buildings that already stand at Start.
    if (GameObject* b = building.get())
        if (Transform* fx = b->transform().Find("Fx")) fx->gameObject().SetActive(true);
}

// Shop 0 still stands unbuilt: Caley's marker comes back with news of the first building.
void Manager_Building::ShowFirstShopNews() {
    GuidanceProcess* g = guidance.get();
    // Without a guidance link or its marker the news is skipped, and the build goes on to charge
    // and save.
    GameObject* marker = g ? g->guide_Caley.get() : nullptr;
    if (!marker) return;
    marker->SetActive(true);
    if (auto* texts = marker->GetComponent<GuidanceText>())
        texts->SetTexts(desc::kCaleyNewsTitle, desc::kCaleyNewsInfo);
}

}  // namespace vrpg
