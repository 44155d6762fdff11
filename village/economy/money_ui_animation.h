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
class PlayerBaseData;
class SoundClipManager;
class Text;

class MoneyUIAnimation : public Component {
    VRPG_COMPONENT(MoneyUIAnimation)
    static constexpr int kGoldSlot = 0, kSpiritExpSlot = 1, kBaitSlot = 2;
    static constexpr int kGoldAddSound = 9, kGoldSpendSound = 10;
    static constexpr const char* kPopupClip = "Money_Ani";

    std::array<Ref<Animation>, 3> moneyAni;
    std::array<Ref<Text>, 3> currentText;
    std::array<Ref<Text>, 3> aniText;
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;

    void Awake() override;

    // `check` true adds, false subtracts. Gold and spirit exp stop at 0; bait does not.
    void MoneyCalculation(int money, bool check);
    void ExpCalculation(int exp, bool check);
    void BaitCalculation(int bait, bool check);

    // Rewrites the three counters from the state, without pop-ups.
    void WriteCounters();

private:
    void Change(int slot, int& field, int amount, bool check, bool floorAtZero);
};

}  // namespace vrpg
