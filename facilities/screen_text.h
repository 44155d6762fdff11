#pragma once
// Small writers the facility screens' redraws share. A link the scene left empty is passed
// over, as a missing label must never stop a screen.
#include <string>

#include "engine/core/ref.h"

namespace vrpg {

class Image;
class PlayerBaseData;
class Text;

void WriteText(const Ref<Text>& text, std::string value);
void ShowSprite(const Ref<Image>& image, const std::string& sprite);
void FillGauge(const Ref<Image>& image, float fill);

// A held/needed pair: "3 / 5".
std::string HeldOfNeeded(int held, int needed);
// A level line: the level label (description 71), " ", the level, " / ", the cap.
std::string LevelLine(const PlayerBaseData& p, int level, int cap);

}  // namespace vrpg
