/*
 * Small helpers that write text, sprites and gauge levels to a screen; an unset reference is
 * skipped, so a screen may leave elements out.
 */
#include "facilities/screen_text.h"

#include "content/tables/row_ids.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

void WriteText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}

void ShowSprite(const Ref<Image>& image, const std::string& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}

void FillGauge(const Ref<Image>& image, float fill) {
    if (Image* i = image.get()) i->SetFillAmount(fill);
}

std::string HeldOfNeeded(int held, int needed) {
    return std::to_string(held) + " / " + std::to_string(needed);
}

// Level 3 with a cap of 20 gives the label followed by "3 / 20".
std::string LevelLine(const PlayerBaseData& p, int level, int cap) {
    return p.GetDescription(desc::kLevelLabel) + " " + HeldOfNeeded(level, cap);
}

}  // namespace vrpg
