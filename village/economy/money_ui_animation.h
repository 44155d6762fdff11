#pragma once
// The village's currency display: counters for gold, spirit exp and bait, each with a pop-up
// of its last change. Village screens change these currencies only through the three
// operations here, which change the live state, redraw the counter and play the pop-up.
// Nothing here saves.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class GuidanceProcess;
class PlayerBaseData;
class SoundClipManager;
class Text;

class MoneyUIAnimation : public Component {
    VRPG_COMPONENT(MoneyUIAnimation)
    static void RegisterMethods(MethodTable& t) {
        t.Add("ButtonEvent_OpeningWindowClose", &MoneyUIAnimation::ButtonEvent_OpeningWindowClose);
    }
    static constexpr int kGoldSlot = 0, kSpiritExpSlot = 1, kBaitSlot = 2;
    static constexpr int kGoldAddSound = 9, kGoldSpendSound = 10;
    static constexpr const char* kPopupClip = "Money_Ani";

    std::array<Ref<Animation>, 3> moneyAni;
    std::array<Ref<Text>, 3> currentText;
    std::array<Ref<Text>, 3> aniText;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;
    // The opening window, shown over a full-screen block while the opening phase runs.
    Ref<GuidanceProcess> guidance;
    Ref<GameObject> allBlockWindow;
    Ref<GameObject> openingWindow;
    Ref<Text> openingText;

    void Awake() override;

    // `check` true adds, false subtracts. Gold and spirit exp stop at 0; bait does not.
    void MoneyCalculation(int money, bool check);
    void ExpCalculation(int exp, bool check);
    void BaitCalculation(int bait, bool check);

    // Rewrites the three counters from the state, without pop-ups.
    void WriteCounters();

    // Shows the opening window during the opening phase and hides it otherwise.
    void ShowOpeningWindow();
    // Its close button: both windows go and Caley's marker shows.
    void ButtonEvent_OpeningWindowClose();

  private:
    void Change(int slot, int& field, int amount, bool check, bool floorAtZero);
};

}  // namespace vrpg
