/*
 * Writes both marker lines through Redraw, which looks up the player's data itself when it is not
 * yet held, so SetTexts also works before Start; without that data the lines stay unchanged.
 */
#include "village/opening/guidance_text.h"

#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/ui/text.h"

namespace vrpg {

void GuidanceText::Start() { Redraw(); }

void GuidanceText::SetTexts(int title, int info) {
    titleTextNumber = title;
    inFoTextNumber = info;
    Redraw();
}

void GuidanceText::Redraw() {
    if (!pdata) pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "GuidanceText");
    if (!pdata) return;
    if (Text* title = guideText[0].get()) title->text = pdata->GetDescription(titleTextNumber);
    if (Text* info = guideText[1].get()) info->text = pdata->GetDescription(inFoTextNumber);
}

}  // namespace vrpg
