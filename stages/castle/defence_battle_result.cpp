/*
 * Works out and charges the repair bill when its window part starts. It reads the outcome from the
 * battle manager, so isDefenceSuccess must be settled before Start runs.
 */
#include "stages/castle/defence_battle_result.h"

#include <string>

#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "stages/castle/defence_battle_manager.h"
#include "stages/props/prop_break.h"

namespace vrpg {

void DefenceBattleResult::Start() {
    pdata = FindLivePlayer();
    if (dManager && dManager->isDefenceSuccess) {
        if (GameObject* w = resultWindow.get()) w->SetActive(false);
        // Leaving here skips the charge as well as the texts.
        return;
    }
    resultCulc();
    TextUIdateView();
}

// Takes the gold as it computes, so a second call would draw new amounts and charge again.
void DefenceBattleResult::resultCulc() {
    const int level = pdata ? pdata->currentLevel : 1;
    // Each line with its own draw of 2..5 per hero level.
    auto line = [level](int base) { return Random::Range(2, 6) * level + base; };
    mending = line(100);
    secuity = line(70);
    restore = line(50);
    cost = line(30);
    // At level 10 each line adds 20 to 50 to its base, so the total lies between 330 and 450.
    totalMoney = mending + secuity + restore + cost;
    if (PlayerBaseData* p = pdata.get()) {
        p->currentGold -= totalMoney;
        if (p->currentGold <= 0) p->currentGold = 0;
    }
}

void DefenceBattleResult::TextUIdateView() {
    if (PlayerBaseData* p = pdata.get())
        for (size_t i = 0; i < resultText.size(); ++i)
            if (Text* t = resultText[i].get()) t->text = p->GetDescription(kLabels[i]);
    const int amounts[] = {mending, secuity, restore, cost};
    for (size_t i = 0; i < 4; ++i)
        if (Text* t = setText[i].get()) t->text = std::to_string(amounts[i]);
    // Shows the full bill even when the hero had less gold than that.
    if (Text* t = setText[4].get()) t->text = "-" + std::to_string(totalMoney);
    if (GameObject* w = resultWindow.get()) w->SetActive(true);
}

}  // namespace vrpg
