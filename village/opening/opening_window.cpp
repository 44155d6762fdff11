// The opening window of the village's currency display: a new player's first sight of the
// village, over a block that keeps every other control out of reach until it is closed.
#include "content/tables/row_ids.h"
#include "core/state/player_base_data.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "village/economy/money_ui_animation.h"
#include "village/opening/guidance_process.h"

namespace vrpg {

void MoneyUIAnimation::ShowOpeningWindow() {
    PlayerBaseData* p = pdata.get();
    const bool opening = p && p->gameOpeningCheck == 0;
    SetShown(openingWindow, opening);
    SetShown(allBlockWindow, opening);
    if (!opening) return;
    if (Text* t = openingText.get()) t->text = p->GetDescription(desc::kOpeningWelcome);
}

void MoneyUIAnimation::ButtonEvent_OpeningWindowClose() {
    SetShown(openingWindow, false);
    SetShown(allBlockWindow, false);
    if (GuidanceProcess* g = guidance.get()) SetShown(g->guide_Caley, true);
}

}  // namespace vrpg
