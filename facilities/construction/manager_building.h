#pragma once
// The construction screen: one component on the object tagged "UIManager" serving every sign
// board. Its window lists what the handed-over site needs; the build button checks it and
// runs a 2.5 s job, and only the job's end charges, raises the building, marks it and saves.
// The first build that completes ends the opening phase and opens the village.
//
// Departures from the other facility screens: the window is opened by a sign board's button
// and not polled, and no caution window follows a build.
//
// The site is latched when a build starts: the avatar may walk off the sign board during the
// job (which clears the handed-over site), and the job still finishes on the site it began on.
#include <vector>

#include "core/scene/method_names.h"
#include "facilities/construction/building_site.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class BoxCollider;
class GuidanceProcess;
class Manager_PersonalBusiness;

class Manager_Building : public FacilityScreen {
    VRPG_COMPONENT(Manager_Building)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_BuildingWindowOpen, &Manager_Building::ButtonEvent_BuildingWindowOpen);
        t.Add(method::kButtonEvent_MakeBuilding, &Manager_Building::ButtonEvent_MakeBuilding);
    }

    // The site handed over by the last sign board entered (0 when none).
    int shopIndex = 0;
    int houseIndex = 0;
    int descrptionIndex = 0;
    Ref<GuidanceProcess> guidance;
    Ref<Manager_PersonalBusiness> mBusiness;  // the peddler service, which this screen starts
    Ref<GameObject> buildingWindow;
    Ref<GameObject> buildingButton;
    Ref<Text> explanation;
    // Needs: 0 gold, 1 wood, 2 tools.
    Ref<Text> stuffsText[3];
    Ref<Text> buttonText;
    // Buildings and ruins of the 13 shop sites and the 12 house sites.
    std::vector<Ref<GameObject>> shop;
    std::vector<Ref<GameObject>> house;
    std::vector<Ref<GameObject>> shopRuin;
    std::vector<Ref<GameObject>> houseRuin;
    std::vector<Ref<GameObject>> signBoards;
    // The ranked-mode board's sign and trigger, switched on by the first build.
    Ref<GameObject> hexagonSignBoard;
    Ref<BoxCollider> hexagonBoardCollider;
    bool isShop = false;
    bool isHouse = false;

    Manager_Building() { jobSpeed = 0.4f; }

    void Start() override;

    // Not polled: the sign board's button opens it.
    GameObject* screenWindow() const override { return nullptr; }
    // Fills the window for the handed-over site and opens it.
    void ButtonEvent_BuildingWindowOpen();
    // Checks the handed-over site's needs and starts its build.
    void ButtonEvent_MakeBuilding();

    bool isBuilding() const { return isJobRunning; }
    // The site the running build works on.
    const BuildingSite& buildingSite() const { return building_; }

  protected:
    void OnJobEnd() override;
    bool showsCautionAtJobEnd() const override { return false; }

  private:
    BuildingSite HandedOverSite() const { return {isShop, isHouse, shopIndex, houseIndex}; }
    BuildingCost CostOf(const BuildingSite& site) const;
    void EndOpeningPhase();
    void RaiseBuilding(const Ref<GameObject>& building, const Ref<GameObject>& ruin);
    void ShowFirstShopNews();

    BuildingSite building_;
};

}  // namespace vrpg
