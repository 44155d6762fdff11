#pragma once
// The gem-box trip ("Business_Mine"): six turns of three boxes; one holds gold, one a stack
// of gems of the turn's kind (the kinds take turns), one a loss of gold that grows with the
// stack on offer. The player opens one box a turn; the contents are dealt again after every
// opening. The return gauge then leads back to the village.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "village/trips/trip_host.h"

namespace vrpg {

class MineNPC : public TripHost {
    VRPG_COMPONENT(MineNPC)
    static void RegisterMethods(MethodTable& t) {
        TripHost::RegisterMethods(t);
        t.Add(method::kButtonEvent_SelectBox01, &MineNPC::ButtonEvent_SelectBox01);
        t.Add(method::kButtonEvent_SelectBox02, &MineNPC::ButtonEvent_SelectBox02);
        t.Add(method::kButtonEvent_SelectBox03, &MineNPC::ButtonEvent_SelectBox03);
        t.Add(method::kButtonEvent_GameFinish, &MineNPC::ButtonEvent_GameFinish);
        t.Add(method::kGemBoxOpenResult, &MineNPC::GemBoxOpenResult);
    }
    static constexpr int kTurns = 6;
    static constexpr const char* kOpenClip = "GemBoxOpen";
    // The hidden content of a box.
    enum Content { kGold = 0, kGems = 1, kLoss = 2 };

    // Scene links: boxes with children "Image_Box" (animation "GemBoxOpen") and "Image_Gem".
    std::vector<Ref<GameObject>> gemBoxList;
    std::array<std::string, 2> gemBoxSprite;      // closed, open
    std::vector<std::string> gemSprite;           // one per gem kind the game cycles through
    std::array<std::string, 2> itemSprite;        // gold prize, loss
    std::vector<Ref<GameObject>> resultItemList;  // rows with a child text "Text_ResultItem"
    std::array<Ref<Text>, 2> explan;
    Ref<Image> baseGemImage;
    Ref<Text> gemNameText;
    Ref<GameObject> gameFinishButton;
    // Run-time.
    int dealingCount = 0;
    int selectBoxNumber = 0;
    int gemIndex = 0;
    int gemAmount = 0;
    int goldAmount = 0;
    bool isCheck = false;
    bool isBoxOpen = false;
    bool isBoxSelect = false;
    bool isFinish = false;

    void Start() override;
    void StartBoxGame();
    void HideGemBoxList();
    void GemAmountCalcu();
    void ButtonEvent_SelectBox01() { SelectBox(0); }
    void ButtonEvent_SelectBox02() { SelectBox(1); }
    void ButtonEvent_SelectBox03() { SelectBox(2); }
    void ButtonEvent_GameFinish();
    void GemBoxOpenResult();

  protected:
    void OnLineTyped() override;

  private:
    void SelectBox(int box);
    void ShowBox(int box, bool playOpen);
    Routine ShowGemBox();
    int LossFor(int amount) const;
    int gemKinds() const;
};

}  // namespace vrpg
