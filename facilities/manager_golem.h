#pragma once
// The golem workshop: sells the five golem kinds (1 tree, 2 fire, 3 stone, 4 ice, 5 iron)
// at one price, raises a bought kind's level from 1 to 30 for gold, spirit exp and the
// kind's two gems, and picks the golem that goes into the stages. A purchase makes the new
// kind the party golem at once.
#include <array>
#include <string>

#include "core/scene/method_names.h"
#include "core/tables/level_tables.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;

class Manager_Golem : public FacilityScreen {
    VRPG_COMPONENT(Manager_Golem)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_SelectGolem, &Manager_Golem::ButtonEvent_SelectGolem);
        t.Add(method::kButtonEvent_MakeGolem, &Manager_Golem::ButtonEvent_MakeGolem);
        t.Add(method::kButtonEvent_MountingGolem, &Manager_Golem::ButtonEvent_MountingGolem);
    }
    static constexpr int kKinds = 5;
    static constexpr int kMaxLevel = 30;
    static constexpr int kMakeSound = 8, kMountSound = 29;

    int selectGolem = 1;  // the kind shown, 1..5
    int golemCost = 0;    // gold price of any kind
    Ref<GameObject> golemWindow;
    Ref<GameObject> selectButton;  // the mount button, shown for a bought kind
    Ref<Text> firstCostText;
    std::array<Ref<Text>, 2> buttonText;  // [0] mount label, [1] action label
    std::array<Ref<Text>, 7> explanText;  // name, level line, five feature lines
    std::array<Ref<Text>, 8> setText;     // the level-up price lines
    Ref<Image> baseGolemImage;
    std::array<std::string, kKinds> golemImages;  // sprite of kind k at k - 1

    void Awake() override;
    GameObject* screenWindow() const override { return golemWindow.get(); }
    void UIUpdateView() override;
    // Blanks the price lines and the buying line (a kind at the top level).
    void UIMasterView();

    void ButtonEvent_SelectGolem(int selectNumber);
    void ButtonEvent_MakeGolem();
    void ButtonEvent_MountingGolem();

    // The two gem kinds a level of `kind` takes, from that level's row.
    static std::array<int, 2> MaterialsOf(const GolemDataList::Param& row, int kind);

  protected:
    void OnOpenEdge() override { selectGolem = 1; }
    void OnCloseEdge() override { selectGolem = 1; }

  private:
    int Level() const;
    bool Bought() const;
    const GolemDataList::Param& PriceRow() const;
    void WriteFeatures(int level);
    void WritePrices(int level);
};

}  // namespace vrpg
